// Reads synthetic GEDCOM files of 100,000 and 1,000,000 persons (or the
// counts given on the command line) and prints one line per figure:
//   floor        reading the file in pieces, decoding them and splitting
//                them into lines, keeping nothing: the least an import does
//   store        the file loaded whole into lines, then the record passes
//                into the record store
//   import       the whole import into a database (ImportujGedcom), and
//                import_sys the least of its runs' time in the kernel, mostly
//                the first touch of the pages the new database fills
//   import_warm  the same import into the heap a dropped database of the
//                same file left, where no page is new to the process: what
//                the import costs without the kernel's share
//   ..._peak     the highest resident memory of one run of that step
// Each time is the best of a few runs; each peak the highest of those runs,
// each measured from a heap given back to the system first. The sizes take
// turns, run by run, so that a busy spell of a shared machine does not fall
// on one size alone.

#include "import/Gedcom.h"
#include "tools/gedcomgen/GeneratorGedcom.h"
#include "model/Globals.h"
#include "import/ImportGedcom.h"
#include "import/PlikGedcom.h"
#include "import/StrumienGedcom.h"
#include "bench/common/PomiaryBench.h"
#include "import/PrzebiegiGedcom.h"
#include "model/QMBaza.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int powtorzenia = 3;

double czasJadra()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_stime.tv_sec) + r.ru_stime.tv_usec / 1e6;
}

struct Pomiar
{
    double czas = 1e300;       ///< best of the runs, in seconds
    double czasJadra = 1e300;  ///< least time of the runs spent in the kernel
    qint64 szczyt = 0;         ///< highest peak of the runs, in bytes
    bool szczytRunu = true;    ///< false: the peak is that of the whole process

    /// One run of the step, timed, with its own memory peak; with
    /// oddajPamiec false the heap keeps what the runs before left free.
    void Zmierz(const std::function<void()> &krok, bool oddajPamiec = true)
    {
        if (oddajPamiec)
            szczytRunu = zerujSzczyt() && szczytRunu;
        const double jadro = ::czasJadra();
        QElapsedTimer zegar;
        zegar.start();
        krok();
        czas = std::min(czas, zegar.nsecsElapsed() / 1e9);
        czasJadra = std::min(czasJadra, ::czasJadra() - jadro);
        szczyt = std::max(szczyt, szczytPamieci());
    }
};

// The lines are counted, so that the walk cannot be left out.
size_t przejdzLinie(const QString &sciezka)
{
    StrumienGedcom strumien;
    size_t linie = 0;
    if (!strumien.Otworz(sciezka) || !strumien.Przejdz([&](QStringView, std::uint32_t) { ++linie; })) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(sciezka));
        std::exit(1);
    }
    return linie;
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

// Imports into a fresh database, made current.
std::unique_ptr<QMBaza> importuj(const QString &sciezka)
{
    auto baza = std::make_unique<QMBaza>();
    gBaza = baza.get();
    const WynikImportuGedcom wynik = ImportujGedcom(*baza, sciezka, {});
    if (!wynik.Wczytano) {
        std::fprintf(stderr, "cannot import %s: %s\n", qPrintable(sciezka), qPrintable(wynik.Blad));
        std::exit(1);
    }
    return baza;
}

struct Rozmiar
{
    explicit Rozmiar(int liczbaOsob) : osoby(liczbaOsob) {}

    int osoby;
    QString sciezka;
    qint64 bajty = 0;
    Pomiar podloga, magazyn, import, ponowny;
    size_t wczytane = 0;
    size_t linie = 0;
    int zaimportowane = 0;

    void Wygeneruj(const QString &folder)
    {
        sciezka = folder + QStringLiteral("/synthetic_%1.ged").arg(osoby);
        std::ofstream plik(sciezka.toStdString(), std::ios::binary);
        OpcjeGeneratora opcje;
        opcje.liczbaOsob = osoby;
        GenerujGedcom(plik, opcje);
        plik.close();
        bajty = QFileInfo(sciezka).size();
    }

