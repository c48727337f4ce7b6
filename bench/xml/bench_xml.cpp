// Reads a synthetic export of the other program's XML database of 100,000
// persons (or the count given on the command line) and prints one line per
// figure:
//   floor   xmllint --noout --stream reading the same file (the parse alone,
//           no tree), measured in this run, and its memory peak
//   read    TDM::LoadBazaXML into a fresh database, post-processing included
//   peak    the highest resident memory while reading
// Each time is the best of a few runs; the read must stay within 1.5 x floor
// and its peak within 400 MB.

#include "tools/xmlexportgen/GeneratorEksportuXml.h"
#include "model/Globals.h"
#include "bench/common/PomiaryBench.h"
#include "model/QMBaza.h"
#include "import/xml/TDM.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

namespace {

constexpr double Granica = 1.5;
constexpr double GranicaSzczytuMB = 400;

// The highest resident memory of any child process waited for so far, in bytes.
qint64 szczytDzieci()
{
    rusage uzycie{};
    return getrusage(RUSAGE_CHILDREN, &uzycie) == 0 ? qint64(uzycie.ru_maxrss) * 1024 : -1;
}

void xmllint(const QString &sciezka)
{
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--stream"), sciezka});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "xmllint failed on %s (is libxml2-utils installed?)\n", qPrintable(sciezka));
        std::exit(1);
    }
}

int wczytaj(const QString &sciezka)
{
    QMBaza baza;
    gBaza = &baza;
    TDM dm;
    if (!dm.LoadBazaXML(baza, sciezka)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(sciezka));
        std::exit(1);
    }
    gBaza = nullptr;
    return baza.LiczbaOsob();
}

} // namespace

int main(int argc, char **argv)
{
    const int osoby = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const QString sciezka = folder.filePath(QStringLiteral("synthetic_%1.qm8").arg(osoby));
    {
        QFile plik(sciezka);
        OpcjeEksportu opcje;
        opcje.liczbaOsob = osoby;
        if (!plik.open(QIODevice::WriteOnly) || !GenerujEksport(plik, opcje)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(sciezka));
            return 1;
        }
    }
    ResetujGlobalne();
    gCicheWczytywanie = true;
    const qint64 rozmiar = QFileInfo(sciezka).size();
    std::printf("xml persons=%d file_MB=%.1f\n", osoby, rozmiar / 1e6);

    const double podloga = najlepszyCzas([&] { xmllint(sciezka); });
    std::printf("xml persons=%d floor_xmllint_stream_s=%.3f floor_xmllint_peak_MB=%.1f\n", osoby, podloga,
                szczytDzieci() / 1e6);

    int wczytane = 0;
    const bool szczytZerowany = zerujSzczyt();
    const double odczyt = najlepszyCzas([&] { wczytane = wczytaj(sciezka); });
    const qint64 szczyt = szczytPamieci();
    const double stosunek = odczyt / podloga;
    std::printf("xml persons=%d read_s=%.3f read_to_floor=%.2f persons_read=%d\n", osoby, odczyt, stosunek, wczytane);
    std::printf("xml persons=%d peak_MB=%.1f peak_to_file=%.2f%s\n", osoby, szczyt / 1e6,
                double(szczyt) / double(rozmiar), szczytZerowany ? "" : " (peak of the whole run)");
    std::printf("xml read_to_floor %s %.1f\n", stosunek <= Granica ? "within" : "ABOVE", Granica);
    const bool szczytWGranicy = szczyt >= 0 && szczyt / 1e6 <= GranicaSzczytuMB;
    std::printf("xml peak %s %.0f MB\n", szczytWGranicy ? "within" : "ABOVE", GranicaSzczytuMB);
    return stosunek <= Granica && szczytWGranicy ? 0 : 1;
}
