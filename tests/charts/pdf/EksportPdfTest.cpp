// Chart PDFs of a small template: where the texts land (read back with
// pdftotext), the one soft mask of the person photos and the font subsets
// (read back with libqpdf), and how writing fails.
#include "charts/EksportPdf.h"
#include "model/Globals.h"
#include "charts/UkladPdf.h"
#include "tests/charts/pdf/PdfTestSupport.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <set>

namespace {

struct Slowo
{
    QRectF ramka; // points, y downward
};

// Word boxes that pdftotext reads from the page, by word.
QMap<QString, Slowo> slowa(const QString &plik)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), plik, QStringLiteral("-")});
    // A timeout only records a failure and does not stop the test, so the parse below then sees
    // whatever output there is, possibly none, and returns an empty map.
    EXPECT_TRUE(pdftotext.waitForFinished(60000)) << "pdftotext (poppler-utils, scripts/setup) must be installed";
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The pattern is built once and captures the four coordinates and the word's text from each
    // word element of the bbox HTML.
    static const QRegularExpression wzor(
        QString::fromLatin1(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QMap<QString, Slowo> wynik;
    for (const QRegularExpressionMatch &m : wzor.globalMatch(html)) {
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        // QMap::insert replaces, so a word that appears twice keeps only its last box; the tests
        // use names that occur once on the page.
        wynik.insert(m.captured(5), {QRectF(a, b)});
    }
    return wynik;
}

// The box of the page's non-white pixels in a render at `dpi`, in points.
QRectF zadrukowane(const QString &plik, int dpi, QSizeF *strona)
{
    // With -singlefile, pdftoppm writes to the given prefix plus ".png", and the prefix here is
    // the PDF's own path.
    const QString png = plik + QStringLiteral(".png");
    wyjscie(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), plik, plik});
    const QImage obraz = QImage(png).convertToFormat(QImage::Format_RGB32);
    // The bounds start inverted so that the first printed pixel sets all four; a blank page leaves
    // the rectangle inverted.
    int lewo = obraz.width(), gora = obraz.height(), prawo = -1, dol = -1;
    for (int y = 0; y < obraz.height(); ++y) {
        const QRgb *linia = reinterpret_cast<const QRgb *>(obraz.constScanLine(y));
        for (int x = 0; x < obraz.width(); ++x) {
            // Only pixels above 250 in every channel count as paper. The fixture's beige
            // background has blue 200, so the whole template reads as printed.
            if (qRed(linia[x]) > 250 && qGreen(linia[x]) > 250 && qBlue(linia[x]) > 250)
                continue;
            lewo = std::min(lewo, x);
            // Right and bottom are exclusive: a printed pixel at x 9 makes the edge 10.
            prawo = std::max(prawo, x + 1);
            gora = std::min(gora, y);
            dol = std::max(dol, y + 1);
        }
    }
    // Converts pixels to points: at 144 dpi, k is 0.5, so pixel 100 lies at 50 pt.
    const double k = 72.0 / dpi;
    *strona = QSizeF(obraz.width() * k, obraz.height() * k);
    return QRectF(QPointF(lewo * k, gora * k), QPointF(prawo * k, dol * k));
}

