#pragma once

// For measuring start-up from outside: quits the application as soon as the
// window it watches is on the screen. Header only, so that the bare window
// the measurement compares with shares it without the program's libraries.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

class KoniecPoStarcie : public QObject
{
public:
    /// Watches the window of `okno`, which must have been shown.
    template<typename Okno>
    void Obserwuj(Okno &okno)
    {
        okno.windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        const auto *okno = qobject_cast<QWindow *>(obiekt);
        if (zdarzenie->type() == QEvent::Expose && okno && okno->isExposed())
            QCoreApplication::exit(0);
        return false;
    }
};
