#pragma once

// The application object: product name, the image size limit that the
// template pictures need, and a last guard for errors in event handlers.

#include <QApplication>

#include <exception>

class Aplikacja : public QApplication
{
public:
    /// Largest image Qt may decode, in MiB: a template picture of about
    /// 7000 x 4900 pixels needs about 131 MiB, above Qt's default of 128.
    static constexpr int LimitObrazowMB = 512;

    /// Sets the product name "Arvelin" and raises the image allocation limit.
    Aplikacja(int &argc, char **argv);

    /// Delivers the event; an exception escaping the handler is shown in a
    /// message box and the event counts as not handled, so the program goes on.
    bool notify(QObject *odbiorca, QEvent *zdarzenie) override;

    /// Shows the error held by `blad` in a message box.
    static void PokazBlad(const std::exception_ptr &blad);

    /// The message of the error held by `blad`; empty for an object that is no exception.
    static QString OpisBledu(const std::exception_ptr &blad);
};
