// Reads synthetic GEDCOM files of 100,000 and 1,000,000 persons (or the
// counts given on the command line) and prints one line per figure:
//   floor   reading the file and decoding it into lines
//   store   the same plus the record passes into the record store
//   peak    the highest resident memory while reading into the store
// Each time is the best of a few runs.

#include "Gedcom.h"
#include "GeneratorGedcom.h"
#include "PlikGedcom.h"
#include "PomiaryBench.h"
#include "PrzebiegiGedcom.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

void wczytajLinie(const QString &sciezka)
{
    PlikGedcom plik;
    if (!plik.Wczytaj(sciezka)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(sciezka));
        std::exit(1);
    }
}

size_t wczytajDoMagazynu(const QString &sciezka)
{
    PlikGedcom plik;
    if (!plik.Wczytaj(sciezka)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(sciezka));
        std::exit(1);
    }
    _Gedcom dane;
    PrzebiegiGedcom przebiegi(plik.Linie(), [](int numer) { return QString::number(numer); });
    przebiegi.Wczytaj(dane);
    return dane.RekordyOsob.size();
}

struct Wynik
{
    int osoby;
    double podloga;
    double magazyn;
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

    const double podloga = najlepszyCzas([&] { wczytajLinie(sciezka); });
    std::printf("gedcom persons=%d floor_s=%.3f\n", osoby, podloga);

    size_t wczytane = 0;
    const bool szczytZerowany = zerujSzczyt();
    const double magazyn = najlepszyCzas([&] { wczytane = wczytajDoMagazynu(sciezka); });
    const qint64 szczyt = szczytPamieci();
    std::printf("gedcom persons=%d store_s=%.3f store_to_floor=%.2f persons_read=%zu\n", osoby, magazyn,
                magazyn / podloga, wczytane);
    std::printf("gedcom persons=%d peak_MB=%.1f peak_to_file=%.2f%s\n", osoby, szczyt / 1e6,
                double(szczyt) / double(rozmiar), szczytZerowany ? "" : " (peak of the whole run)");
    QFile::remove(sciezka);
    return {osoby, podloga, magazyn};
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
        std::printf("gedcom store_%d_to_%d=%.2f (persons x%.1f)\n", wyniki[i].osoby, wyniki[0].osoby,
                    wyniki[i].magazyn / wyniki[0].magazyn, double(wyniki[i].osoby) / wyniki[0].osoby);
    }
    return 0;
}
