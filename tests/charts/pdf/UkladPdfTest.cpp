// The numbers of the PDF export: page set-up, where a frame's texts and photo
// go and at which sizes, how a photo is fitted and where a text starts.
#include "charts/UkladPdf.h"

#include <gtest/gtest.h>

#include <QList>

#include <cmath>

namespace {

Q_Szablon szablon(int id, int wysokosc = 4863)
{
    Q_Szablon s;
    s.ID = id;
    s.Width = 6982;
    s.Height = wysokosc;
    return s;
}

Q_RamkaDane dane(const QString &zdjecie = QString())
{
    Q_RamkaDane d;
    d.Line1 = QStringLiteral("Jan");
    d.Line2 = QStringLiteral("Kowalski");
    d.Line3 = QStringLiteral("*1850");
    d.Line4 = QStringLiteral("+1920");
    d.Picture = zdjecie;
    return d;
}

UkladRamkiPdf uloz(const Q_Szablon &s, const Q_Ramka &r, const Q_RamkaDane &d, int wysokoscTekstu = 0)
{
    return UlozRamkePdf(s, r, d, QStringLiteral("Tahoma"), 0x123456,
                        [wysokoscTekstu](const QString &, int) { return wysokoscTekstu; });
}

QList<QPoint> punkty(const UkladRamkiPdf &u)
{
    QList<QPoint> p;
    for (const TekstPdf &t : u.linie)
        p.append(t.punkt);
    return p;
}

QList<int> rozmiary(const UkladRamkiPdf &u)
{
    QList<int> r;
    for (const TekstPdf &t : u.linie)
        r.append(t.rozmiar);
    return r;
}

TEST(StronaPdf, PaperMarginAndScale)
{
    EXPECT_EQ(RozmiarStronyPdf(true), QSize(842, 595));
    EXPECT_EQ(RozmiarStronyPdf(false), QSize(1191, 842));
    EXPECT_NEAR(MarginesPdf(10), 28.3465, 1e-4);
    EXPECT_EQ(MarginesPdf(0), 0);

    const StronaPdf bez = UlozStronePdf(true, 0, 6982, 4863);
    EXPECT_DOUBLE_EQ(bez.skala, 842.0 / 6982);
    EXPECT_DOUBLE_EQ(bez.przesuniecie.m11(), 1.0); // fills the width

    // The chart, scaled as large as fits inside the margin on all four sides,
    // centred on the page, whichever side limits it; without a margin too,
    // a chart a little taller than the page included.
    struct Przypadek { bool a4; int mm; int w; int h; };
    const Przypadek przypadki[] = {
        {true, 10, 6982, 4863}, {true, 20, 6982, 4863}, {false, 20, 7028, 4900},
        {true, 20, 4000, 4000}, {false, 70, 8000, 2000}, {true, 0, 6982, 4863},
        {true, 0, 6982, 4944}, {false, 0, 4000, 4000},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.mm * 1000 + p.w);
        const StronaPdf s = UlozStronePdf(p.a4, p.mm, p.w, p.h);
        const double m = MarginesPdf(p.mm);
        const QRectF wykres = s.przesuniecie.mapRect(QRectF(0, 0, p.w * s.skala, p.h * s.skala));
        const QSizeF strona = s.rozmiar;
        EXPECT_GE(wykres.left(), m - 1e-9);
        EXPECT_GE(wykres.top(), m - 1e-9);
        EXPECT_LE(wykres.right(), strona.width() - m + 1e-9);
        EXPECT_LE(wykres.bottom(), strona.height() - m + 1e-9);
        EXPECT_NEAR(wykres.center().x(), strona.width() / 2, 1e-9);
        EXPECT_NEAR(wykres.center().y(), strona.height() / 2, 1e-9);
        EXPECT_TRUE(std::abs(wykres.left() - m) < 1e-9 || std::abs(wykres.top() - m) < 1e-9);
    }
}

