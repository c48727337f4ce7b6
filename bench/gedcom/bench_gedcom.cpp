// Reads synthetic GEDCOM files of 100,000 and 1,000,000 persons (or the
// counts given on the command line) and prints one line per figure:
//   floor        reading the file and decoding it into lines
//   store        the same plus the record passes into the record store
//   import       the whole import into a database (ImportujGedcom)
//   ..._peak     the highest resident memory of one run of that step
// Each time is the best of a few runs; each peak the highest of those runs,
// each measured from a heap given back to the system first.

#include "Gedcom.h"
#include "GeneratorGedcom.h"
#include "Globals.h"
#include "ImportGedcom.h"
#include "PlikGedcom.h"
#include "PomiaryBench.h"
#include "PrzebiegiGedcom.h"
#include "QMBaza.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int powtorzenia = 3;

struct Pomiar
{
    double czas = 1e300;     ///< best of the runs, in seconds
    qint64 szczyt = 0;       ///< highest peak of the runs, in bytes
    bool szczytRunu = true;  ///< false: the peak is that of the whole process
};

Pomiar zmierzKrok(const std::function<void()> &krok)
{
    Pomiar p;
    for (int i = 0; i < powtorzenia; ++i) {
        p.szczytRunu = zerujSzczyt() && p.szczytRunu;
        QElapsedTimer zegar;
        zegar.start();
        krok();
        p.czas = std::min(p.czas, zegar.nsecsElapsed() / 1e9);
        p.szczyt = std::max(p.szczyt, szczytPamieci());
    }
    return p;
}

PlikGedcom wczytajLinie(const QString &sciezka)
{
    PlikGedcom plik;
    if (!plik.Wczytaj(sciezka)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(sciezka));
        std::exit(1);
    }
    return plik;
}

size_t wczytajDoMagazynu(const QString &sciezka)
{
    const PlikGedcom plik = wczytajLinie(sciezka);
    _Gedcom dane;
    PrzebiegiGedcom przebiegi(plik.Linie(), [](int numer) { return QString::number(numer); });
    przebiegi.Wczytaj(dane);
    return dane.RekordyOsob.size();
}

// Imports into a fresh current database, freed before the next run.
int importuj(const QString &sciezka)
{
    QMBaza baza;
    gBaza = &baza;
    const WynikImportuGedcom wynik = ImportujGedcom(baza, sciezka, {});
    gBaza = nullptr;
    if (!wynik.Wczytano) {
        std::fprintf(stderr, "cannot import %s: %s\n", qPrintable(sciezka), qPrintable(wynik.Blad));
        std::exit(1);
    }
    return baza.LiczbaOsob();
}

void wypisz(int osoby, const char *krok, const Pomiar &p, double podloga, qint64 rozmiar)
{
    std::printf("gedcom persons=%d %s_s=%.3f %s_to_floor=%.2f\n", osoby, krok, p.czas, krok, p.czas / podloga);
    std::printf("gedcom persons=%d %s_peak_MB=%.1f peak_to_file=%.2f%s\n", osoby, krok, p.szczyt / 1e6,
                double(p.szczyt) / double(rozmiar), p.szczytRunu ? "" : " (peak of the whole process)");
}

struct Wynik
{
    int osoby;
    double magazyn;
    double import;
};

Wynik zmierz(const QString &folder, int osoby)
{
    const QString sciezka = folder + QStringLiteral("/synthetic_%1.ged").arg(osoby);
    {
        std::ofstream plik(sciezka.toStdString(), std::ios::binary);
        OpcjeGeneratora opcje;
        opcje.liczbaOsob = osoby;
        GenerujGedcom(plik, opcje);
    }
    const qint64 rozmiar = QFileInfo(sciezka).size();
    std::printf("gedcom persons=%d file_MB=%.1f\n", osoby, rozmiar / 1e6);

    const Pomiar podloga = zmierzKrok([&] { wczytajLinie(sciezka); });
    std::printf("gedcom persons=%d floor_s=%.3f floor_peak_MB=%.1f\n", osoby, podloga.czas, podloga.szczyt / 1e6);

    size_t wczytane = 0;
    const Pomiar magazyn = zmierzKrok([&] { wczytane = wczytajDoMagazynu(sciezka); });
    wypisz(osoby, "store", magazyn, podloga.czas, rozmiar);

    int zaimportowane = 0;
    const Pomiar import = zmierzKrok([&] { zaimportowane = importuj(sciezka); });
    wypisz(osoby, "import", import, podloga.czas, rozmiar);
    if (wczytane != size_t(osoby) || zaimportowane != osoby)
        std::printf("gedcom persons=%d read=%zu imported=%d (expected all)\n", osoby, wczytane, zaimportowane);

    QFile::remove(sciezka);
    return {osoby, magazyn.czas, import.czas};
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<int> liczby;
    for (int i = 1; i < argc; ++i)
        liczby.push_back(std::atoi(argv[i]));
    if (liczby.empty())
        liczby = {100000, 1000000};

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    std::vector<Wynik> wyniki;
    for (const int n : liczby)
        wyniki.push_back(zmierz(folder.path(), n));
    for (size_t i = 1; i < wyniki.size(); ++i) {
        const double osoby = double(wyniki[i].osoby) / wyniki[0].osoby;
        std::printf("gedcom store_%d_to_%d=%.2f (persons x%.1f)\n", wyniki[i].osoby, wyniki[0].osoby,
                    wyniki[i].magazyn / wyniki[0].magazyn, osoby);
        std::printf("gedcom import_%d_to_%d=%.2f (persons x%.1f)\n", wyniki[i].osoby, wyniki[0].osoby,
                    wyniki[i].import / wyniki[0].import, osoby);
    }
    return 0;
}
