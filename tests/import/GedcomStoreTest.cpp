/*
 * Tests the in-memory store of GEDCOM records, the person cross-reference table and the copying of
 * person records. Two helpers build source and person records with only a cross-reference and an
 * id set. The store test checks that a lookup returns the first record with a reference, that it
 * sees records appended after earlier lookups and ids written later, and that Wyczysc leaves no
 * old entries behind. The table test adds empty, duplicate and many keys and expects the first
 * entry to win. The copy test expects each copy to own its texts, including the rare part that is
 * created only when written.
 */
#include "import/OdnosnikiOsob.h"
#include "tests/import/GedcomTestUtil.h"

namespace {

// The reference is taken as Latin-1, which is enough for the ASCII references used here; every
// other field keeps its default.
_SOURCE zrodlo(const char *odnosnik, int id)
{
    _SOURCE s;
    s.Odnosnik = QString::fromLatin1(odnosnik);
    s.Id = id;
    return s;
}

_Osoba osoba(const char *odnosnik, int id)
{
    _Osoba o;
    o.Odnosnik = QString::fromLatin1(odnosnik);
    o.Id = id;
    return o;
}

TEST(GedcomStore, LookupsFindTheFirstRecordAndFollowAppends)
{
    _Gedcom dane;
    dane.RekordyZrodel.push_back(zrodlo("@S1@", 10));
    // A duplicate reference with id 11: the lookup below must still give 10, the first record's
    // id.
    dane.RekordyZrodel.push_back(zrodlo("@S1@", 11));
    EXPECT_EQ(dane.ZnajdzZrodlo(QStringLiteral("@S1@")), 10);
    // A reference no record has gives -1.
    EXPECT_EQ(dane.ZnajdzZrodlo(QStringLiteral("@S2@")), -1);
    dane.RekordyZrodel.push_back(zrodlo("@S2@", 12));
    // @S2@ was missed once above and is found after its record is appended, so a failed lookup
    // leaves nothing behind that hides later records.
    EXPECT_EQ(dane.ZnajdzZrodlo(QStringLiteral("@S2@")), 12);
    // The conversion writes ids after the index is built.
    dane.RekordyZrodel[0].Id = 20;
    // The expected 20 rather than 10 shows the lookup reads the Id from the record each time
    // instead of keeping the value it returned before.
    EXPECT_EQ(dane.ZnajdzZrodlo(QStringLiteral("@S1@")), 20);

    _PICTURE p;
    p.Odnosnik = QStringLiteral("@P1@");
    dane.RekordyZdjec.push_back(p);
    // The picture lookup returns the address of the stored element, not of a copy.
    EXPECT_EQ(dane.ZnajdzZdjecie(QStringLiteral("@P1@")), &dane.RekordyZdjec[0]);
    // One letter in another case is a miss, giving nullptr.
    EXPECT_EQ(dane.ZnajdzZdjecie(QStringLiteral("@p1@")), nullptr);

    dane.Wyczysc();
    EXPECT_TRUE(dane.RekordyZrodel.empty() && dane.RekordyOsob.empty() && dane.RekordyZdjec.empty());
    dane.RekordyZrodel.push_back(zrodlo("@S1@", 30));
    // After clearing, the new @S1@ gives 30 and the old @S2@ gives -1, so no entry survives
    // Wyczysc.
    EXPECT_EQ(dane.ZnajdzZrodlo(QStringLiteral("@S1@")), 30);
    EXPECT_EQ(dane.ZnajdzZrodlo(QStringLiteral("@S2@")), -1);
}

// Persons by cross-reference, as the families look them up: the first
// record with one counts, also where it gave no person; many keys, so that
// the table grows and its probe runs wrap.
TEST(OdnosnikiOsob, TheFirstRecordWithACrossReferenceCounts)
{
    OdnosnikiOsob osoby;
    // An empty table answers null.
    EXPECT_EQ(osoby.Znajdz(u"@I1@"), nullptr);
    // Two empty references, the first with a default Osoba: the lookup of "" below expects -1, not
    // 7, so the default Id is -1 and the first entry counts even though it names no person.
    osoby.Dodaj(u"", {});
    osoby.Dodaj(u"", {7, nullptr});
    for (int i = 1; i <= 5000; ++i)
        osoby.Dodaj(QStringLiteral("@I%1@").arg(i), {i, nullptr});
    // A second @I1@ with id 99: the loop below still expects 1, so a later Dodaj never replaces
    // the entry already held.
    osoby.Dodaj(u"@I1@", {99, nullptr});
    for (int i = 1; i <= 5000; ++i) {
        const OdnosnikiOsob::Osoba *o = osoby.Znajdz(QStringLiteral("@I%1@").arg(i));
        ASSERT_NE(o, nullptr) << i;
        EXPECT_EQ(o->Id, i);
    }
    ASSERT_NE(osoby.Znajdz(u""), nullptr);
    EXPECT_EQ(osoby.Znajdz(u"")->Id, -1);
    EXPECT_EQ(osoby.Znajdz(u"@i1@"), nullptr) << "cross-references are compared exactly";
    // One past the last key added.
    EXPECT_EQ(osoby.Znajdz(u"@I5001@"), nullptr);
}

TEST(GedcomStore, CopiedPersonRecordHoldsItsOwnTexts)
{
    _Osoba r = osoba("@I1@", 1);
    r.Tresc->Nazwisko = QStringLiteral("Nowak");
    // Nothing rare has been written yet, so the record holds no rare part.
    EXPECT_FALSE(r.Tresc->MaRzadkie());
    EXPECT_EQ(r.Tresc->Rzadkie().Tytul, QString()) << "fields never written read as empty";
    // RzadkieDoZapisu gives a writable rare part, unlike Rzadkie, which only reads.
    r.Tresc->RzadkieDoZapisu().Tytul = QStringLiteral("dr");

    // The copy must take its own texts: the writes through kopia below leave r's surname and title
    // as they were.
    _Osoba kopia = r;
    kopia.Tresc->Nazwisko = QStringLiteral("Kowalska");
    kopia.Tresc->RzadkieDoZapisu().Tytul = QStringLiteral("prof.");
    EXPECT_EQ(r.Tresc->Nazwisko, QStringLiteral("Nowak"));
    EXPECT_EQ(r.Tresc->Rzadkie().Tytul, QStringLiteral("dr"));

    // A record whose texts were let go copies as one without them.
    r.Tresc.reset();
    // Assigning from a record whose Tresc is null makes kopia's Tresc null too, while the
    // cross-reference is still copied.
    kopia = r;
    EXPECT_EQ(kopia.Tresc.get(), nullptr);
    EXPECT_EQ(kopia.Odnosnik, QStringLiteral("@I1@"));
}

} // namespace
