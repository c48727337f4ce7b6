#pragma once

// What every benchmark measures the same way: the time of a first run in a
// fresh process (each size in a process of its own), the best of a few runs
// beside it, the resident memory peak of the process, and the floor of a
// reader (its input read once).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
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

/// A figure as a user meets it: the first run in a fresh process and the
/// memory it added at its peak; beside it the best of two further runs on
/// the warm heap.
struct PomiarUzytkownika
{
    double pierwszy = 0;
    double cieply = 0;
    qint64 szczyt = 0;
};

inline PomiarUzytkownika zmierzJakUzytkownik(const std::function<void()> &pomiar)
{
    PomiarUzytkownika w;
    zerujSzczyt();
    const qint64 przed = pamiecProcesu("VmRSS:");
    QElapsedTimer zegar;
    zegar.start();
    pomiar();
    w.pierwszy = zegar.nsecsElapsed() / 1e9;
    w.szczyt = szczytPamieci() - przed;
    w.cieply = std::min(w.pierwszy, najlepszyCzas(pomiar, 2));
    return w;
}

/// The floor of a reader: the files of the folder read once, in pieces of
/// 1 MiB, in seconds; what any reader of that input does at least.
inline double czasOdczytu(const QString &folder)
{
    QElapsedTimer zegar;
    zegar.start();
    QByteArray kawalek(1 << 20, Qt::Uninitialized);
    for (const QFileInfo &plik : QDir(folder).entryInfoList(QDir::Files)) {
        QFile f(plik.filePath());
        if (f.open(QIODevice::ReadOnly))
            while (f.read(kawalek.data(), kawalek.size()) > 0) {
            }
    }
    return zegar.nsecsElapsed() / 1e9;
}

/// The size a child process is to measure ("--rozmiar=k" on the command
/// line), -1 when none is named.
inline int wybranyRozmiar(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rozmiar=", 10) == 0)
            return std::atoi(argv[i] + 10);
    }
    return -1;
}

/// Measures each size of a case in a fresh process of this program, so that
/// every figure is a first run as a user meets it, and prints what each
/// prints; then the growth from the first size to the last, from the fields
/// "s_first=" and "peak_MB=" of their lines.
inline void zmierzRozmiaryOsobno(const char *przypadek, int rozmiary)
{
    double pierwszyCzas = 0, pierwszySzczyt = 0, czas = 0, szczyt = 0;
    static const QRegularExpression pole(QStringLiteral("(s_first|peak_MB)=([0-9.]+)"));
    for (int k = 0; k < rozmiary; ++k) {
        QProcess dziecko;
        dziecko.start(QCoreApplication::applicationFilePath(),
                      {QString::fromLatin1(przypadek), QStringLiteral("--rozmiar=%1").arg(k)});
        dziecko.waitForFinished(-1);
        const QByteArray wyjscie = dziecko.readAllStandardOutput();
        std::fputs(wyjscie.constData(), stdout);
        std::fflush(stdout);
        auto dopasowania = pole.globalMatch(QString::fromUtf8(wyjscie));
        while (dopasowania.hasNext()) {
            const auto d = dopasowania.next();
            (d.captured(1) == QLatin1String("s_first") ? czas : szczyt) = d.captured(2).toDouble();
        }
        if (k == 0)
            pierwszyCzas = czas, pierwszySzczyt = szczyt;
    }
    std::printf("%s growth_x%d time=%.2f peak=%.2f\n", przypadek, 1 << (rozmiary - 1),
                pierwszyCzas > 0 ? czas / pierwszyCzas : 1.0, pierwszySzczyt > 0.5 ? szczyt / pierwszySzczyt : 1.0);
}

/// Runs the cases named on the command line (all when none is): with a size
/// named, that size of each here; else each size in a fresh process, since
/// the heap one run leaves behind changes what the next pays for fresh pages.
template <class Przypadki, class Zmierz>
void zmierzWybrane(int argc, char **argv, const Przypadki &przypadki, Zmierz zmierzRozmiar)
{
    const int rozmiar = wybranyRozmiar(argc, argv);
    for (const auto &p : przypadki) {
        if (!wybranyPrzypadek(argc, argv, p.nazwa))
            continue;
        if (rozmiar >= 0)
            zmierzRozmiar(p, rozmiar);
        else
            zmierzRozmiaryOsobno(p.nazwa, p.rozmiary);
    }
}
