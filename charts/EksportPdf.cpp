/*
 * Makes the one-page PDF in two passes. narysujStrone first draws the page with QPainter through a
 * QPdfWriter into an in-memory buffer. It gathers the photo masks, the JPEG pictures and the
 * skipped photos from RysownikPdf. WykonczPdf then turns those bytes into the final document on
 * the caller's device, adding the title, author and password. zapiszPdf checks the password and
 * margin before drawing and turns the finishing pass's exceptions into Wynik failures.
 * DokumentPdfWywodu targets a byte array, while ZapiszPdfWywodu targets a QSaveFile that is
 * committed only on success.
 */
#include "charts/EksportPdf.h"

#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "charts/PostepPdf.h"
#include "charts/RysownikPdf.h"
#include "charts/UkladPdf.h"
#include "charts/WykonczeniePdf.h"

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

// Draws the page with Qt: background picture from the top, then the frames.
// Hands the finishing pass the person photos' soft masks and the JPEG
// pictures to put in as they are; false when the background cannot be read.
bool narysujStrone(QIODevice &wyjscie, const Q_Projekt &projekt, const QString &plikTla,
                   const OpcjeEksportuPdf &opcje, const StronaPdf &strona, WykonczenieDokumentuPdf &wykonczenie,
                   PostepPdf &postep, PominieteZdjecia &pominiete)
{
    // The writer fills the intermediate buffer, not the final output.
    QPdfWriter pdf(&wyjscie);
    pdf.setCreator(gJezyk.Pobierz(QStringLiteral("APP_NAME")));
    // Zero margins make page coordinates start at the paper's edge; strona.przesuniecie places the
    // chart.
    pdf.setPageLayout(QPageLayout(QPageSize(opcje.A4 ? QPageSize::A4 : QPageSize::A3), QPageLayout::Landscape,
                                  QMarginsF(0, 0, 0, 0)));
    QPainter painter(&pdf);
    // Device pixels per PDF point of 1/72 inch; at 1200 dpi this is about 16.67.
    const double pikseleNaPunkt = pdf.resolution() / 72.0;
    // The offset is applied before the scaling, so it and all drawing are in points.
    painter.setTransform(strona.przesuniecie * QTransform::fromScale(pikseleNaPunkt, pikseleNaPunkt));

    RysownikPdf rysownik(painter, strona.skala, wykonczenie.Maska, &postep);
    // The background spans the page width and the scaled template height, starting at the top.
    if (!rysownik.PdfDrawBackground(QRectF(0, 0, strona.rozmiar.width(), projekt.SzablonProjektu.Height * strona.skala),
                                    plikTla))
        return false;
    rysownik.PdfDrawFrames(projekt);
    // These are read only after the frames are drawn, since drawing is what collects them.
    wykonczenie.MaskiZdjec = rysownik.MaskiZdjec();
    wykonczenie.ObrazyJpeg = rysownik.ObrazyJpeg();
    pominiete = rysownik.Pominiete();
    return true;
}

// Writes the chart's PDF to `wyjscie` as it is made.
Wynik zapiszPdf(const Q_Projekt &projekt, const QString &plikTla, const OpcjeEksportuPdf &opcje, QIODevice &wyjscie,
                PrzebiegEksportu *przebieg)
{
    if (!HasloPdfDozwolone(opcje.Haslo))
        return Wynik::Blad(QStringLiteral("TXT_HASLO_PDF_ZNAKI"));
    const StronaPdf strona = UlozStronePdf(opcje.A4, opcje.MarginesMm, projekt.SzablonProjektu.Width,
                                           projekt.SzablonProjektu.Height);
    // Rejects a negative margin, a margin pair that takes the whole page height, or a scale that
    // is not positive. For example, a height of 100 with a margin of 50 gives 100 >= 100 and is
    // rejected.
    if (strona.margines < 0 || 2 * strona.margines >= strona.rozmiar.height() || strona.skala <= 0)
        return Wynik::Blad(QStringLiteral("TXT_MARGINES_BRAK_MIEJSCA"));
    WykonczenieDokumentuPdf wykonczenie;
    wykonczenie.Tytul = projekt.Name;
    wykonczenie.Autor = AutorPdf();
    wykonczenie.Haslo = opcje.Haslo;
    // A template folder without Mask.bmp gives a null image.
    wykonczenie.Maska =
        QImage(KnownFolders::localPath(KnownFolders::joinPath(projekt.SzablonProjektu.FolderSzablonow,
                                                              QStringLiteral("Mask.bmp"))));
    // Without przebieg, progress goes to a default-constructed Zglos.
    PostepPdf postep(przebieg ? przebieg->Postep : PostepPdf::Zglos());
    // The finishing pass advances the progress once for each file it handles.
    wykonczenie.PoPliku = [&postep] { postep.krok(); };
    PominieteZdjecia pominiete;
    QBuffer narysowany;
    narysowany.open(QIODevice::WriteOnly);
    if (!narysujStrone(narysowany, projekt, plikTla, opcje, strona, wykonczenie, postep, pominiete))
        return Wynik::Blad(QStringLiteral("TXT_BRAK_OBRAZU_SZABLONU"), plikTla);
    try {
        // Reads the whole drawn page from memory and writes the finished document to wyjscie.
        WykonczPdf(narysowany.data(), wykonczenie, wyjscie);
    } catch (const ZdjecieZmienionePdf &e) {
        return Wynik::Blad(QStringLiteral("TXT_ZDJECIE_ZMIENIONE_PDF"), e.Plik);
    } catch (const std::exception &e) {
        return Wynik::BladSystemu(QString::fromLocal8Bit(e.what()));
    }
    if (przebieg)
        przebieg->Pominiete = pominiete;
    return {};
}

} // namespace

bool HasloPdfDozwolone(const QString &haslo)
{
    // Only 0x20 to 0x7E pass. An empty password passes, because all_of over nothing is true.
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
                             Wynik *blad, PrzebiegEksportu *przebieg)
{
    QByteArray dokument;
    QBuffer wyjscie(&dokument);
    wyjscie.open(QIODevice::WriteOnly);
    Wynik wynik = zapiszPdf(projekt, plikTla, opcje, wyjscie, przebieg);
    if (!wynik) {
        // blad is optional and is left untouched on success.
        if (blad)
            *blad = std::move(wynik);
        // On failure the bytes already written are dropped and an empty array is returned.
        return {};
    }
    return dokument;
}

Wynik ZapiszPdfWywodu(const Q_Projekt &projekt, const QString &plikTla, const OpcjeEksportuPdf &opcje,
                      PrzebiegEksportu *przebieg)
{
    QSaveFile wyjscie(KnownFolders::localPath(opcje.Plik));
    if (!wyjscie.open(QIODevice::WriteOnly))
        return Wynik::BladSystemu(wyjscie.errorString());
    const Wynik wynik = zapiszPdf(projekt, plikTla, opcje, wyjscie, przebieg);
    // Returning without commit leaves QSaveFile to discard its temporary file, so an existing file
    // stays as it was.
    if (!wynik)
        return wynik;
    // Commit puts the finished temporary file in place of the target.
    if (!wyjscie.commit())
        return Wynik::BladSystemu(wyjscie.errorString());
    return {};
}
