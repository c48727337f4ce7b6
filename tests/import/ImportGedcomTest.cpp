// The import as one call and the import form's logic: what reaches the
// database and what the result tells the window (the library shows nothing).
#include "tests/import/BazaTestowa.h"

#include "import/FormularzImportuGedcom.h"
#include "import/StrumienGedcom.h"
#include "platform/KnownFolders.h"

#include <QDir>
#include <QStringEncoder>
#include <QFileInfo>

namespace {

using ImportGedcomTest = BazaTestowa;

// Header, two persons whose names have Polish letters, and the trailer; used whole and also cut or
// extended in the tests below.
const QByteArray dwieOsoby = "0 HEAD\n1 SOUR TEST\n1 CHAR UTF-8\n"
                             "0 @I1@ INDI\n1 NAME Łucja /Wąs/\n"
                             "0 @I2@ INDI\n1 NAME Żaneta /Ćwik/\n"
                             "0 TRLR\n";

// Puts one person into the database before an import, so a test can tell whether the import
// emptied, kept or added to what was there; the returned pointer is the one DodajOsobe gives back.
TDaneOsoby *dodajOsobe(QMBaza &baza, const QString &nazwisko)
{
    auto osoba = std::make_unique<TDaneOsoby>();
    osoba->Id = baza.NoweId();
    osoba->Nazwisko = nazwisko;
    return baza.DodajOsobe(std::move(osoba));
}

TEST_F(ImportGedcomTest, Windows1250WithCrLineEnds)
{
    // A Windows-1250 file with CR line ends, imported with default options.
    ASSERT_TRUE(ImportujGedcom(baza, daneTestowe("cp1250_cr.ged"), {}).Wczytano);
    ASSERT_EQ(baza.LiczbaOsob(), 2);
    const TDaneOsoby *scislaw = baza.Osoba(0);
    EXPECT_EQ(scislaw->ImiePierwsze, U("Ścisław"));
    EXPECT_EQ(scislaw->ImieDrugie, U("Ąbel"));
    EXPECT_EQ(scislaw->Nazwisko, U("Źrebiak"));
    EXPECT_EQ(scislaw->Miejsceur, U("Łąka Świętości"));
    // Tekst(false) gives the date as day.month.year.
    EXPECT_EQ(scislaw->Dataur.Tekst(false), U("03.03.1901"));
    const TDaneOsoby *asz = baza.Osoba(1);
    EXPECT_EQ(asz->ImiePierwsze, U("Ąśź"));
    EXPECT_EQ(asz->Nazwisko, U("Żółć"));
    ASSERT_EQ(baza.LiczbaRodzin(), 1);
    // The single family links the two persons as each other's spouses.
    EXPECT_EQ(baza.Rodzina(0)->Malzonek(scislaw->Id), asz);
}

// Lines the import leaves out come back for the window, and only they: the
// records around them are whole.
TEST_F(ImportGedcomTest, LeftOutLinesComeBackForTheWindow)
{
    const QString plik = daneTestowe("bledy.ged");
    // The three lines without a level in the fixture, listed with their line numbers and texts.
    const QStringList bledy{bezPoziomu(11, U("x FILE zdjecie.jpg")), bezPoziomu(19, U("X DATE 1920")),
                            bezPoziomu(26, U("? NOTE zła linia"))};
    const auto wynik = ImportujGedcom(baza, plik, {});
    EXPECT_TRUE(wynik.Wczytano);
    EXPECT_EQ(wynik.Bledy.Liczba(), 3);
    // Pierwsze gives the listed messages in file order.
    EXPECT_EQ(wynik.Bledy.Pierwsze(), bledy);
    // The fixture ends with its trailer, so it is not marked as cut short.
    EXPECT_FALSE(wynik.BezZakonczenia);
    ASSERT_EQ(baza.LiczbaOsob(), 3);
    const TDaneOsoby *anna = baza.Osoba(1);
    EXPECT_EQ(anna->Nazwisko, U("Zła"));
    EXPECT_EQ(anna->Plec, 0);
    // Her note survives the left-out lines around it.
    EXPECT_EQ(anna->Tekst(TDaneOsoby::Notatki), U("Notatka błędnej osoby"));
    EXPECT_EQ(anna->Zdjecia.size(), 1u);
    ASSERT_EQ(baza.LiczbaRodzin(), 2);
    EXPECT_EQ(baza.Rodzina(0)->MazOsoba, baza.Osoba(0));
    EXPECT_EQ(baza.Rodzina(0)->SK, 1);
    EXPECT_EQ(baza.Rodzina(1)->MazOsoba, baza.Osoba(2));
    ASSERT_EQ(baza.LiczbaZrodel(), 2);
    EXPECT_EQ(baza.Zrodlo(0)->Tytul, U("Księga"));

    // A second import of the same file lists the same three lines, not six: each import starts its
    // own listing.
    EXPECT_EQ(ImportujGedcom(baza, plik, {.UsunDane = true}).Bledy.Pierwsze(), bledy);
    // Three persons, not six, so UsunDane emptied the database before adding.
    EXPECT_EQ(baza.LiczbaOsob(), 3) << "emptied before the second import";
    // Nothing was shown and the busy counter ended at zero.
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ui.busyCount, 0);
}

