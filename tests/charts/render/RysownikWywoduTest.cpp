/*
 * Tests for the frame layout: the line count and photo column chosen for each frame type, the text
 * lines and font sizes `UlozRamke` computes, the photo area inside a frame, the transform that
 * turns vertical frames, and the font families drawn for stored names. `uloz` feeds one fixed
 * template, frame and data into the layout. `ys` and `rozmiary` reduce the result to lists, so
 * whole layouts compare in one check. Expected numbers come from the frame sizes, traced in the
 * comments below.
 */
#include "charts/RysownikWywodu.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// The width is always 6982. The height defaults to 4863, which enters object font sizes, as the
// 4863 / 297 factor in the object test shows.
Q_Szablon szablon(int id, int wysokosc = 4863)
{
    Q_Szablon s;
    s.ID = id;
    s.Width = 6982;
    s.Height = wysokosc;
    return s;
}

// A horizontal frame at (1000, 2000) with no second rectangle (all four -1). Only the size matters
// for the layout, whose coordinates are relative to the frame.
Q_Ramka pozioma(int id, int typ, int w = 744, int h = 395)
{
    return Q_Ramka(id, typ, 1000, 2000, w, h, -1, -1, -1, -1, false);
}

// Four filled lines, the last two being dates, so a three-line frame has to join them into its
// third line.
Q_RamkaDane dane(const QString &zdjecie = QString())
{
    Q_RamkaDane d;
    d.Line1 = QStringLiteral("Józef");
    d.Line2 = QStringLiteral("Wiśniewski");
    d.Line3 = QStringLiteral("* 1890");
    d.Line4 = QStringLiteral("+ 1955");
    d.Picture = zdjecie;
    return d;
}

UkladRamki uloz(const Q_Szablon &s, const Q_Ramka &r, const Q_RamkaDane &d)
{
    // A fixed fallback font and colour. The layout reports them back unless the data carries its
    // own, which the object test shows overriding both.
    return UlozRamke(s, r, d, QStringLiteral("Tahoma"), 8421504);
}

QList<int> ys(const UkladRamki &u)
{
    QList<int> out;
    for (const LiniaRamki &l : u.linie)
        out << l.y;
    return out;
}

QList<int> rozmiary(const UkladRamki &u)
{
    QList<int> out;
    for (const LiniaRamki &l : u.linie)
        out << l.rozmiar;
    return out;
}

// Always writes the same file name, so a second call in one folder replaces the first picture.
QString zapiszZdjecie(const QTemporaryDir &dir, QSize rozmiar, QColor kolor)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(kolor);
    const QString plik = dir.filePath(QStringLiteral("zdjecie.png"));
    EXPECT_TRUE(obraz.save(plik));
    return plik;
}

} // namespace

TEST(RysownikWywodu, LiczbaLiniiIKolumnaZdjecia)
{
    // The columns follow the frame width of 744: a horizontal frame with a photo gets 744 / 4 =
    // 186, and the vertical one gets 744 / 3 = 248. Types 4 and 5 get no column, and MaZdjecie is
    // false for them even with a path.
    struct Przypadek { int typ; bool pionowa; bool zdjecie; int linie; int kolumna; };
    const Przypadek przypadki[] = {
        {0, false, true, 3, 186}, {1, false, true, 4, 186}, {1, false, false, 3, 0}, {2, false, true, 4, 186},
        {2, false, false, 4, 0},  {3, false, true, 3, 186}, {4, false, true, 3, 0},  {5, false, true, 4, 0},
        {3, true, true, 3, 248},  {7, false, true, 3, 186},
    };
    for (const auto &p : przypadki) {
        // Encodes the case as type, vertical, photo, so type 3 vertical with a photo shows as 311.
        SCOPED_TRACE(p.typ * 100 + p.pionowa * 10 + p.zdjecie);
        const Q_Ramka r(1, p.typ, 0, 1000, 744, 395, -1, -1, -1, -1, p.pionowa);
        EXPECT_EQ(LiczbaLinii(r, p.zdjecie), p.linie);
        EXPECT_EQ(SzerokoscZdjecia(r, p.zdjecie), p.kolumna);
        EXPECT_EQ(MaZdjecie(r, p.zdjecie ? QStringLiteral("a.jpg") : QString()), p.zdjecie && p.typ != 4 && p.typ != 5);
    }
}

