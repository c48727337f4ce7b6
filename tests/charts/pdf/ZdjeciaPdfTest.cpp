// Person photos in the chart PDF, read back by rendering the page with
// pdftoppm: a phone photo stands upright, over its own JPEG bytes up to
// 450 ppi as printed and scaled down to 300 ppi above that, and a
// cut-out portrait keeps its transparency inside the soft oval. Every
// picture a family historian keeps is drawn, whatever its compression
// ratio, in every format the program reads: in the frame editor's preview,
// in the PDF and in the JPEG export; pictures whose files cannot hold what
// they declare are refused with their reason before anything is reserved,
// and a decode holds what its plan reserved.
#include "charts/BudzetDekodowania.h"
#include "charts/DekoderZdjec.h"
#include "charts/EksportObrazu.h"
#include "charts/EksportPdf.h"
#include "charts/NaglowekJpeg.h"
#include "charts/UkladPdf.h"
#include "charts/NaglowekZdjecia.h"
#include "charts/PomocnikiZdjec.h"
#include "charts/ZdjecieDoRysowania.h"
#include "model/Globals.h"
#include "tests/charts/pdf/PdfTestSupport.h"
#include "tests/support/JpegZOrientacja.h"
#include "tests/support/ZdjeciaNaPokaz.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace {

const QColor Karta(200, 220, 240);

int roznica(QRgb a, const QColor &b)
{
    return std::max({std::abs(qRed(a) - b.red()), std::abs(qGreen(a) - b.green()), std::abs(qBlue(a) - b.blue())});
}

// Left half one colour, right half another.
QImage polowy(QSize rozmiar, QImage::Format format, const QColor &lewa, const QColor &prawa)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    QPainter p(&obraz);
    p.fillRect(0, 0, rozmiar.width() / 2, rozmiar.height(), lewa);
    p.fillRect(rozmiar.width() / 2, 0, rozmiar.width() - rozmiar.width() / 2, rozmiar.height(), prawa);
    p.end();
    return obraz.convertToFormat(format);
}

QByteArray zapisany(const QImage &obraz, const char *format, bool progresywny = false)
{
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    QImageWriter zapis(&bufor, format);
    zapis.setProgressiveScanWrite(progresywny);
    EXPECT_TRUE(zapis.write(obraz)) << format;
    return bajty;
}

struct Przypadek
{
    const char *nazwa;
    std::function<QByteArray()> dane;
    const char *powod; // nullptr: drawn
    QColor lewa;       // at a quarter across, half down
    QColor prawa;      // at three quarters
};

const QColor Czerwony(220, 30, 30), Niebieski(30, 30, 220);

// The box of what is not card on the card (a PDF page has white margins).
QRect nieKarta(const QImage &obraz)
{
    QRect karta, obszar;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (roznica(obraz.pixel(x, y), Karta) < 20)
                karta |= QRect(x, y, 1, 1);
    for (int y = karta.top(); y <= karta.bottom(); ++y)
        for (int x = karta.left(); x <= karta.right(); ++x)
            if (roznica(obraz.pixel(x, y), Karta) > 40)
                obszar |= QRect(x, y, 1, 1);
    return obszar;
}

void sprawdzPolowy(const char *gdzie, const QImage &obraz, const QRect &obszar, const Przypadek &p)
{
    SCOPED_TRACE(gdzie);
    ASSERT_FALSE(obszar.isEmpty());
    const int y = obszar.y() + obszar.height() / 2;
    EXPECT_LT(roznica(obraz.pixel(obszar.x() + obszar.width() / 4, y), p.lewa), 40);
    EXPECT_LT(roznica(obraz.pixel(obszar.x() + obszar.width() * 3 / 4, y), p.prawa), 40);
}

