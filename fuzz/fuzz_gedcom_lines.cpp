// GEDCOM lines: splitting the decoded text, one line into level, tag and
// value, levels, which lines are GEDCOM lines, and the sub-tag search the
// header and passes use.
#include "fuzz/FuzzWspolne.h"

#include "model/ConvertError.h"
#include "import/LinieGedcom.h"

#include <algorithm>

ARVELIN_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const LinieGedcom linie(QString::fromUtf8(Bajty(dane, rozmiar)));
    LiniaGedcom l;
    KontrolaLinii kontrola;
    // The lines a file hands the passes: the GEDCOM lines alone.
    LinieGedcom gedcom;
    int poprzedni = 0;
    for (qsizetype i = 0; i < linie.Liczba(); ++i) {
        RozbijLinie(linie.Linia(i), l);
        if (kontrola.Sprawdz(linie.Linia(i)) != RodzajLinii::Gedcom) {
            try {
                CzytajPoziom(l.Poziom);
            } catch (const EConvertError &) {
            }
            continue;
        }
        // A GEDCOM line has a tag and a level that reads (an exception here
        // is a finding), at most one deeper than the GEDCOM line before it.
        const int poziom = CzytajPoziom(l.Poziom);
        if (l.BezPoziomu || l.Znacznik.isEmpty() || poziom > poprzedni + 1)
            __builtin_trap();
        poprzedni = poziom;
        gedcom.Dodaj(linie.Linia(i), std::uint32_t(linie.NumerLinii(i)));
    }
    // A bounded number of searches keeps one input linear in its size;
    // among GEDCOM lines none fails.
    for (qsizetype i = 0; i < std::min<qsizetype>(linie.Liczba(), 4); ++i) {
        try {
            ZnajdzPodtag(linie, i, u"DATE", 0, i % 2 == 0);
        } catch (const EConvertError &) {
        }
        ZnajdzPodtag(gedcom, i, u"DATE", 0, i % 2 == 0);
    }
    return 0;
}
