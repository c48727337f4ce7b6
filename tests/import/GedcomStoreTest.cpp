#include "tests/import/GedcomTestUtil.h"

namespace {

_SOURCE zrodlo(const char *odnosnik, int id)
{
    _SOURCE s;
    s.Odnosnik = QString::fromLatin1(odnosnik);
    s.Id = id;
    return s;
}

_Osoba osoba(const char *odnosnik, int id, const char *rodzinaAdopcyjna = "")
{
    _Osoba o;
    o.Odnosnik = QString::fromLatin1(odnosnik);
    o.Id = id;
    o.RodzinaAdopcyjna = QString::fromLatin1(rodzinaAdopcyjna);
    return o;
}

TEST(GedcomStore, LookupsFindTheFirstRecordAndFollowAppends)
{
    _Gedcom dane;
    dane.RekordyZrodel.push_back(zrodlo("@S1@", 10));
    dane.RekordyZrodel.push_back(zrodlo("@S1@", 11));
    EXPECT_EQ(dane.ZnajdzZrodlo(QStringLiteral("@S1@")), 10);
    EXPECT_EQ(dane.ZnajdzZrodlo(QStringLiteral("@S2@")), -1);
    dane.RekordyZrodel.push_back(zrodlo("@S2@", 12));
    EXPECT_EQ(dane.ZnajdzZrodlo(QStringLiteral("@S2@")), 12);
    // The conversion writes ids after the index is built.
    dane.RekordyZrodel[0].Id = 20;
    EXPECT_EQ(dane.ZnajdzZrodlo(QStringLiteral("@S1@")), 20);

    _PICTURE p;
    p.Odnosnik = QStringLiteral("@P1@");
    dane.RekordyZdjec.push_back(p);
    EXPECT_EQ(dane.ZnajdzZdjecie(QStringLiteral("@P1@")), &dane.RekordyZdjec[0]);
    EXPECT_EQ(dane.ZnajdzZdjecie(QStringLiteral("@p1@")), nullptr);

    dane.RekordyOsob.push_back(osoba("@I1@", 1));
    EXPECT_EQ(dane.ZnajdzOsobe(QStringLiteral("@I1@")), &dane.RekordyOsob[0]);

    dane.Wyczysc();
    EXPECT_TRUE(dane.RekordyZrodel.empty() && dane.RekordyOsob.empty() && dane.RekordyZdjec.empty());
    dane.RekordyZrodel.push_back(zrodlo("@S1@", 30));
    EXPECT_EQ(dane.ZnajdzZrodlo(QStringLiteral("@S1@")), 30);
    EXPECT_EQ(dane.ZnajdzZrodlo(QStringLiteral("@S2@")), -1);
}

TEST(GedcomStore, AdoptedChildIsTheFirstRecordThatProducedAPerson)
{
    _Gedcom dane;
    dane.RekordyOsob.push_back(osoba("", -1, "@F1@"));
    dane.RekordyOsob.push_back(osoba("@I2@", 2, "@F1@"));
    dane.RekordyOsob.push_back(osoba("@I3@", 3, "@F1@"));
    dane.RekordyOsob.push_back(osoba("@I4@", 4, "@F2@"));
    ASSERT_NE(dane.ZnajdzAdoptowanego(QStringLiteral("@F1@")), nullptr);
    EXPECT_EQ(dane.ZnajdzAdoptowanego(QStringLiteral("@F1@"))->Id, 2);
    EXPECT_EQ(dane.ZnajdzAdoptowanego(QStringLiteral("@F2@"))->Id, 4);
    EXPECT_EQ(dane.ZnajdzAdoptowanego(QStringLiteral("@F3@")), nullptr);
}

TEST(GedcomStore, CopiedPersonRecordHoldsItsOwnTexts)
{
    _Osoba r = osoba("@I1@", 1);
    r.Tresc->Nazwisko = QStringLiteral("Nowak");
    EXPECT_FALSE(r.Tresc->MaRzadkie());
    EXPECT_EQ(r.Tresc->Rzadkie().Tytul, QString()) << "fields never written read as empty";
    r.Tresc->RzadkieDoZapisu().Tytul = QStringLiteral("dr");

    _Osoba kopia = r;
    kopia.Tresc->Nazwisko = QStringLiteral("Kowalska");
    kopia.Tresc->RzadkieDoZapisu().Tytul = QStringLiteral("prof.");
    EXPECT_EQ(r.Tresc->Nazwisko, QStringLiteral("Nowak"));
    EXPECT_EQ(r.Tresc->Rzadkie().Tytul, QStringLiteral("dr"));

    // A record whose texts were let go copies as one without them.
    r.Tresc.reset();
    kopia = r;
    EXPECT_EQ(kopia.Tresc.get(), nullptr);
    EXPECT_EQ(kopia.Odnosnik, QStringLiteral("@I1@"));
}

} // namespace
