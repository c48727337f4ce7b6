// Hostile GEDCOM input that used to cost quadratic time, at two sizes four
// times apart; linear work shows a ratio near 4:
//   bare_lines   a record whose citation, media link and picture list are
//                followed by lines without a level (read into the store)
//   ansel_marks  ANSEL text of combining marks whose classes alternate

#include "import/Ansel.h"
#include "import/Gedcom.h"
#include "import/PlikGedcom.h"
#include "bench/common/PomiaryBench.h"
#include "import/PrzebiegiGedcom.h"

#include <cstdio>

namespace {

QByteArray linieBezPoziomu(int liczba)
{
    QByteArray dane = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jan /Kowalski/\n";
    for (const char *naglowek : {"1 SOUR @S1@\n", "1 OBJE\n", "1 PICTURES @P1@\n"}) {
        dane += naglowek;
        for (int i = 0; i < liczba / 3; ++i)
            dane += "linia\n";
    }
    return dane + "0 TRLR\n";
}

double czasLinii(int liczba)
{
    const QByteArray dane = linieBezPoziomu(liczba);
    return najlepszyCzas([&] {
        PlikGedcom plik;
        plik.WczytajDane(dane);
        _Gedcom magazyn;
        PrzebiegiGedcom(plik.Linie(), [](int) { return QString(); }).Wczytaj(magazyn);
    });
}

double czasAnsel(int bajty)
{
    QByteArray dane;
    while (dane.size() < bajty)
        dane += "\xF2\xE2";
    dane += 'a';
    return najlepszyCzas([&] { DekodujAnsel(dane); });
}

void wypisz(const char *nazwa, const char *jednostka, int n, double (*czas)(int))
{
    const double maly = czas(n);
    const double duzy = czas(4 * n);
    std::printf("gedcom %s %s=%d s=%.4f\n", nazwa, jednostka, n, maly);
    std::printf("gedcom %s %s=%d s=%.4f\n", nazwa, jednostka, 4 * n, duzy);
    std::printf("gedcom %s ratio_x4=%.2f\n", nazwa, duzy / maly);
}

} // namespace

int main()
{
    wypisz("bare_lines", "lines", 100000, czasLinii);
    wypisz("ansel_marks", "bytes", 1 << 20, czasAnsel);
    return 0;
}
