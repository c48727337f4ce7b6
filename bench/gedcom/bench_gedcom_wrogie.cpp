// Hostile GEDCOM input that used to cost more than linear time or memory.
// Each case runs at sizes that double, each size in a process of its own,
// and prints, per size, the time of the first run, the floor (the file read
// once; 0 for input held in memory), the best of two more runs on the warm
// heap beside them and the memory the first run added at its peak; then the
// growth of the first runs from the smallest size to the largest:
//   bare_lines      a record whose citation, media link and picture list are
//                   followed by lines without a level (read into the store)
//   ansel_marks     ANSEL text of combining marks whose classes alternate
//   long_line       one note of that many bytes on a single line, imported
//   long_line_cut   a sparse file: a header and one note line of zero bytes
//                   up to that size, refused once the line passes the bound
//   endless_header  a header of that many bytes of NOTE lines, then a person
// One person record of that many lines, imported; each prints the file's size
// and the peak against it (the bound is 8x the file plus 100 MB):
//   record_bare     lines "x", no GEDCOM lines
//   record_level2   lines "2 x" under the record
//   record_note     a note continued by CONC and CONT lines in turn
//   record_sources  citations "1 SOUR @S1@" of one source
// That many persons, each with ten links of one kind, imported; the same
// figures:
//   persons_sources ten citations "1 SOUR @S1@" of one source
//   persons_media   ten media links "1 OBJE" without lines of their own
//   persons_pictures a "PICTURES" list naming ten of ten "Picture" records
// Arguments: the cases to run (all when none); "--rozmiar=k" measures only
// the k-th size, in this process.

#include "import/Ansel.h"
#include "import/Gedcom.h"
#include "import/ImportGedcom.h"
#include "import/PlikGedcom.h"
#include "bench/common/PomiaryBench.h"
#include "import/PrzebiegiGedcom.h"
#include "model/Globals.h"
#include "model/QMBaza.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

struct Wynik
{
    PomiarUzytkownika pomiar;
    qint64 plik = 0;    ///< the size of the file imported, when the case says it
};

Wynik zmierz(const std::function<void()> &krok)
{
    return {zmierzJakUzytkownik(krok)};
}

QTemporaryDir &folder()
{
    static QTemporaryDir f;
    return f;
}

QString zapisz(const QByteArray &dane)
{
    const QString sciezka = folder().filePath(QStringLiteral("wrogi.ged"));
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(dane) != dane.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(sciezka));
        std::exit(1);
    }
    return sciezka;
}

// The import as the program runs it; the database is dropped outside the
// measured step.
Wynik zmierzImport(const QString &sciezka)
{
    std::unique_ptr<QMBaza> baza;
    return zmierz([&] {
        baza = std::make_unique<QMBaza>();
        ImportujGedcom(*baza, sciezka, {});
    });
}

// One person whose record goes on with that many copies of the line.
Wynik rekordZLinii(const QByteArray &poczatek, const QByteArray &linia, qint64 liczba)
{
    QByteArray dane = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jan /Kowalski/\n" + poczatek;
    dane.reserve(dane.size() + linia.size() * liczba + 16);
    for (qint64 i = 0; i < liczba; ++i)
        dane += linia;
    dane += "0 TRLR\n";
    Wynik w = zmierzImport(zapisz(dane));
    w.plik = dane.size();
    return w;
}

Wynik rekordBezPoziomu(qint64 liczba)
{
    return rekordZLinii({}, "x\n", liczba);
}

Wynik rekordPoziom2(qint64 liczba)
{
    return rekordZLinii("1 BIRT\n", "2 x\n", liczba);
}

Wynik rekordNotatki(qint64 liczba)
{
    return rekordZLinii("1 NOTE n\n", "2 CONC c\n2 CONT t\n", liczba / 2);
}

Wynik rekordZrodel(qint64 liczba)
{
    return rekordZLinii({}, "1 SOUR @S1@\n", liczba);
}

// That many persons, each followed by the same lines; the records named
// stand before them.
Wynik osobyZLiniami(const QByteArray &rekordy, const QByteArray &linie, qint64 liczba)
{
    QByteArray dane = "0 HEAD\n1 CHAR UTF-8\n" + rekordy;
    for (qint64 i = 0; i < liczba; ++i)
        dane += "0 @I" + QByteArray::number(i) + "@ INDI\n1 NAME Jan /Kowalski/\n" + linie;
    dane += "0 TRLR\n";
    Wynik w = zmierzImport(zapisz(dane));
    w.plik = dane.size();
    return w;
}

Wynik osobyZeZrodlami(qint64 liczba)
{
    return osobyZLiniami("0 @S1@ SOUR\n1 TITL Metryki\n", QByteArray("1 SOUR @S1@\n").repeated(10), liczba);
}

Wynik osobyZMultimediami(qint64 liczba)
{
    return osobyZLiniami({}, QByteArray("1 OBJE\n").repeated(10), liczba);
}

