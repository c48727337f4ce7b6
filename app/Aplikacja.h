#pragma once

// The application object: product name and the image size limit that the
// template pictures and photos decoded whole need.

#include <QApplication>

class Aplikacja : public QApplication
{
public:
    /// Least limit of an image Qt may decode, in MiB: a template picture of
    /// about 7000 x 4900 pixels needs about 131 MiB, above Qt's default of 128.
    static constexpr int LimitObrazowMB = 512;

    /// Returns the limit set: LimitObrazowMB, or the whole picture decoding
    /// budget when larger, which already holds back what does not fit; a
    /// photo Qt decodes whole (a run-length BMP) is then not refused by Qt
    /// below what the budget lets through.
    static int limitObrazowMB();

    /// Sets the product name "Arvelin" and raises the image allocation limit.
    Aplikacja(int &argc, char **argv);
};
