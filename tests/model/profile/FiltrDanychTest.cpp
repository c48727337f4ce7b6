/*
 * Checks how FiltrDanych::Wczytaj reads one named profile key from the registry export file, and
 * how UstawDomyslne fills fields by profile type. Most read tests start from wypelniony(), where
 * every field is 7 or "7", so each test sees which fields a read changed and which it left.
 * Wczytaj returns false when the file or key is missing, or when a value is absent or of the wrong
 * kind. The failure cases show that values read before the bad one keep their new contents, while
 * fields after it keep their old ones. Key and value names match regardless of letter case, and
 * fixture files in both UTF-16 and UTF-8 are read.
 */
#include "model/FiltrDanych.h"
#include "platform/KnownFolders.h"
#include "tests/model/profile/ProfilTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

namespace {

// Every field changed from its constructor value, so that a test sees which ones a read touched.
FiltrDanych wypelniony()
{
    FiltrDanych f;
    // Chained assignments set every integer field to 7, a value that neither a read nor
    // UstawDomyslne produces in these tests.
    f.Historia = f.Zdarzenia = f.Dokumentacja = f.Multimedia = f.Monografie = 7;
    f.OdwolaniaZrodla = f.ZdjeciaGrupowe = f.KartyGrobu = f.Komentarze = f.OsobaNotatki = 7;
    f.OsobaKartaGrobu = f.ZwiazkiNotatki = f.ZwiazkiOpis = f.ZwiazkiSwiadkowie = 7;
    f.ZwiazkiDaneDodatkowe = f.ZwiazkiDaneWyliczeniowe = f.ZwiazkiMiejsca = f.Rodzice = 7;
    f.Zwiazki = f.Rodzenstwo = f.RodzenstwoPrzyrodnie = f.Dzieci = f.DolaczZdjDomyslne = 7;
    f.PokazWKolumnach = f.PokazMiejsceUr = f.PokazMiejsceZg = f.PokazMiejscePoch = 7;
    f.RodzajOpisu = 7;
    f.KodAtrybutow = {7, 7};
    f.KodAtrybutowAll = 7;
    f.DataUrZyjacych = f.DataUrZmarlych = f.DataZgonu = f.DatyZwiazkow = 7;
    f.ListaRodzin = f.Folder = f.PlikStartowy = QStringLiteral("7");
    f.UsunDaneZastrzezone = f.DlaZastrzezonychPokazImieiNazwisko = true;
    f.Profil = 7;
    return f;
}

// The profile of the fixture files in both encodings.
FiltrDanych profilZPliku()
{
    FiltrDanych f;
    f.Historia = -1;
    f.Zdarzenia = 0;
    f.Dokumentacja = 1;
    f.Multimedia = 0;
    f.Monografie = 1;
    f.KartyGrobu = 0;
    f.ZdjeciaGrupowe = 1;
    f.OdwolaniaZrodla = 0;
    f.OsobaNotatki = 1;
    f.ZwiazkiNotatki = 1;
    f.ZwiazkiOpis = 0;
    f.Rodzice = f.ZwiazkiSwiadkowie = f.ZwiazkiDaneDodatkowe = f.ZwiazkiDaneWyliczeniowe = 0;
    f.ZwiazkiMiejsca = 0;
    f.OsobaKartaGrobu = 1;
    f.Zwiazki = 0;
    f.Komentarze = 1;
    f.Rodzenstwo = f.RodzenstwoPrzyrodnie = 0;
    f.RodzajOpisu = 4;
    f.Dzieci = f.DolaczZdjDomyslne = 0;
    f.PokazMiejsceUr = f.PokazMiejsceZg = f.PokazMiejscePoch = 0;
    f.PokazWKolumnach = 1;
    f.DataUrZyjacych = 2;
    f.DataUrZmarlych = 0;
    f.DataZgonu = 2;
    f.DatyZwiazkow = 3;
    f.KodAtrybutowAll = qint32(0x80000000u);
    f.KodAtrybutow = {16, 4, 16, 102};
    f.Profil = 12;
    f.ListaRodzin = QStringLiteral("Kowalscy,Nowakowie");
    // The folder has a trailing backslash, a non-ASCII letter and embedded quotes, so the file
    // cases check unescaping and decoding in both encodings.
    f.Folder = QString::fromUtf8("C:\\Dane\\Łódź \"stare\"\\");
    f.PlikStartowy = QStringLiteral("rodzina.qm8");
    f.UsunDaneZastrzezone = true;
    f.DlaZastrzezonychPokazImieiNazwisko = true;
    return f;
}

class FiltrDanychTest : public RejestrTest {};

// The suite is parameterised on a fixture file name, which each run copies into place instead of
// writing an export.
class FiltrDanychPlikTest : public FiltrDanychTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(FiltrDanychPlikTest, ReadsTheWholeProfileFromAnExportFile)
{
    // QFile::copy does not overwrite an existing file; it succeeds here only because
    // RejestrTest::SetUp removed any earlier export.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ARVELIN_TEST_DATA_DIR "/") + QLatin1String(GetParam()),
                            plikRejestru()));
    FiltrDanych f;
    EXPECT_TRUE(f.Wczytaj(QStringLiteral("profil_20")));
    EXPECT_EQ(f, profilZPliku());

    FiltrDanych inny;
    // In the fixture files profil_2 holds only one required value, so the read fails. Even so,
    // Historia takes 7 from the file while Zdarzenia keeps its constructor value: the read stops
    // at the first missing value.
    EXPECT_FALSE(inny.Wczytaj(QStringLiteral("profil_2"))) << "no required values but one";
    EXPECT_EQ(inny.Historia, 7);
    EXPECT_EQ(inny.Zdarzenia, FiltrDanych().Zdarzenia);
}