// The fixture builds a 1400 by 1000 template with two horizontal person frames, one vertical
// person frame and one text object frame. Its background and portrait are solid-colour JPEGs
// written into the test's own folder.
class EksportPdf : public TestPdf
{
protected:
    void SetUp() override
    {
        // Must run first: the base resets the globals and creates the folder that the files below
        // are saved into.
        TestPdf::SetUp();
        // The background has the template's pixel size, so it covers the whole chart area.
        QImage obraz(1400, 1000, QImage::Format_RGB32);
        obraz.fill(QColor(240, 230, 200));
        plikTla = katalog.filePath(QStringLiteral("tlo.jpg"));
        ASSERT_TRUE(obraz.save(plikTla));
        // The 300 by 400 portrait is the photo of frames 2 and 3, and the pictures test compares
        // extracted bytes against it.
        QImage portret(300, 400, QImage::Format_RGB32);
        portret.fill(QColor(120, 80, 60));
        zdjecie = katalog.filePath(QStringLiteral("portret.jpg"));
        ASSERT_TRUE(portret.save(zdjecie));

        Q_Szablon &s = projekt.SzablonProjektu;
        s.ID = 50;
        s.Width = 1400;
        s.Height = 1000;
        // The template folder is the test folder with a trailing slash.
        s.FolderSzablonow = katalog.path() + QLatin1Char('/');
        // The arguments begin with ID, type, X, Y, W and H. Frames 1 and 2 are horizontal 600 by
        // 200. Frame 3 has the vertical flag, and its Y of 900 is where its text starts running
        // upward. Frame 100 is type 1 and holds the text object.
        s.DodajRamke(Q_Ramka(1, 2, 100, 100, 600, 200, -1, -1, -1, -1, false));
        s.DodajRamke(Q_Ramka(2, 2, 100, 400, 600, 200, -1, -1, -1, -1, false));
        s.DodajRamke(Q_Ramka(3, 2, 900, 900, 700, 200, -1, -1, -1, -1, true));
        s.DodajRamke(Q_Ramka(100, 1, 100, 700, 600, 200, -1, -1, -1, -1, false));
        projekt.Name = QStringLiteral("Wywód");
        // Each name carries non-ASCII letters, so reading them back also checks how the embedded
        // font maps these characters to text.
        osoba(1, QStringLiteral("Żółkiewski"));
        osoba(2, QStringLiteral("Wiśniewska"), zdjecie);
        osoba(3, QStringLiteral("Świętosława"), zdjecie);
        Q_RamkaDane obiekt;
        // The data ID matches frame 100 in the template, which links the line to that frame.
        obiekt.ID = 100;
        obiekt.Line1 = QStringLiteral("Tytuł");
        projekt.DodajRamkeDane(obiekt);
        opcje.Plik = katalog.filePath(QStringLiteral("wywod.pdf"));
    }

    // Sets the frame's person, replacing any set before.
    void osoba(int id, const QString &imie, const QString &plik = QString())
    {
        // An existing entry keeps its Line2 and any clip; only the first line and the photo
        // change.
        if (Q_RamkaDane *stara = projekt.ZnajdzRamkeDane(id)) {
            stara->Line1 = imie;
            stara->Picture = plik;
            return;
        }
        Q_RamkaDane d;
        d.ID = id;
        d.Line1 = imie;
        d.Line2 = QStringLiteral("Nazwisko");
        d.Picture = plik;
        projekt.DodajRamkeDane(d);
    }

    QString plikTla;
    QString zdjecie;
    Q_Projekt projekt;
    OpcjeEksportuPdf opcje;
};

TEST_F(EksportPdf, TextsLandWhereTheLayoutPutsThem)
{
    // The check is run without a margin and with a 10 mm margin, against the layout recomputed for
    // each.
    for (const int margines : {0, 10}) {
        opcje.MarginesMm = margines;
        const Wynik wynik = ZapiszPdfWywodu(projekt, plikTla, opcje);
        ASSERT_TRUE(wynik) << qPrintable(wynik.Klucz + wynik.Szczegoly);
        const StronaPdf strona = UlozStronePdf(true, margines, projekt.SzablonProjektu.Width, projekt.SzablonProjektu.Height);
        const double S = strona.skala;
        // Maps a template pixel to a page point: scale first, then the offset. With no margin, the
        // 1400 by 1000 template is fitted by height at 595 / 1000, leaving (842 - 833) / 2 = 4.5
        // pt on each side, so x 400 lands at 242.5 pt.
        const auto naStronie = [&](double x, double y) { return strona.przesuniecie.map(QPointF(x * S, y * S)); };
        const QMap<QString, Slowo> s = slowa(opcje.Plik);

        // Frame 1 has no photo: its text is centred on the frame.
        ASSERT_TRUE(s.contains(QStringLiteral("Żółkiewski"))) << margines;
        const QRectF srodek = s.value(QStringLiteral("Żółkiewski")).ramka;
        // Frame 1 runs from x 100 to 700, so its centre is at 400.
        EXPECT_NEAR(srodek.center().x(), naStronie(400, 0).x(), 1.0) << margines;
        // The first line's top meets the frame's top edge, Y 100.
        EXPECT_NEAR(srodek.top(), naStronie(0, 100).y(), 1.0) << margines;

        // Frame 2 has a photo: the text starts a third of a line past the
        // photo column (600 / 4 + 50 / 3).
        const QRectF lewa = s.value(QStringLiteral("Wiśniewska")).ramka;
        EXPECT_NEAR(lewa.left(), naStronie(100 + 150 + 16, 0).x(), 1.0) << margines;

        // Frame 3 is vertical: the text runs upward from above its photo.
        const QRectF pionowa = s.value(QStringLiteral("Świętosława")).ramka;
        // The word box is more than three times taller than wide only if the text is turned.
        EXPECT_GT(pionowa.height(), 3 * pionowa.width()) << margines;
        // The photo takes 700 / 3, truncated to 233, at the bottom of the frame. Past it comes a
        // third of a 50-pixel line, 16, so the text's lower end sits at 651.
        EXPECT_NEAR(pionowa.bottom(), naStronie(0, 900 - 233 - 16).y(), 1.0) << margines;
        EXPECT_NEAR(pionowa.left(), naStronie(900, 0).x(), 1.0) << margines;

        // The object's one line is centred both ways on its frame.
        const QRectF obiekt = s.value(QStringLiteral("Tytuł")).ramka;
        EXPECT_NEAR(obiekt.center().x(), naStronie(400, 0).x(), 1.0) << margines;
        // Frame 100 spans y 700 to 900, so its centre is at 800; y gets half a point more slack
        // than x.
        EXPECT_NEAR(obiekt.center().y(), naStronie(0, 800).y(), 1.5) << margines;
    }
}

