/*
 * Tests ZG_Zdjecie and its ZG_Element markers: default field values, the numbers DodajElement
 * assigns, the order Przenumeruj gives markers by edge and position, label comparison in
 * ZG_PorownajEtykiety, and how Plik resolves a stored media path. The fixture builds markers with
 * znacznik and reads one string field from every marker in current order, so each test can check
 * the whole order as a single vector.
 */
#include "tests/model/ModelTestSupport.h"
#include "model/ZG_Zdjecie.h"

#include <vector>

class ZG_ZdjecieTest : public ModelTest
{
protected:
    // Sets only the edge (AttachTo), the position and a title. The title tags each marker so a
    // test can see where Przenumeruj moves it.
    static ZG_Element znacznik(int attachTo, int x, int y, const char *tytul = "")
    {
        ZG_Element e;
        e.AttachTo = attachTo;
        e.X = x;
        e.Y = y;
        e.Tytul = QString::fromUtf8(tytul);
        return e;
    }

    // Walks indices 0 to LiczbaElementow()-1, so the vector follows the current element order. p
    // is a pointer to a QString member, which lets etykiety and tytuly share this loop.
    static std::vector<QString> pole(const ZG_Zdjecie &z, QString ZG_Element::*p)
    {
        std::vector<QString> wynik;
        for (int i = 0; i < z.LiczbaElementow(); ++i)
            wynik.push_back(z.Element(i).*p);
        return wynik;
    }
    static std::vector<QString> etykiety(const ZG_Zdjecie &z) { return pole(z, &ZG_Element::Kod); }
    static std::vector<QString> tytuly(const ZG_Zdjecie &z) { return pole(z, &ZG_Element::Tytul); }
};

TEST_F(ZG_ZdjecieTest, StartsWithTheDocumentedDefaults)
{
    const ZG_Zdjecie z;
    EXPECT_EQ(z.Szerokosc, -1);
    EXPECT_EQ(z.Wysokosc, -1);
    EXPECT_EQ(z.SzerokoscEksport, 800);
    EXPECT_EQ(z.KolorLinii, 16711680);
    EXPECT_TRUE(z.Widoczny);
    EXPECT_TRUE(z.Data.JestPusta());
    EXPECT_EQ(z.Data.Kwalifikator, 1);
    EXPECT_EQ(z.LiczbaElementow(), 0);

    // A fresh element leaves its identifiers, position, attachment and Indeks at -1 until
    // DodajElement or the caller sets them.
    const ZG_Element e;
    EXPECT_EQ(e.IdOsoby, -1);
    EXPECT_EQ(e.X, -1);
    EXPECT_EQ(e.AttachTo, -1);
    EXPECT_EQ(e.AttachAlign, -1);
    EXPECT_EQ(e.Indeks, -1);
}

TEST_F(ZG_ZdjecieTest, AddingLabelsUnlabelledMarkersWithTheRunningNumber)
{
    ZG_Zdjecie z;
    EXPECT_EQ(z.DodajElement(ZG_Element()), 1);
    EXPECT_EQ(z.DodajElement(ZG_Element()), 2);
    ZG_Element siodmy;
    siodmy.Kod = QStringLiteral("7");
    // The labelled marker keeps "7" but still uses running number 3, which lands in its Indeks.
    // The next unlabelled marker is therefore "4", not "3".
    EXPECT_EQ(z.DodajElement(siodmy), 3);
    EXPECT_EQ(z.DodajElement(ZG_Element()), 4);
    EXPECT_EQ(etykiety(z), (std::vector<QString>{"1", "2", "7", "4"}));
    EXPECT_EQ(z.Element(2).Indeks, 3);
}

TEST_F(ZG_ZdjecieTest, RenumberingGoesEdgeByEdgeAlongEachEdge)
{
    ZG_Zdjecie z;
    z.DodajElement(znacznik(1, 300, 0, "a"));
    z.DodajElement(znacznik(1, 100, 0, "b"));
    z.DodajElement(znacznik(2, 50, 0, "c"));
    z.DodajElement(znacznik(1, 200, 0, "d"));
    z.DodajElement(znacznik(3, 0, 90, "e")); // the sides go top to bottom
    z.DodajElement(znacznik(3, 999, 10, "f"));
    // Traced order: edge 1 by X ascending gives b(100), d(200), a(300), then edge 2 gives c. Edge
    // 3 is sorted by Y, so f(10) comes before e(90) despite f's X of 999. Old labels are then
    // replaced by 1 to 6 in the new order.
    z.Przenumeruj();
    EXPECT_EQ(tytuly(z), (std::vector<QString>{"b", "d", "a", "c", "f", "e"}));
    EXPECT_EQ(etykiety(z), (std::vector<QString>{"1", "2", "3", "4", "5", "6"}));
}

TEST_F(ZG_ZdjecieTest, RenumberingComparesPositionsAsNumbers)
{
    // As texts "-5" sorts after "-10" and edge 10 before edge 2.
    ZG_Zdjecie z;
    z.DodajElement(znacznik(10, 0, 0, "edge10"));
    z.DodajElement(znacznik(2, -5, 0, "minus5"));
    z.DodajElement(znacznik(2, -10, 0, "minus10"));
    z.Przenumeruj();
    // The two edge-2 markers come first, ordered by X, and the edge-10 marker comes last.
    EXPECT_EQ(tytuly(z), (std::vector<QString>{"minus10", "minus5", "edge10"}));
}

TEST_F(ZG_ZdjecieTest, MarkersAtTheSamePlaceAreNumberedInReverse)
{
    ZG_Zdjecie z;
    z.DodajElement(znacznik(1, 100, 0, "first"));
    z.DodajElement(znacznik(1, 100, 0, "second"));
    // Equal edge and X form a tie. Przenumeruj puts the later-added marker first, so this test
    // fixes the tie order to the reverse of insertion.
    z.Przenumeruj();
    EXPECT_EQ(tytuly(z), (std::vector<QString>{"second", "first"}));
}

TEST_F(ZG_ZdjecieTest, LabelsCompareAsNumbersWithTextCountingAsMinusOne)
{
    ZG_Element x, zero, dziewiec, dziesiec;
    x.Kod = QStringLiteral("x");
    zero.Kod = QStringLiteral("0");
    dziewiec.Kod = QStringLiteral("9");
    dziesiec.Kod = QStringLiteral("10");
    // ZG_PorownajEtykiety returns true when the first label sorts lower. "x" counts as -1, so it
    // precedes "0" but not the other way round. "9" before "10" holds only under numeric
    // comparison.
    EXPECT_TRUE(ZG_PorownajEtykiety(x, zero));
    EXPECT_FALSE(ZG_PorownajEtykiety(zero, x));
    EXPECT_TRUE(ZG_PorownajEtykiety(dziewiec, dziesiec));
}

TEST_F(ZG_ZdjecieTest, PathResolvesAgainstTheMediaFolder)
{
    gUzyjFolderuMultimediow = true;
    gFolderMultimediow = QStringLiteral("/dane/multimedia/");
    ZG_Zdjecie z;
    // Plik(true) gives the path as stored, with its "[#]" prefix. Plik(false), with the media
    // folder enabled, replaces that prefix with the folder, giving "/dane/multimedia/grupa.jpg".
    z.UstawPlik(QStringLiteral("[#]grupa.jpg"));
    EXPECT_EQ(z.Plik(true), QStringLiteral("[#]grupa.jpg"));
    EXPECT_EQ(z.Plik(false), QStringLiteral("/dane/multimedia/grupa.jpg"));
}
