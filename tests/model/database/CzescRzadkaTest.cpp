// The part of a record that few records have: made on the first non-empty
// write only, read as empty while absent, copied deeply with its record.
#include "model/CzescRzadka.h"
#include "model/TZdjecie.h"
#include "model/TZrodloOdwolanie.h"

#include <gtest/gtest.h>

namespace {

// A small record with one text and one date field, to test the template on its own.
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
    // A null string, an empty string and a default QMData all count as empty and do not make the
    // part.
    c.UstawRzadkie(&Pola::data, QMData());
    EXPECT_FALSE(c.MaDaneRzadkie());
    // Reading without a part gives default values: an empty text and qualifier 1.
    EXPECT_TRUE(c.Rzadkie().tekst.isEmpty());
    EXPECT_EQ(c.Rzadkie().data.Kwalifikator, 1);

    QMData przed;
    przed.UstawZZapisu(QStringLiteral("#200001900"));
    // A date with qualifier 2 and a year is not empty, so the part is made here.
    c.UstawRzadkie(&Pola::data, przed);
    ASSERT_TRUE(c.MaDaneRzadkie());
    EXPECT_EQ(c.Rzadkie().data.Kwalifikator, 2);
    EXPECT_EQ(c.Rzadkie().data.Data1.Rok, 1900);

    // Once made, an empty value is stored like any other.
    c.UstawRzadkie(&Pola::data, QMData());
    // Writing a default date now overwrites the stored one instead of being skipped.
    EXPECT_EQ(c.Rzadkie().data.Kwalifikator, 1);
    EXPECT_TRUE(c.Rzadkie().data.JestPusta());
}

TEST(CzescRzadka, RecordCopiesAreDeep)
{
    TZrodloOdwolanie a;
    a.UstawWpisUwagi(QStringLiteral("uwagi"));
    a.UstawPlik(2, QStringLiteral("b.jpg"));
    // Copy construction must give b its own rare part, so later writes to b leave a as it was.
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
    // Copy assignment is checked the same way, this time with TZdjecie.
    kopia = z;
    kopia.UstawPodpisWlasciciela(QStringLiteral("Jan"), QStringLiteral("Osoba"));
    kopia.UstawKategorie(QString());
    EXPECT_EQ(z.Kategoria(), QStringLiteral("portret"));
    EXPECT_EQ(z.OpisWlasciciela(), QString());
    EXPECT_EQ(kopia.Kategoria(), QString());
    EXPECT_EQ(kopia.OpisWlasciciela(), QStringLiteral("Jan"));
}

TEST(CzescRzadka, EachCitationTextIsKeptAloneAndCopiedDeeply)
{
    using Ustaw = void (TZrodloOdwolanie::*)(const QString &);
    using Czytaj = const QString &(TZrodloOdwolanie::*)() const;
    // Each row pairs a setter with its reader, called through member pointers so every field is
    // tried the same way.
    const struct
    {
        Ustaw ustaw;
        Czytaj czytaj;
    } pola[] = {
        {&TZrodloOdwolanie::UstawStrone, &TZrodloOdwolanie::Strona},
        {&TZrodloOdwolanie::UstawTyp, &TZrodloOdwolanie::Typ},
        {&TZrodloOdwolanie::UstawWpisTekst, &TZrodloOdwolanie::WpisTekst},
        {&TZrodloOdwolanie::UstawWpisUwagi, &TZrodloOdwolanie::WpisUwagi},
    };
    for (size_t k = 0; k < std::size(pola); ++k) {
        TZrodloOdwolanie a;
        (a.*pola[k].ustaw)(QStringLiteral("s. 12"));
        TZrodloOdwolanie b = a;
        (b.*pola[k].ustaw)(QString());
        for (size_t j = 0; j < std::size(pola); ++j) {
            // Only field k of the original holds the value, so each setter writes just its own
            // field, and clearing it in the copy leaves the original intact.
            EXPECT_EQ((a.*pola[j].czytaj)(), j == k ? QStringLiteral("s. 12") : QString()) << k << ' ' << j;
            EXPECT_EQ((b.*pola[j].czytaj)(), QString()) << k << ' ' << j;
        }
    }
}

TEST(CzescRzadka, PhotosSharingTextsPartOnAnyChange)
{
    TZdjecie wzor;
    wzor.UstawNazwe(QStringLiteral("Portret"));
    wzor.UstawPlik(QStringLiteral("/zdjecia/p.jpg"));
    wzor.UstawOpis(QStringLiteral("opis"));

    // Texts that differ are not shared.
    TZdjecie inne;
    inne.UstawNazwe(QStringLiteral("Portret"));
    inne.UstawPlik(QStringLiteral("/zdjecia/q.jpg"));
    // The file of inne differs from that of wzor, so nothing is shared: inne keeps its own file
    // and gets no description.
    inne.DzielTekstyZ(wzor);
    EXPECT_EQ(inne.Plik(true), QStringLiteral("/zdjecia/q.jpg"));
    EXPECT_EQ(inne.Opis(), QString());

    // Builds a photo with the same texts as wzor and shares them. The checks below show that any
    // change, by setter, by attribute or by clearing, leaves wzor untouched.
    const auto kopiaWzoru = [&wzor] {
        TZdjecie z;
        z.UstawNazwe(wzor.Nazwa());
        z.UstawPlik(wzor.Plik(true));
        z.UstawOpis(wzor.Opis());
        z.DzielTekstyZ(wzor);
        return z;
    };
    TZdjecie a = kopiaWzoru();
    a.UstawNazwe(QStringLiteral("Inny"));
    TZdjecie b = kopiaWzoru();
    // Attribute 4 sets the file, as the check on b below shows.
    TZdjecie::UstawAtrybut(b, 4, QStringLiteral("/zdjecia/r.jpg"));
    TZdjecie c = kopiaWzoru();
    c.UstawOpis(QString());
    EXPECT_EQ(wzor.Nazwa(), QStringLiteral("Portret"));
    EXPECT_EQ(wzor.Plik(true), QStringLiteral("/zdjecia/p.jpg"));
    EXPECT_EQ(wzor.Opis(), QStringLiteral("opis"));
    EXPECT_EQ(a.Nazwa(), QStringLiteral("Inny"));
    EXPECT_EQ(a.Plik(true), QStringLiteral("/zdjecia/p.jpg"));
    EXPECT_EQ(b.Plik(true), QStringLiteral("/zdjecia/r.jpg"));
    EXPECT_EQ(b.Nazwa(), QStringLiteral("Portret"));
    EXPECT_EQ(c.Opis(), QString());
    EXPECT_EQ(c.Nazwa(), QStringLiteral("Portret"));
}

TEST(CzescRzadka, PhotoAttributesReachTheRarePart)
{
    TZdjecie z;
    // Attribute 2 reads a stored date form and attribute 20 sets the category; both values land in
    // the rare part.
    TZdjecie::UstawAtrybut(z, 2, QStringLiteral("#312051850"));
    TZdjecie::UstawAtrybut(z, 20, QStringLiteral("dokument"));
    EXPECT_EQ(z.Data().Kwalifikator, 3);
    EXPECT_EQ(z.Data().Data1.Dzien, 12);
    EXPECT_EQ(z.Kategoria(), QStringLiteral("dokument"));
}

} // namespace