TEST(UkladRamkiPdf, HorizontalFrameWithPhoto)
{
    // Typ 2, W 744, H 395: four lines 98 apart, photo column 186, a third of
    // a line (32) between it and the text, font 98 * 0.8.
    const Q_Ramka ramka(5, 2, 1000, 500, 744, 395, -1, -1, -1, -1, false);
    const UkladRamkiPdf u = uloz(szablon(1), ramka, dane(QStringLiteral("foto.jpg")));
    EXPECT_EQ(punkty(u), (QList<QPoint>{{1218, 500}, {1218, 598}, {1218, 696}, {1218, 794}}));
    EXPECT_EQ(rozmiary(u), (QList<int>{78, 78, 78, 78}));
    EXPECT_FALSE(u.linie.first().wysrodkowany);
    EXPECT_FALSE(u.pionowy);
    EXPECT_EQ(u.kolorTekstu, 0x123456);
    EXPECT_TRUE(u.zdjecie);
    EXPECT_TRUE(u.maska);
    EXPECT_EQ(u.obszarZdjecia, QRect(1009, 519, 167, 355));

    const UkladRamkiPdf bez = uloz(szablon(1), ramka, dane());
    EXPECT_EQ(punkty(bez).first(), QPoint(1372, 500));
    EXPECT_TRUE(bez.linie.first().wysrodkowany);
    EXPECT_FALSE(bez.zdjecie);
}

TEST(UkladRamkiPdf, VerticalFrameRunsUpwardFromItsBottom)
{
    // Occupies x 370-649 and y 213-1292; the photo stands upright in its
    // lowest 359 pixels, the text starts above it.
    const Q_Ramka ramka(20, 2, 370, 1292, 1079, 279, -1, -1, -1, -1, true);
    const UkladRamkiPdf u = uloz(szablon(1), ramka, dane(QStringLiteral("foto.jpg")));
    EXPECT_TRUE(u.pionowy);
    EXPECT_EQ(punkty(u), (QList<QPoint>{{370, 910}, {439, 910}, {508, 910}, {577, 910}}));
    EXPECT_EQ(u.obszarZdjecia, QRect(383, 951, 251, 323));

    const UkladRamkiPdf bez = uloz(szablon(1), ramka, dane());
    EXPECT_EQ(punkty(bez).first(), QPoint(370, 1292 - 539));
}

TEST(UkladRamkiPdf, FontSizeFactors)
{
    struct Przypadek
    {
        const char *opis;
        int idSzablonu;
        Q_Ramka ramka;
        bool zdjecie;
        QList<int> rozmiary;
    };
    const Przypadek przypadki[] = {
        // Template 10's row of photo frames: a wider photo column and 0.6,
        // in the PDF only when horizontal.
        {"template 10 row", 10, Q_Ramka(9, 2, 0, 0, 800, 400, -1, -1, -1, -1, false), true, {60, 60, 60, 60}},
        {"template 10 row, vertical", 10, Q_Ramka(9, 2, 0, 900, 800, 400, -1, -1, -1, -1, true), true,
         {80, 80, 80, 80}},
        {"template 10 outside the row", 10, Q_Ramka(20, 2, 0, 0, 800, 400, -1, -1, -1, -1, false), true,
         {80, 80, 80, 80}},
        // Three lines: the third (birth and death) smaller, the proband of
        // template 1 smaller still.
        {"three lines", 2, Q_Ramka(1, 3, 0, 0, 900, 300, -1, -1, -1, -1, false), false, {80, 80, 60}},
        {"template 1 proband", 1, Q_Ramka(1, 3, 0, 0, 900, 300, -1, -1, -1, -1, false), false, {80, 80, 55}},
    };
    for (const Przypadek &p : przypadki) {
        const UkladRamkiPdf u = uloz(szablon(p.idSzablonu), p.ramka, dane(p.zdjecie ? QStringLiteral("f.jpg") : QString()));
        EXPECT_EQ(rozmiary(u), p.rozmiary) << p.opis;
    }
    const UkladRamkiPdf szeroka =
        uloz(szablon(10), Q_Ramka(9, 2, 0, 0, 800, 400, -1, -1, -1, -1, false), dane(QStringLiteral("f.jpg")));
    EXPECT_EQ(punkty(szeroka).first(), QPoint(266 + 33, 0));
}