Wynik osobyZeZdjeciami(qint64 liczba)
{
    QByteArray zdjecia;
    QByteArrayList odnosniki;
    for (int p = 1; p <= 10; ++p) {
        const QByteArray n = QByteArray::number(p);
        zdjecia += "0 @P" + n + "@ Picture\n1 PATH zdjecia/portret_" + n + ".jpg\n1 NAME Portret " + n + '\n';
        odnosniki += "@P" + n + '@';
    }
    return osobyZLiniami(zdjecia, "1 PICTURES " + odnosniki.join(',') + '\n', liczba);
}

Wynik linieBezPoziomu(qint64 liczba)
{
    QByteArray dane = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jan /Kowalski/\n";
    for (const char *naglowek : {"1 SOUR @S1@\n", "1 OBJE\n", "1 PICTURES @P1@\n"}) {
        dane += naglowek;
        for (qint64 i = 0; i < liczba / 3; ++i)
            dane += "linia\n";
    }
    dane += "0 TRLR\n";
    return zmierz([&] {
        PlikGedcom plik;
        plik.WczytajDane(dane);
        _Gedcom magazyn;
        PrzebiegiGedcom(plik.Linie(), [](int) { return QString(); }).Wczytaj(magazyn);
    });
}

Wynik znakiAnsel(qint64 bajty)
{
    QByteArray dane;
    while (dane.size() < bajty)
        dane += "\xF2\xE2";
    dane += 'a';
    return zmierz([&] { DekodujAnsel(dane); });
}

const QByteArray poczatekNotatki = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jan /Kowalski/\n1 NOTE ";

Wynik dlugaLinia(qint64 bajty)
{
    return zmierzImport(zapisz(poczatekNotatki + QByteArray(bajty, 'n') + "\n0 TRLR\n"));
}

// The note's bytes are a hole in the file: nothing is written for them.
Wynik ucietaLinia(qint64 bajty)
{
    const QString sciezka = zapisz(poczatekNotatki);
    if (!QFile(sciezka).resize(bajty)) {
        std::fprintf(stderr, "cannot grow %s\n", qPrintable(sciezka));
        std::exit(1);
    }
    return zmierzImport(sciezka);
}

Wynik bezKoncaNaglowka(qint64 bajty)
{
    QByteArray dane = "0 HEAD\n1 SOUR TEST\n1 CHAR UTF-8\n";
    const QByteArray linia = "1 NOTE " + QByteArray(56, 'h') + '\n';
    while (dane.size() < bajty)
        dane += linia;
    dane += "0 @I1@ INDI\n1 NAME Jan /Kowalski/\n0 TRLR\n";
    return zmierzImport(zapisz(dane));
}

struct Przypadek
{
    const char *nazwa;
    const char *jednostka;
    qint64 najmniejszy;
    int rozmiary;
    Wynik (*zmierz)(qint64);
};

// One size of a case, in this process: its first run against the floor.
void zmierzRozmiar(const Przypadek &p, int k)
{
    const qint64 n = p.najmniejszy << k;
    const Wynik w = p.zmierz(n);
    const PomiarUzytkownika &m = w.pomiar;
    std::printf("%s %s=%lld s_first=%.4f floor_s=%.4f s_warm_best=%.4f peak_MB=%.1f", p.nazwa, p.jednostka,
                static_cast<long long>(n), m.pierwszy, czasOdczytu(folder().path()), m.cieply, m.szczyt / 1e6);
    if (w.plik > 0)
        std::printf(" file_MB=%.1f peak_to_file=%.2f bound_MB=%.1f", w.plik / 1e6, double(m.szczyt) / double(w.plik),
                    (8.0 * double(w.plik) + 100e6) / 1e6);
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr qint64 MiB = qint64(1) << 20;
    const Przypadek przypadki[] = {
        {"bare_lines", "lines", 100000, 3, linieBezPoziomu},
        {"ansel_marks", "bytes", MiB, 3, znakiAnsel},
        {"long_line", "bytes", MiB + MiB / 2, 4, dlugaLinia},
        {"long_line_cut", "bytes", 128 * MiB, 4, ucietaLinia},
        {"endless_header", "bytes", 8 * MiB, 4, bezKoncaNaglowka},
        // One record of many lines: what is held for each line.
        {"record_bare", "lines", 4 * MiB, 4, rekordBezPoziomu},
        {"record_level2", "lines", 2 * MiB, 4, rekordPoziom2},
        {"record_note", "lines", MiB, 4, rekordNotatki},
        {"record_sources", "lines", 400000, 5, rekordZrodel},
        // Many persons with links: what each link holds.
        {"persons_sources", "persons", 10000, 5, osobyZeZrodlami},
        {"persons_media", "persons", 10000, 5, osobyZMultimediami},
        {"persons_pictures", "persons", 10000, 5, osobyZeZdjeciami},
    };
    zmierzWybrane(argc, argv, przypadki, zmierzRozmiar);
    return 0;
}