INSTANTIATE_TEST_SUITE_P(Encodings, FiltrDanychPlikTest,
                         ::testing::Values("profil_20_utf16.reg", "profil_20_utf8.reg"));

// Three stages: no file at all, a file holding only another key, and a default profile. Each read
// returns false and leaves every field as it was.
TEST_F(FiltrDanychTest, NoFileOrNoKeyLeavesTheProfileUntouched)
{
    FiltrDanych f = wypelniony();
    EXPECT_FALSE(f.Wczytaj(QStringLiteral("profil_20")));
    EXPECT_EQ(f, wypelniony());

    zapiszRejestr(QStringLiteral("profil_21"), WartosciWymagane);
    EXPECT_FALSE(f.Wczytaj(QStringLiteral("profil_20")));
    EXPECT_EQ(f, wypelniony());

    FiltrDanych nowy;
    EXPECT_FALSE(nowy.Wczytaj(QStringLiteral("profil_20")));
    EXPECT_EQ(nowy, FiltrDanych());
}

TEST_F(FiltrDanychTest, OnlyTheRequiredValuesAreEnough)
{
    zapiszRejestr(QStringLiteral("profil_20"), WartosciWymagane);
    FiltrDanych f = wypelniony();
    EXPECT_TRUE(f.Wczytaj(QStringLiteral("profil_20")));

    // Apart from the eleven required integers and the flag, the test expects only the fields whose
    // absent values are cleared to change. PokazWKolumnach and KodAtrybutowAll go to 0, and the
    // code list and three strings are emptied. Every other optional field keeps 7.
    FiltrDanych oczekiwany = wypelniony();
    oczekiwany.Historia = oczekiwany.Zdarzenia = oczekiwany.Dokumentacja = 1;
    oczekiwany.Multimedia = oczekiwany.Monografie = oczekiwany.KartyGrobu = 1;
    oczekiwany.ZdjeciaGrupowe = oczekiwany.OdwolaniaZrodla = oczekiwany.OsobaNotatki = 1;
    oczekiwany.ZwiazkiNotatki = oczekiwany.ZwiazkiOpis = 1;
    oczekiwany.PokazWKolumnach = 0;
    oczekiwany.KodAtrybutowAll = 0;
    oczekiwany.KodAtrybutow.clear();
    oczekiwany.ListaRodzin.clear();
    oczekiwany.Folder.clear();
    oczekiwany.PlikStartowy.clear();
    oczekiwany.UsunDaneZastrzezone = false;
    EXPECT_EQ(f, oczekiwany) << "optional values keep their fields";

    FiltrDanych nowy;
    EXPECT_TRUE(nowy.Wczytaj(QStringLiteral("profil_20")));
    // A default profile keeps its constructor's RodzajOpisu of 9 and its empty code list when
    // those values are absent.
    EXPECT_EQ(nowy.RodzajOpisu, 9);
    EXPECT_TRUE(nowy.KodAtrybutow.empty());
}

TEST_F(FiltrDanychTest, ProfileKeyAndValueNamesIgnoreLetterCase)
{
    QStringList wartosci = WartosciWymagane;
    // The Historia line is swapped for one with an upper-case name and the value 5, and the key
    // itself is written upper-case. Reading Historia as 5 and RodzajOpisu as 2 shows that both
    // names matched.
    wartosci.replaceInStrings(QStringLiteral("\"_Historia\"=dword:00000001"),
                              QStringLiteral("\"_HISTORIA\"=dword:00000005"));
    wartosci << QStringLiteral("\"_rodzajOPISU\"=dword:00000002");
    zapiszRejestr(QStringLiteral("PROFIL_20"), wartosci);
    FiltrDanych f;
    EXPECT_TRUE(f.Wczytaj(QStringLiteral("profil_20")));
    EXPECT_EQ(f.Historia, 5);
    EXPECT_EQ(f.RodzajOpisu, 2);
}

