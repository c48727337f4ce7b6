#include "app/EksportWywodu.h"

#include "charts/EksportObrazu.h"
#include "app/Komunikaty.h"
#include "app/ZdjeciaPominiete.h"

#include <QCoreApplication>
#include <QProgressDialog>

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

// "The file was created", with the photos the file had to leave out.
void pokazUtworzony(const PominieteZdjecia &pominiete)
{
    const QString klucz = QStringLiteral("TXT_EXPORT_DANYCH");
    uiServices().showMessage(MessageKind::Information, klucz, TekstZPominietymiZdjeciami(klucz, pominiete));
}

} // namespace

PostepEksportu::PostepEksportu(std::chrono::milliseconds zwloka) : zwloka_(zwloka)
{
    zegar_.start();
}

PostepEksportu::~PostepEksportu() = default;

void PostepEksportu::operator()(int zrobione, int wszystkie)
{
    if (!okno_) {
        if (zrobione >= wszystkie || zegar_.elapsed() < zwloka_.count())
            return;
        okno_ = std::make_unique<QProgressDialog>();
        okno_->setCancelButton(nullptr);
        okno_->setLabelText(TekstKomunikatu(QStringLiteral("TXT_EKSPORT_TRWA")));
        okno_->setMinimumDuration(0);
        okno_->show();
    }
    okno_->setMaximum(wszystkie);
    okno_->setValue(zrobione);
    // The box is drawn; input waits until the export is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool EksportujObrazWywodu(const Q_Projekt &projekt, const QString &plikTla, const QString &plik,
                          const std::function<void(const QString &)> &pokazPlik)
{
    PrzebiegEksportu przebieg;
    const auto zapisz = [&] {
        PostepEksportu okno; // closed before any message
        przebieg.Postep = std::ref(okno);
        return ZapiszObrazWywodu(projekt, plikTla, plik, &przebieg);
    };
    if (!utworzPlik(plik, zapisz))
        return false;
    pokazUtworzony(przebieg.Pominiete);
    if (pokazPlik)
        pokazPlik(plik);
    return true;
}

bool EksportujPdfWywodu(const Q_Projekt &projekt, const QString &plikTla, const OpcjeEksportuPdf &opcje,
                        const std::function<void(int zrobione, int wszystkie)> &postep)
{
    PrzebiegEksportu przebieg;
    const auto zapisz = [&] {
        PostepEksportu okno; // closed before any message
        przebieg.Postep = postep ? postep : std::function<void(int, int)>(std::ref(okno));
        return ZapiszPdfWywodu(projekt, plikTla, opcje, &przebieg);
    };
    if (!utworzPlik(opcje.Plik, zapisz))
        return false;
    if (!przebieg.Pominiete.isEmpty())
        pokazUtworzony(przebieg.Pominiete);
    // The file is written: a desktop without a PDF viewer is no failure of the export.
    if (!uiServices().openInDesktop(opcje.Plik))
        PokazKomunikat(QStringLiteral("TXT_PDF_ZAPISANY_NIE_OTWARTY"), opcje.Plik);
    return true;
}