class ZdjeciaPdf : public TestPdf
{
protected:
    void SetUp() override
    {
        TestPdf::SetUp();
        // The template picture is all card.
        QImage tlo(1400, 1000, QImage::Format_RGB32);
        tlo.fill(Karta);
        plikTla = katalog.filePath(QStringLiteral("tlo.jpg"));
        ASSERT_TRUE(tlo.save(plikTla, "JPEG", 100));

        Q_Szablon &s = projekt.SzablonProjektu;
        s.ID = 50;
        s.Width = 1400;
        s.Height = 1000;
        s.FolderSzablonow = katalog.path() + QLatin1Char('/');
        // A person frame whose photo has a 3:4 rectangle of its own.
        s.DodajRamke(Q_Ramka(1, 2, 100, 100, 600, 200, 800, 100, 450, 600, false));
        opcje.Plik = katalog.filePath(QStringLiteral("wywod.pdf"));
    }

    /// The page with only the photo (no texts), rendered at 72 dpi.
    QImage strona(const QString &zdjecie)
    {
        projekt.UsunRamkiDane();
        Q_RamkaDane d;
        d.ID = 1;
        d.Picture = zdjecie;
        projekt.DodajRamkeDane(d);
        const Wynik wynik = ZapiszPdfWywodu(projekt, plikTla, opcje);
        EXPECT_TRUE(wynik) << qPrintable(wynik.Klucz + wynik.Szczegoly);
        wyjscie(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), opcje.Plik, opcje.Plik});
        return QImage(opcje.Plik + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }

    /// The chart exported as a JPEG picture.
    QImage eksportJpeg()
    {
        const QString plik = katalog.filePath(QStringLiteral("wywod.jpg"));
        const Wynik wynik = ZapiszObrazWywodu(projekt, plikTla, plik);
        EXPECT_TRUE(wynik) << qPrintable(wynik.Klucz + wynik.Szczegoly);
        return QImage(plik).convertToFormat(QImage::Format_RGB32);
    }

    QString plikTla;
    Q_Projekt projekt;
    OpcjeEksportuPdf opcje;
};

} // namespace