TEST(UkladRamkiPdf, TextObjectLinesCentredAsABlock)
{
    const Q_Ramka ramka(100, 1, 100, 200, 1000, 300, -1, -1, -1, -1, false);
    Q_RamkaDane d;
    d.Line1 = QStringLiteral("A\r\nB");
    d.FontName = QStringLiteral("Liberation Serif");
    d.FontColor = 0xFF;
    d.Bold = true;
    const UkladRamkiPdf u = uloz(szablon(1, 4863), ramka, d, 50);
    ASSERT_EQ(u.linie.size(), 2);
    EXPECT_EQ(u.linie[0].tekst, QStringLiteral("A"));
    EXPECT_EQ(u.linie[1].tekst, QStringLiteral("B"));
    EXPECT_EQ(punkty(u), (QList<QPoint>{{600, 325}, {600, 375}}));
    EXPECT_EQ(rozmiary(u), (QList<int>{91, 91})); // 16 * 0.35 * 4863 / 297
    EXPECT_TRUE(u.linie[0].wysrodkowany && u.linie[0].srodekNaY);
    EXPECT_EQ(u.czcionka, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(u.styl, 1);
    EXPECT_EQ(u.kolorTekstu, 0xFF);
    EXPECT_FALSE(u.zdjecie);
}

TEST(UlozZdjeciePdf, FitsByTheSmallerRatioAtTheTop)
{
    struct Przypadek
    {
        QRectF obszar;
        QSize zdjecie;
        QRectF cel;
    };
    const Przypadek przypadki[] = {
        {{0, 0, 200, 200}, {100, 50}, {0, 0, 200, 100}},   // enlarged, not past the area
        {{0, 0, 200, 200}, {50, 100}, {50, 0, 100, 200}},  // centred across
        {{10, 20, 100, 50}, {1000, 1000}, {35, 20, 50, 50}},
        {{10, 20, 100, 50}, {0, 0}, {}},
        {{10.5, 20, 100, 100}, {1600, 1200}, {10.5, 20, 100, 75}},
        {{0, 0, 59.3, 41.7}, {1200, 1600}, {14.0125, 0, 31.275, 41.7}},
    };
    for (const Przypadek &p : przypadki) {
        const QRectF cel = UlozZdjeciePdf(p.obszar, p.zdjecie);
        EXPECT_NEAR(cel.x(), p.cel.x(), 1e-9) << p.zdjecie.width() << "x" << p.zdjecie.height();
        EXPECT_NEAR(cel.y(), p.cel.y(), 1e-9);
        EXPECT_NEAR(cel.width(), p.cel.width(), 1e-9);
        EXPECT_NEAR(cel.height(), p.cel.height(), 1e-9);
    }
}

TEST(UlozZdjeciePdf, BoxesKeepEveryPhotosAspect)
{
    // Photo boxes of small areas as on A4: never rounded to whole points, so
    // the box has the photo's aspect; a photo drawn decoded gets whole pixels
    // in that aspect along the longer side.
    const QSize zdjecia[] = {{1600, 1200}, {1200, 1600}, {4000, 1000}, {1000, 4000}, {7, 3}};
    const QRectF obszary[] = {{3.4, 7.1, 20.7, 33.3}, {0, 0, 57.9, 41.3}, {1, 1, 1.3, 200}};
    for (const QSize &z : zdjecia) {
        for (const QRectF &o : obszary) {
            SCOPED_TRACE(QStringLiteral("%1x%2 in %3x%4").arg(z.width()).arg(z.height()).arg(o.width()).arg(o.height()).toStdString());
            const QRectF cel = UlozZdjeciePdf(o, z);
            EXPECT_NEAR(cel.width() / cel.height(), static_cast<double>(z.width()) / z.height(), 1e-9);
            EXPECT_LE(cel.width(), o.width() + 1e-9);
            EXPECT_LE(cel.height(), o.height() + 1e-9);
            const QSize piksele = PikseleZdjeciaPdf(cel.size(), z, 300 / 72.0);
            const bool wszerz = z.width() >= z.height();
            EXPECT_EQ(wszerz ? piksele.width() : piksele.height(),
                      std::max(1, static_cast<int>(std::ceil((wszerz ? cel.width() : cel.height()) * 300 / 72.0))));
            EXPECT_LE(std::abs(static_cast<double>(piksele.width()) * z.height() - static_cast<double>(piksele.height()) * z.width()),
                      std::max(z.width(), z.height()) / 2.0 + 1e-9);
        }
    }
}

TEST(PolozenieTekstuPdf, StartOfTheTextAsItReads)
{
    struct Przypadek
    {
        bool wysrodkowany, pionowy, srodekNaY;
        QPointF start;
    };
    const Przypadek przypadki[] = {
        {false, false, false, {100, 200}}, {true, false, false, {80, 200}}, {true, false, true, {80, 195}},
        {false, true, false, {100, 200}},  {true, true, false, {100, 220}}, {false, true, true, {95, 200}},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(PolozenieTekstuPdf({100, 200}, 40, 10, p.wysrodkowany, p.pionowy, p.srodekNaY), p.start)
            << p.wysrodkowany << p.pionowy << p.srodekNaY;
}

} // namespace