TEST_F(ImportGedcomTest, AFileCutShortIsImportedAndMarked)
{
    struct Przypadek
    {
        const char *opis;
        QByteArray tekst;
        bool bezZakonczenia;
    };
    // Only the trailer's place decides the mark: blank lines and an end-of-file byte after it
    // still count as a whole file.
    const Przypadek przypadki[] = {
        {"whole", dwieOsoby, false},
        {"trailer followed by blank lines and an end-of-file mark", dwieOsoby + "\r\n\x1a", false},
        {"cut after a record", dwieOsoby.left(dwieOsoby.indexOf("0 TRLR")), true},
        {"cut inside a line", dwieOsoby.left(dwieOsoby.indexOf("0 TRLR") - 5), true},
        {"trailer not at the end", dwieOsoby + "0 @I3@ INDI\n", true},
        {"trailer at a deeper level", dwieOsoby.left(dwieOsoby.indexOf("0 TRLR")) + "1 TRLR\n", true},
    };
    for (const Przypadek &p : przypadki) {
        // Every case writes over the same a.ged, and UsunDane empties the database first, so the
        // counts below belong to that case alone.
        const auto wynik = ImportujGedcom(baza, zapisz(QStringLiteral("a.ged"), p.tekst), {.UsunDane = true});
        EXPECT_TRUE(wynik.Wczytano) << p.opis;
        EXPECT_EQ(wynik.BezZakonczenia, p.bezZakonczenia) << p.opis;
        // Only the case with the extra record after the trailer ends with @I3@, giving 3 persons
        // there and 2 in the others.
        EXPECT_EQ(baza.LiczbaOsob(), 2 + (p.tekst.endsWith("@I3@ INDI\n") ? 1 : 0)) << p.opis;
    }
    // The fixture: the first part of a family file, its families cut off.
    const auto wynik = ImportujGedcom(baza, daneTestowe("uciety.ged"), {.UsunDane = true});
    EXPECT_TRUE(wynik.BezZakonczenia);
    EXPECT_EQ(baza.LiczbaOsob(), 3);
    // The fixture's families are cut off, so the persons it does hold come in without any family.
    EXPECT_EQ(baza.LiczbaRodzin(), 0);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(ImportGedcomTest, AFileThatCannotBeReadLeavesTheDatabaseAsItWas)
{
    dodajOsobe(baza, U("Obecny"));
    // Two paths that cannot be read as a file: one that does not exist and the folder itself.
    for (const QString &plik : {folder.filePath(QStringLiteral("brak.ged")), folder.path()}) {
        ui.messages.clear();
        const auto wynik = ImportujGedcom(baza, plik, {.UsunDane = true});
        EXPECT_FALSE(wynik.Wczytano) << plik.toStdString();
        EXPECT_FALSE(wynik.Blad.isEmpty()) << plik.toStdString();
        // UsunDane is set, yet the person added before remains, so the database is emptied only
        // once the file has been read.
        EXPECT_EQ(baza.LiczbaOsob(), 1) << "nothing emptied, nothing added: " << plik.toStdString();
        // The reason comes back in Blad for the caller to show.
        EXPECT_TRUE(ui.messages.isEmpty()) << "the caller reports the file";
    }
}

// Families are converted after every person wherever the file keeps them:
// after the persons (read in one walk with them), among or before them.
TEST_F(ImportGedcomTest, FamiliesFollowEveryPersonWhateverTheirPlaceInTheFile)
{
    const QByteArray osoby = "0 @I1@ INDI\n1 NAME Jan /Wąs/\n0 @I2@ INDI\n1 NAME Anna /Ćwik/\n";
    const QByteArray rodzina = "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n";
    const QByteArray dziecko = "0 @I3@ INDI\n1 NAME Piotr /Wąs/\n";
    // The three orders: family last, family between the parents and the child, and family before
    // every person.
    for (const QByteArray &rekordy : {osoby + dziecko + rodzina, osoby + rodzina + dziecko, rodzina + osoby + dziecko}) {
        const auto wynik = importujTekst("0 HEAD\n1 CHAR UTF-8\n" + rekordy + "0 TRLR\n", {.UsunDane = true});
        ASSERT_TRUE(wynik.Wczytano);
        ASSERT_EQ(baza.LiczbaOsob(), 3);
        ASSERT_EQ(baza.LiczbaRodzin(), 1);
        const TRodzina *r = baza.Rodzina(0);
        EXPECT_EQ(r->MazOsoba, baza.Osoba(0));
        EXPECT_EQ(r->ZonaOsoba, baza.Osoba(1));
        ASSERT_EQ(r->LiczbaDzieci(), 1);
        // In the second and third orders @I3@ comes after the family that names it, and the child
        // is still linked.
        EXPECT_EQ(r->Dziecko(0).IdDziecka, baza.Osoba(2)->Id) << "the child after its family is found";
        // Every family id is above every person id, whatever the order of the records in the file.
        EXPECT_GT(r->Id, baza.Osoba(2)->Id) << "families take their ids after every person";
    }
}

// Files without a single record are not GEDCOM files cut short: one reason,
// nothing imported, the database as it was.
TEST_F(ImportGedcomTest, AFileWithoutRecordsHoldsNoGedcomData)
{
    dodajOsobe(baza, U("Obecny"));
    // The header names UNICODE, the GEDCOM name for UTF-16.
    const QString tekst = U("0 HEAD\n1 CHAR UNICODE\n0 @I1@ INDI\n1 NAME Jan /Nowy/\n0 TRLR\n");
    // Encodes the text in the given UTF-16 byte order, with no byte-order mark.
    const auto utf16 = [&](QStringConverter::Encoding k) {
        QStringEncoder koder(k);
        QByteArray bajty = koder.encode(tekst);
        return bajty;
    };
    // A first line longer than any line is held: some other data, never read whole.
    QByteArray jednaLinia(StrumienGedcom::MaksymalnaLinia + 2, 'x');
    jednaLinia += "\n0 TRLR\n";
    // None of these holds a record the import can read: no lines, lines that are not GEDCOM,
    // UTF-16 under a mark of the other byte order or of UTF-8, and a first line past the bound.
    const struct
    {
        const char *opis;
        QByteArray bajty;
    } przypadki[] = {
        {"empty", {}},
        {"blank lines", "\r\n\r\n  \n"},
        {"a text renamed", "Lista zakupów:\nchleb\nmleko\n"},
        {"UTF-16LE mark over big-endian text", "\xFF\xFE" + utf16(QStringConverter::Utf16BE)},
        {"UTF-16BE mark over little-endian text", "\xFE\xFF" + utf16(QStringConverter::Utf16LE)},
        {"UTF-8 mark over UTF-16 text", "\xEF\xBB\xBF" + utf16(QStringConverter::Utf16LE)},
        {"one line too long to hold", jednaLinia},
    };
    for (const auto &p : przypadki) {
        const auto wynik = ImportujGedcom(baza, zapisz(QStringLiteral("a.ged"), p.bajty), {.UsunDane = true});
        EXPECT_FALSE(wynik.Wczytano) << p.opis;
        // One reason, TXT_GEDCOM_BRAK_DANYCH, for every case.
        EXPECT_EQ(wynik.Blad, gJezyk.Pobierz(QStringLiteral("TXT_GEDCOM_BRAK_DANYCH"))) << p.opis;
        // A file without records is not reported as cut short.
        EXPECT_FALSE(wynik.BezZakonczenia) << p.opis;
        EXPECT_EQ(baza.LiczbaOsob(), 1) << p.opis;
    }
    // The same text under the mark of its own order is read.
    const auto wynik = ImportujGedcom(baza, zapisz(QStringLiteral("a.ged"), "\xFE\xFF" + utf16(QStringConverter::Utf16BE)),
                                      {.UsunDane = true});
    // The big-endian mark over big-endian text is read, so the refusals above come from the
    // mismatch of mark and text.
    EXPECT_TRUE(wynik.Wczytano);
    ASSERT_EQ(baza.LiczbaOsob(), 1);
    EXPECT_EQ(baza.Osoba(0)->Nazwisko, U("Nowy"));
}

// UTF-32, with or without its byte-order mark, in either order: refused
// with the reason and what to do, the database as it was.
TEST_F(ImportGedcomTest, Utf32IsRefusedWithWhatToDo)
{
    dodajOsobe(baza, U("Obecny"));
    const QString tekst = U("0 HEAD\n1 CHAR UNICODE\n0 @I1@ INDI\n1 NAME Jan /Nowy/\n0 TRLR\n");
    // naKoniec holds the text in UTF-32LE, odPoczatku in UTF-32BE.
    const QByteArray naKoniec = QStringEncoder(QStringConverter::Utf32LE).encode(tekst);
    const QByteArray odPoczatku = QStringEncoder(QStringConverter::Utf32BE).encode(tekst);
    // Both orders, without and with their own mark; the marks are built with an explicit length of
    // 4, since from a bare C string QByteArray would stop at the first zero byte.
    for (const QByteArray &bajty : {naKoniec, odPoczatku, QByteArray("\xFF\xFE\0\0", 4) + naKoniec,
                                    QByteArray("\0\0\xFE\xFF", 4) + odPoczatku}) {
        const auto wynik = ImportujGedcom(baza, zapisz(QStringLiteral("a.ged"), bajty), {.UsunDane = true});
        EXPECT_FALSE(wynik.Wczytano);
        // The exact Polish message, naming the refused encoding and the two it reads.
        EXPECT_EQ(wynik.Blad, U("Plik jest zapisany w kodowaniu UTF-32, którego program nie odczytuje. Zapisz go "
                                "ponownie w kodowaniu UTF-8 lub UTF-16."));
        EXPECT_EQ(baza.LiczbaOsob(), 1);
    }
    // The same text in UTF-16 is read.
    ASSERT_TRUE(importujTekst("\xFF\xFE" + QStringEncoder(QStringConverter::Utf16LE).encode(tekst), {.UsunDane = true})
                    .Wczytano);
    EXPECT_EQ(baza.Osoba(0)->Nazwisko, U("Nowy"));
}

// A note on one line spanning many reads is read whole; a line longer than
// the bound refuses the file before anything is held of it, wherever it stands.
TEST_F(ImportGedcomTest, ALineTooLongToHoldRefusesTheFile)
{
    dodajOsobe(baza, U("Obecny"));
    const QByteArray poczatek = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jan /Nowy/\n1 NOTE ";
    const QByteArray koniec = "\n1 SEX M\n0 TRLR\n";
    // 3 MiB and 17 bytes on one NOTE line: still under MaksymalnaLinia, so the file must import.
    const QByteArray notatka(3 * 1024 * 1024 + 17, 'n');
    auto wynik = importujTekst(poczatek + notatka + koniec, {.UsunDane = true});
    ASSERT_TRUE(wynik.Wczytano) << wynik.Blad.toStdString();
    ASSERT_EQ(baza.LiczbaOsob(), 1);
    // The whole note comes back, byte for byte.
    EXPECT_EQ(baza.Osoba(0)->Tekst(TDaneOsoby::Notatki), QString::fromLatin1(notatka));
    // The SEX line after the long note is still read.
    EXPECT_EQ(baza.Osoba(0)->Plec, 1);

    // A second person before the refusals, so the count of 2 below shows nothing was emptied even
    // with UsunDane set.
    dodajOsobe(baza, U("Obecny"));
    // MaksymalnaLinia bytes of value alone; with "1 NOTE " in front the line is past the bound.
    const QByteArray zaDluga(StrumienGedcom::MaksymalnaLinia, 'n');
    for (const QByteArray &tekst : {poczatek + zaDluga + koniec,
                                    // the last line, without a break, read by the header scan
                                    QByteArray("0 HEAD\n1 NOTE ") + zaDluga}) {
        // wynik is reused from the import above.
        wynik = importujTekst(tekst, {.UsunDane = true});
        EXPECT_FALSE(wynik.Wczytano);
        EXPECT_EQ(wynik.Blad, gJezyk.Pobierz(QStringLiteral("TXT_GEDCOM_DLUGI_WIERSZ"), QStringLiteral("16")));
        EXPECT_EQ(baza.LiczbaOsob(), 2) << "nothing emptied, nothing added";
    }
}

// Notes broken across raw lines, as files written by hand or by old programs
// have them: each raw line is left out and listed with its number and text,
// a line with a level together with the lines under it; the note, the
// events and the next person are all there, and nothing moves.
TEST_F(ImportGedcomTest, RawLinesInNotesAreLeftOutAndListed)
{
    struct Przypadek
    {
        const char *opis;
        QByteArray osoba; ///< the first person's lines after its NAME (line 4)
        QStringList pominiete;
        // The note's CONT joins its two parts with CRLF; raw lines left out add nothing to the
        // note.
        QString notatka = U("Pierwsza\r\ntrzecia");
    };
    // The birth after the note is checked below to show that the lines left out did not move it or
    // drop it.
    const QByteArray urodzenie = "1 BIRT\n2 DATE 1 JAN 1900\n2 PLAC Kraków\n";
    const Przypadek przypadki[] = {
        {"A: one-word raw lines",
         "1 NOTE Pierwsza\nkontynuacja\ndalej\n2 CONT trzecia\n" + urodzenie,
         {bezPoziomu(6, U("kontynuacja")), bezPoziomu(7, U("dalej"))}},
        {"B: a raw line with blanks before CONT",
         "1 NOTE Pierwsza\ndruga linia notatki\n2 CONT trzecia\n" + urodzenie,
         {bezPoziomu(6, U("druga linia notatki"))}},
        {"C: a raw line under an event's note, before its place",
         "1 NOTE Pierwsza\n2 CONT trzecia\n1 BIRT\n2 DATE 1 JAN 1900\n"
         "2 NOTE Urodzony\nw domu rodzinnym\n2 PLAC Kraków\n",
         {bezPoziomu(10, U("w domu rodzinnym"))}},
        // A raw line with a level takes the lines under it: the note's CONT
        // after "1 córkę." is listed with it, not joined to anything.
        {"D: raw lines that begin with a digit",
         "1 NOTE Pierwsza\n3 dzieci i\n1 córkę.\n2 razy\n3 NOTE x\n2 CONT trzecia\n" + urodzenie,
         {pominiety("TXT_GEDCOM_POWOD_SKOK_POZIOMU", 6, U("3 dzieci i")),
          pominiety("TXT_GEDCOM_POWOD_BEZ_ZNACZNIKA", 7, U("1 córkę."), 3, 10)},
         U("Pierwsza")},
        {"E: a raw line and an empty line",
         "1 NOTE Pierwsza\nmiał dwoje dzieci\n\nsłowo\n2 CONT trzecia\n" + urodzenie,
         {bezPoziomu(6, U("miał dwoje dzieci")), bezPoziomu(8, U("słowo"))}},
    };
    for (const Przypadek &p : przypadki) {
        // A second person with its own birth follows, so any line that spilled from the first
        // would show in her fields.
        QByteArray tekst = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jan /Kowalski/\n" + p.osoba
                           + "0 @I2@ INDI\n1 NAME Anna /Nowak/\n1 BIRT\n2 DATE 2 FEB 1902\n2 PLAC Lwów\n0 TRLR\n";
        // replace changes tekst in place, so the second pass reads the same file with CRLF line
        // ends.
        for (const bool crlf : {false, true}) {
            if (crlf)
                tekst.replace("\n", "\r\n");
            const auto wynik = importujTekst(tekst, {.UsunDane = true});
            ASSERT_TRUE(wynik.Wczytano) << p.opis;
            // The listing must be the same with CRLF: the CR is neither in the texts nor in the
            // numbering.
            EXPECT_EQ(wynik.Bledy.Pierwsze(), p.pominiete) << p.opis << " crlf " << crlf;
            EXPECT_EQ(wynik.Bledy.Liczba(), p.pominiete.size()) << p.opis;
            ASSERT_EQ(baza.LiczbaOsob(), 2) << p.opis;
            const TDaneOsoby *jan = baza.Osoba(0);
            EXPECT_EQ(jan->Nazwisko, U("Kowalski")) << p.opis;
            EXPECT_EQ(jan->Tekst(TDaneOsoby::Notatki), p.notatka) << p.opis << " crlf " << crlf;
            EXPECT_EQ(jan->Dataur.Tekst(false), U("01.01.1900")) << p.opis;
            EXPECT_EQ(jan->Miejsceur, U("Kraków")) << p.opis;
            const TDaneOsoby *anna = baza.Osoba(1);
            EXPECT_EQ(anna->Nazwisko, U("Nowak")) << p.opis;
            EXPECT_EQ(anna->Dataur.Tekst(false), U("02.02.1902")) << p.opis;
            EXPECT_EQ(anna->Miejsceur, U("Lwów")) << p.opis;
        }
    }
}

// Every kind of line left out, under every structure the passes scan: the
// import makes of the file what it makes of it without them and lists
// them; those past the listed ones are only counted.
TEST_F(ImportGedcomTest, LinesThatAreNoGedcomLinesArePassedOverAndCounted)
{
    QFile plik(daneTestowe("bez_poziomu.ged"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QByteArray tekst = plik.readAll();
    const QList<QByteArray> linie = tekst.split('\n');
    QByteArray bezNich;
    for (const QByteArray &linia : linie) {
        // bezNich keeps only the lines that, trimmed, still hold a space: the file as it would be
        // without the lines to be left out, imported first for comparison.
        if (linia.trimmed().contains(' '))
            bezNich += linia + '\n';
    }
    // opis gathers the fields the left-out lines sit among in persons, families, citations,
    // sources and photos, so one comparison covers all of them.
    const auto opis = [this] {
        QStringList o;
        for (int i = 0; i < baza.LiczbaOsob(); ++i) {
            const TDaneOsoby *p = baza.Osoba(i);
            o << p->ImiePierwsze << p->Nazwisko << p->Dataur.Tekst(false) << p->Miejsceur
              << p->Tekst(TDaneOsoby::Notatki) << p->Rzadkie().Miejscowosc << QString::number(p->Zdjecia.size())
              << QString::number(p->Odwolania.size());
        }
        for (int i = 0; i < baza.LiczbaRodzin(); ++i)
            o << baza.Rodzina(i)->MazOsoba->Nazwisko << baza.Rodzina(i)->SK_D.Tekst(false);
        for (int i = 0; i < baza.LiczbaOdwolan(); ++i)
            o << baza.Odwolanie(i)->Strona();
        o << QString::number(baza.LiczbaZrodel()) << QString::number(baza.LiczbaZdjec());
        return o;
    };
    const auto bezBledow = importujTekst(bezNich, {.UsunDane = true});
    ASSERT_TRUE(bezBledow.Wczytano);
    EXPECT_EQ(bezBledow.Bledy.Liczba(), 0);
    // Taken from the filtered import before the full file replaces it.
    const QStringList oczekiwany = opis();
    ASSERT_EQ(baza.LiczbaOsob(), 1);
    EXPECT_EQ(baza.Osoba(0)->Miejsceur, U("Kraków"));

    const auto wynik = importujTekst(tekst, {.UsunDane = true});
    ASSERT_TRUE(wynik.Wczytano);
    EXPECT_EQ(opis(), oczekiwany);
    QStringList bledy;
    for (const int numer : {3, 9, 12, 15, 18, 21, 24, 25, 29, 33, 35}) {
        const QString linia = QString::fromUtf8(linie[numer - 1]);
        bledy << (numer == 33 ? pominiety("TXT_GEDCOM_POWOD_BEZ_ZNACZNIKA", numer, linia) : bezPoziomu(numer, linia));
    }
    EXPECT_EQ(wynik.Bledy.Liczba(), 11);
    EXPECT_EQ(wynik.Bledy.Pierwsze(), bledy);

    QByteArray wiele = "0 HEAD\n1 CHAR UTF-8\n";
    // Pokazywane + 5 raw lines in the header and one more under the event below: Pokazywane + 6
    // counted, only Pokazywane listed.
    for (int i = 0; i < BledyGedcom::Pokazywane + 5; ++i)
        wiele += "x\n";
    wiele += "0 @I1@ INDI\n1 BIRT\n2 DATE 1 JAN 1900\nz PLAC\n0 @I2@ INDI\n1 NAME Jan /Nowak/\n0 TRLR\n";
    const auto zWielu = importujTekst(wiele, {.UsunDane = true});
    ASSERT_TRUE(zWielu.Wczytano);
    EXPECT_EQ(zWielu.Bledy.Liczba(), BledyGedcom::Pokazywane + 6);
    ASSERT_EQ(zWielu.Bledy.Pierwsze().size(), BledyGedcom::Pokazywane);
    EXPECT_EQ(zWielu.Bledy.Pierwsze()[0], bezPoziomu(3, U("x")));
    ASSERT_EQ(baza.LiczbaOsob(), 2);
    // The date before the raw "z PLAC" line is kept.
    EXPECT_EQ(baza.Osoba(0)->Dataur.Tekst(false), U("01.01.1900"));
    EXPECT_EQ(baza.Osoba(1)->Nazwisko, U("Nowak"));
}

// A header that never ends keeps the rows a form shows, not the whole header.
TEST_F(ImportGedcomTest, AnEndlessHeaderKeepsABoundedNumberOfRows)
{
    QByteArray tekst = "0 HEAD\n1 SOUR TEST\n1 CHAR UTF-8\n";
    const QByteArray dlugaWartosc(3000, 'w');
    // Three times MaksymalnieWierszy NOTE lines of 3000 characters each, so both the number of
    // rows and the length of a value go past their bounds.
    for (int i = 0; i < 3 * int(NaglowekGedcom::MaksymalnieWierszy); ++i)
        tekst += "1 NOTE " + dlugaWartosc + '\n';
    tekst += "0 @I1@ INDI\n1 NAME Jan /Nowy/\n0 TRLR\n";
    // Default options: nothing is emptied.
    const auto wynik = importujTekst(tekst);
    ASSERT_TRUE(wynik.Wczytano);
    EXPECT_EQ(baza.LiczbaOsob(), 1);
    const auto &wiersze = wynik.Naglowek.Wiersze;
    ASSERT_EQ(wiersze.size(), NaglowekGedcom::MaksymalnieWierszy);
    // Row 1, after the source in row 0, is the character set, named in Polish.
    EXPECT_EQ(wiersze[1], (QPair<QString, QString>{U("Kodowanie znaków"), U("UTF-8")}));
    // The last kept row is a note cut to MaksymalnaWartosc characters.
    EXPECT_EQ(wiersze.last(),
              (QPair<QString, QString>{U("Uwagi"), QString(NaglowekGedcom::MaksymalnaWartosc, u'w')}));
}

TEST_F(ImportGedcomTest, PhotoPathsResolveAgainstTheGedcomFileFolder)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("zdjecia")));
    // The photo the relative FILE path below names, put in a subfolder of the fixture's folder.
    zapisz(QStringLiteral("zdjecia/jan.jpg"), "JPEG");
    // Five FILE forms: relative with a backslash, an absolute Windows path, an http link, a path
    // from the root, and a mailto link.
    const QByteArray gedcom = "0 HEAD\n0 @I1@ INDI\n1 NAME Jan /Kowalski/\n"
                              "1 OBJE\n2 FILE zdjecia\\jan.jpg\n"
                              "1 OBJE\n2 FILE C:\\Moje zdjęcia\\jan.jpg\n"
                              "1 OBJE\n2 FILE http://example.com/jan.jpg\n"
                              "1 OBJE\n2 FILE /zdjecia/jan.jpg\n"
                              "1 OBJE\n2 FILE mailto:jan@example.com\n"
                              "0 TRLR\n";
    // The media folder belongs to XML data files: the GEDCOM import never looks at it.
    gFolderMultimediow = QStringLiteral("/nie/ma/multimedia/");
    // Set as they would be for XML data files; the paths below must not depend on them.
    gUzyjFolderuMultimediow = true;
    importujTekst(gedcom);
    const TDaneOsoby *jan = baza.Osoba(0);
    ASSERT_EQ(jan->Zdjecia.size(), 5u);
    const TZdjecie *wzgledne = baza.ZnajdzZdjecie(jan->Zdjecia[0]);
    // Only the relative path gets the GEDCOM file's folder in front of it.
    EXPECT_EQ(wzgledne->Plik(true), folder.path() + U("/zdjecia\\jan.jpg")) << "separators stay as written";
    // The resolved path leads to the file written above.
    EXPECT_TRUE(QFileInfo(KnownFolders::localPath(wzgledne->Plik(false))).isFile());
    // The first photo becomes the person's default photo.
    EXPECT_EQ(jan->IdZdjecieDomyslne, wzgledne->Id);
    // The other four forms are kept as written.
    EXPECT_EQ(baza.ZnajdzZdjecie(jan->Zdjecia[1])->Plik(true), U("C:\\Moje zdjęcia\\jan.jpg"));
    EXPECT_EQ(baza.ZnajdzZdjecie(jan->Zdjecia[2])->Plik(true), U("http://example.com/jan.jpg"));
    EXPECT_EQ(baza.ZnajdzZdjecie(jan->Zdjecia[3])->Plik(true), U("/zdjecia/jan.jpg"));
    EXPECT_EQ(baza.ZnajdzZdjecie(jan->Zdjecia[4])->Plik(true), U("mailto:jan@example.com"));

    // With a data folder an existing photo is copied into it: the resolved,
    // mapped path is the one found.
    QTemporaryDir folderDanych;
    // A data folder now set makes the import copy the existing photo into it.
    gFolderDanych = folderDanych.path();
    importujTekst(gedcom, {.UsunDane = true});
    const TDaneOsoby *kopia = baza.Osoba(0);
    const QString sciezka = baza.ZnajdzZdjecie(kopia->Zdjecia[0])->Plik(true);
    // The path found is the mapped form within the data folder, keeping the subfolder and file
    // name.
    EXPECT_TRUE(sciezka.startsWith(U("[#] zdjecia\\"))) << sciezka.toStdString();
    EXPECT_TRUE(sciezka.endsWith(U("\\jan.jpg"))) << sciezka.toStdString();
    // The path that names no file here is kept as written.
    EXPECT_EQ(baza.ZnajdzZdjecie(kopia->Zdjecia[1])->Plik(true), U("C:\\Moje zdjęcia\\jan.jpg"));
}

