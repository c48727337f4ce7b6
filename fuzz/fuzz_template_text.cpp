// A template definition text: header fields and frames.
#include "fuzz/FuzzWspolne.h"

#include "model/ConvertError.h"
#include "charts/Q_Szablon.h"

ARVELIN_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    Q_Szablon s;
    try {
        s.WczytajZTekstu(QString::fromUtf8(Bajty(dane, rozmiar)));
    } catch (const EConvertError &) {
        return 0;
    }
    s.NastepnyNumer();
    s.RamkaWPunkcie(10, 10);
    // What was read writes a text that reads back to the same frames.
    Q_Szablon kopia;
    kopia.WczytajZTekstu(s.ZapiszDoTekstu());
    if (kopia.LiczbaRamek() != s.LiczbaRamek())
        __builtin_trap();
    return 0;
}
