/*
 * Checks PlikGedcom, which takes raw bytes from memory (WczytajDane) or from a path (Wczytaj),
 * chooses how to decode them, splits them into lines and reads the header. The encoding is judged
 * from a byte-order mark, the header's CHAR value, or whether the bytes are valid UTF-8. Each test
 * reads UzyteKodowanie(), KodowanieZnakow(), Linie() or Naglowek() after a load. A failed load
 * must leave an error text and no lines, even after a good load on the same object, and the last
 * test runs a whole file through wczytajPlik to check the records it yields.
 */
#include "tests/import/GedcomTestUtil.h"

#include <QStringEncoder>

namespace {

using Kodowanie = PlikGedcom::Kodowanie;

// Builds HEAD, the given CHAR line if any, one INDI record whose NAME holds nazwa, and TRLR. NAME
// is therefore always second from the end, which the loop below relies on.
QByteArray plikZNazwa(const QByteArray &charLinia, const QByteArray &nazwa)
{
    return "0 HEAD\r\n" + charLinia + "0 @I1@ INDI\r\n1 NAME " + nazwa + "\r\n0 TRLR\r\n";
}

// Re-encodes the whole UTF-8 text, CHAR line included, so in the UTF-16 cases even "1 CHAR
// UNICODE" takes two bytes per character. With bom set, the encoder writes the byte-order mark
// first.
QByteArray koduj(QStringConverter::Encoding kodowanie, const QByteArray &utf8, bool bom)
{
    QStringEncoder koder(kodowanie, bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return koder.encode(QString::fromUtf8(utf8));
}

TEST(PlikGedcom, DecidesTheCharacterSet)
{
    const QByteArray utf8 = "Zażółć /Gęślą/";
    // The name as bytes for the other encodings the cases declare; every case must come out as
    // nazwa. Adjacent literals such as "\xF1" "e" keep a following hex letter out of the escape,
    // since a \x escape takes every hex digit after it.
    const QByteArray cp1250 = "Za\xBF\xF3\xB3\xE6 /G\xEA\x9Cl\xB9/";
    const QByteArray ansel = "Za\xE7z\xE2o\xB1\xE2" "c /G\xF1" "e\xE2" "sl\xF1" "a/";
    const QString nazwa = QStringLiteral("1 NAME Zażółć /Gęślą/");
    struct Przypadek
    {
        const char *opis;
        QByteArray dane;
        Kodowanie kodowanie;
        // In this table the expected value is 0 where the file has no CHAR line, 1 for the three
        // UTF-8 spellings, and 2 for every other CHAR value.
        int kodowanieZnakow;
    };
    // A UTF-8 BOM wins over "CHAR ANSI". Without CHAR, valid UTF-8 gives Utf8 and the cp1250 bytes
    // give Ansi. "CHAR ASCII" over UTF-8 bytes still gives Utf8, and UTF-16 without a BOM is still
    // taken as little-endian.
    const Przypadek przypadki[] = {
        {"UTF-8", plikZNazwa("1 CHAR UTF-8\r\n", utf8), Kodowanie::Utf8, 1},
        {"utf-8 in lower case", plikZNazwa("1 CHAR utf-8\r\n", utf8), Kodowanie::Utf8, 1},
        {"UTF8", plikZNazwa("1 CHAR UTF8\r\n", utf8), Kodowanie::Utf8, 1},
        {"no CHAR, valid UTF-8", plikZNazwa("", utf8), Kodowanie::Utf8, 0},
        {"ASCII, valid UTF-8", plikZNazwa("1 CHAR ASCII\r\n", utf8), Kodowanie::Utf8, 2},
        {"ANSI", plikZNazwa("1 CHAR ANSI\r\n", cp1250), Kodowanie::Ansi, 2},
        {"no CHAR, not UTF-8", plikZNazwa("", cp1250), Kodowanie::Ansi, 0},
        {"ANSEL", plikZNazwa("1 CHAR ANSEL\r\n", ansel), Kodowanie::Ansel, 2},
        {"UTF-8 BOM over ANSI", "\xEF\xBB\xBF" + plikZNazwa("1 CHAR ANSI\r\n", utf8), Kodowanie::Utf8, 2},
        {"UTF-16LE BOM", koduj(QStringConverter::Utf16LE, plikZNazwa("1 CHAR UNICODE\r\n", utf8), true),
         Kodowanie::Utf16LE, 2},
        {"UTF-16BE BOM", koduj(QStringConverter::Utf16BE, plikZNazwa("1 CHAR UNICODE\r\n", utf8), true),
         Kodowanie::Utf16BE, 2},
        {"UTF-16LE without BOM", koduj(QStringConverter::Utf16LE, plikZNazwa("1 CHAR UNICODE\r\n", utf8), false),
         Kodowanie::Utf16LE, 2},
    };
    for (const Przypadek &p : przypadki) {
        PlikGedcom plik;
        ASSERT_TRUE(plik.WczytajDane(p.dane)) << p.opis;
        EXPECT_EQ(plik.UzyteKodowanie(), p.kodowanie) << p.opis;
        EXPECT_EQ(plik.KodowanieZnakow(), p.kodowanieZnakow) << p.opis;
        // At least three lines are required before indexing Liczba() - 2, where the NAME line must
        // read the same in every encoding.
        ASSERT_GE(plik.Linie().Liczba(), 3) << p.opis;
        EXPECT_EQ(plik.Linie().Linia(plik.Linie().Liczba() - 2).toString(), nazwa) << p.opis;
    }
}

// A declared UTF-8 is kept even when a byte is not valid UTF-8; the bad byte becomes U+FFFD
// instead of the whole file being read in another encoding.
TEST(PlikGedcom, DeclaredUtf8WithBrokenBytesIsStillUtf8)
{
    PlikGedcom plik;
    ASSERT_TRUE(plik.WczytajDane(plikZNazwa("1 CHAR UTF-8\n", "\xB9")));
    EXPECT_EQ(plik.UzyteKodowanie(), Kodowanie::Utf8);
    // With the CHAR line present, index 3 is NAME (HEAD, CHAR, INDI, NAME).
    EXPECT_EQ(plik.Linie().Linia(3).toString(), QStringLiteral("1 NAME \uFFFD"));
}

TEST(PlikGedcom, CharIsFoundBehindALongHeader)
{
    QByteArray dane = "0 HEAD\n";
    // 4000 lines of 55 bytes put CHAR about 220 000 bytes into the file, and it must still be
    // found there.
    for (int i = 0; i < 4000; ++i)
        dane += "1 NOTE a header note long enough to push CHAR far down\n";
    // The escape is split from "a" for the same reason as in the name literals above, and the NAME
    // must read as the expected line only under ANSEL.
    dane += "1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME \xE2" "a\n";
    PlikGedcom plik;
    ASSERT_TRUE(plik.WczytajDane(dane));
    EXPECT_EQ(plik.UzyteKodowanie(), Kodowanie::Ansel);
    EXPECT_EQ(plik.Linie().Linia(plik.Linie().Liczba() - 1).toString(), QStringLiteral("1 NAME á"));
}

TEST(PlikGedcom, HeaderScanShowsRowsAndSkipsDataPlacAndSubmitter)
{
    PlikGedcom plik;
    ASSERT_TRUE(plik.WczytajDane("0 @X@ NOTE before the header\n"
                                 "0 HEAD\n"
                                 "1 SOUR Prog\n"
                                 "2 NAME Program\n"
                                 "2 DATA Dane\n"
                                 "3 DATE 1 JAN 1998\n"
                                 "3 COPR x\n"
                                 "2 VERS 2.0\n"
                                 "1 SUBM @U1@\n"
                                 "1 PLAC\n"
                                 "2 FORM City, Country\n"
                                 "1 CHAR UTF-8\n"
                                 "1 _X własny\n"
                                 "0 @I1@ INDI\n"
                                 "1 NAME Poza /Nagłówkiem/\n"));
    const NaglowekGedcom &n = plik.Naglowek();
    // Zakonczony is true here, where a level-0 INDI line follows the header.
    EXPECT_TRUE(n.Zakonczony);
    EXPECT_EQ(n.Char, QStringLiteral("UTF-8"));
    // Only rows of HEAD are listed, in file order, with labels for known tags and the bare tag for
    // a program's own one. The NOTE record before HEAD, the DATA block with its DATE and COPR,
    // SUBM, and PLAC with its FORM are left out.
    const QList<QPair<QString, QString>> oczekiwane = {
        {QStringLiteral("Źródło"), QStringLiteral("Prog")},
        {QStringLiteral("Nazwa programu"), QStringLiteral("Program")},
        {QStringLiteral("Wersja"), QStringLiteral("2.0")},
        {QStringLiteral("Kodowanie znaków"), QStringLiteral("UTF-8")},
        {QStringLiteral("_X"), QStringLiteral("własny")},
    };
    EXPECT_EQ(n.Wiersze, oczekiwane);
}

TEST(PlikGedcom, FailuresAreReportedAndLeaveNoLines)
{
    PlikGedcom plik;
    // A good load comes first, so the checks below also show that a failure clears the lines left
    // by an earlier load.
    ASSERT_TRUE(plik.WczytajDane("0 HEAD\n0 @I1@ INDI\n"));
    // A missing path, a device file and a directory each make the load fail.
    for (const char *sciezka : {"/no/such/file.ged", "/dev/zero", "/"}) {
        EXPECT_FALSE(plik.Wczytaj(QString::fromLatin1(sciezka))) << sciezka;
        EXPECT_FALSE(plik.Blad().isEmpty()) << sciezka;
        EXPECT_EQ(plik.Linie().Liczba(), 0) << sciezka;
    }

    // A stray line in the header's data block is left out like any other.
    ASSERT_TRUE(plik.WczytajDane("0 HEAD\n1 SOUR x\n2 DATA y\nz DATE 1\n1 CHAR UTF-8\n0 TRLR\n"));
    // Five of the six lines remain, and the CHAR line after the stray one is still read into the
    // header.
    EXPECT_EQ(plik.Linie().Liczba(), 5);
    EXPECT_EQ(plik.Naglowek().Char, QStringLiteral("UTF-8"));
}

TEST(PlikGedcom, Windows1250FileWithCrLineEnds)
{
    const auto w = wczytajPlik(daneTestowe("cp1250_cr.ged"));
    // The file must be taken as Ansi, and its Polish letters must come back in names, place and
    // date.
    EXPECT_EQ(w->plik.UzyteKodowanie(), Kodowanie::Ansi);
    ASSERT_EQ(w->dane.RekordyOsob.size(), 2u);
    const _Osoba &o = w->dane.RekordyOsob[0];
    // Imiona keeps the space before the surname's slash, as RozdzielImieNazwisko leaves it.
    EXPECT_EQ(o.Tresc->Imiona, QStringLiteral("Ścisław Ąbel "));
    EXPECT_EQ(o.Tresc->Nazwisko, QStringLiteral("Źrebiak"));
    EXPECT_EQ(o.Tresc->MiejsceUrodzenia, QStringLiteral("Łąka Świętości"));
    // Dates are stored as DD-MM-YYYY text.
    EXPECT_EQ(o.Tresc->DataUrodzenia, QStringLiteral("03-03-1901"));
    EXPECT_EQ(w->dane.RekordyOsob[1].Tresc->Nazwa, QStringLiteral("Ąśź /Żółć/"));
    ASSERT_EQ(w->dane.RekordyRodzin.size(), 1u);
    // Spouses stay as cross-reference text, not resolved persons.
    EXPECT_EQ(w->dane.RekordyRodzin[0].Zona, QStringLiteral("@I2@"));
}

} // namespace
