/*
 * Tests Q_Szablon, the frame list of a template, and the small frame helpers around it. On
 * Q_Szablon they cover hit testing by point (with vertical frames, second rectangles and sums that
 * exceed int), lookups by position and by number, the next free person number, and aligning the
 * frames of one generation. Other tests check the line texts and heights from TekstyRamki and what
 * Q_RamkaDane::Wyczysc resets. The helpers build horizontal frames of type 3 with no second
 * rectangle.
 */
#include "charts/Q_RamkaDane.h"
#include "charts/Q_Szablon.h"
#include "charts/TekstyRamki.h"

#include <gtest/gtest.h>

namespace {

Q_Ramka pozioma(int id, int x, int y, int w, int h)
{
    return Q_Ramka(id, 3, x, y, w, h, -1, -1, -1, -1, false);
}

Q_Szablon szablonZNumerami(std::initializer_list<int> numery)
{
    Q_Szablon s;
    int x = 0;
    for (int id : numery)
        s.DodajRamke(pozioma(id, x += 100, 10, 50, 20));
    return s;
}

} // namespace

TEST(Q_Szablon, HitTestEdgesAndVerticalFrames)
{
    Q_Szablon s;
    s.DodajRamke(pozioma(1, 100, 200, 300, 50));
    s.DodajRamke(Q_Ramka(2, 1, 1000, 500, 300, 60, -1, -1, -1, -1, true)); // spans 1000..1060 x 200..500
    struct Przypadek { int x, y, oczekiwana; };
    // RamkaWPunkcie returns the frame's index in Items, or -1 for none. Edges are half-open: a
    // horizontal frame covers X..X+W-1 by Y..Y+H-1, and the vertical one covers X..X+H-1 by
    // Y-W..Y-1. So (1059,499) hits, and (1020,500) misses.
    const Przypadek przypadki[] = {
        {100, 200, 0},  {399, 249, 0},            // left and top edges inside
        {400, 220, -1}, {150, 250, -1},           // right and bottom edges outside
        {99, 220, -1},  {150, 199, -1},
        {1020, 250, 1}, {1020, 200, 1}, {1059, 499, 1},
        {1020, 510, -1}, {1020, 500, -1}, {1060, 250, -1}, {1020, 199, -1},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(s.RamkaWPunkcie(p.x, p.y), p.oczekiwana) << p.x << "," << p.y;

    Q_Szablon pion;
    // Vertical at X 100 and Y 500, so it covers x 100..159 and y 200..499.
    pion.DodajRamke(Q_Ramka(7, 1, 100, 500, 300, 60, -1, -1, -1, -1, true));
    EXPECT_EQ(pion.RamkaWPunkcie(120, 250), 0);
    EXPECT_EQ(pion.RamkaWPunkcie(120, 510), -1);
}

TEST(Q_Szablon, HitTestSecondRectangleAndListOrder)
{
    Q_Szablon s;
    // Frame 110's second rectangle spans 0..999 on both axes, so it also covers frame 1, which is
    // at index 1. Point (1000,10) lies just past its right edge.
    s.DodajRamke(Q_Ramka(110, 1, 500, 500, 100, 100, 0, 0, 1000, 1000, false));
    s.DodajRamke(pozioma(1, 200, 200, 100, 100));
    EXPECT_EQ(s.RamkaWPunkcie(250, 250), 0) << "the earlier frame's second rectangle wins";
    EXPECT_EQ(s.RamkaWPunkcie(1000, 10), -1);

    Q_Szablon bezDrugiego;
    bezDrugiego.DodajRamke(pozioma(1, 200, 200, 100, 100));
    // Without a second rectangle, the -1 fields must not count as a rectangle at the corner
    // (-1,-1).
    EXPECT_EQ(bezDrugiego.RamkaWPunkcie(-1, -1), -1);
    EXPECT_EQ(bezDrugiego.RamkaWPunkcie(-2, -2), -1);
}

TEST(Q_Szablon, HitTestWithHostileSizesNeitherOverflowsNorHits)
{
    Q_Szablon s;
    // Here X + W is 4294967200, beyond int. The point (2147483647, 2147483647) must still lie
    // inside frame 0 and (0,0) outside, which a wrapped sum would get wrong. Frame 2 has W 0 and H
    // -5, so it covers nothing.
    s.DodajRamke(Q_Ramka(1, 1, 2147483600, 2147483600, 2147483600, 2147483600, -1, -1, -1, -1, false));
    s.DodajRamke(Q_Ramka(2, 1, -2147483600, 0, 0, -5, -1, -1, -1, -1, true));
    EXPECT_EQ(s.RamkaWPunkcie(0, 0), -1);
    EXPECT_EQ(s.RamkaWPunkcie(2147483647, 2147483647), 0);
}

TEST(Q_Szablon, PositionsOutOfRangeGiveAnEmptyFrame)
{
    const Q_Szablon s = szablonZNumerami({1, 2});
    EXPECT_EQ(s.PobierzRamke(1).Id, 2);
    // A position outside 0..count-1 gives a default frame by value.
    for (int pozycja : {-1, 2, 1000000}) {
        const Q_Ramka r = s.PobierzRamke(pozycja);
        EXPECT_EQ(r.Id, 0);
        EXPECT_EQ(r.W, 0);
        EXPECT_FALSE(r.MaDrugiProstokat());
    }
}

TEST(Q_Szablon, NextPersonNumber)
{
    // The result is one past the highest number in 1..99; partner numbers and objects from 100 up
    // are ignored. So {99} gives 100, and {100, 101} gives 1, as an empty template does.
    EXPECT_EQ(szablonZNumerami({1, 2, 3, -1, 100}).NastepnyNumer(), 4);
    EXPECT_EQ(szablonZNumerami({100, 101}).NastepnyNumer(), 1);
    EXPECT_EQ(szablonZNumerami({99}).NastepnyNumer(), 100);
    EXPECT_EQ(Q_Szablon().NastepnyNumer(), 1);
}

TEST(Q_Szablon, LookupsTakeTheFirstMatch)
{
    Q_Szablon s = szablonZNumerami({5, 5});
    ASSERT_NE(s.ZnajdzRamke(5), nullptr);
    // ZnajdzRamke points into Items at the first of the two 5s, so the second keeps type 3.
    s.ZnajdzRamke(5)->Typ = 4;
    EXPECT_EQ(s.Items.at(0).Typ, 4);
    EXPECT_EQ(s.Items.at(1).Typ, 3);
    EXPECT_EQ(s.ZnajdzRamke(6), nullptr);
    EXPECT_FALSE(s.JestRamka(6));
}

TEST(Q_Szablon, GenerationAlignment)
{
    Q_Szablon s;
    for (int id : {2, 3, -2, -3, 4, 5, 6, 7, -4, -5, -6, -7, 8})
        s.DodajRamke(pozioma(id, 100 * id, 1000 + id, 300 + id, 50 + id));
    // Frame 2 is first in the range. Its Y 1002 and H 52 are copied to 3, -2 and -3, partners
    // included, but for this range the widths stay.
    s.WyrownajPokolenie(2, 3);
    for (int id : {3, -2, -3}) {
        EXPECT_EQ(s.ZnajdzRamke(id)->Y, 1002) << id;
        EXPECT_EQ(s.ZnajdzRamke(id)->H, 52) << id;
        EXPECT_EQ(s.ZnajdzRamke(id)->W, 300 + id) << "parents keep their widths";
    }
    // For 4..7, the first frame's Y, W and H (1004, 304, 54) all go to the others. X stays, and
    // frame 8, outside the range, is untouched.
    s.WyrownajPokolenie(4, 7);
    for (int id : {5, 6, 7, -4, -5, -6, -7}) {
        EXPECT_EQ(s.ZnajdzRamke(id)->Y, 1004) << id;
        EXPECT_EQ(s.ZnajdzRamke(id)->W, 304) << id;
        EXPECT_EQ(s.ZnajdzRamke(id)->H, 54) << id;
        EXPECT_EQ(s.ZnajdzRamke(id)->X, 100 * id) << id;
    }
    EXPECT_EQ(s.ZnajdzRamke(8)->Y, 1008);
    s.WyrownajPokolenie(16, 31); // no model: nothing happens
    EXPECT_EQ(s.ZnajdzRamke(8)->Y, 1008);
}

TEST(TekstyRamki, LineTextsAndHeights)
{
    Q_RamkaDane d;
    d.Line1 = QStringLiteral("Jan");
    d.Line2 = QStringLiteral("Kowalski");
    d.Line3 = QStringLiteral("ur. 1900");
    d.Line4 = QStringLiteral("zm. 1980");
    EXPECT_EQ(TekstLinii(d, 1, 3), QStringLiteral("Jan"));
    EXPECT_EQ(TekstLinii(d, 3, 3), QStringLiteral("ur. 1900 zm. 1980"));
    EXPECT_EQ(TekstLinii(d, 3, 4), QStringLiteral("ur. 1900"));
    EXPECT_EQ(TekstLinii(d, 4, 4), QStringLiteral("zm. 1980"));
    EXPECT_EQ(TekstLinii(d, 5, 4), QString());
    EXPECT_EQ(TekstLinii(d, 0, 4), QString());
    d.Line4.clear();
    EXPECT_EQ(TekstLinii(d, 3, 3), QStringLiteral("ur. 1900 "));

    const Q_Ramka r = pozioma(1, 0, 0, 100, 331);
    // Height is H divided by the line count in integers: 331/4 = 82 and 331/3 = 110. A count of 0
    // gives 0 rather than dividing.
    EXPECT_EQ(WysokoscLinii(r, 4), 82);
    EXPECT_EQ(WysokoscLinii(r, 3), 110);
    EXPECT_EQ(WysokoscLinii(r, 0), 0);
}

TEST(Q_RamkaDane, ClearKeepsTextsPhotoAndColour)
{
    Q_RamkaDane d;
    d.ID = 5;
    d.Picture = QStringLiteral("a.jpg");
    d.Line1 = QStringLiteral("1");
    d.Line4 = QStringLiteral("4");
    d.FontColor = 255;
    d.FontSize = 30;
    d.FontName = QStringLiteral("Arial");
    d.Dead = d.Bold = d.Italic = d.Obrys = true;
    d.Sex = 1;
    d.UstawWycinek(1, 2, 3, 4);
    EXPECT_TRUE(d.MaWycinek());
    // Bold with italic gives style 3; italic alone gives 2 below.
    EXPECT_EQ(d.StylCzcionki(), 3);
    // Wyczysc keeps the ID, photo, texts and colour. It resets size, font name, flags, sex and
    // clip.
    d.Wyczysc();
    EXPECT_EQ(d.ID, 5);
    EXPECT_EQ(d.Picture, QStringLiteral("a.jpg"));
    EXPECT_EQ(d.Line1, QStringLiteral("1"));
    EXPECT_EQ(d.Line4, QStringLiteral("4"));
    EXPECT_EQ(d.FontColor, 255);
    EXPECT_EQ(d.FontSize, 16);
    EXPECT_EQ(d.FontName, QStringLiteral("Trebuchet MS"));
    EXPECT_FALSE(d.Dead || d.Bold || d.Italic || d.Obrys);
    EXPECT_EQ(d.Sex, 0);
    EXPECT_FALSE(d.MaWycinek());
    EXPECT_EQ(d.StylCzcionki(), 0);
    // An end Y of -1 lies below the start of 0, so it does not count as a clip.
    d.UstawWycinek(0, 0, 10, -1);
    EXPECT_FALSE(d.MaWycinek());
    d.Italic = true;
    EXPECT_EQ(d.StylCzcionki(), 2);
}
