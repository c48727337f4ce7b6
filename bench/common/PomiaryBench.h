#pragma once

// What every benchmark measures the same way: the best time of a few runs
// and the resident memory peak of the process.

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <functional>
#include <malloc.h>

/// Forgets the memory peak so far, so that each figure has its own; false
/// when the system does not allow it (the peak is then the whole run's).
inline bool zerujSzczyt()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

/// A memory figure of /proc/self/status ("VmHWM:", "VmRSS:") in bytes, -1 when unknown.
inline qint64 pamiecProcesu(const char *pole)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linia : f.readAll().split('\n')) {
        if (linia.startsWith(pole))
            return linia.mid(qsizetype(qstrlen(pole))).trimmed().split(' ').front().toLongLong() * 1024;
    }
    return -1;
}

/// The resident memory peak (VmHWM) in bytes, -1 when unknown.
inline qint64 szczytPamieci()
{
    return pamiecProcesu("VmHWM:");
}

/// The shortest of `powtorzenia` runs of the measurement, in seconds.
inline double najlepszyCzas(const std::function<void()> &pomiar, int powtorzenia = 3)
{
    double najlepszy = 1e300;
    for (int i = 0; i < powtorzenia; ++i) {
        QElapsedTimer zegar;
        zegar.start();
        pomiar();
        najlepszy = std::min(najlepszy, zegar.nsecsElapsed() / 1e9);
    }
    return najlepszy;
}

/// Whether the case named `nazwa` is to run: all run when the command line
/// names none.
inline bool wybranyPrzypadek(int argc, char **argv, const char *nazwa)
{
    bool wybrany = argc <= 1;
    for (int i = 1; i < argc; ++i)
        wybrany = wybrany || std::strcmp(argv[i], nazwa) == 0;
    return wybrany;
}