TEST_F(EksportPdf, MarginKeptOnEverySideAndTheChartCentred)
{
    // The template is a little taller than the page's shape: fitted by its
    // height, never cut, also without a margin.
    for (const auto &[a4, mm] : {std::pair(true, 20), std::pair(false, 20), std::pair(true, 0), std::pair(false, 0)}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 mm").arg(a4 ? "A4" : "A3").arg(mm).toStdString());
        opcje.A4 = a4;
        opcje.MarginesMm = mm;
        const Wynik wynik = ZapiszPdfWywodu(projekt, plikTla, opcje);
        ASSERT_TRUE(wynik) << qPrintable(wynik.Klucz + wynik.Szczegoly);
        QSizeF strona;
        // At 144 dpi, one pixel is half a point, which is the tolerance used below.
        const QRectF wykres = zadrukowane(opcje.Plik, 144, &strona);
        // Converts millimetres to points: 20 mm is about 56.7 pt.
        const double m = mm / 25.4 * 72;
        const double piksel = 0.5; // one pixel of the render
        EXPECT_GE(wykres.left(), m - piksel);
        EXPECT_GE(wykres.top(), m - piksel);
        EXPECT_LE(wykres.right(), strona.width() - m + piksel);
        EXPECT_LE(wykres.bottom(), strona.height() - m + piksel);
        // Equal gaps on opposite sides, within two render pixels, show the chart is centred.
        EXPECT_NEAR(wykres.left(), strona.width() - wykres.right(), 2 * piksel);
        EXPECT_NEAR(wykres.top(), strona.height() - wykres.bottom(), 2 * piksel);
        // As large as the margin allows: the template's shape meets it top and bottom.
        EXPECT_NEAR(wykres.top(), m, 2 * piksel);
        // A left gap clearly wider than the margin shows that the width did not limit the scale.
        // On A4 without a margin it is 4.5 pt.
        EXPECT_GT(wykres.left(), m + 2);
    }
}

TEST_F(EksportPdf, JpegPicturesGoInAsTheirOwnBytes)
{
    const Wynik wynik = ZapiszPdfWywodu(projekt, plikTla, opcje);
    ASSERT_TRUE(wynik) << qPrintable(wynik.Klucz + wynik.Szczegoly);
    // page num type width height color comp bpc enc ...: the background and the two photos as DCT.
    const QStringList wiersze = QString::fromUtf8(wyjscie(QStringLiteral("pdfimages"), {QStringLiteral("-list"), opcje.Plik}))
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList obrazy;
    for (const QString &w : wiersze.mid(2)) {
        const QStringList pola = w.simplified().split(QLatin1Char(' '));
        obrazy.append(pola.mid(2, 6).join(QLatin1Char(' ')));
    }
    // Each photo is followed by its soft mask, which is the 64 by 64 grey Mask.bmp written by the
    // base fixture.
    EXPECT_EQ(obrazy, (QStringList{QStringLiteral("image 1400 1000 rgb 3 8"), QStringLiteral("image 300 400 rgb 3 8"),
                                   QStringLiteral("smask 64 64 gray 1 8"), QStringLiteral("image 300 400 rgb 3 8"),
                                   QStringLiteral("smask 64 64 gray 1 8")}));
    for (const QString &w : wiersze.mid(2)) {
        const QStringList pola = w.simplified().split(QLatin1Char(' '));
        if (pola.value(2) == QLatin1String("image")) {
            // Field 8 is the encoding: every colour image must stay JPEG-encoded.
            EXPECT_EQ(pola.value(8), QStringLiteral("jpeg")) << qPrintable(w);
        }
    }

    const QString przedrostek = katalog.filePath(QStringLiteral("wyjete"));
    // The -all option writes each image in its stored format, numbered from 000 in listing order:
    // the background first, then the first photo.
    wyjscie(QStringLiteral("pdfimages"), {QStringLiteral("-all"), opcje.Plik, przedrostek});
    // Byte equality shows the JPEG files were embedded unchanged.
    EXPECT_EQ(zawartosc(przedrostek + QStringLiteral("-000.jpg")), zawartosc(plikTla));
    EXPECT_EQ(zawartosc(przedrostek + QStringLiteral("-001.jpg")), zawartosc(zdjecie));
}

