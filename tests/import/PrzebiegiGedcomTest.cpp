/*
 * Checks PrzebiegiGedcom, the passes that turn decoded GEDCOM lines into _Gedcom records: persons
 * with their content in Tresc and rarer fields in Rzadkie(), families, sources and pictures. Most
 * tests go through wczytajTekst or wczytajPlik. RekordyZLinii instead hands LinieGedcom built from
 * plain text straight to the passes, so lines that a file would never give them can be tried. The
 * tests cover name splitting, which lines an event, note, citation or media link may take, record
 * boundaries, lines without a level, long records, and failed records left out and reported
 * through BledyGedcom.
 */
#include "tests/import/GedcomTestUtil.h"

#include <QFile>

namespace {

// CONT joins lines with CR LF in notes and texts; CONC joins them with nothing between.
const QString crlf = QStringLiteral("\r\n");

TEST(RozdzielImieNazwisko, SplitsTheNameValue)
{
    struct Przypadek
    {
        QString nazwa, imiona, nazwisko;
    };
    // Given names are the text before the first slash, with its trailing space kept. When nothing
    // stands before the slash, the text after the closing slash is taken instead, as "/Kowalski/
    // Jan" gives "Jan".
    const Przypadek przypadki[] = {
        {QStringLiteral("Jan /Kowalski/"), QStringLiteral("Jan "), QStringLiteral("Kowalski")},
        // No slashes: given names only.
        {QStringLiteral("Jan Maria"), QStringLiteral("Jan Maria"), QString()},
        // No closing slash: the surname runs to the end.
        {QStringLiteral("Jan /Kowalski"), QStringLiteral("Jan "), QStringLiteral("Kowalski")},
        // Text after the closing slash is no part of the surname.
        {QStringLiteral("Jan /Kowalski/ Jr."), QStringLiteral("Jan "), QStringLiteral("Kowalski")},
        {QStringLiteral("/Kowalski/ Jan"), QStringLiteral("Jan"), QStringLiteral("Kowalski")},
        {QStringLiteral("/Kowalski/"), QString(), QStringLiteral("Kowalski")},
    };
    for (const Przypadek &p : przypadki) {
        _Osoba o;
        o.Tresc->Nazwa = p.nazwa;
        // Only Nazwa is set here, and NazwiskoRodowe must come out equal to the surname.
        o.Tresc->RozdzielImieNazwisko();
        EXPECT_EQ(o.Tresc->Imiona, p.imiona) << p.nazwa.toStdString();
        EXPECT_EQ(o.Tresc->Nazwisko, p.nazwisko) << p.nazwa.toStdString();
        EXPECT_EQ(o.Tresc->NazwiskoRodowe, p.nazwisko) << p.nazwa.toStdString();
    }
    // A person whose Imiona is already filled keeps it, and Nazwisko is then left empty rather
    // than taken from Nazwa.
    _Osoba zGivn;
    zGivn.Tresc->Nazwa = QStringLiteral("Jan /Kowalski/");
    zGivn.Tresc->Imiona = QStringLiteral("Janusz");
    zGivn.Tresc->RozdzielImieNazwisko();
    EXPECT_EQ(zGivn.Tresc->Imiona, QStringLiteral("Janusz"));
    EXPECT_EQ(zGivn.Tresc->Nazwisko, QString());
}

TEST(PrzebiegOsob, NamesAndNameTypes)
{
    const auto w = wczytajTekst("0 @I1@ INDI\n"
                                "1 NAME Anna /Nowak/\n"
                                "2 TYPE maiden\n"
                                "1 NAME Anna Maria /Kowalska/\n"
                                "2 FONE Ana\n"
                                "3 TYPE kana\n"
                                "2 GIVN Anna\n"
                                "2 MIDDLE Maria\n"
                                "2 SURN Kowalska\n"
                                "2 NPFX dr\n"
                                "2 NSFX jr\n"
                                "2 _MARNM Wiśniewska\n"
                                "1 NAME Hanka /Zamężna/\n"
                                "2 TYPE married\n"
                                "2 SURN Zamężna\n"
                                "1 SEX f\n");
    // Of three NAME lines, only the one without a TYPE becomes Nazwa, and the married one changes
    // neither Nazwa nor NazwiskoRodowe.
    ASSERT_EQ(w->dane.RekordyOsob.size(), 1u);
    const _Osoba &o = w->dane.RekordyOsob[0];
    EXPECT_EQ(o.Odnosnik, QStringLiteral("@I1@"));
    // The maiden NAME gives given name and surname joined by a space, without slashes.
    EXPECT_EQ(o.Tresc->NazwiskoRodowe, QStringLiteral("Anna Nowak"));
    EXPECT_EQ(o.Tresc->Nazwa, QStringLiteral("Anna Maria /Kowalska/"));
    // Here Imiona has no trailing space, unlike the plain split of "Jan /Kowalski/".
    EXPECT_EQ(o.Tresc->Imiona, QStringLiteral("Anna Maria"));
    EXPECT_EQ(o.Tresc->Nazwisko, QStringLiteral("Kowalska"));
    // NPFX, NSFX and _MARNM under the NAME in use go to the rare part; the FONE with its own
    // level-3 TYPE breaks none of this.
    EXPECT_EQ(o.Tresc->Rzadkie().Tytul, QStringLiteral("dr"));
    EXPECT_EQ(o.Tresc->Rzadkie().Sufiks, QStringLiteral("jr"));
    EXPECT_EQ(o.Tresc->Rzadkie().NazwiskoPoSlubie, QStringLiteral("Wiśniewska"));
    // SEX is kept as written, small letter included.
    EXPECT_EQ(o.Tresc->Plec, QStringLiteral("f"));
}

TEST(PrzebiegOsob, EventsTakeTheirDetailsFromDirectChildren)
{
    const auto w = wczytajTekst("0 @I1@ INDI\n"
                                "1 BIRT\n"
                                "2 SOUR @S1@\n"
                                "3 DATA\n"
                                "4 DATE 1 JAN 1900\n"
                                "3 PLAC Zły\n"
                                "2 DATE 5 MAY 1850\n"
                                "2 PLAC Kraków\n"
                                "1 BAPM\n"
                                "2 DATE ABT 1850\n"
                                "1 DEAT Y\n"
                                "2 SOUR @S2@\n"
                                "3 CAUS not the cause\n"
                                "1 BURI\n"
                                "2 DATE BEF 3 MAR 1851\n"
                                "2 PLAC Cmentarz Rakowicki\n"
                                "1 OCCU kowal\n"
                                "1 RELI rzymskokatolickie\n"
                                "1 NATI polska\n"
                                "1 RESI\n"
                                "2 ADDR ul. Długa 5\n"
                                "3 CITY Gdańsk\n"
                                "3 POST 80-001\n"
                                "3 CTRY Polska\n"
                                "1 ADOP\n"
                                "2 FAMC @F9@\n");
    ASSERT_EQ(w->dane.RekordyOsob.size(), 1u);
    const _Osoba &o = w->dane.RekordyOsob[0];
    // DATE and PLAC count only as direct children of the event. The birth's SOUR carries a DATE
    // two levels down and a PLAC one level down, and neither is taken, so the birth reads 5 MAY
    // 1850 as "05-05-1850".
    EXPECT_EQ(o.Tresc->DataUrodzenia, QStringLiteral("05-05-1850"));
    EXPECT_EQ(o.Tresc->MiejsceUrodzenia, QStringLiteral("Kraków"));
    // ABT becomes "około" before the year.
    EXPECT_EQ(o.Tresc->DataChrztu, QStringLiteral("około 1850"));
    // DEAT Y marks the person dead with no date, and the CAUS under its citation is not taken as
    // the cause.
    EXPECT_TRUE(o.Tresc->Zmarla);
    EXPECT_EQ(o.Tresc->DataZgonu, QString());
    EXPECT_EQ(o.Tresc->Rzadkie().PrzyczynaZgonu, QString());
    // BEF becomes "przed" before the date.
    EXPECT_EQ(o.Tresc->DataPochowku, QStringLiteral("przed 03-03-1851"));
    EXPECT_EQ(o.Tresc->MiejscePochowku, QStringLiteral("Cmentarz Rakowicki"));
    EXPECT_EQ(o.Tresc->Zawod, QStringLiteral("kowal"));
    EXPECT_EQ(o.Tresc->Rzadkie().Religia, QStringLiteral("rzymskokatolickie"));
    EXPECT_EQ(o.Tresc->Rzadkie().Narodowosc, QStringLiteral("polska"));
    EXPECT_EQ(o.Tresc->Rzadkie().Adres.Ulica, QStringLiteral("ul. Długa 5"));
    EXPECT_EQ(o.Tresc->Rzadkie().Adres.Miejscowosc, QStringLiteral("Gdańsk"));
    EXPECT_EQ(o.Tresc->Rzadkie().Adres.Kod, QStringLiteral("80-001"));
    EXPECT_EQ(o.Tresc->Rzadkie().Adres.Panstwo, QStringLiteral("Polska"));
    // The ADOP family's reference is stored although no @F9@ record exists in this text.
    EXPECT_EQ(o.RodzinaAdopcyjna, QStringLiteral("@F9@"));

    // One citation is made for each SOUR under an event, each with a Typ for its event: "T503" for
    // the birth and "T505" for the death. WpisData comes from the citation's DATA DATE.
    ASSERT_EQ(o.Tresc->ListaOdwolan.size(), 2u);
    EXPECT_EQ(o.Tresc->ListaOdwolan[0].OdnosnikZrodla, QStringLiteral("@S1@"));
    EXPECT_EQ(o.Tresc->ListaOdwolan[0].Rzadkie().Typ, QStringLiteral("T503"));
    EXPECT_EQ(o.Tresc->ListaOdwolan[0].Rzadkie().WpisData, QStringLiteral("01-01-1900"));
    EXPECT_EQ(o.Tresc->ListaOdwolan[1].Rzadkie().Typ, QStringLiteral("T505"));
}

TEST(PrzebiegOsob, NotesCitationsAndMedia)
{
    const auto w = wczytajTekst("0 @I1@ INDI\n"
                                "1 NOTE Pierwsza część \n"
                                "2 CONC druga\n"
                                "2 CONT Nowa linia\n"
                                "1 SEX M\n"
                                "2 CONC not a note\n"
                                "1 SOUR @S1@\n"
                                "2 QUAY 3\n"
                                "2 PAGE 12\n"
                                "2 DATA\n"
                                "3 DATE 2 FEB 1902\n"
                                "3 TEXT Wpis z \n"
                                "4 CONC księgi\n"
                                "4 CONT druga linia\n"
                                "1 SOUR @S2@\n"
                                "2 EVEN BIRT\n"
                                "2 QUAY wysoka\n"
                                "1 OBJE\n"
                                "2 FILE a.txt\n"
                                "2 NOTE x\n"
                                "3 CONT y\n"
                                "1 OBJE @O1@\n"
                                "1 TITL Hrabia\n"
                                "1 PICTURES @P1@,\n"
                                "2 CONC @P2@\n"
                                "2 PRIMARY @P2@\n");
    ASSERT_EQ(w->dane.RekordyOsob.size(), 1u);
    const _Osoba &o = w->dane.RekordyOsob[0];
    // CONC keeps the trailing space of "Pierwsza część " and adds "druga" straight on. The CONC
    // under SEX is not part of the note.
    EXPECT_EQ(o.Tresc->Notatki, QStringLiteral("Pierwsza część druga") + crlf + QStringLiteral("Nowa linia"));

    ASSERT_EQ(o.Tresc->ListaOdwolan.size(), 2u);
    const _ODWOLANIE &c = o.Tresc->ListaOdwolan[0];
    // QUAY 3 gives Wiarygodnosc 3, and a citation with no EVEN keeps an empty Typ.
    EXPECT_EQ(c.Wiarygodnosc, 3);
    EXPECT_EQ(c.Rzadkie().Strona, QStringLiteral("12"));
    EXPECT_EQ(c.Rzadkie().Typ, QString());
    EXPECT_EQ(c.Rzadkie().WpisData, QStringLiteral("02-02-1902"));
    EXPECT_EQ(c.Rzadkie().WpisTekst, QStringLiteral("Wpis z księgi") + crlf + QStringLiteral("druga linia"));
    // EVEN keeps its tag as written, and a QUAY that is not a number ("wysoka") gives 0.
    EXPECT_EQ(o.Tresc->ListaOdwolan[1].Rzadkie().Typ, QStringLiteral("BIRT"));
    EXPECT_EQ(o.Tresc->ListaOdwolan[1].Wiarygodnosc, 0);

    // The inline OBJE and the pointer OBJE @O1@ each add one media entry.
    ASSERT_EQ(o.Tresc->Rzadkie().ListaMultimediow.size(), 2u);
    EXPECT_EQ(o.Tresc->Rzadkie().ListaMultimediow[0].Plik, QStringLiteral("a.txt"));
    EXPECT_EQ(o.Tresc->Rzadkie().ListaMultimediow[0].Notatka, QStringLiteral("x") + crlf + QStringLiteral("y"));
    // The line after a pointer-form OBJE belongs to the person, not the photo.
    EXPECT_EQ(o.Tresc->Rzadkie().ListaMultimediow[1].Tytul, QString());
    // PICTURES is continued by CONC, so the two references join into one text; PRIMARY names the
    // main picture.
    EXPECT_EQ(o.Tresc->Rzadkie().OdnosnikiZdjec, QStringLiteral("@P1@,@P2@"));
    EXPECT_EQ(o.Tresc->Rzadkie().ZdjecieGlowne, QStringLiteral("@P2@"));
}

TEST(PrzebiegRodzin, SpousesChildrenEventsAndEndOfUnion)
{
    const auto w = wczytajTekst("0 @F1@ FAM\n"
                                "1 HUSB @I1@\n"
                                "1 WIFE @I2@\n"
                                "1 CHIL @I3@\n"
                                "1 CHIL @X9@\n"
                                "1 CHIL @I4@\n"
                                "1 ENGA\n"
                                "2 DATE 1919\n"
                                "1 MARR\n"
                                "2 SOUR @S1@\n"
                                "3 DATA\n"
                                "4 DATE 1 JAN 1999\n"
                                "2 DATE 12 JUN 1920\n"
                                "2 PLAC Poznań\n"
                                "1 ANUL\n"
                                "2 DATE 1925\n"
                                "1 DIV\n"
                                "2 DATE 1930\n"
                                "2 PLAC Łódź\n"
                                "1 NOTE a\n"
                                "2 CONT b\n"
                                "1 OBJE\n"
                                "2 FILE slub.jpg\n"
                                "2 NOTE n\n"
                                "3 CONC m\n"
                                "1 SOUR @S2@\n");
    ASSERT_EQ(w->dane.RekordyRodzin.size(), 1u);
    const _Fam &f = w->dane.RekordyRodzin[0];
    EXPECT_EQ(f.Maz, QStringLiteral("@I1@"));
    EXPECT_EQ(f.Zona, QStringLiteral("@I2@"));
    // Children keep file order, and a reference such as @X9@ that names no family member in this
    // text is kept too.
    EXPECT_EQ(f.ListaDzieci, (std::vector<QString>{QStringLiteral("@I3@"), QStringLiteral("@X9@"), QStringLiteral("@I4@")}));
    EXPECT_EQ(f.Zareczyny, 1);
    // ENGA with only a year keeps the year as it is.
    EXPECT_EQ(f.ZareczynyData, QStringLiteral("1919"));
    EXPECT_EQ(f.Slub, 1);
    // The DATE under the citation's DATA is not the marriage date.
    EXPECT_EQ(f.SlubData, QStringLiteral("12-06-1920"));
    EXPECT_EQ(f.SlubMiejsce, QStringLiteral("Poznań"));
    // With both ANUL and DIV given, Koniec is 2 and the date and place come from DIV.
    EXPECT_EQ(f.Koniec, 2);
    EXPECT_EQ(f.KoniecData, QStringLiteral("1930"));
    EXPECT_EQ(f.KoniecMiejsce, QStringLiteral("Łódź"));
    EXPECT_EQ(f.Notatki, QStringLiteral("a") + crlf + QStringLiteral("b"));
    ASSERT_EQ(f.ListaMultimediow.size(), 1u);
    // CONC joins "n" and "m" with nothing between.
    EXPECT_EQ(f.ListaMultimediow[0].Notatka, QStringLiteral("nm"));
    ASSERT_EQ(f.ListaOdwolan.size(), 2u);
    // The citation under MARR gets Typ "T499"; the record-level one has none.
    EXPECT_EQ(f.ListaOdwolan[0].Rzadkie().Typ, QStringLiteral("T499"));
    EXPECT_EQ(f.ListaOdwolan[1].Rzadkie().Typ, QString());
}

TEST(PrzebiegZrodelIZdjec, SourceAndPictureRecords)
{
    const auto w = wczytajTekst("0 @S1@ SOUR\n"
                                "1 TITL Księga chrztów\n"
                                "2 CONC not joined\n"
                                "1 AUTH Proboszcz\n"
                                "1 PUBL Parafia\n"
                                "1 ABBR KCh\n"
                                "1 REPO @R1@\n"
                                "2 CALN 13B\n"
                                "3 MEDI book\n"
                                "1 TEXT Wpis \n"
                                "2 CONC pierwszy\n"
                                "2 CONT drugi\n"
                                "0 @P1@ Picture\n"
                                "1 PATH C:\\Zdjecia\\a.jpg\n"
                                "1 NAME Portret\n"
                                "1 DESCRIPTION Opis zdjęcia\n"
                                "0 @P2@ PICTURE\n"
                                "1 NAME not a picture record\n");
    ASSERT_EQ(w->dane.RekordyZrodel.size(), 1u);
    const _SOURCE &s = w->dane.RekordyZrodel[0];
    // CONC under TITL is not joined to the title, while CONC and CONT under TEXT are.
    EXPECT_EQ(s.Tytul, QStringLiteral("Księga chrztów"));
    EXPECT_EQ(s.Autor, QStringLiteral("Proboszcz"));
    EXPECT_EQ(s.Publikacja, QStringLiteral("Parafia"));
    EXPECT_EQ(s.Skrot, QStringLiteral("KCh"));
    // CALN and its MEDI are read from under REPO.
    EXPECT_EQ(s.Sygnatura, QStringLiteral("13B"));
    EXPECT_EQ(s.Nosnik, QStringLiteral("book"));
    EXPECT_EQ(s.Tekst, QStringLiteral("Wpis pierwszy") + crlf + QStringLiteral("drugi"));
    // Of the two picture-kind records, only "@P1@ Picture" is read; "@P2@ PICTURE" yields no
    // picture.
    ASSERT_EQ(w->dane.RekordyZdjec.size(), 1u);
    const _PICTURE &p = w->dane.RekordyZdjec[0];
    EXPECT_EQ(p.Odnosnik, QStringLiteral("@P1@"));
    EXPECT_EQ(p.Sciezka, QStringLiteral("C:\\Zdjecia\\a.jpg"));
    EXPECT_EQ(p.Nazwa, QStringLiteral("Portret"));
    EXPECT_EQ(p.Opis, QStringLiteral("Opis zdjęcia"));
}

TEST(PrzejscieRekordow, RecordBoundariesAndKeywords)
{
    // @I1@ has no lines under it, @I2@ has a blank and an all-space line before its SEX, @I2@
    // appears twice, and @I3@ ends the text with no TRLR.
    const auto w = wczytajTekst("0 @I0@ indi\n"
                                "1 NAME Male /Litery/\n"
                                "0 @X1@ _OSOBA\n"
                                "1 NAME Nie /Rekord/\n"
                                "0 @I1@ INDI\n"
                                "0 @I2@ INDI\n"
                                "1 NAME Pierwszy /Drugi/\n"
                                "\n"
                                "   \n"
                                "1 SEX M\n"
                                "0 @I2@ INDI\n"
                                "1 NAME Powtórzony /Drugi/\n"
                                "0 @I3@ INDI\n"
                                "1 NAME Ostatni /Bez Trlr/\n");
    // The kind of record in small letters is read as in capitals; a
    // program's own kind is no person.
    ASSERT_EQ(w->dane.RekordyOsob.size(), 5u);
    EXPECT_EQ(w->dane.RekordyOsob[0].Tresc->Nazwa, QStringLiteral("Male /Litery/"));
    const _Osoba &pusty = w->dane.RekordyOsob[1];
    EXPECT_EQ(pusty.Odnosnik, QStringLiteral("@I1@"));
    // A record with no lines under it has OstatniaLinia one below PierwszaLinia.
    EXPECT_EQ(pusty.PierwszaLinia, 5);
    EXPECT_EQ(pusty.OstatniaLinia, 4);
    // The blank and all-space lines do not end @I2@, since its SEX after them is still read.
    EXPECT_EQ(w->dane.RekordyOsob[2].Tresc->Plec, QStringLiteral("M"));
    EXPECT_EQ(w->dane.RekordyOsob[2].PierwszaLinia, 6);
    EXPECT_EQ(w->dane.RekordyOsob[2].OstatniaLinia, 7);
    // The last record is read without a TRLR after it, and the space inside the surname is kept.
    EXPECT_EQ(w->dane.RekordyOsob[4].Tresc->Nazwisko, QStringLiteral("Bez Trlr"));
    // Both @I2@ records are kept, five persons in all, and a lookup by reference finds the first.
    EXPECT_EQ(znajdzOsobe(w->dane, QStringLiteral("@I2@"))->Tresc->Nazwa, QStringLiteral("Pierwszy /Drugi/"));
}

// Lines without a level (raw line breaks in a note, a bare word) belong to no
// tag: nothing re-reads the tag before them, nothing splits a record at them,
// and no scan of the record's structures stops or fails there.
TEST(PrzejscieRekordow, LinesWithoutALevelArePassedOver)
{
    const auto w = wczytajPlik(daneTestowe("bez_poziomu.ged"));
    EXPECT_EQ(w->plik.Naglowek().Char, QStringLiteral("UTF-8"));
    // The lines without a level must raise no error, while every structure around them is still
    // read in full.
    EXPECT_EQ(w->bledy.Liczba(), 0);
    ASSERT_EQ(w->dane.RekordyOsob.size(), 1u);
    const _Osoba &o = w->dane.RekordyOsob[0];
    EXPECT_EQ(o.Tresc->Nazwa, QStringLiteral("Jan /Kowalski/"));
    EXPECT_EQ(o.Tresc->Notatki, QStringLiteral("Pierwsza linia") + crlf + QStringLiteral("trzecia"));
    ASSERT_EQ(o.Tresc->ListaOdwolan.size(), 1u);
    EXPECT_EQ(o.Tresc->ListaOdwolan[0].Rzadkie().Strona, QStringLiteral("12"));
    ASSERT_EQ(o.Tresc->Rzadkie().ListaMultimediow.size(), 1u);
    EXPECT_EQ(o.Tresc->Rzadkie().ListaMultimediow[0].Plik, QStringLiteral("b.jpg"));
    EXPECT_EQ(o.Tresc->Rzadkie().OdnosnikiZdjec, QStringLiteral("@P1@"));
    EXPECT_EQ(o.Tresc->Rzadkie().ZdjecieGlowne, QStringLiteral("@P1@"));
    EXPECT_EQ(o.Tresc->DataUrodzenia, QStringLiteral("01-01-1900"));
    EXPECT_EQ(o.Tresc->MiejsceUrodzenia, QStringLiteral("Kraków"));
    EXPECT_EQ(o.Tresc->Rzadkie().Adres.Miejscowosc, QStringLiteral("Gdańsk"));
    ASSERT_EQ(w->dane.RekordyRodzin.size(), 1u);
    EXPECT_EQ(w->dane.RekordyRodzin[0].Maz, QStringLiteral("@I1@"));
    EXPECT_EQ(w->dane.RekordyRodzin[0].SlubData, QStringLiteral("02-02-1920"));
    EXPECT_EQ(w->dane.RekordyZrodel.size(), 1u);
    EXPECT_EQ(w->dane.RekordyZdjec.size(), 1u);
}

// A long run of such lines under the structures that scan their lines (a
// citation, a media link, a picture list): each line is read once, where it
// used to re-run the structure's scan to the end of the file.
TEST(PrzejscieRekordow, LongRunsOfLinesWithoutALevelReadOnce)
{
    // 100000 / 3 = 33333 such lines follow each of SOUR, OBJE and PICTURES, 99999 in all.
    constexpr int bezPoziomu = 100000;
    QByteArray dane = "0 HEAD\n1 CHAR UTF-8\n0 @S1@ SOUR\n1 TITL Metryki\n0 @I1@ INDI\n1 NAME Jan /Kowalski/\n";
    for (const char *naglowek : {"1 SOUR @S1@\n", "1 OBJE\n", "1 PICTURES @P1@\n"}) {
        dane += naglowek;
        for (int i = 0; i < bezPoziomu / 3; ++i)
            dane += "linia\n";
    }
    // The SEX line and the second person after the runs show that each run ends at the next line
    // that has a level.
    dane += "1 SEX M\n0 @I2@ INDI\n1 NAME Anna /Nowak/\n0 TRLR\n";
    const auto w = wczytajTekst(dane);
    EXPECT_EQ(w->bledy.Liczba(), 0);
    ASSERT_EQ(w->dane.RekordyOsob.size(), 2u);
    const _Osoba &o = w->dane.RekordyOsob[0];
    EXPECT_EQ(o.Tresc->ListaOdwolan.size(), 1u);
    EXPECT_EQ(o.Tresc->Rzadkie().ListaMultimediow.size(), 1u);
    EXPECT_EQ(o.Tresc->Rzadkie().OdnosnikiZdjec, QStringLiteral("@P1@"));
    EXPECT_EQ(o.Tresc->Plec, QStringLiteral("M"));
    EXPECT_EQ(w->dane.RekordyOsob[1].Tresc->Nazwa, QStringLiteral("Anna /Nowak/"));
}

// Only a record's first lines are held split; the structures of a longer
// record read the same wherever they stand against that bound.
TEST(PrzejscieRekordow, ALongRecordReadsAsAShortOne)
{
    // Sixteen lines of structures: a birth with a citation, a note with CONC and CONT, a media
    // link with a note, an address, and SEX.
    const QByteArray struktury = "1 BIRT\n2 SOUR @S1@\n3 PAGE 7\n2 DATE 1 JAN 1900\n2 PLAC Kraków\n"
                                 "1 NOTE a\n2 CONC b\n2 CONT c\n1 OBJE\n2 FILE f.jpg\n2 NOTE n\n3 CONT m\n"
                                 "1 RESI\n2 ADDR\n3 CITY Gdańsk\n1 SEX F\n";
    // The fields that each structure must yield; at(0) requires a citation and a media entry to
    // exist.
    const auto opis = [](const _Osoba &o) {
        const _OsobaTresc &t = *o.Tresc;
        return QStringList{t.Nazwa, t.DataUrodzenia, t.MiejsceUrodzenia, t.Notatki, t.Plec,
                           t.ListaOdwolan.at(0).Rzadkie().Strona, t.ListaOdwolan.at(0).Rzadkie().Typ,
                           t.Rzadkie().ListaMultimediow.at(0).Plik, t.Rzadkie().ListaMultimediow.at(0).Notatka,
                           t.Rzadkie().Adres.Miejscowosc};
    };
    // The record is its INDI line, NAME, then wypelnienie lines of a program's own tag _X, so BIRT
    // stands at index 2 + wypelnienie, counting the INDI line as 0.
    const auto rekord = [&](int wypelnienie) {
        QByteArray dane = "0 @I1@ INDI\n1 NAME Anna /Nowak/\n";
        for (int i = 0; i < wypelnienie; ++i)
            dane += "1 _X y\n";
        return wczytajTekst(dane + struktury + "0 TRLR\n");
    };
    const auto krotki = rekord(0);
    ASSERT_EQ(krotki->dane.RekordyOsob.size(), 1u);
    const QStringList oczekiwany = opis(krotki->dane.RekordyOsob[0]);
    // Confirms that the short record itself reads the birth, so the comparisons below cannot pass
    // on two empty descriptions.
    EXPECT_EQ(oczekiwany.at(1), QStringLiteral("01-01-1900"));
    // Paddings of 4088, 4090, 4093 and 5000 put BIRT at indexes 4090, 4092, 4095 and 5002. The
    // fields and the error count must match the short record each time.
    for (const int wypelnienie : {4088, 4090, 4093, 5000}) {
        const auto dlugi = rekord(wypelnienie);
        ASSERT_EQ(dlugi->dane.RekordyOsob.size(), 1u) << wypelnienie;
        EXPECT_EQ(opis(dlugi->dane.RekordyOsob[0]), oczekiwany) << wypelnienie;
        // The _X padding lines raise no error.
        EXPECT_EQ(dlugi->bledy.Liczba(), 0) << wypelnienie;
    }
}

// A file hands the passes GEDCOM lines alone; lines given them otherwise
// may hold a level that is no number, and the record holding one is left
// out with its error.
struct RekordyZLinii
{
    // Builds the lines straight from the text, without PlikGedcom's decoding and line checks, runs
    // the passes into dane and copies out their errors.
    explicit RekordyZLinii(const QString &tekst)
        : linie(tekst)
    {
        PrzebiegiGedcom przebiegi(linie, tekstTestowy);
        przebiegi.Wczytaj(dane);
        // Bledy() is copied before przebiegi goes out of scope at the end of the constructor.
        bledy = przebiegi.Bledy();
    }
    LinieGedcom linie;
    _Gedcom dane;
    BledyGedcom bledy;
};

TEST(BledyRekordow, FailedRecordsAreLeftOutAndReportedTogether)
{
    QFile plik(daneTestowe("bledy.ged"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    // The file is read as UTF-8 and given to the passes directly, bypassing PlikGedcom.
    const RekordyZLinii w(QString::fromUtf8(plik.readAll()));
    // Only the records that did not fail remain: two persons, one family and one source.
    ASSERT_EQ(w.dane.RekordyOsob.size(), 2u);
    EXPECT_EQ(w.dane.RekordyOsob[0].Odnosnik, QStringLiteral("@I1@"));
    EXPECT_EQ(w.dane.RekordyOsob[0].Tresc->DataUrodzenia, QStringLiteral("01-01-1900"));
    const _Osoba &nastepna = w.dane.RekordyOsob[1];
    EXPECT_EQ(nastepna.Odnosnik, QStringLiteral("@I3@"));
    EXPECT_EQ(nastepna.Tresc->Plec, QStringLiteral("M"));
    EXPECT_EQ(nastepna.Tresc->Notatki, QString());
    EXPECT_TRUE(nastepna.Tresc->Rzadkie().ListaMultimediow.empty());
    ASSERT_EQ(w.dane.RekordyRodzin.size(), 1u);
    EXPECT_EQ(w.dane.RekordyRodzin[0].Odnosnik, QStringLiteral("@F2@"));
    ASSERT_EQ(w.dane.RekordyZrodel.size(), 1u);
    EXPECT_EQ(w.dane.RekordyZrodel[0].Tytul, QStringLiteral("Metryki"));

    EXPECT_EQ(w.bledy.Liczba(), 3);
    // Each message is "Error GEDCOM! ", the record's name, " line: " and the record's first line.
    // The second failed record has no name, hence the two spaces.
    EXPECT_EQ(w.bledy.Pierwsze(), (QStringList{QStringLiteral("Error GEDCOM! Anna /Zła/ line: 7"),
                                               QStringLiteral("Error GEDCOM!  line: 16"),
                                               QStringLiteral("Error GEDCOM! Księga line: 23")}));
}

TEST(BledyRekordow, TheFirstTwentyAreKeptAndTheRestCounted)
{
    QString dane;
    // Each record is four lines, and its "x DATE 1" line has a level that is no number, so all 25
    // records fail.
    for (int i = 0; i < 25; ++i)
        dane += QStringLiteral("0 @I%1@ INDI\n1 NAME Os%1\n1 BIRT\nx DATE 1\n").arg(i);
    const RekordyZLinii w(dane);
    EXPECT_TRUE(w.dane.RekordyOsob.empty());
    // All 25 failures are counted, though only the first 20 messages are kept.
    EXPECT_EQ(w.bledy.Liczba(), 25);
    ASSERT_EQ(w.bledy.Pierwsze().size(), 20);
    EXPECT_EQ(w.bledy.Pierwsze().front(), QStringLiteral("Error GEDCOM! Os0 line: 1"));
    EXPECT_EQ(w.bledy.Pierwsze().back(), QStringLiteral("Error GEDCOM! Os19 line: 77"));
}

} // namespace
