/*
 * Sets up the application object with its name and Qt's image allocation limit, taken from the
 * picture decoding budget.
 */
#include "app/Aplikacja.h"

#include "charts/BudzetDekodowania.h"

#include <QImageReader>

#include <algorithm>
#include <limits>

int Aplikacja::limitObrazowMB()
{
    constexpr qint64 MiB = 1024 * 1024;
    // Rounds bytes up to whole MiB, so a budget one byte over 600 MiB gives 601.
    const qint64 budzetMB = (BudzetDekodowania::calosc() + MiB - 1) / MiB;
    return int(std::clamp<qint64>(budzetMB, LimitObrazowMB, std::numeric_limits<int>::max()));
}

Aplikacja::Aplikacja(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Arvelin"));
    QImageReader::setAllocationLimit(limitObrazowMB());
}