using FormularzImportuGedcomTest = BazaTestowa;

TEST_F(FormularzImportuGedcomTest, MissingFileNameOrDatabaseDoesNothing)
{
    using Wynik = FormularzImportuGedcom::Wynik;
    FormularzImportuGedcom formularz;
    // No file name: BrakPliku.
    EXPECT_EQ(formularz.Importuj(&baza), Wynik::BrakPliku);

    formularz.Plik = zapisz(QStringLiteral("a.ged"), dwieOsoby);
    // A file but no database: BrakBazy, and no message is shown.
    EXPECT_EQ(formularz.Importuj(nullptr), Wynik::BrakBazy);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(FormularzImportuGedcomTest, ImportsIntoTheDatabaseGiven)
{
    using Wynik = FormularzImportuGedcom::Wynik;
    dodajOsobe(baza, U("Obecny"));
    FormularzImportuGedcom formularz;
    formularz.Plik = zapisz(QStringLiteral("a.ged"), dwieOsoby);

    // Without UsunDane the two persons are added after the one already there.
    EXPECT_EQ(formularz.Importuj(&baza), Wynik::Zaimportowano);
    ASSERT_EQ(baza.LiczbaOsob(), 3) << "added to what was there";
    EXPECT_EQ(baza.Osoba(1)->Id, 10002);
    EXPECT_EQ(baza.Osoba(1)->Identyfikator, U("1"));
    EXPECT_EQ(formularz.Bledy.Liczba(), 0);
    EXPECT_FALSE(formularz.BezZakonczenia);
    const QList<QPair<QString, QString>> naglowek{{U("Źródło"), U("TEST")}, {U("Kodowanie znaków"), U("UTF-8")}};
    // The form keeps the header rows the file gave: its source and character set.
    EXPECT_EQ(formularz.Naglowek, naglowek);

    formularz.UsunDane = true;
    // With UsunDane the person added before is gone and the two from the file remain.
    EXPECT_EQ(formularz.Importuj(&baza), Wynik::Zaimportowano);
    ASSERT_EQ(baza.LiczbaOsob(), 2);
    EXPECT_EQ(baza.Osoba(0)->Nazwisko, U("Wąs"));
    EXPECT_EQ(baza.Osoba(1)->ImiePierwsze, U("Żaneta"));

    formularz.Plik = folder.filePath(QStringLiteral("brak.ged"));
    // A file that does not exist gives BladPliku, its reason in Blad, and the database as it was.
    EXPECT_EQ(formularz.Importuj(&baza), Wynik::BladPliku);
    EXPECT_FALSE(formularz.Blad.isEmpty());
    EXPECT_EQ(baza.LiczbaOsob(), 2);
    EXPECT_TRUE(ui.messages.isEmpty());
}

} // namespace
