#pragma once

// Drives modal windows in widget tests: each exec() runs its own event loop,
// so a timer hands the window to the test once it is open.

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

/// Hands every modal window to `obsluga` as soon as it is open and records its class.
class OknaModalne
{
public:
    explicit OknaModalne(std::function<void(QWidget *)> obsluga)
    {
        QObject::connect(&m_zegar, &QTimer::timeout, [this, obsluga] {
            QWidget *okno = QApplication::activeModalWidget();
            if (!okno || okno == m_ostatnie)
                return;
            m_ostatnie = okno;
            widziane << QString::fromLatin1(okno->metaObject()->className());
            obsluga(okno);
            m_ostatnie = nullptr;
        });
        m_zegar.start(10);
    }

    QStringList widziane;

private:
    QTimer m_zegar;
    QWidget *m_ostatnie = nullptr;
};
