// A GEDCOM file imported end to end: decoding, lines, record passes and the
// conversion into a database.
#include "fuzz/FuzzWspolne.h"

#include "model/Globals.h"
#include "import/ImportGedcom.h"
#include "model/QMBaza.h"

ARVELIN_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    NoweWejscie();
    QMBaza baza;
    const QString plik = ZapiszWejscie(QStringLiteral("plik.ged"), dane, rozmiar);
    ImportujGedcom(baza, plik, {.UsunDane = false});
    return 0;
}