TEST(RysownikWywodu, RamkaTypu2ZeZdjeciemIBez)
{
    const UkladRamki z = uloz(szablon(3), pozioma(5, 2), dane(QStringLiteral("a.jpg")));
    EXPECT_EQ(z.liczbaLinii, 4);
    // 395 / 4 = 98.75, truncated to 98. Line centres are then 49 + 98·i, and sizes are 0.9 · 98 =
    // 88.2, so 88.
    EXPECT_EQ(z.wysokoscLinii, 98);
    EXPECT_EQ(z.kolumnaZdjecia, 186);
    EXPECT_EQ(z.wyrownanie, WyrownanieBliskie);
    EXPECT_EQ(ys(z), (QList<int>{49, 147, 245, 343}));
    EXPECT_EQ(rozmiary(z), (QList<int>{88, 88, 88, 88}));
    for (const LiniaRamki &l : z.linie)
        EXPECT_EQ(l.x, 186);
    EXPECT_TRUE(z.zdjecie);
    EXPECT_TRUE(z.elipsa);
    // The 186 × 395 column inset by a twentieth on each side: 9.3 → 9, 19.75 → 19, 186 − 18.6 =
    // 167.4 → 167, 395 − 39.5 = 355.5 → 355.
    EXPECT_EQ(z.obszarZdjecia, QRect(9, 19, 167, 355));
    EXPECT_EQ(z.kolorTekstu, 8421504);
    EXPECT_EQ(z.czcionka, QStringLiteral("Tahoma"));

    const UkladRamki bez = uloz(szablon(3), pozioma(5, 2), dane());
    EXPECT_EQ(bez.liczbaLinii, 4);
    EXPECT_EQ(bez.wyrownanie, WyrownanieSrodek);
    // With no photo the lines are centred on half the frame width, 744 / 2 = 372.
    EXPECT_EQ(bez.linie.first().x, 372);
    EXPECT_FALSE(bez.zdjecie);
}

TEST(RysownikWywodu, TrzeciaLiniaLaczyDatyIMaMniejszaCzcionke)
{
    // Typ 1 without a photo: three lines, the third joins both dates at 0.6.
    const UkladRamki u = uloz(szablon(5), pozioma(6, 1, 744, 300), dane());
    EXPECT_EQ(u.liczbaLinii, 3);
    ASSERT_EQ(u.linie.size(), 3);
    EXPECT_EQ(u.linie[2].tekst, QStringLiteral("* 1890 + 1955"));
    // 300 / 3 = 100 per line, so 0.9 gives 90 and the joined dates at 0.6 give 60.
    EXPECT_EQ(rozmiary(u), (QList<int>{90, 90, 60}));

    // In template 1 only the proband's third line is smaller still.
    EXPECT_EQ(uloz(szablon(1), pozioma(1, 3, 1516, 438), dane()).linie[2].rozmiar, static_cast<int>(146 * 0.55));
    // 438 / 3 = 146 per line. Frame 1 of template 1 gets 146 · 0.55 = 80, every other case here
    // 146 · 0.6 = 87.
    EXPECT_EQ(uloz(szablon(1), pozioma(2, 3, 1516, 438), dane()).linie[2].rozmiar, static_cast<int>(146 * 0.6));
    EXPECT_EQ(uloz(szablon(4), pozioma(1, 3, 1516, 438), dane()).linie[2].rozmiar, static_cast<int>(146 * 0.6));
}

