// The other program's XML database export read into a database.
#include "fuzz/FuzzWspolne.h"

#include "model/ConvertError.h"
#include "model/Globals.h"
#include "model/QMBaza.h"
#include "import/xml/TDM.h"

ARVELIN_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    NoweWejscie();
    QMBaza baza;
    const QString plik = ZapiszWejscie(QStringLiteral("eksport.xml"), dane, rozmiar);
    TDM dm;
    // Every marker probe answers one size, so markers stored by centre are sized too.
    dm.UstawSondeRozmiaruZdjecia([](const QString &, double &s, double &w, double &r) {
        s = 640;
        w = 480;
        r = 96;
        return true;
    });
    try {
        dm.LoadBazaXML(baza, plik);
    } catch (const EBladPlikuXml &) {
    } catch (const EConvertError &) {
    }
    return 0;
}
