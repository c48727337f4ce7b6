#include "charts/EksportPdf.h"

#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "charts/RysownikPdf.h"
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

void niepowodzenie(Wynik *blad, Wynik powod)
{
    if (blad)
        *blad = std::move(powod);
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
    // The site's address is kept with its scheme for the browser; the author names the site after " http://".
    QString www = gJezyk.Pobierz(QStringLiteral("APP_WWW"));
    const qsizetype schemat = www.indexOf(QLatin1String("://"));
    if (schemat >= 0)
        www.remove(0, schemat + 3);
    return gJezyk.Pobierz(QStringLiteral("APP_NAME")) + QLatin1String(" http://") + www;
}

QByteArray DokumentPdfWywodu(const Q_Projekt &projekt, const QString &plikTla, const OpcjeEksportuPdf &opcje,
                             Wynik *blad)
{
    if (!HasloPdfDozwolone(opcje.Haslo)) {
        niepowodzenie(blad, Wynik::Blad(QStringLiteral("TXT_HASLO_PDF_ZNAKI")));
        return {};
    }
    const StronaPdf strona = UlozStronePdf(opcje.A4, opcje.MarginesMm, projekt.SzablonProjektu.Width,
                                           projekt.SzablonProjektu.Height);
    if (strona.margines < 0 || 2 * strona.margines >= strona.rozmiar.height() || strona.skala <= 0) {
        niepowodzenie(blad, Wynik::Blad(QStringLiteral("TXT_MARGINES_BRAK_MIEJSCA")));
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
        niepowodzenie(blad, Wynik::Blad(QStringLiteral("TXT_BRAK_OBRAZU_SZABLONU"), plikTla));
        return {};
    }
    QBuffer narysowany;
    narysowany.open(QIODevice::WriteOnly);
    narysujStrone(narysowany, projekt, plikTla, opcje, strona, wykonczenie);
    try {
        return WykonczPdf(narysowany.data(), wykonczenie);
    } catch (const std::exception &e) {
        niepowodzenie(blad, Wynik::BladSystemu(QString::fromLocal8Bit(e.what())));
        return {};
    }
}

Wynik ZapiszPdfWywodu(const Q_Projekt &projekt, const QString &plikTla, const OpcjeEksportuPdf &opcje)
{
    Wynik wynik = Wynik::BladSystemu({}); // an empty document is a failure even without a reason
    const QByteArray dokument = DokumentPdfWywodu(projekt, plikTla, opcje, &wynik);
    if (dokument.isEmpty())
        return wynik;
    QSaveFile wyjscie(KnownFolders::localPath(opcje.Plik));
    if (!wyjscie.open(QIODevice::WriteOnly))
        return Wynik::BladSystemu(wyjscie.errorString());
    if (wyjscie.write(dokument) != dokument.size() || !wyjscie.commit())
        return Wynik::BladSystemu(wyjscie.errorString());
    return {};
}