TEST_F(EksportPdf, PhotosKeepTheirAspect)
{
    // Landscape, portrait and panorama photos, whole (their own bytes) and
    // clipped (drawn decoded), on both papers: square pixels on the page.
    struct Zdjecie { int w, h; bool wycinek; };
    const Zdjecie zdjecia[] = {{1600, 1200, false}, {1200, 1600, false}, {4000, 1000, false},
                               {1600, 1200, true},  {1000, 3000, true}};
    for (const Zdjecie &z : zdjecia) {
        QImage obraz(z.w, z.h, QImage::Format_RGB32);
        obraz.fill(QColor(90, 120, 150));
        const QString plik = katalog.filePath(QStringLiteral("z%1x%2.jpg").arg(z.w).arg(z.h));
        ASSERT_TRUE(obraz.save(plik));
        // Both photo frames get the same picture. The clip is set in either branch because osoba
        // keeps the one left from the previous photo.
        for (const int id : {2, 3}) {
            osoba(id, QStringLiteral("Jan"), plik);
            Q_RamkaDane *d = projekt.ZnajdzRamkeDane(id);
            if (z.wycinek)
                d->UstawWycinek(13, 7, z.w - 101, z.h - 33);
            else
                d->UstawWycinek(-1, -1, -1, -1);
        }
        for (const bool a4 : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1x%2%3 %4").arg(z.w).arg(z.h).arg(z.wycinek ? " clipped" : "").arg(a4 ? "A4" : "A3").toStdString());
            opcje.A4 = a4;
            const Wynik wynik = ZapiszPdfWywodu(projekt, plikTla, opcje);
            ASSERT_TRUE(wynik) << qPrintable(wynik.Klucz + wynik.Szczegoly);
            // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
            const QStringList wiersze = QString::fromUtf8(wyjscie(QStringLiteral("pdfimages"), {QStringLiteral("-list"), opcje.Plik}))
                                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            int zdjec = 0;
            for (const QString &w : wiersze.mid(2)) {
                const QStringList pola = w.simplified().split(QLatin1Char(' '));
                // Skips the masks, and skips the background, whose width of 1400 no photo here
                // has.
                if (pola.value(2) != QLatin1String("image") || pola.value(3) == QLatin1String("1400"))
                    continue;
                ++zdjec;
                // Fields 12 and 13 are the horizontal and vertical resolution on the page; equal
                // values mean square pixels.
                EXPECT_EQ(pola.value(12), pola.value(13)) << qPrintable(w);
            }
            EXPECT_EQ(zdjec, 2);
        }
    }
}

TEST_F(EksportPdf, PicturesAPdfCannotCarryAreDrawnDecoded)
{
    // A PNG background and a clipped photo: decoded and drawn, the file sound.
    QImage obraz(1400, 1000, QImage::Format_RGB32);
    obraz.fill(QColor(240, 230, 200));
    // A PNG cannot be embedded as its own bytes, so the background must be decoded and redrawn.
    const QString png = katalog.filePath(QStringLiteral("tlo.png"));
    ASSERT_TRUE(obraz.save(png));
    // The clip on frame 2 makes its photo take the decoded path; frame 3's photo stays whole.
    projekt.ZnajdzRamkeDane(2)->UstawWycinek(10, 10, 200, 300);
    const Wynik wynik = ZapiszPdfWywodu(projekt, png, opcje);
    ASSERT_TRUE(wynik) << qPrintable(wynik.Klucz + wynik.Szczegoly);
    const QString lista = QString::fromUtf8(wyjscie(QStringLiteral("pdfimages"), {QStringLiteral("-list"), opcje.Plik}));
    EXPECT_TRUE(lista.contains(QRegularExpression(QStringLiteral(" image +1400 +1000 ")))) << qPrintable(lista);
    EXPECT_TRUE(lista.contains(QRegularExpression(QStringLiteral(" image +300 +400 ")))) << qPrintable(lista);
    EXPECT_FALSE(lista.contains(QRegularExpression(QStringLiteral(" image +2 +1 ")))) << qPrintable(lista);
    QProcess sprawdz;
    // An exit code of 0 from qpdf --check means the file's structure is intact.
    sprawdz.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), opcje.Plik});
    ASSERT_TRUE(sprawdz.waitForFinished(60000));
    EXPECT_EQ(sprawdz.exitCode(), 0) << sprawdz.readAllStandardOutput().toStdString();
}

