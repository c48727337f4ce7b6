// GEDCOM lines: splitting the decoded text, one line into level, tag and
// value, levels, and the sub-tag search the header and passes use.
#include "fuzz/FuzzWspolne.h"

#include "model/ConvertError.h"
#include "import/LinieGedcom.h"

#include <algorithm>

ARVELIN_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const LinieGedcom linie(QString::fromUtf8(Bajty(dane, rozmiar)));
    LiniaGedcom l;
    for (qsizetype i = 0; i < linie.Liczba(); ++i) {
        RozbijLinie(linie.Linia(i), l);
        // The import drops these lines unsplit: both must tell them alike.
        if (BezPoziomu(linie.Linia(i)) != l.BezPoziomu)
            __builtin_trap();
        try {
            CzytajPoziom(l.Poziom);
        } catch (const EConvertError &) {
        }
    }
    // A bounded number of searches keeps one input linear in its size.
    for (qsizetype i = 0; i < std::min<qsizetype>(linie.Liczba(), 4); ++i) {
        try {
            ZnajdzPodtag(linie, i, u"DATE", 0, i % 2 == 0);
        } catch (const EConvertError &) {
        }
    }
    return 0;
}