TEST(RysownikWywodu, Typ4I5NigdyNiePokazujaZdjecia)
{
    for (const int typ : {4, 5}) {
        SCOPED_TRACE(typ);
        const UkladRamki u = uloz(szablon(3), pozioma(5, typ), dane(QStringLiteral("a.jpg")));
        EXPECT_EQ(u.liczbaLinii, typ == 4 ? 3 : 4);
        EXPECT_EQ(u.wyrownanie, WyrownanieSrodek);
        // Even with a photo path the text stays centred at 372, and the line count (3 or 4) does
        // not change.
        EXPECT_EQ(u.linie.first().x, 372);
        EXPECT_FALSE(u.zdjecie);
    }
}

TEST(RysownikWywodu, DrugiProstokatTrzymaZdjecieATekstJestWysrodkowany)
{
    // Frame 1 of template 4: the photo area lies above the text.
    Q_Szablon s = szablon(4);
    s.CentrujZdjecia = true;
    // The second rectangle relative to the frame is 3296 − 2756 = 540 across and 2738 − 3580 =
    // −842 down. A twentieth of 512 × 674 is 25.6 × 33.7, giving x 565, y −808, width 460.8 → 460,
    // height 606.6 → 606.
    const Q_Ramka r(1, 3, 2756, 3580, 1472, 488, 3296, 2738, 512, 674, false);
    const UkladRamki u = uloz(s, r, dane(QStringLiteral("a.jpg")));
    EXPECT_EQ(u.wyrownanie, WyrownanieSrodek);
    // 1472 / 2. With the photo above the frame, the text uses the whole width.
    EXPECT_EQ(u.linie.first().x, 736);
    EXPECT_TRUE(u.zdjecie);
    EXPECT_TRUE(u.centrujZdjecie);
    // (540, -842, 512, 674) inset by a twentieth.
    EXPECT_EQ(u.obszarZdjecia, QRect(565, -808, 460, 606));

    // One test of "has a second rectangle": its left may be 0; a size of 0 means none.
    const Q_Ramka naKrawedzi(2, 3, 100, 900, 800, 300, 0, 200, 90, 120, false);
    // (0, 200) relative to (100, 900) is (−100, −700). Inset by 4.5 and 6 this gives (−95, −694,
    // 81, 108), so a left of 0 still counts as a rectangle.
    EXPECT_EQ(uloz(s, naKrawedzi, dane(QStringLiteral("a.jpg"))).obszarZdjecia, QRect(-95, -694, 81, 108));
    const Q_Ramka bezRozmiaru(2, 3, 100, 900, 800, 300, 5, 200, 0, 120, false);
    // A width of 0 means no second rectangle, so the column falls back to 800 / 4 = 200.
    EXPECT_EQ(uloz(s, bezRozmiaru, dane(QStringLiteral("a.jpg"))).kolumnaZdjecia, 200);
}

TEST(RysownikWywodu, PionowaRamkaStoiNaObrazieIZdjecieJestProste)
{
    const Q_Ramka r(20, 3, 370, 1292, 1079, 279, -1, -1, -1, -1, true);
    const QTransform t = TransformacjaRamki(r, 1.0);
    // The frame's local origin lands at its bottom-left corner (370, 1292), and local x runs up
    // the image, so the 1079-long side ends at 1292 − 1079 = 213.
    EXPECT_EQ(t.mapRect(QRectF(0, 0, 1079, 279)), QRectF(370, 213, 279, 1079));
    EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(370, 1292));
    EXPECT_EQ(t.map(QPointF(100, 0)), QPointF(370, 1192)); // the text runs upward
    // The scale applies after the turn: local (10, 20) maps to (370 + 20, 1292 − 10) = (390,
    // 1282), then times 0.25.
    EXPECT_EQ(TransformacjaRamki(r, 0.25).map(QPointF(10, 20)), QPointF(0.25 * 390, 0.25 * 1282));

    const UkladRamki u = uloz(szablon(9), r, dane(QStringLiteral("a.jpg")));
    // A vertical frame takes a third of its length: 1079 / 3 = 359.67, giving 359.
    EXPECT_EQ(u.kolumnaZdjecia, 359);
    EXPECT_TRUE(u.zdjeciePionowe);
    // The lowest 359 pixels of the turned frame, inset: unturned it lies at x 383..634, y 951..1274.
    EXPECT_EQ(u.obszarZdjecia, QRect(13, -341, 251, 323));
    // Passing false gives the transform without the turn, still anchored at (370, 1292), so the
    // photo stays upright: 370 + 13 = 383 and 1292 − 341 = 951. The area insets the 279 × 359
    // strip by a twentieth: 13.95 → 13, 251, 323.
    EXPECT_EQ(TransformacjaRamki(r, 1.0, false).mapRect(QRectF(u.obszarZdjecia)), QRectF(383, 951, 251, 323));
}