TEST_F(EksportPdf, TextReadsBackAsTypedInTheMappedFont)
{
    // The project's "Tahoma" is drawn, and embedded, as its Linux look-alike.
    ASSERT_EQ(projekt.Font, QStringLiteral("Tahoma"));
    osoba(1, QStringLiteral("Zofia Filipina"));
    const Wynik wynik = ZapiszPdfWywodu(projekt, plikTla, opcje);
    ASSERT_TRUE(wynik) << qPrintable(wynik.Klucz + wynik.Szczegoly);
    const QString tekst = QString::fromUtf8(wyjscie(QStringLiteral("pdftotext"), {opcje.Plik, QStringLiteral("-")}));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Zofia Filipina"))) << qPrintable(tekst);
    const QString czcionki = QString::fromUtf8(wyjscie(QStringLiteral("pdffonts"), {opcje.Plik}));
    // Expected pdffonts row: a six-capital subset tag, a CID TrueType font with Identity-H
    // encoding, embedded.
    EXPECT_TRUE(czcionki.contains(QRegularExpression(QStringLiteral("[A-Z]{6}\\+DejaVuSans +CID TrueType +Identity-H +yes"))))
        << qPrintable(czcionki);
}

TEST_F(EksportPdf, LongNamesStayInsideTheirFrames)
{
    // Frame 3 is vertical (X 900, Y 900, W 700, H 200) with a photo in its
    // lowest third: its texts run upward between y 200 and 900 - 233.
    osoba(3, QStringLiteral("Konstanty Bonifacy Maksymilian Władysław"), zdjecie);
    projekt.ZnajdzRamkeDane(3)->Line2 = QStringLiteral("Michalski-Szczepankiewicz-Wierzbowski");
    // Frame 1 (X 100, Y 100, W 600) has no photo: centred over all of W.
    osoba(1, QStringLiteral("Przemysław Świętochowski-Przybyszewski"));
    const Wynik wynik = ZapiszPdfWywodu(projekt, plikTla, opcje);
    ASSERT_TRUE(wynik) << qPrintable(wynik.Klucz + wynik.Szczegoly);
    const StronaPdf strona = UlozStronePdf(true, 0, 1400, 1000);
    // Same mapping as in the first test, applied to a whole template rectangle at once.
    const auto naStronie = [&](const QRectF &r) {
        return strona.przesuniecie.mapRect(QRectF(r.topLeft() * strona.skala, r.size() * strona.skala));
    };
    // The first region is the vertical frame's text area, x 900 to 1100 and y 200 to 667, above
    // its photo. The second is the whole of frame 1.
    const QRectF ramki[] = {naStronie({900, 200, 200, 900 - 233 - 200}), naStronie({100, 100, 600, 200})};
    const QMap<QString, Slowo> s = slowa(opcje.Plik);
    int wRamkach = 0, skroconych = 0;
    for (auto it = s.cbegin(); it != s.cend(); ++it) {
        const QRectF r = it.value().ramka;
        for (const QRectF &ramka : ramki) {
            // A word belongs to a region when its centre lies inside it, and then its whole box
            // must fit within half a point.
            if (!ramka.contains(r.center()))
                continue;
            SCOPED_TRACE(it.key().toStdString());
            ++wRamkach;
            // Counts words cut short, which end in the ellipsis character U+2026.
            skroconych += it.key().endsWith(QChar(0x2026));
            EXPECT_TRUE(ramka.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r));
        }
    }
    EXPECT_GE(wRamkach, 6);
    EXPECT_TRUE(s.contains(QStringLiteral("Konstanty")));
    EXPECT_GE(skroconych, 1); // too long for the floor: the ellipsis, as on screen
}