// Each case: the required values with one line taken out or changed, and what the reader made of it.
struct PrzypadekNieudany
{
    const char *opis;
    const char *usun;    // name of the required value to leave out (may be empty)
    const char *dodaj;   // an extra line (may be empty)
    // wynik is what Wczytaj is expected to return for the case.
    bool wynik;
    // Runs after the read to check the fields that show where the read stopped.
    std::function<void(const FiltrDanych &)> sprawdz;
};

TEST_F(FiltrDanychTest, FailuresKeepWhatWasReadBeforeThem)
{
    // Worked example, "no required integer": ZwiazkiNotatki is read as 1, then ZwiazkiOpis is
    // missing, so the read fails. ZwiazkiOpis and the later RodzajOpisu both keep 7, even though a
    // RodzajOpisu line is present.
    const PrzypadekNieudany przypadki[] = {
        {"missing optional value", "", "\"_Dzieci\"=dword:00000000", true,
         [](const FiltrDanych &f) {
             EXPECT_EQ(f.Dzieci, 0);
             EXPECT_EQ(f.Rodzice, 7);
         }},
        {"no _UsunDaneZastrzezone", "_UsunDaneZastrzezone", "\"_DlaZastrzezonychPokazImieiNazwisko\"=dword:00000000", false,
         [](const FiltrDanych &f) {
             EXPECT_EQ(f.ZwiazkiOpis, 1);
             EXPECT_EQ(f.PlikStartowy, QString());
             // The missing flag fails the read only after the strings. PlikStartowy is already
             // emptied as absent, while both privacy flags keep true from wypelniony.
             EXPECT_TRUE(f.UsunDaneZastrzezone);
             EXPECT_TRUE(f.DlaZastrzezonychPokazImieiNazwisko);
         }},
        {"no required integer", "_ZwiazkiOpis", "\"_RodzajOpisu\"=dword:00000002", false,
         [](const FiltrDanych &f) {
             EXPECT_EQ(f.ZwiazkiNotatki, 1);
             EXPECT_EQ(f.ZwiazkiOpis, 7);
             EXPECT_EQ(f.RodzajOpisu, 7);
         }},
        {"required integer as a string", "_Zdarzenia", "\"_Zdarzenia\"=\"1\"", false,
         [](const FiltrDanych &f) {
             // Historia is read before Zdarzenia. The string-typed Zdarzenia stops the read, so
             // Dokumentacja after it keeps 7.
             EXPECT_EQ(f.Historia, 1);
             EXPECT_EQ(f.Zdarzenia, 7);
             EXPECT_EQ(f.Dokumentacja, 7);
         }},
        {"optional integer as binary", "", "\"_RodzajOpisu\"=hex:02,00,00,00", false,
         [](const FiltrDanych &f) {
             EXPECT_EQ(f.RodzenstwoPrzyrodnie, 7);
             EXPECT_EQ(f.RodzajOpisu, 7);
         }},
        {"text as an integer", "", "\"_Folder\"=dword:00000001", false,
         [](const FiltrDanych &f) {
             // ListaRodzin, absent, is emptied before the dword-typed Folder stops the read, and
             // Folder keeps "7".
             EXPECT_EQ(f.ListaRodzin, QString());
             EXPECT_EQ(f.Folder, QStringLiteral("7"));
         }},
        {"expandable text", "", "\"_Folder\"=hex(2):25,00,48,00,00,00", true,
         [](const FiltrDanych &f) { EXPECT_EQ(f.Folder, QStringLiteral("%H")); }},
        {"third attribute code not a number", "", "\"_KodAtrybutow\"=\"16, 19,x,20\"", false,
         [](const FiltrDanych &f) {
             // Codes are parsed left to right with spaces allowed, so 16 and 19 are kept. The "x"
             // stops the read, and Profil, read later, keeps 7.
             EXPECT_EQ(f.KodAtrybutow, (std::vector<int>{16, 19}));
             EXPECT_EQ(f.Profil, 7);
         }},
        {"attribute codes as an integer", "", "\"_KodAtrybutow\"=dword:00000010", false,
         [](const FiltrDanych &f) { EXPECT_TRUE(f.KodAtrybutow.empty()); }},
    };
    for (const PrzypadekNieudany &p : przypadki) {
        SCOPED_TRACE(p.opis);
        QStringList wartosci = WartosciWymagane;
        // An empty usun leaves the list whole. Otherwise the negative lookahead drops only the
        // line whose quoted name is exactly that value.
        if (*p.usun)
            wartosci = wartosci.filter(QRegularExpression(QStringLiteral("^(?!\"%1\")").arg(QLatin1String(p.usun))));
        if (*p.dodaj)
            wartosci << QString::fromUtf8(p.dodaj);
        zapiszRejestr(QStringLiteral("profil_20"), wartosci);
        FiltrDanych f = wypelniony();
        EXPECT_EQ(f.Wczytaj(QStringLiteral("profil_20")), p.wynik);
        p.sprawdz(f);
    }
}