TEST(RysownikWywodu, SzablonDziesiecSzerszaKolumnaTylkoDlaRamek8Do15)
{
    struct Przypadek { int id; bool pionowa; int kolumna; int rozmiar; };
    const Przypadek przypadki[] = {
        {8, false, 248, 58},   // W/3 and 0.6 of 98
        {15, false, 248, 58},
        {7, false, 186, 88},   // outside the row: W/4 and 0.9
        {16, true, 248, 88},   // vertical: W/3 anyway, 0.9
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.id);
        const Q_Ramka r(p.id, 2, 100, 2000, 744, 395, -1, -1, -1, -1, p.pionowa);
        const UkladRamki u = uloz(szablon(10), r, dane(QStringLiteral("a.jpg")));
        EXPECT_EQ(u.kolumnaZdjecia, p.kolumna);
        EXPECT_EQ(u.wyrownanie, WyrownanieBliskie);
        EXPECT_EQ(u.linie.first().rozmiar, p.rozmiar);
    }
    // Without a photo the frame is centred as anywhere else.
    EXPECT_EQ(uloz(szablon(10), pozioma(8, 2), dane()).kolumnaZdjecia, 372);
}

TEST(RysownikWywodu, ObiektyTekstIObrazek)
{
    QTemporaryDir dir;
    const QString istniejacy = zapiszZdjecie(dir, QSize(40, 30), Qt::red);
    const Q_Ramka r(110, 1, 5783, 3511, 688, 528, 5460, 3160, 1320, 1252, false);

    Q_RamkaDane tekst;
    tekst.Line1 = QStringLiteral("Rodzina\r\nKowalskich");
    tekst.Picture = istniejacy;
    tekst.FontColor = 0x0000FF;
    tekst.FontName = QStringLiteral("Georgia");
    tekst.Bold = true;
    const UkladRamki t = uloz(szablon(1), r, tekst);
    ASSERT_EQ(t.linie.size(), 1);
    // The text is centred in the 688 × 528 frame, at x 344 and y 264. The CR LF inside Line1 still
    // yields one line entry.
    EXPECT_EQ(t.linie.first().rozmiar, 91); // 16 * 0.35 * 4863 / 297 = 91.69
    EXPECT_EQ(t.linie.first().x, 344);
    EXPECT_EQ(t.linie.first().y, 264);
    EXPECT_EQ(t.kolorTekstu, 0x0000FF);
    EXPECT_EQ(t.czcionka, QStringLiteral("Georgia"));
    EXPECT_EQ(t.styl, 1);
    EXPECT_FALSE(t.zdjecie); // a text beats a picture
    tekst.FontSize = 2147483647; // read from a file: capped, never overflowing, then fitted
    // A default `MiaraTekstu` does no fitting, so only the cap of 10000 shows. The five-argument
    // call below fits the size to the frame width.
    EXPECT_EQ(UlozRamke(szablon(1), r, tekst, QString(), 0, MiaraTekstu()).linie.first().rozmiar, 10000);
    const LiniaRamki wielka = uloz(szablon(1), r, tekst).linie.first();
    EXPECT_LE(SzerokoscTekstu(wielka.tekst, tekst.FontName, 1, wielka.rozmiar), r.cW); // the object's whole outline

    Q_RamkaDane obrazek;
    obrazek.Picture = istniejacy;
    obrazek.Obrys = true;
    const UkladRamki o = uloz(szablon(1), r, obrazek);
    EXPECT_TRUE(o.linie.isEmpty());
    EXPECT_TRUE(o.zdjecie);
    EXPECT_FALSE(o.elipsa);
    EXPECT_TRUE(o.bialeTlo);
    // The second rectangle relative to the frame: 5460 − 5783 = −323 and 3160 − 3511 = −351, at
    // full size with no inset.
    EXPECT_EQ(o.obszarZdjecia, QRect(-323, -351, 1320, 1252)); // no inset

    obrazek.Picture = dir.filePath(QStringLiteral("brak.png"));
    const UkladRamki brak = uloz(szablon(1), r, obrazek);
    EXPECT_FALSE(brak.bialeTlo);
    // A picture file that cannot be found falls back to the whole frame without a white
    // background. So does an outline turned off, checked just below.
    EXPECT_EQ(brak.obszarZdjecia, QRect(0, 0, 688, 528));

    obrazek.Picture = istniejacy;
    obrazek.Obrys = false;
    EXPECT_EQ(uloz(szablon(1), r, obrazek).obszarZdjecia, QRect(0, 0, 688, 528));
}

