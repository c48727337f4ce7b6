// The key=value text of project files and template definitions.
#include "fuzz/FuzzWspolne.h"

#include "model/ConvertError.h"
#include "charts/TekstKluczy.h"

ARVELIN_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const QString tekst = QString::fromUtf8(Bajty(dane, rozmiar));
    const TekstKluczy t = TekstKluczy::ZTekstu(tekst);
    t.LiczbaPozycji();
    // Only the first eight lines are queried, which bounds the lookups per input.
    for (const QString &linia : t.Linie().mid(0, 8)) {
        const QString nazwa = linia.section(QLatin1Char('='), 0, 0);
        t.Wartosc(nazwa);
        // The section is the name before its first underscore and the key everything after it:
        // "Ramka_X=5" gives section "Ramka" and key "X".
        const QString sekcja = nazwa.section(QLatin1Char('_'), 0, 0);
        const QString klucz = nazwa.section(QLatin1Char('_'), 1);
        CzytajString(t, sekcja, klucz, {});
        CzytajBool(t, sekcja, klucz, false);
        // A value that does not read as a number may raise EConvertError, which is expected here
        // and not a finding.
        try {
            CzytajInt(t, sekcja, klucz, 0);
        } catch (const EConvertError &) {
        }
    }
    // Written and split again, every line comes back.
    if (TekstKluczy::ZTekstu(t.Tekst()).Linie().size() < t.Linie().size())
        __builtin_trap();
    return 0;
}