    void ZmierzRaz()
    {
        podloga.Zmierz([&] { linie = przejdzLinie(sciezka); });
        magazyn.Zmierz([&] { wczytane = wczytajDoMagazynu(sciezka); });
        // Dropping the database is not part of the import.
        std::unique_ptr<QMBaza> baza;
        import.Zmierz([&] { baza = importuj(sciezka); });
        zaimportowane = baza->LiczbaOsob();
        gBaza = nullptr;
        baza.reset();
    }

    // After all the other runs: the heap a dropped database leaves would
    // change where their large blocks come from, and with it their peaks.
    void ZmierzPonownyRaz()
    {
        std::unique_ptr<QMBaza> baza = importuj(sciezka);
        gBaza = nullptr;
        baza.reset();
        ponowny.Zmierz([&] { baza = importuj(sciezka); }, false);
        gBaza = nullptr;
        baza.reset();
    }

    void Wypisz() const
    {
        std::printf("gedcom persons=%d file_MB=%.1f lines=%zu\n", osoby, bajty / 1e6, linie);
        std::printf("gedcom persons=%d floor_s=%.3f floor_peak_MB=%.1f\n", osoby, podloga.czas, podloga.szczyt / 1e6);
        wypisz("store", magazyn);
        wypisz("import", import);
        std::printf("gedcom persons=%d import_sys_s=%.3f import_warm_s=%.3f import_warm_to_floor=%.2f\n", osoby,
                    import.czasJadra, ponowny.czas, ponowny.czas / podloga.czas);
        if (wczytane != size_t(osoby) || zaimportowane != osoby)
            std::printf("gedcom persons=%d read=%zu imported=%d (expected all)\n", osoby, wczytane, zaimportowane);
    }

private:
    void wypisz(const char *krok, const Pomiar &p) const
    {
        std::printf("gedcom persons=%d %s_s=%.3f %s_to_floor=%.2f\n", osoby, krok, p.czas, krok, p.czas / podloga.czas);
        std::printf("gedcom persons=%d %s_peak_MB=%.1f peak_to_file=%.2f%s\n", osoby, krok, p.szczyt / 1e6,
                    double(p.szczyt) / double(bajty), p.szczytRunu ? "" : " (peak of the whole process)");
    }
};

} // namespace

int main(int argc, char **argv)
{
    std::vector<Rozmiar> rozmiary;
    for (int i = 1; i < argc; ++i)
        rozmiary.emplace_back(std::atoi(argv[i]));
    if (rozmiary.empty())
        rozmiary = {Rozmiar(100000), Rozmiar(1000000)};

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    for (Rozmiar &r : rozmiary)
        r.Wygeneruj(folder.path());
    for (int i = 0; i < powtorzenia; ++i) {
        for (Rozmiar &r : rozmiary)
            r.ZmierzRaz();
    }
    for (int i = 0; i < powtorzenia; ++i) {
        for (Rozmiar &r : rozmiary)
            r.ZmierzPonownyRaz();
    }
    for (const Rozmiar &r : rozmiary)
        r.Wypisz();
    for (size_t i = 1; i < rozmiary.size(); ++i) {
        const Rozmiar &a = rozmiary[0];
        const Rozmiar &b = rozmiary[i];
        const double osoby = double(b.osoby) / a.osoby;
        std::printf("gedcom floor_%d_to_%d=%.2f (persons x%.1f)\n", b.osoby, a.osoby, b.podloga.czas / a.podloga.czas,
                    osoby);
        std::printf("gedcom store_%d_to_%d=%.2f (persons x%.1f)\n", b.osoby, a.osoby,
                    b.magazyn.czas / a.magazyn.czas, osoby);
        std::printf("gedcom import_%d_to_%d=%.2f (persons x%.1f)\n", b.osoby, a.osoby, b.import.czas / a.import.czas,
                    osoby);
    }
    return 0;
}
