#include "charts/EksportPdf.h"

#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "charts/RysownikPdf.h"
#include "platform/UiServices.h"
#include "charts/UkladPdf.h"
#include "charts/WykonczeniePdf.h"
#include "charts/ZdjecieDoRysowania.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <exception>

namespace {

bool niepowodzenie(QString *blad, const QString &powod)
{
    if (blad)
        *blad = powod;
    return false;
}

// Draws the page with Qt: background picture from the top, then the frames.
// Hands the finishing pass the person photos' soft masks and the JPEG
// pictures to put in as they are.
void narysujStrone(QIODevice &wyjscie, const Q_Projekt &projekt, const QString &plikTla,
                   const OpcjeEksportuPdf &opcje, const StronaPdf &strona, WykonczenieDokumentuPdf &wykonczenie)
{
    QPdfWriter pdf(&wyjscie);
    pdf.setCreator(gJezyk.Pobierz(QStringLiteral("APP_NAME")));
    pdf.setPageLayout(QPageLayout(QPageSize(opcje.A4 ? QPageSize::A4 : QPageSize::A3), QPageLayout::Landscape,
                                  QMarginsF(0, 0, 0, 0)));
    QPainter painter(&pdf);
    const double pikseleNaPunkt = pdf.resolution() / 72.0;
    painter.setTransform(strona.przesuniecie * QTransform::fromScale(pikseleNaPunkt, pikseleNaPunkt));

    RysownikPdf rysownik(painter, strona.skala, wykonczenie.Maska);
    rysownik.PdfDrawBackground(QRectF(0, 0, strona.rozmiar.width(), projekt.SzablonProjektu.Height * strona.skala),
                               plikTla);
    rysownik.PdfDrawFrames(projekt);
    wykonczenie.MaskiZdjec = rysownik.MaskiZdjec();
    wykonczenie.ObrazyJpeg = rysownik.ObrazyJpeg();
}

} // namespace

bool HasloPdfDozwolone(const QString &haslo)
{
    return std::all_of(haslo.begin(), haslo.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E; });
}

QString AutorPdf()
{
    QString www = gJezyk.Pobierz(QStringLiteral("APP_WWW"));
    if (!www.contains(QLatin1String("://")))
        www.prepend(QLatin1String("http://"));
    return gJezyk.Pobierz(QStringLiteral("APP_NAME")) + QLatin1Char(' ') + www;
}

QByteArray DokumentPdfWywodu(const Q_Projekt &projekt, const QString &plikTla, const OpcjeEksportuPdf &opcje,
                             QString *blad)
{
    if (!HasloPdfDozwolone(opcje.Haslo)) {
        niepowodzenie(blad, QStringLiteral("The password may hold printable ASCII characters only."));
        return {};
    }
    const StronaPdf strona = UlozStronePdf(opcje.A4, opcje.MarginesMm, projekt.SzablonProjektu.Width,
                                           projekt.SzablonProjektu.Height);
    if (strona.margines < 0 || 2 * strona.margines >= strona.rozmiar.height() || strona.skala <= 0) {
        niepowodzenie(blad, QStringLiteral("The margin or the template's size leaves no room for the chart."));
        return {};
    }
    WykonczenieDokumentuPdf wykonczenie;
    wykonczenie.Tytul = projekt.Name;
    wykonczenie.Autor = AutorPdf();
    wykonczenie.Haslo = opcje.Haslo;
    wykonczenie.Maska =
        QImage(KnownFolders::localPath(KnownFolders::joinPath(projekt.SzablonProjektu.FolderSzablonow,
                                                              QStringLiteral("Mask.bmp"))));

    if (!ZdjecieDoRysowania(plikTla).jest()) {
        niepowodzenie(blad, QStringLiteral("The template picture \"%1\" cannot be read.").arg(plikTla));
        return {};
    }
    QBuffer narysowany;
    narysowany.open(QIODevice::WriteOnly);
    narysujStrone(narysowany, projekt, plikTla, opcje, strona, wykonczenie);
    try {
        return WykonczPdf(narysowany.data(), wykonczenie);
    } catch (const std::exception &e) {
        niepowodzenie(blad, QString::fromLocal8Bit(e.what()));
        return {};
    }
}

bool ZapiszPdfWywodu(const Q_Projekt &projekt, const QString &plikTla, const OpcjeEksportuPdf &opcje, QString *blad)
{
    const QByteArray dokument = DokumentPdfWywodu(projekt, plikTla, opcje, blad);
    if (dokument.isEmpty())
        return false;
    QSaveFile wyjscie(KnownFolders::localPath(opcje.Plik));
    if (!wyjscie.open(QIODevice::WriteOnly))
        return niepowodzenie(blad, wyjscie.errorString());
    if (wyjscie.write(dokument) != dokument.size() || !wyjscie.commit())
        return niepowodzenie(blad, wyjscie.errorString());
    return true;
}

bool EksportujPdfWywodu(const Q_Projekt &projekt, const QString &plikTla, const OpcjeEksportuPdf &opcje)
{
    QString blad;
    bool zapisany;
    {
        const BusyCursor zajety;
        zapisany = ZapiszPdfWywodu(projekt, plikTla, opcje, &blad);
    }
    if (!zapisany) {
        uiServices().showMessage(MessageKind::Error, QString(),
                                 QStringLiteral("Cannot create file \"%1\". %2").arg(opcje.Plik, blad));
        return false;
    }
    uiServices().openInDesktop(opcje.Plik);
    return true;
}
