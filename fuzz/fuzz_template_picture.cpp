// A template picture: the enciphered file deciphered and checked, then the
// picture probed and decoded the way the chart draws it. The first byte
// chooses whether the rest is the enciphered file or a plain picture.
#include "fuzz/FuzzWspolne.h"

#include "charts/ObrazySzablonow.h"
#include "charts/PomocnikiZdjec.h"
#include "charts/Q_Szablon.h"
#include "charts/ZdjecieDoRysowania.h"

ARVELIN_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    if (rozmiar < 1)
        return 0;
    NoweWejscie();
    QString obraz;
    if (dane[0] & 1) {
        Q_Szablon s;
        s.ID = 7;
        s.Name = QStringLiteral("szablon");
        s.FolderSzablonow = FolderRoboczy();
        ZapiszWejscie(QStringLiteral("szablon.shp"), dane + 1, rozmiar - 1);
        obraz = PlikTla(s, 1, false);
    } else {
        obraz = ZapiszWejscie(QStringLiteral("obraz.jpg"), dane + 1, rozmiar - 1);
    }
    if (obraz.isEmpty())
        return 0;
    double szerokosc = 0, wysokosc = 0, dpi = 0;
    OdczytajRozmiarZdjecia(obraz, szerokosc, wysokosc, dpi);
    const ZdjecieDoRysowania zdjecie(obraz, Q_Wycinek{1, 1, 40, 30});
    // At an eighth or less first: a progressive JPEG then reads its DC scans alone.
    zdjecie.obraz(QSize(4, 3));
    zdjecie.obraz(QSize(16, 16));
    return 0;
}