TEST(FiltrDanychDomyslneTest, ProfileTypesSetTheirColumns)
{
    FiltrDanych f = wypelniony();
    // Type 13 with the flag set gives the expected defaults. Only KodAtrybutowAll and Profil keep
    // wypelniony's 7, as UstawDomyslne does not set them.
    f.UstawDomyslne(13, true);

    FiltrDanych oczekiwany;
    oczekiwany.KodAtrybutow = {330, 4, 5, 2, 3, 102, 16, 6, 7, 12, 9, 10,
                               13, 14, 19, 20, 22, 240, 250, 35, 34, 15, 17, 18};
    oczekiwany.DolaczZdjDomyslne = 0;
    oczekiwany.DataUrZyjacych = 2;
    oczekiwany.UsunDaneZastrzezone = true;
    oczekiwany.DlaZastrzezonychPokazImieiNazwisko = true;
    oczekiwany.KodAtrybutowAll = 7;  // no profile type sets these two
    oczekiwany.Profil = 7;
    EXPECT_EQ(f, oczekiwany);

    FiltrDanych innyTyp = wypelniony();
    // Type 5 sets only the attribute code list; every other field keeps wypelniony's 7.
    innyTyp.UstawDomyslne(5, false);
    FiltrDanych tylkoLista = wypelniony();
    tylkoLista.KodAtrybutow = {16, 19, 20, 22, 40, 35, 15, 17, 18};
    EXPECT_EQ(innyTyp, tylkoLista);

    // The fields where the columns differ, for every type that has one.
    struct Kolumna
    {
        std::vector<int> typy;
        qint32 historia, odwolania, komentarze, osobaNotatki, osobaKarta, wyliczeniowe, dataUrZyjacych, datyZwiazkow;
        bool usun, dlaZastrzezonych;
    };
    // Types sharing a row get the same values in these fields. Every type listed also gets format
    // 9, no columns, an empty folder and a nine-code list.
    const Kolumna kolumny[] = {
        {{0}, 1, 1, 0, 1, 1, 1, 1, 1, false, false},
        {{10, 30}, 1, 1, 1, 0, 1, 1, 1, 1, true, true},
        {{11, 13, 31, 33}, 2, 2, 0, 0, 0, 1, 2, 1, true, true},
        {{12, 32}, 2, 0, 0, 0, 0, 0, 0, 2, true, false},
    };
    for (const Kolumna &k : kolumny) {
        for (const int typ : k.typy) {
            SCOPED_TRACE(typ);
            FiltrDanych d = wypelniony();
            d.UstawDomyslne(typ, false);
            EXPECT_EQ(d.Historia, k.historia);
            EXPECT_EQ(d.OdwolaniaZrodla, k.odwolania);
            EXPECT_EQ(d.Komentarze, k.komentarze);
            EXPECT_EQ(d.OsobaNotatki, k.osobaNotatki);
            EXPECT_EQ(d.OsobaKartaGrobu, k.osobaKarta);
            EXPECT_EQ(d.ZwiazkiDaneWyliczeniowe, k.wyliczeniowe);
            EXPECT_EQ(d.DataUrZyjacych, k.dataUrZyjacych);
            EXPECT_EQ(d.DatyZwiazkow, k.datyZwiazkow);
            EXPECT_EQ(d.UsunDaneZastrzezone, k.usun);
            EXPECT_EQ(d.DlaZastrzezonychPokazImieiNazwisko, k.dlaZastrzezonych);
            EXPECT_EQ(d.RodzajOpisu, 9);
            EXPECT_EQ(d.PokazWKolumnach, 0);
            EXPECT_EQ(d.Folder, QString());
            EXPECT_EQ(d.KodAtrybutow.size(), 9u);
        }
    }
}

} // namespace
