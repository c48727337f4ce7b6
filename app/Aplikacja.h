#pragma once

// The application object: product name and the image size limit that the
// template pictures need.

#include <QApplication>

class Aplikacja : public QApplication
{
public:
    /// Largest image Qt may decode, in MiB: a template picture of about
    /// 7000 x 4900 pixels needs about 131 MiB, above Qt's default of 128.
    static constexpr int LimitObrazowMB = 512;

    /// Sets the product name "Arvelin" and raises the image allocation limit.
    Aplikacja(int &argc, char **argv);
};
