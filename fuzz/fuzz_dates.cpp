// Dates from outside: GEDCOM dates, the stored and free date texts of the
// genealogical date, and what they print as.
#include "fuzz/FuzzWspolne.h"

#include "import/DataGedcom.h"
#include "model/QMData.h"

ARVELIN_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QString tekst = QString::fromUtf8(Bajty(dane, rozmiar));
    const QString zGedcom = KonwertujDate(tekst);
    delphi::TDateTime t = 0;
    for (const QString &wejscie : {tekst, zGedcom}) {
        QMData d;
        d.UstawZTekstu(wejscie);
        d.Tekst(false);
        d.Tekst(true);
        d.KluczSortowania();
        d.NajwczesniejszaData(t);
        d.NajpozniejszaData(t);
        QMData z;
        z.UstawZZapisu(wejscie);
        z.Tekst(false);
        z.NajwczesniejszaData(t);
        z.NajpozniejszaData(t);
    }
    return 0;
}