TEST_F(ZdjeciaPdf, ZdjecieStoiPionowoWRozdzielczosciDruku)
{
    // Pixels per inch of a picture of a size as the page prints it: the
    // frame's photo area, fitted, shrunk with the chart into the page.
    projekt.UsunRamkiDane();
    const Q_Ramka &ramka = projekt.SzablonProjektu.Items.constFirst();
    const QRect obszar = UlozRamkePdf(projekt.SzablonProjektu, ramka, Q_RamkaDane(), projekt.Font, 0,
                                      [](const QString &, int) { return 10; })
                             .obszarZdjecia;
    const StronaPdf s = UlozStronePdf(true, 0, 1400, 1000);
    const auto naCal = [&](QSize pionowo) {
        const QRectF cel = UlozZdjeciePdf(QRectF(QPointF(obszar.topLeft()) * s.skala, QSizeF(obszar.size()) * s.skala), pionowo);
        return pionowo.width() / (cel.width() * s.przesuniecie.m11() / 72);
    };
    const auto przy = [&](double ppi) {
        const int w = int(1000 * ppi / naCal({1000, 750}));
        return QSize(w, w * 3 / 4);
    };

    struct Przypadek
    {
        const char *opis;
        QSize plikowy;       // as stored
        int orientacja;      // EXIF
        bool wlasneBajty;    // else scaled down to 300 ppi
    };
    // "Turn a quarter clockwise" (6): upright the file's bottom left is at the top left.
    const Przypadek przypadki[] = {
        {"phone photo, its own bytes", {400, 300}, 6, true},
        {"24 Mpx phone photo in a small frame", {6000, 4000}, 6, false},
        {"24 Mpx photo", {6000, 4000}, 1, false},
        {"at 440 ppi, its own bytes", przy(440), 1, true},
        {"at 470 ppi", przy(470), 1, false},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const QSize r = p.plikowy;
        QImage plikowy(r, QImage::Format_RGB32);
        QPainter malarz(&plikowy);
        malarz.fillRect(0, 0, r.width() / 2, r.height() / 2, Qt::red);
        malarz.fillRect(r.width() / 2, 0, r.width() - r.width() / 2, r.height() / 2, Qt::green);
        malarz.fillRect(0, r.height() / 2, r.width() / 2, r.height() - r.height() / 2, Qt::blue);
        malarz.fillRect(r.width() / 2, r.height() / 2, r.width() - r.width() / 2, r.height() - r.height() / 2, Qt::yellow);
        malarz.end();
        const QString zdjecie = katalog.filePath(QStringLiteral("zdjecie_%1x%2_%3.jpg").arg(r.width()).arg(r.height()).arg(p.orientacja));
        QFile f(zdjecie);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(JpegZOrientacja(plikowy, p.orientacja));
        f.close();
        const bool obrocony = p.orientacja == 6;
        const QSize pionowo = obrocony ? r.transposed() : r;
        EXPECT_EQ(p.wlasneBajty, naCal(pionowo) <= 450) << naCal(pionowo);

        const QImage obraz = strona(zdjecie);
        QRect zdjecieNaStronie;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if (roznica(obraz.pixel(x, y), Karta) > 60)
                    zdjecieNaStronie |= QRect(x, y, 1, 1);
        ASSERT_FALSE(zdjecieNaStronie.isEmpty());
        EXPECT_NEAR(double(zdjecieNaStronie.width()) / zdjecieNaStronie.height(),
                    double(pionowo.width()) / pionowo.height(), 0.03);
        const auto w = [&](double x, double y) {
            return obraz.pixel(zdjecieNaStronie.x() + int(x * zdjecieNaStronie.width()),
                               zdjecieNaStronie.y() + int(y * zdjecieNaStronie.height()));
        };
        EXPECT_LT(roznica(w(0.35, 0.35), obrocony ? Qt::blue : Qt::red), 40);
        EXPECT_LT(roznica(w(0.65, 0.35), obrocony ? Qt::red : Qt::green), 40);
        EXPECT_LT(roznica(w(0.35, 0.65), obrocony ? Qt::yellow : Qt::blue), 40);
        EXPECT_LT(roznica(w(0.65, 0.65), obrocony ? Qt::green : Qt::yellow), 40);

        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...: the photo follows the background.
        const QStringList wiersze = QString::fromUtf8(wyjscie(QStringLiteral("pdfimages"), {QStringLiteral("-list"), opcje.Plik}))
                                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_GE(wiersze.size(), 4);
        const QStringList pola = wiersze.at(3).simplified().split(QLatin1Char(' '));
        EXPECT_EQ(pola.value(2), QStringLiteral("image"));
        EXPECT_EQ(pola.value(8), QStringLiteral("jpeg"));
        EXPECT_EQ(pola.value(12), pola.value(13)) << "square pixels";
        const QString przedrostek = katalog.filePath(QStringLiteral("wyjete"));
        wyjscie(QStringLiteral("pdfimages"), {QStringLiteral("-all"), opcje.Plik, przedrostek});
        const QByteArray wPdf = zawartosc(przedrostek + QStringLiteral("-001.jpg"));
        if (p.wlasneBajty) {
            // The file's bytes, as stored, are what the page carries.
            EXPECT_EQ(QSize(pola.value(3).toInt(), pola.value(4).toInt()), r);
            EXPECT_EQ(wPdf, zawartosc(zdjecie));
        } else {
            // Upright, at print resolution, encoded once.
            const QSize wStronie(pola.value(3).toInt(), pola.value(4).toInt());
            EXPECT_EQ(wStronie.width() < wStronie.height(), pionowo.width() < pionowo.height());
            EXPECT_GE(pola.value(12).toInt(), 299);
            EXPECT_LE(pola.value(12).toInt(), 305);
            EXPECT_EQ(CzytajNaglowekJpeg(wPdf).value_or(NaglowekJpeg()).rozmiar, wStronie);
        }
    }
}

