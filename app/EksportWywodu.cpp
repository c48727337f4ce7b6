#include "app/EksportWywodu.h"

#include "charts/EksportObrazu.h"
#include "app/Komunikaty.h"

namespace {

// Runs the writer under the busy cursor; a failure is reported with the file and its reason.
bool utworzPlik(const QString &plik, const std::function<Wynik()> &zapisz)
{
    Wynik wynik;
    {
        const BusyCursor zajety;
        wynik = zapisz();
    }
    if (!wynik) {
        const QString klucz = QStringLiteral("TXT_BLAD_TWORZENIA_PLIKU");
        uiServices().showMessage(MessageKind::Error, klucz,
                                 TekstKomunikatu(klucz, plik) + QLatin1Char('\n') + TekstWyniku(wynik));
    }
    return bool(wynik);
}

} // namespace

bool EksportujObrazWywodu(const Q_Projekt &projekt, const QString &plikTla, const QString &plik,
                          const std::function<void(const QString &)> &pokazPlik)
{
    if (!utworzPlik(plik, [&] { return ZapiszObrazWywodu(projekt, plikTla, plik); }))
        return false;
    PokazKomunikat(QStringLiteral("TXT_EXPORT_DANYCH"));
    if (pokazPlik)
        pokazPlik(plik);
    return true;
}

bool EksportujPdfWywodu(const Q_Projekt &projekt, const QString &plikTla, const OpcjeEksportuPdf &opcje)
{
    if (!utworzPlik(opcje.Plik, [&] { return ZapiszPdfWywodu(projekt, plikTla, opcje); }))
        return false;
    // The file is written: a desktop without a PDF viewer is no failure of the export.
    if (!uiServices().openInDesktop(opcje.Plik))
        PokazKomunikat(QStringLiteral("TXT_PDF_ZAPISANY_NIE_OTWARTY"), opcje.Plik);
    return true;
}
