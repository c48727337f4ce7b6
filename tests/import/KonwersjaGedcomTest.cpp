// The conversion of GEDCOM records into the database, through the import.
#include "tests/import/BazaTestowa.h"

#include "import/KonwersjaGedcom.h"

namespace {

using KonwersjaGedcomTest = BazaTestowa;

// One GEDCOM text goes through the whole import, and the database is checked for what each record
// became: ids, citations, dates, spouses, children, and the cross-references that name no record.
TEST_F(KonwersjaGedcomTest, SpousesChildrenAndIdsInOrder)
{
    const auto wynik = importujTekst("0 HEAD\n1 CHAR UTF-8\n"
                                     "0 @S1@ SOUR\n1 TITL Księga chrztów\n1 ABBR KCh\n1 AUTH Proboszcz\n"
                                     "1 PUBL Parafia\n1 REPO @R1@\n2 CALN 12/3\n3 MEDI book\n"
                                     "1 TEXT Wpis\n2 CONT drugi\n"
                                     "0 @I1@ INDI\n1 NAME Jan /Kowalski/\n1 SEX M\n"
                                     "1 BIRT\n2 DATE 1 JAN 1900\n2 PLAC Kraków\n"
                                     "2 SOUR @S1@\n3 PAGE 12\n3 QUAY 3\n3 DATA\n4 DATE 2 JAN 1900\n4 TEXT Ochrzczony\n"
                                     "1 SOUR @S9@\n"
                                     "0 @I2@ INDI\n1 NAME Anna /Nowak/\n1 SEX F\n1 BURI\n2 DATE ABT 1950\n"
                                     "0 @I3@ INDI\n1 NAME Piotr /Kowalski/\n"
                                     "0 @I4@ INDI\n1 NAME Ewa /Kowalska/\n"
                                     "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
                                     "1 CHIL @I3@\n1 CHIL @X9@\n1 CHIL @I4@\n"
                                     "1 MARR\n2 DATE 1920\n2 PLAC Tarnów\n1 DIV\n2 DATE 1930\n"
                                     "1 SOUR @S1@\n2 PAGE 7\n"
                                     "0 @F2@ FAM\n1 HUSB @X1@\n"
                                     "0 TRLR\n");
    ASSERT_TRUE(wynik.Wczytano);
    // Dangling references are not shown to the user; they are only gathered in the result's error
    // list, which is checked below.
    EXPECT_TRUE(ui.messages.isEmpty()) << "the import shows nothing";
    // The references to no record, with their lines: in the order converted.
    const auto brak = [](int wiersz, const char *tekst) {
        // An expected message is the key of the dangling-reference text with two arguments: the
        // line number as text and the whole line as written.
        return KomunikatGedcom(QStringLiteral("TXT_GEDCOM_BRAK_CELU"), {QString::number(wiersz), U(tekst)});
    };
    // The list follows the conversion order: person records before family records, each in file
    // order.
    EXPECT_EQ(wynik.Bledy.Pierwsze(),
              (QStringList{brak(25, "SOUR @S9@"), brak(39, "CHIL @X9@"), brak(49, "HUSB @X1@")}));
    ASSERT_EQ(baza.LiczbaZrodel(), 1);
    ASSERT_EQ(baza.LiczbaOsob(), 4);
    ASSERT_EQ(baza.LiczbaRodzin(), 2);

    // Ids: the source; person by person with their citations; family by
    // family with theirs.
    const TZrodlo *zrodlo = baza.Zrodlo(0);
    // Ids run in one sequence in conversion order, starting here at 10001 with the only source.
    // Jan takes 10002 and his birth citation 10003, Anna 10004, the two children 10005 and 10006,
    // the first family 10007 and its citation 10008, and the second family 10009. A citation
    // therefore takes the id right after its owner.
    EXPECT_EQ(zrodlo->Id, 10001);
    // The abbreviation (ABBR) becomes the name and the title (TITL) stays apart. The call number
    // and the medium come from CALN and its MEDI under the REPO link, although the text holds no
    // @R1@ record.
    EXPECT_EQ(zrodlo->Nazwa, U("KCh"));
    EXPECT_EQ(zrodlo->Tytul, U("Księga chrztów"));
    EXPECT_EQ(zrodlo->Autor, U("Proboszcz"));
    EXPECT_EQ(zrodlo->Publikacja, U("Parafia"));
    EXPECT_EQ(zrodlo->Numer, U("12/3"));
    EXPECT_EQ(zrodlo->Typ, U("book"));
    // CONT lines are joined to the text with a CR LF pair.
    EXPECT_EQ(zrodlo->Tekst, U("Wpis\r\ndrugi"));
    TDaneOsoby *jan = baza.Osoba(0);
    TDaneOsoby *anna = baza.Osoba(1);
    EXPECT_EQ(jan->Id, 10002);
    // Only the BIRT citation survives. The level-1 SOUR @S9@ is reported and takes no id, which is
    // why Anna gets 10004 and not 10005.
    EXPECT_EQ(jan->Odwolania, std::vector<int>{10003}) << "the citation of a missing source is dropped";
    EXPECT_EQ(anna->Id, 10004);
    const TRodzina *rodzina = baza.Rodzina(0);
    EXPECT_EQ(rodzina->Id, 10007);
    EXPECT_EQ(rodzina->Odwolania, std::vector<int>{10008});
    EXPECT_EQ(baza.Rodzina(1)->Id, 10009);
    // The source keeps the ids of every citation that points at it, the person's before the
    // family's, in conversion order.
    EXPECT_EQ(zrodlo->Odwolania, (std::vector<int>{10003, 10008}));
    EXPECT_EQ(jan->Identyfikator, U("1"));
    EXPECT_EQ(baza.Osoba(3)->Identyfikator, U("4"));
    EXPECT_EQ(rodzina->USERID, U("1"));
    EXPECT_EQ(baza.Rodzina(1)->USERID, U("2"));

    // Citations are looked up by id. TypObiektu gives the owner's kind: 1 for a person here, and 2
    // for a family at the last check of this block.
    const TZrodloOdwolanie *odwolanie = baza.ZnajdzOdwolanie(10003);
    ASSERT_NE(odwolanie, nullptr);
    EXPECT_EQ(odwolanie->IdObiektu, jan->Id);
    EXPECT_EQ(odwolanie->TypObiektu, 1);
    EXPECT_EQ(odwolanie->IdZrodla, zrodlo->Id);
    EXPECT_EQ(odwolanie->Strona(), U("12"));
    EXPECT_EQ(odwolanie->Wiarygodnosc, 3);
    // A citation nested under BIRT is typed as a birth. Its QUAY 3 becomes the reliability, and
    // its DATA/DATE and DATA/TEXT become the entry date and text, with the date shown as
    // DD.MM.YYYY.
    EXPECT_EQ(odwolanie->Typ(), U("Urodzenie"));
    EXPECT_EQ(odwolanie->WpisData().Tekst(false), U("02.01.1900"));
    EXPECT_EQ(odwolanie->WpisTekst(), U("Ochrzczony"));
    EXPECT_EQ(baza.ZnajdzOdwolanie(10008)->TypObiektu, 2);

    // Dates end to end.
    EXPECT_EQ(jan->Dataur.Data1.Dzien, 1);
    // A plain "1 JAN 1900" is split into day, month and year and gets qualifier 1. "ABT 1950"
    // keeps only the year and shows as "około 1950".
    EXPECT_EQ(jan->Dataur.Data1.Miesiac, 1);
    EXPECT_EQ(jan->Dataur.Data1.Rok, 1900);
    EXPECT_EQ(jan->Dataur.Kwalifikator, 1);
    EXPECT_EQ(jan->Miejsceur, U("Kraków"));
    EXPECT_EQ(anna->Datapoc.Data1.Rok, 1950);
    EXPECT_EQ(anna->Datapoc.Tekst(false), U("około 1950"));

    // Spouses, unions and children; the CHIL naming nobody leaves a gap.
    EXPECT_EQ(rodzina->Maz, jan->Id);
    // Each spouse is stored twice, as an id and as a pointer to the same database person, and each
    // spouse's unions list the family's id.
    EXPECT_EQ(rodzina->MazOsoba, jan);
    EXPECT_EQ(rodzina->Zona, anna->Id);
    EXPECT_EQ(rodzina->ZonaOsoba, anna);
    EXPECT_EQ(jan->Zwiazki, std::vector<int>{rodzina->Id});
    EXPECT_EQ(anna->Zwiazki, std::vector<int>{rodzina->Id});
    // Three CHIL lines give two children, because @X9@ names no record and is dropped. The order
    // numbers still keep its place: 1 for the first CHIL and 3 for the third.
    ASSERT_EQ(rodzina->LiczbaDzieci(), 2);
    EXPECT_EQ(rodzina->Dziecko(0).IdDziecka, baza.Osoba(2)->Id);
    EXPECT_EQ(rodzina->Dziecko(0).Kolejnosc, 1);
    EXPECT_EQ(rodzina->Dziecko(1).IdDziecka, baza.Osoba(3)->Id);
    EXPECT_EQ(rodzina->Dziecko(1).Kolejnosc, 3);
    // The search with false finds the family of a natural child; in the adoption test the same
    // call finds nothing.
    EXPECT_EQ(baza.ZnajdzRodzineDziecka(baza.Osoba(3)->Id, false), rodzina);
    // MARR with its date and place fills SK, SK_D and SK_P. DIV lands among the rarely used fields
    // as END 2 with its year, and SC stays 0.
    EXPECT_EQ(rodzina->SK, 1);
    EXPECT_EQ(rodzina->SK_D.Tekst(false), U("1920"));
    EXPECT_EQ(rodzina->SK_P, U("Tarnów"));
    EXPECT_EQ(rodzina->Rzadkie().END, 2);
    EXPECT_EQ(rodzina->Rzadkie().END_D.Data1.Rok, 1930);
    EXPECT_EQ(rodzina->Rzadkie().SC, 0);

    const TRodzina *bezMalzonkow = baza.Rodzina(1);
    // A family whose only spouse reference is dangling still becomes a family, with -1 and a null
    // pointer for the husband.
    EXPECT_EQ(bezMalzonkow->Maz, -1);
    EXPECT_EQ(bezMalzonkow->MazOsoba, nullptr);
    // After the import, the record store holds no person records.
    EXPECT_TRUE(GedcomDane.RekordyOsob.empty()) << "the store is not kept beside the database";
}

// Checks how NAME with its subparts, SEX, events, the address and notes reach a person's fields,
// and how names without slashes or with extra blanks are split.
TEST_F(KonwersjaGedcomTest, PersonFields)
{
    ASSERT_TRUE(importujTekst("0 HEAD\n1 CHAR UTF-8\n"
                              "0 @I1@ INDI\n1 NAME Jan Maria /Kowalski/\n2 _MARNM Nowak\n"
                              "2 NPFX dr\n2 NSFX jr\n1 SEX f\n"
                              "1 BAPM\n2 DATE BEF 3 MAR 1850\n2 PLAC Bochnia\n"
                              "1 DEAT Y\n2 CAUS gruźlica\n2 PLAC Wieliczka\n"
                              "1 OCCU kowal\n1 NATI polska\n1 RELI rzymskokatolickie\n"
                              "1 RESI\n2 ADDR Długa 5\n3 CITY Kraków\n3 STAE małopolskie\n3 POST 30-001\n"
                              "3 CTRY Polska\n"
                              "1 NOTE Pierwsza\n2 CONT druga\n"
                              "0 @I2@ INDI\n1 NAME  Józef  Adam   Piotr /Zięba/\n1 SEX M\n"
                              "0 @I3@ INDI\n1 NAME Ala\n1 SEX X\n"
                              "0 TRLR\n")
                    .Wczytano);
    ASSERT_EQ(baza.LiczbaOsob(), 3);
    const TDaneOsoby *jan = baza.Osoba(0);
    // With _MARNM under NAME, the married name becomes Nazwisko and the slashed surname moves to
    // Rodowe; the given names split into a first and a second.
    EXPECT_EQ(jan->Nazwisko, U("Nowak")) << "the married name is the surname";
    EXPECT_EQ(jan->Rodowe, U("Kowalski"));
    EXPECT_EQ(jan->ImiePierwsze, U("Jan"));
    EXPECT_EQ(jan->ImieDrugie, U("Maria"));
    // In this test "f" and "X" both give 2, and only "M" gives 1.
    EXPECT_EQ(jan->Plec, 2) << "SEX is matched in upper case only";
    EXPECT_EQ(jan->Tekst(TDaneOsoby::Tytul), U("dr"));
    EXPECT_EQ(jan->Tekst(TDaneOsoby::Sufiks), U("jr"));
    // BEF gives qualifier 2 and shows as "przed" followed by the full date.
    EXPECT_EQ(jan->DataChrztu.Kwalifikator, 2);
    EXPECT_EQ(jan->DataChrztu.Tekst(false), U("przed 03.03.1850"));
    EXPECT_EQ(jan->MiejsceChrztu, U("Bochnia"));
    // "DEAT Y" without a date marks the person dead with an empty death date. CAUS goes to the
    // rarely used cause-of-death field.
    EXPECT_TRUE(jan->Zmarla);
    EXPECT_TRUE(jan->Datazg.JestPusta());
    EXPECT_EQ(jan->Miejscezg, U("Wieliczka"));
    EXPECT_EQ(jan->Rzadkie().Przyczynazgonu, U("gruźlica"));
    EXPECT_EQ(jan->Tekst(TDaneOsoby::Zawodwykonywany), U("kowal"));
    EXPECT_EQ(jan->Tekst(TDaneOsoby::Nar), U("polska"));
    EXPECT_EQ(jan->Tekst(TDaneOsoby::Rel), U("rzymskokatolickie"));
    // The ADDR value becomes the street and its CITY the rarely used town field. STAE, POST and
    // CTRY become the province, postcode and country.
    EXPECT_EQ(jan->Tekst(TDaneOsoby::Ulica), U("Długa 5"));
    EXPECT_EQ(jan->Rzadkie().Miejscowosc, U("Kraków"));
    EXPECT_EQ(jan->Tekst(TDaneOsoby::Woj), U("małopolskie"));
    EXPECT_EQ(jan->Tekst(TDaneOsoby::Kod), U("30-001"));
    EXPECT_EQ(jan->Tekst(TDaneOsoby::Panstwo), U("Polska"));
    EXPECT_EQ(jan->Tekst(TDaneOsoby::Notatki), U("Pierwsza\r\ndruga"));
    // A person with no media has no default photo, shown as -1.
    EXPECT_EQ(jan->IdZdjecieDomyslne, -1);

    const TDaneOsoby *jozef = baza.Osoba(1);
    // Leading blanks and the blanks after the first given name are dropped, while the blanks
    // between the further names stay as written.
    EXPECT_EQ(jozef->ImiePierwsze, U("Józef"));
    EXPECT_EQ(jozef->ImieDrugie, U("Adam   Piotr"));
    EXPECT_EQ(jozef->Nazwisko, U("Zięba"));
    EXPECT_EQ(jozef->Plec, 1);
    const TDaneOsoby *ala = baza.Osoba(2);
    EXPECT_EQ(ala->ImiePierwsze, U("Ala")) << "a NAME without slashes is a given name";
    EXPECT_EQ(ala->Nazwisko, QString());
    EXPECT_EQ(ala->Plec, 2);
    // A person with no DEAT line stays alive.
    EXPECT_FALSE(ala->Zmarla);
}

// Three persons claim adoption: two into @F1@, one written with ADOP and one with ADOPT, and one
// into @F9@, which has no record.
TEST_F(KonwersjaGedcomTest, OnlyTheFirstPersonAdoptedIntoAFamilyIsItsAdoptedChild)
{
    const auto wynik = importujTekst("0 HEAD\n"
                                     "0 @I1@ INDI\n1 NAME Ojciec /A/\n"
                                     "0 @I2@ INDI\n1 NAME Pierwszy /B/\n1 ADOP\n2 FAMC @F1@\n"
                                     "0 @I3@ INDI\n1 NAME Drugi /C/\n1 ADOPT\n2 FAMC @F1@\n"
                                     "0 @I4@ INDI\n1 NAME Obcy /D/\n1 ADOPT\n2 FAMC @F9@\n"
                                     "0 @F1@ FAM\n1 HUSB @I1@\n"
                                     "0 TRLR\n");
    ASSERT_TRUE(wynik.Wczytano);
    EXPECT_EQ(wynik.Bledy.Pierwsze(), QStringList{KomunikatGedcom(QStringLiteral("TXT_GEDCOM_BRAK_CELU"),
                                                                  {QStringLiteral("15"), U("FAMC @F9@")})})
        << "the family no record has";
    const TRodzina *rodzina = baza.Rodzina(0);
    ASSERT_EQ(rodzina->LiczbaDzieci(), 1);
    EXPECT_EQ(rodzina->Dziecko(0).IdDziecka, baza.Osoba(1)->Id);
    // The adopted child gets order 0 and the adoption mark 1.
    EXPECT_EQ(rodzina->Dziecko(0).Kolejnosc, 0);
    EXPECT_EQ(rodzina->Dziecko(0).Adoptowane, 1);
    EXPECT_EQ(baza.ZnajdzRodzineDziecka(baza.Osoba(1)->Id, false), nullptr)
        << "an adopted child does not make its adoptive father a parent";
}

// Covers media links of persons and families: OBJE structures, a PICTURES list pointing at Picture
// records, PRIMARY, and how the default photo is chosen.
TEST_F(KonwersjaGedcomTest, PhotosAndDefaultPhotos)
{
    ASSERT_TRUE(importujTekst("0 HEAD\n"
                              "0 @I1@ INDI\n1 NAME Jan /Kowalski/\n"
                              "1 OBJE\n2 FILE a.txt\n2 TITL Akt\n2 NOTE opis\n3 CONT dalej\n"
                              "1 OBJE\n2 FILE b.jpg\n2 TITL Portret\n"
                              "1 OBJE\n2 FILE c.PNG\n"
                              "1 PICTURES @P1@,@P2@\n2 CONC ,@P9@\n2 PRIMARY @P2@\n"
                              "0 @I2@ INDI\n1 NAME Anna /Nowak/\n"
                              "1 OBJE @O1@\n"
                              "1 OBJE\n2 FORM image/jpeg\n2 FILE skan\n"
                              "0 @F1@ FAM\n1 HUSB @I1@\n1 OBJE\n2 FILE slub.bmp\n"
                              "0 @P1@ Picture\n1 PATH p1.jpg\n1 NAME Pierwsze\n1 DESCRIPTION Opis 1\n"
                              "0 @P2@ Picture\n1 PATH p2.jpg\n1 NAME Drugie\n"
                              "0 TRLR\n")
                    .Wczytano);
    const TDaneOsoby *jan = baza.Osoba(0);
    // The PICTURES value continues on its CONC line, so the list reads "@P1@,@P2@,@P9@".
    ASSERT_EQ(jan->Zdjecia.size(), 5u) << "three OBJE and two Picture records; @P9@ names none";
    const TZdjecie *akt = baza.ZnajdzZdjecie(jan->Zdjecia[0]);
    EXPECT_EQ(akt->Nazwa(), U("Akt"));
    EXPECT_EQ(akt->Opis(), U("opis\r\ndalej"));
    // Plik(true) gives the file joined to the import folder.
    EXPECT_EQ(akt->Plik(true), folder.filePath(QStringLiteral("a.txt")));
    // The text file a.txt is type 1 and carries no 10 mark.
    EXPECT_EQ(akt->Typ, 1);
    EXPECT_EQ(akt->Prywatne, 0);
    const TZdjecie *portret = baza.ZnajdzZdjecie(jan->Zdjecia[1]);
    // Prywatne 10 marks a photo that was the default when it was added. b.jpg keeps the mark after
    // PRIMARY picks @P2@, and the later c.PNG gets 0.
    EXPECT_EQ(portret->Prywatne, 10) << "the first picture file was the default until PRIMARY";
    EXPECT_EQ(baza.ZnajdzZdjecie(jan->Zdjecia[2])->Prywatne, 0);
    const TZdjecie *p1 = baza.ZnajdzZdjecie(jan->Zdjecia[3]);
    EXPECT_EQ(p1->Nazwa(), U("Pierwsze"));
    EXPECT_EQ(p1->Opis(), U("Opis 1"));
    const TZdjecie *p2 = baza.ZnajdzZdjecie(jan->Zdjecia[4]);
    EXPECT_EQ(p2->Nazwa(), U("Drugie"));
    EXPECT_EQ(p2->Prywatne, 10);
    EXPECT_EQ(jan->IdZdjecieDomyslne, p2->Id) << "PRIMARY wins over the first picture file";

    const TDaneOsoby *anna = baza.Osoba(1);
    ASSERT_EQ(anna->Zdjecia.size(), 2u);
    // An OBJE that only points at a record (@O1@, absent from the text) still adds a photo, with
    // an empty name and path.
    const TZdjecie *wskaznik = baza.ZnajdzZdjecie(anna->Zdjecia[0]);
    EXPECT_EQ(wskaznik->Nazwa(), QString());
    EXPECT_EQ(wskaznik->Plik(true), QString());
    EXPECT_EQ(anna->IdZdjecieDomyslne, anna->Zdjecia[1]) << "a declared image form counts without extension";

    const TRodzina *rodzina = baza.Rodzina(0);
    ASSERT_EQ(rodzina->Zdjecia.size(), 1u);
    EXPECT_EQ(rodzina->IdZdjecieDom, rodzina->Zdjecia[0]);
    // Eight photos in all: five for Jan, two for Anna and one for the family.
    EXPECT_EQ(baza.LiczbaZdjec(), 8);
}

// A picture that many persons name is one path in memory for all their
// photos; a record of thousands of citations and media links converts them
// all, in file order, however its lists grew.
TEST_F(KonwersjaGedcomTest, ManyLinksConvertInOrderAndPicturePathsAreShared)
{
    // One Picture record @P1@ is named by three persons, and a fourth person, @I9@, holds 5000
    // pairs of SOUR and OBJE.
    QByteArray tekst = "0 HEAD\n0 @S1@ SOUR\n1 TITL Metryki\n0 @P1@ Picture\n1 PATH zdjecia/p1.jpg\n";
    for (int i = 1; i <= 3; ++i)
        tekst += "0 @I" + QByteArray::number(i) + "@ INDI\n1 PICTURES @P1@\n";
    constexpr int liczba = 5000;
    tekst += "0 @I9@ INDI\n";
    for (int k = 0; k < liczba; ++k) {
        const QByteArray n = QByteArray::number(k);
        tekst += "1 SOUR @S1@\n2 PAGE " + n + "\n1 OBJE\n2 FILE " + n + ".jpg\n";
    }
    ASSERT_TRUE(importujTekst(tekst + "0 TRLR\n").Wczytano);
    ASSERT_EQ(baza.LiczbaOsob(), 4);
    const auto sciezka = [this](int osoba) { return baza.ZnajdzZdjecie(baza.Osoba(osoba)->Zdjecia.at(0))->Plik(true); };
    EXPECT_EQ(sciezka(0), folder.filePath(QStringLiteral("zdjecia/p1.jpg")));
    // The first and third persons' paths share one string buffer rather than being two equal
    // copies.
    EXPECT_TRUE(sciezka(0).isSharedWith(sciezka(2)));

    // @I9@ is the fourth person record, so its index is 3.
    const TDaneOsoby *wiele = baza.Osoba(3);
    ASSERT_EQ(wiele->Odwolania.size(), size_t(liczba));
    ASSERT_EQ(wiele->Zdjecia.size(), size_t(liczba));
    for (int k = 0; k < liczba; ++k) {
        // No other record cites anything, so the database citations indexed from 0 are exactly
        // @I9@'s. The k-th has page k and the k-th id in the person's list.
        EXPECT_EQ(baza.Odwolanie(k)->Strona(), QString::number(k)) << k;
        EXPECT_EQ(baza.Odwolanie(k)->Id, wiele->Odwolania[size_t(k)]) << k;
        EXPECT_EQ(baza.ZnajdzZdjecie(wiele->Zdjecia[size_t(k)])->Plik(true),
                  folder.filePath(QString::number(k) + QStringLiteral(".jpg")))
            << k;
    }
}

// A store built by hand: what the conversion writes back and lets go; a
// record without cross-reference gives no person, and so is no family's
// adopted child though it comes first.
TEST_F(KonwersjaGedcomTest, StoreAfterTheConversion)
{
    // The store is filled directly, with no GEDCOM text: one source, a person record without a
    // cross-reference, a copy of it with @I1@, and a family with @I1@ as husband.
    _Gedcom dane;
    _SOURCE s;
    s.Odnosnik = QStringLiteral("@S1@");
    dane.RekordyZrodel.push_back(s);
    _Osoba r;
    r.Tresc->Nazwisko = U("Bez odnośnika");
    r.RodzinaAdopcyjna = QStringLiteral("@F1@");
    dane.RekordyOsob.push_back(r);
    // r is pushed a second time after its Odnosnik is set, so both records carry the same surname
    // and the adoptive family @F1@.
    r.Odnosnik = QStringLiteral("@I1@");
    dane.RekordyOsob.push_back(r);
    _Fam f;
    f.Odnosnik = QStringLiteral("@F1@");
    f.Maz = QStringLiteral("@I1@");
    dane.RekordyRodzin.push_back(f);
    KonwersjaGedcom konwersja(dane, baza, folder.path());
    // A record without a cross-reference gives no person, even when asked for on its own before
    // the transfer.
    EXPECT_EQ(konwersja.UtworzOsobe(0), nullptr);
    konwersja.PrzeniesDoBazy();

    ASSERT_EQ(baza.LiczbaOsob(), 1);
    const TDaneOsoby *osoba = baza.Osoba(0);
    EXPECT_EQ(osoba->Nazwisko, U("Bez odnośnika"));
    EXPECT_EQ(dane.RekordyZrodel[0].Id, baza.Zrodlo(0)->Id);
    // The record without a cross-reference keeps -1 and its texts.
    EXPECT_EQ(dane.RekordyOsob[0].Id, -1);
    EXPECT_EQ(dane.RekordyOsob[0].Tresc->Nazwisko, U("Bez odnośnika"));
    const _Osoba &klucze = dane.RekordyOsob[1];
    EXPECT_EQ(klucze.Id, osoba->Id);
    EXPECT_EQ(klucze.UtworzonaOsoba, osoba);
    EXPECT_EQ(klucze.Odnosnik, QStringLiteral("@I1@"));
    EXPECT_EQ(klucze.RodzinaAdopcyjna, QStringLiteral("@F1@"));
    // The converted record keeps its keys (id, person, cross-reference, adoptive family), but its
    // texts are released.
    EXPECT_EQ(klucze.Tresc.get(), nullptr) << "its texts were let go";
    EXPECT_EQ(konwersja.ZnajdzOsobe(QStringLiteral("@I1@")), osoba->Id);
    EXPECT_EQ(konwersja.ZnajdzOsobe(QString()), -1) << "the first record without cross-reference gave nobody";

    const TRodzina *rodzina = baza.Rodzina(0);
    EXPECT_EQ(rodzina->MazOsoba, osoba);
    ASSERT_EQ(rodzina->LiczbaDzieci(), 1);
    EXPECT_EQ(rodzina->Dziecko(0).Adoptowane, 1);
    EXPECT_EQ(rodzina->Dziecko(0).IdDziecka, osoba->Id);
    // The family record's husband reference is emptied by the conversion.
    EXPECT_EQ(dane.RekordyRodzin[0].Maz, QString());
}

} // namespace