TEST_F(EksportPdf, PhotosShareOneSoftMaskAndFontsAreEmbeddedSubsets)
{
    Wynik blad;
    // The document is built in memory; an empty result carries its reason in blad.
    const QByteArray dokument = DokumentPdfWywodu(projekt, plikTla, opcje, &blad);
    ASSERT_FALSE(dokument.isEmpty()) << qPrintable(blad.Klucz + blad.Szczegoly);
    QPDF pdf;
    pdf.processMemoryFile("test", dokument.constData(), std::size_t(dokument.size()));
    QPDFPageObjectHelper strona = QPDFPageDocumentHelper(pdf).getAllPages().at(0);

    // Holds object IDs, so the two photos count as one mask only if they reference the same
    // object.
    std::set<QPDFObjGen> maski;
    int zMaska = 0, bezMaski = 0;
    for (auto &[nazwa, obraz] : strona.getImages()) {
        // An image without a soft-mask stream is the background.
        QPDFObjectHandle maska = obraz.getDict().getKey("/SMask");
        if (!maska.isStream()) {
            ++bezMaski;
            continue;
        }
        ++zMaska;
        maski.insert(maska.getObjGen());
        EXPECT_EQ(maska.getDict().getKey("/Width").getIntValue(), 64);
    }
    EXPECT_EQ(zMaska, 2);
    EXPECT_EQ(maski.size(), 1u);
    EXPECT_EQ(bezMaski, 1); // the background

    QPDFObjectHandle czcionki = strona.getObjectHandle().getKey("/Resources").getKey("/Font");
    ASSERT_TRUE(czcionki.isDictionary());
    for (const std::string &klucz : czcionki.getKeys()) {
        // Each page font is followed to its descendant CID font, which holds the descriptor.
        QPDFObjectHandle cid = czcionki.getKey(klucz).getKey("/DescendantFonts").getArrayItem(0);
        const std::string nazwa = czcionki.getKey(klucz).getKey("/BaseFont").getName();
        // The name's leading slash, six tag letters and then the plus sign put '+' at index 7.
        EXPECT_EQ(nazwa.find('+'), 7u) << nazwa;
        // A FontFile2 stream means the TrueType program is embedded.
        EXPECT_TRUE(cid.getKey("/FontDescriptor").getKey("/FontFile2").isStream()) << nazwa;
    }
}

TEST_F(EksportPdf, RefusedExportLeavesTheFileAsItWas)
{
    struct Przypadek
    {
        const char *opis;
        const char *klucz; ///< the reason's language-table key; empty: the system's words only
        QString haslo;
        int margines = 0;
        bool brakFolderu = false;
        bool brakTla = false;
    };
    const Przypadek przypadki[] = {
        {"password beyond ASCII", "TXT_HASLO_PDF_ZNAKI", QStringLiteral("hasło")},
        {"password with a control character", "TXT_HASLO_PDF_ZNAKI", QStringLiteral("ab\tc")},
        {"margin past the page", "TXT_MARGINES_BRAK_MIEJSCA", QString(), 400},
        {"missing folder", "", QString(), 0, true},
        {"no template picture", "TXT_BRAK_OBRAZU_SZABLONU", QString(), 0, false, true},
    };
    // A file with known contents stands at the target path, so every refusal can be checked
    // against it afterwards.
    QFile stary(opcje.Plik);
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary");
    stary.close();
    for (const Przypadek &p : przypadki) {
        // Each case starts from the fixture's options, so one case's password or margin does not
        // carry into the next.
        OpcjeEksportuPdf o = opcje;
        o.Haslo = p.haslo;
        o.MarginesMm = p.margines;
        if (p.brakFolderu)
            o.Plik = katalog.filePath(QStringLiteral("brak/wywod.pdf"));
        // The background path points to a file that does not exist.
        const Wynik wynik = ZapiszPdfWywodu(projekt, p.brakTla ? zdjecie + QStringLiteral(".brak") : plikTla, o);
        EXPECT_FALSE(wynik) << p.opis;
        EXPECT_EQ(wynik.Klucz, QLatin1String(p.klucz)) << p.opis;
        // Every refusal gives some reason, either a table key or the system's details.
        EXPECT_FALSE(wynik.Klucz.isEmpty() && wynik.Szczegoly.isEmpty()) << p.opis;
    }
    ASSERT_TRUE(stary.open(QIODevice::ReadOnly));
    EXPECT_EQ(stary.readAll(), QByteArray("stary"));
    // Nothing else matching the pattern is left in the folder, so a failed write leaves no partial
    // or side file behind.
    EXPECT_EQ(QDir(katalog.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files),
              QStringList{QStringLiteral("wywod.pdf")});
}

} // namespace