TEST(RysownikWywodu, UlozenieZdjeciaWObszarze)
{
    struct Przypadek { QSize zrodlo; bool centruj; QRect oczekiwane; };
    const Przypadek przypadki[] = {
        {{1000, 100}, false, {15, 20, 90, 9}},   // much wider: by width, at the top
        {{1000, 100}, true, {15, 65, 90, 9}},    // centred down when the template centres photos
        {{100, 1000}, false, {55, 20, 10, 100}}, // tall: by height, centred across the whole width
        {{90, 100}, false, {15, 20, 90, 100}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.zrodlo.width());
        // The area is 100 × 100 at (10, 20). A 1000 × 100 source fits a width of 90 at x 15, so
        // its height is 9; centring moves it down to 20 + (100 − 9) / 2 = 65.5, giving 65. A 100 ×
        // 1000 source fits height 100, so its width is 10, placed at 10 + (100 − 10) / 2 = 55.
        EXPECT_EQ(UlozZdjecieWRamce(QRect(10, 20, 100, 100), p.zrodlo, p.centruj), p.oczekiwane);
    }
}

TEST(RysownikWywodu, WindowsNamesDrawWithTheirInstalledLookAlikes)
{
    // Stored names stay Windows names; the font drawn is the mapped family,
    // installed by scripts/setup, and any other name is taken as it is.
    struct Przypadek { const char *nazwa; const char *rysowana; };
    const Przypadek przypadki[] = {
        {"Tahoma", "DejaVu Sans"}, {"tahoma", "DejaVu Sans"}, {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"}, {"Calibri", "Carlito"}, {"Cambria", "Caladea"},
        {"Comic Sans MS", "Comic Neue"}, {"Book Antiqua", "P052"}, {"Liberation Serif", "Liberation Serif"},
    };
    for (const Przypadek &p : przypadki) {
        // Style 3 gives both bold and italic, as the check below requires, and the last argument
        // is the pixel size.
        const QFont font = CzcionkaWywodu(QString::fromUtf8(p.nazwa), 3, 40);
        // A family that two foundries supply is reported as "Family [foundry]".
        EXPECT_EQ(QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0), QString::fromUtf8(p.rysowana)) << p.nazwa;
        EXPECT_TRUE(font.bold() && font.italic()) << p.nazwa;
        EXPECT_EQ(font.pixelSize(), 40);
    }
}
