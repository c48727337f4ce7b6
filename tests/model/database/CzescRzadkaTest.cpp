// The part of a record that few records have: made on the first non-empty
// write only, read as empty while absent, copied deeply with its record.
#include "model/CzescRzadka.h"
#include "model/TZdjecie.h"
#include "model/TZrodloOdwolanie.h"

#include <gtest/gtest.h>

namespace {

struct Pola
{
    QString tekst;
    QMData data;
};

TEST(CzescRzadka, OnlyANonEmptyWriteMakesThePart)
{
    CzescRzadka<Pola> c;
    c.UstawRzadkie(&Pola::tekst, QString());
    c.UstawRzadkie(&Pola::tekst, QStringLiteral(""));
    c.UstawRzadkie(&Pola::data, QMData());
    EXPECT_FALSE(c.MaDaneRzadkie());
    EXPECT_TRUE(c.Rzadkie().tekst.isEmpty());
    EXPECT_EQ(c.Rzadkie().data.Kwalifikator, 1);

    QMData przed;
    przed.UstawZZapisu(QStringLiteral("#200001900"));
    c.UstawRzadkie(&Pola::data, przed);
    ASSERT_TRUE(c.MaDaneRzadkie());
    EXPECT_EQ(c.Rzadkie().data.Kwalifikator, 2);
    EXPECT_EQ(c.Rzadkie().data.Data1.Rok, 1900);

    // Once made, an empty value is stored like any other.
    c.UstawRzadkie(&Pola::data, QMData());
    EXPECT_EQ(c.Rzadkie().data.Kwalifikator, 1);
    EXPECT_TRUE(c.Rzadkie().data.JestPusta());
}

TEST(CzescRzadka, RecordCopiesAreDeep)
{
    TZrodloOdwolanie a;
    a.UstawWpisUwagi(QStringLiteral("uwagi"));
    a.UstawPlik(2, QStringLiteral("b.jpg"));
    TZrodloOdwolanie b = a;
    b.UstawWpisUwagi(QStringLiteral("inne"));
    b.UstawPlik(1, QStringLiteral("a.jpg"));
    EXPECT_EQ(a.WpisUwagi(), QStringLiteral("uwagi"));
    EXPECT_EQ(a.Plik(1, true), QString());
    EXPECT_EQ(b.WpisUwagi(), QStringLiteral("inne"));
    EXPECT_EQ(b.Plik(2, true), QStringLiteral("b.jpg"));

    TZdjecie z;
    z.UstawKategorie(QStringLiteral("portret"));
    TZdjecie kopia;
    kopia = z;
    kopia.UstawPodpisWlasciciela(QStringLiteral("Jan"), QStringLiteral("Osoba"));
    kopia.UstawKategorie(QString());
    EXPECT_EQ(z.Kategoria(), QStringLiteral("portret"));
    EXPECT_EQ(z.OpisWlasciciela(), QString());
    EXPECT_EQ(kopia.Kategoria(), QString());
    EXPECT_EQ(kopia.OpisWlasciciela(), QStringLiteral("Jan"));
}

TEST(CzescRzadka, PhotoAttributesReachTheRarePart)
{
    TZdjecie z;
    TZdjecie::UstawAtrybut(z, 2, QStringLiteral("#312051850"));
    TZdjecie::UstawAtrybut(z, 20, QStringLiteral("dokument"));
    EXPECT_EQ(z.Data().Kwalifikator, 3);
    EXPECT_EQ(z.Data().Data1.Dzien, 12);
    EXPECT_EQ(z.Kategoria(), QStringLiteral("dokument"));
}

} // namespace
