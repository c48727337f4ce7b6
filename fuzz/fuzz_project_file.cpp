// A chart project file read from disk.
#include "fuzz/FuzzWspolne.h"

#include "charts/Q_Projekt.h"

ARVELIN_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    NoweWejscie();
    Q_Projekt p;
    p.PlikProjektu = ZapiszWejscie(QStringLiteral("projekt.wyw"), dane, rozmiar);
    // Writing back is left out: the atomic save syncs to disk, which would
    // make every input cost a disk flush.
    if (p.Wczytaj())
        p.DaneRamki(1);
    return 0;
}