TEST_F(ZdjeciaPdf, PrzezroczystePikseleZdjeciaPokazujaKarte)
{
    // A cut-out portrait: transparent black around an opaque orange middle.
    QImage portret(300, 400, QImage::Format_ARGB32);
    portret.fill(Qt::transparent);
    QPainter(&portret).fillRect(100, 150, 100, 100, QColor(255, 160, 0));
    const QString zdjecie = katalog.filePath(QStringLiteral("wyciety.png"));
    ASSERT_TRUE(portret.save(zdjecie));

    const QImage obraz = strona(zdjecie);
    int pomaranczowe = 0, ciemne = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb piksel = obraz.pixel(x, y);
            pomaranczowe += roznica(piksel, QColor(255, 160, 0)) < 30;
            ciemne += std::max({qRed(piksel), qGreen(piksel), qBlue(piksel)}) < 150;
        }
    EXPECT_GT(pomaranczowe, 400) << "the opaque middle is placed";
    EXPECT_EQ(ciemne, 0) << "transparent pixels take the card's colour, not black";
}

TEST_F(ZdjeciaPdf, KazdyPrawdziwyObrazJestRysowanyAZadenNiePrzekraczaBudzetu)
{
    const QImage jpegMaly = polowy({64, 48}, QImage::Format_RGB32, Czerwony, Niebieski);
    const QImage malyRgb = polowy({120, 80}, QImage::Format_RGB32, Czerwony, Niebieski);
    const QImage malyMono = polowy({120, 80}, QImage::Format_Mono, Qt::black, Qt::white);
    const QByteArray czerwony("\xDC\x1E\x1E", 3), niebieski("\x1E\x1E\xDC", 3);
    const Przypadek przypadki[] = {
        // Coats of arms of flat colours, 8-bit RGB and 16-bit RGBA with a transparent edge.
        {"herb8.png", [] { return HerbPng({6000, 6000}, 8); }, nullptr, Czerwony, Niebieski},
        {"herb16.png", [] { return HerbPng({6000, 6000}, 16); }, nullptr, Czerwony, Niebieski},
        {"herb.gif",
         [&] { return GifZPikseli(6000, 6000, czerwony + niebieski, [](int x, int) { return x < 3000 ? 0 : 1; }); },
         nullptr, Czerwony, Niebieski},
        // Document scans at 600 dpi, A4 and A3, and a larger one; a grey photograph scan as JPEG.
        {"a4.png", [] { return SkanPng({4960, 7016}); }, nullptr, Qt::black, Qt::white},
        {"a3.png", [] { return SkanPng({7016, 9920}); }, nullptr, Qt::black, Qt::white},
        {"skan.png", [] { return SkanPng({10000, 14000}); }, nullptr, Qt::black, Qt::white},
        {"szary.jpg", [] { return zapisany(polowy({7087, 4724}, QImage::Format_Grayscale8, QColor(50, 50, 50),
                                                  QColor(250, 250, 250)), "JPEG"); },
         nullptr, QColor(50, 50, 50), QColor(250, 250, 250)},
        {"gradient16.png", [] { return GradientPng16({3000, 4000}); }, nullptr, QColor(64, 0, 0), QColor(191, 0, 0)},
        // Interlaced rows come whole first (their memory reserved); a JPEG cut
        // short is drawn as far as it goes, as the reader always did.
        {"przeplot.png", [&] { return PngZWiersza({1200, 800}, 8, 2, WierszPolowek(1200, czerwony, niebieski), {}, true); },
         nullptr, Czerwony, Niebieski},
        // As photo editors and image tools save them: a 24 Mpx progressive
        // photo at full colour resolution, an interlaced coat of arms with
        // transparency, an A4 scan at 600 dpi with a version 5 header.
        {"progresywny_24mpx.jpg", [&] { return JpegPolowek({6000, 4000}, czerwony, niebieski, true, true); }, nullptr,
         Czerwony, Niebieski},
        {"herb_przeplot.png",
         [&] { return PngZWiersza({6000, 6000}, 8, 6, WierszPolowek(6000, czerwony + '\xFF', niebieski + '\xFF'), {}, true); },
         nullptr, Czerwony, Niebieski},
        {"skan_v5.bmp", [&] { return BmpPolowek({4960, 7016}, czerwony, niebieski); }, nullptr, Czerwony, Niebieski},
        {"urwany.jpg",
         [&] {
             const QByteArray j = zapisany(polowy({600, 400}, QImage::Format_RGB32, Czerwony, Niebieski), "JPEG");
             return j.left(j.size() * 9 / 10);
         },
         nullptr, Czerwony, Niebieski},
        // Every format the program reads, small.
        {"paleta.png",
         [&] { return PngZWiersza({120, 80}, 8, 3, WierszPolowek(120, QByteArray(1, '\0'), QByteArray(1, '\1')), czerwony + niebieski); },
         nullptr, Czerwony, Niebieski},
        {"a.jpg", [&] { return zapisany(jpegMaly, "JPEG"); }, nullptr, Czerwony, Niebieski},
        {"progresywny.jpg", [&] { return zapisany(jpegMaly, "JPEG", true); }, nullptr, Czerwony, Niebieski},
        {"cmyk.jpg",
         [] { return JpegCmyk({120, 80}, QByteArray("\xFF\x00\x00\xFF", 4), QByteArray("\x00\x00\xFF\xFF", 4)); },
         nullptr, Qt::red, Qt::blue},
        {"a.bmp", [&] { return zapisany(malyRgb, "BMP"); }, nullptr, Czerwony, Niebieski},
        {"a.ppm", [&] { return zapisany(malyRgb, "PPM"); }, nullptr, Czerwony, Niebieski},
        {"a.pgm", [&] { return zapisany(malyRgb.convertToFormat(QImage::Format_Grayscale8), "PGM"); }, nullptr,
         QColor(qGray(Czerwony.rgb()), qGray(Czerwony.rgb()), qGray(Czerwony.rgb())),
         QColor(qGray(Niebieski.rgb()), qGray(Niebieski.rgb()), qGray(Niebieski.rgb()))},
        {"a.pbm", [&] { return zapisany(malyMono, "PBM"); }, nullptr, Qt::black, Qt::white},
        {"a.xbm", [&] { return zapisany(malyMono, "XBM"); }, nullptr, Qt::black, Qt::white},
        {"a.xpm", [&] { return zapisany(malyRgb, "XPM"); }, nullptr, Czerwony, Niebieski},
        {"a.ico", [&] { return zapisany(malyRgb, "ICO"); }, nullptr, Czerwony, Niebieski},
        {"a.gif",
         [&] {
             return GifZPikseli(120, 80, czerwony + niebieski + QByteArray(6, '\0'), [](int x, int) { return x < 60 ? 0 : 1; });
         },
         nullptr, Czerwony, Niebieski},
        // Files that declare far more than they hold. The GIF, one black
        // pixel and then its end, is read row by row and shown black; the
        // others are incomplete.
        {"bomba.gif", [] { return GifDeklarujacy({11585, 11585}); }, nullptr, Qt::black, Qt::black},
        {"bomba.bmp", [] { return BmpRleDeklarujacy({14000, 14000}); }, "TXT_ZDJECIE_NIEPELNE", {}, {}},
        {"bomba.jpg", [&] { return JpegDeklarujacy(zapisany(jpegMaly, "JPEG"), {65500, 65500}); },
         "TXT_ZDJECIE_ZA_DUZE", {}, {}},
        {"bomba_progresywna.jpg", [&] { return JpegDeklarujacy(zapisany(jpegMaly, "JPEG", true), {16384, 16384}); },
         "TXT_ZDJECIE_NIEPELNE", {}, {}},
        {"bomba_przeplot.png",
         [] { return PngDeklarujacy({6000, 6000}, 8, qCompress(QByteArray(64, '\0')).mid(4), true); },
         "TXT_ZDJECIE_NIEPELNE", {}, {}},
        {"bomba16.png", [] { return PngDeklarujacy({3000, 3000}, 16, qCompress(QByteArray(64, '\0')).mid(4)); },
         "TXT_ZDJECIE_NIEPELNE", {}, {}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString plik = katalog.filePath(QLatin1String(p.nazwa));
        {
            QFile f(plik);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(p.dane());
        }
        if (QLatin1String(p.nazwa) == QLatin1String("bomba_progresywna.jpg")) {
            EXPECT_LT(QFile(plik).size(), 1024);
        }
        BudzetDekodowania::zacznijPomiar();

        // The frame editor's preview.
        QImage podglad(300, 400, QImage::Format_RGB32);
        podglad.fill(Qt::white);
        QRect narysowany;
        {
            QPainter painter(&podglad);
            RysujZdjecieDopasowane(painter, podglad.rect(), plik, true, true, nullptr, &narysowany);
        }
        const ZdjecieDoRysowania zdjecie(plik);
        if (p.powod) {
            EXPECT_EQ(zdjecie.powod().Klucz, QLatin1String(p.powod));
            EXPECT_TRUE(narysowany.isEmpty());
            // Refused before anything is reserved.
            EXPECT_EQ(BudzetDekodowania::najwiecejZajete(), 0);
            continue;
        }
        // The preview is the only decode so far: what it held is the photo's alone.
        const qint64 podgladTrzymal = BudzetDekodowania::najwiecejZajete();
        EXPECT_TRUE(zdjecie.powod()) << qPrintable(zdjecie.powod().Klucz);
        sprawdzPolowy("podgląd", podglad, narysowany, p);

        const QImage pdf = strona(plik);
        sprawdzPolowy("PDF", pdf, nieKarta(pdf), p);
        const QImage jpeg = eksportJpeg();
        sprawdzPolowy("eksport JPEG", jpeg, nieKarta(jpeg), p);

        // What a decode held beside its output: its rows (16 bytes a pixel
        // across) for pictures read row by row; more for a format decoded
        // whole, a progressive JPEG's coefficients, an interlaced PNG.
        const std::optional<NaglowekZdjecia> naglowek = CzytajNaglowekZdjecia(plik);
        const qint64 zarezerwowane = naglowek->plan->pamiec();
        EXPECT_EQ(podgladTrzymal, zarezerwowane);
        const QLatin1String nazwa(p.nazwa);
        const bool wierszami = (nazwa.endsWith(QLatin1String(".png")) && !nazwa.contains(QLatin1String("przeplot")))
            || (nazwa.endsWith(QLatin1String(".jpg")) && !nazwa.startsWith(QLatin1String("progresywny")))
            || nazwa.endsWith(QLatin1String(".bmp")) || nazwa.endsWith(QLatin1String(".gif"))
            || nazwa.endsWith(QLatin1String(".ppm")) || nazwa.endsWith(QLatin1String(".pgm"))
            || nazwa.endsWith(QLatin1String(".pbm"));
        if (wierszami) {
            EXPECT_EQ(zarezerwowane, BajtyWierszaNaPiksel * naglowek->rozmiar.width());
        } else {
            EXPECT_GT(zarezerwowane, BajtyWierszaNaPiksel * naglowek->rozmiar.width());
        }
    }
    // The transparent edge of the 16-bit coat of arms shows what is under it.
    QImage podglad(300, 300, QImage::Format_RGB32);
    podglad.fill(Qt::white);
    QPainter painter(&podglad);
    RysujZdjecieDopasowane(painter, podglad.rect(), katalog.filePath(QStringLiteral("herb16.png")), true, true);
    EXPECT_EQ(podglad.pixelColor(295, 150), QColor(Qt::white));
}
