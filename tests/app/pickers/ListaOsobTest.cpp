/*
 * Checks the person picker's list over a small family database. It covers which persons each
 * filter keeps, the text of each column, the surname-first description, sorting by a header click
 * and its direction, and Polish alphabetical order whatever the default locale. SetUp sets a
 * Polish default locale and TearDown returns to the C locale, with globals reset at both ends so
 * formats set in one test do not reach the next.
 */
#include "app/ListaOsob.h"
#include "tests/app/pickers/PickersTestSupport.h"

#include "model/Globals.h"
#include "model/QM_OpisOsoby.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>

namespace {

// Column indexes as the list numbers them; column 1 holds the running row number, 3 the sex, 4 the
// person's number, and 6 and 8 the birth and death places.
constexpr int KolumnaOpisu = 2;
constexpr int KolumnaDatyUr = 5;
constexpr int KolumnaDatyZg = 7;

class ListaOsobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetujGlobalne();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        dodajRodzine(baza);
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        ResetujGlobalne();
    }

    // Fills from the fixture database; an empty filter keeps everyone.
    void wypelnij(const FiltrOsob &filtr = {}) { lista.Wypelnij(&baza, filtr, ListaOsob::FormatNazwisk()); }

    QStringList imiona() const
    {
        // Looks up each row's person by its id to read the first name.
        QStringList wynik;
        for (const WierszOsoby &w : lista.Wiersze())
            wynik.append(baza.ZnajdzOsobe(w.Id)->ImiePierwsze);
        return wynik;
    }

    QStringList kolumna(int k) const
    {
        QStringList wynik;
        for (int i = 0; i < int(lista.Wiersze().size()); ++i)
            wynik.append(lista.Tekst(i, k));
        return wynik;
    }

    QMBaza baza;
    ListaOsob lista;
};

TEST_F(ListaOsobTest, FiltersKeepThePersonsTheyDescribe)
{
    const auto filtr = [](auto zmiana) {
        FiltrOsob f;
        zmiana(f);
        return f;
    };
    // Surname and given-name patterns match from the start and ignore case. A ? stands for one
    // letter and a * for any run. The number filter matches a prefix, so "1" keeps numbers 1 and
    // 10. Ewa, of unknown sex, stays when either sex box is off.
    const struct { const char *opis; FiltrOsob filtr; QStringList imiona; } przypadki[] = {
        {"none", {}, {"Jan", "Anna", "Piotr", "Maria", "Ewa"}},
        {"surname begins, any case", filtr([](FiltrOsob &f) { f.Nazwisko = "kow"; }), {"Jan", "Anna", "Ewa"}},
        {"question mark", filtr([](FiltrOsob &f) { f.Nazwisko = "K?WALE"; }), {"Anna"}},
        {"star inside", filtr([](FiltrOsob &f) { f.Nazwisko = "*kow"; }), {"Jan", "Anna", "Piotr", "Ewa"}},
        {"Polish capitals", filtr([](FiltrOsob &f) { f.Nazwisko = "zię"; }), {"Maria"}},
        {"given name", filtr([](FiltrOsob &f) { f.Imie = "a"; }), {"Anna"}},
        {"number", filtr([](FiltrOsob &f) { f.Identyfikator = "1"; }), {"Jan", "Maria"}},
        {"no women", filtr([](FiltrOsob &f) { f.Kobiety = false; }), {"Jan", "Piotr", "Ewa"}},
        {"no men", filtr([](FiltrOsob &f) { f.Mezczyzni = false; }), {"Anna", "Maria", "Ewa"}},
        {"no living", filtr([](FiltrOsob &f) { f.Zyjace = false; }), {"Jan", "Anna", "Ewa"}},
        {"no deceased", filtr([](FiltrOsob &f) { f.Zmarle = false; }), {"Piotr", "Maria"}},
        {"all boxes off", filtr([](FiltrOsob &f) { f.Kobiety = f.Mezczyzni = f.Zyjace = f.Zmarle = false; }), {}},
    };
    for (const auto &p : przypadki) {
        wypelnij(p.filtr);
        EXPECT_EQ(imiona(), p.imiona) << p.opis;
    }
}

TEST_F(ListaOsobTest, RowsShowTheColumnsTexts)
{
    // Full dates follow gFormatDaty; a date with only a year shows just the year.
    gFormatDaty = QStringLiteral("dd-MM-yyyy");
    wypelnij();
    EXPECT_EQ(kolumna(1), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(kolumna(KolumnaOpisu).first(), QStringLiteral("Kowalski Jan"));
    EXPECT_EQ(kolumna(3), QStringList({"M", "F", "M", "F", "?"}));
    EXPECT_EQ(kolumna(4), QStringList({"1", "2", "3", "10", "A7"}));
    EXPECT_EQ(kolumna(KolumnaDatyUr), QStringList({"12-05-1850", "1855", "01-01-1950", "", "07-07-1800"}));
    EXPECT_EQ(kolumna(6), QStringList({"Kraków", "Bochnia", "Kraków", "", ""}));
    // A deceased person without a death date shows "+"; the living show nothing.
    EXPECT_EQ(kolumna(KolumnaDatyZg), QStringList({"03-02-1910", "+", "", "", "1870"}));
    EXPECT_EQ(kolumna(8), QStringList({"Tarnów", "Wieliczka", "", "", ""}));
    EXPECT_EQ(kolumna(0), QStringList({"", "", "", "", ""}));
}

TEST_F(ListaOsobTest, DescriptionsPutTheSurnameFirstWithTheMaidenName)
{
    TDaneOsoby *anna = baza.Osoba(1);
    anna->Rodowe = QStringLiteral("Nowak");
    // Restricted data is removed, but with this option the name and surname still show, so Anna's
    // description keeps the surname first and the maiden name in slashes.
    FormatOpisuOsoby.UsunDaneZastrzezone = true;
    FormatOpisuOsoby.DlaZastrzezonychPokazImieiNazwisko = true;
    anna->RzadkieDoZapisu().Publikacja = QStringLiteral("nie");
    wypelnij();
    EXPECT_EQ(lista.Tekst(1, KolumnaOpisu), QStringLiteral("Kowalewska Anna /Nowak/"));
    // The format handed to the list carries the option set on FormatOpisuOsoby.
    EXPECT_TRUE(ListaOsob::FormatNazwisk().UsunDaneZastrzezone);
}

TEST_F(ListaOsobTest, HeaderClicksSortAndTurnTheDirection)
{
    wypelnij();
    lista.KliknijKolumne(KolumnaDatyUr);
    EXPECT_EQ(lista.KolumnaStrzalki(), KolumnaDatyUr);
    EXPECT_TRUE(lista.Rosnaco());
    // Ascending by birth date: Maria without a date comes first, then 1800, 1850, 1855 and 1950.
    EXPECT_EQ(imiona(), QStringList({"Maria", "Ewa", "Jan", "Anna", "Piotr"}));
    // The running numbers follow the new order, not the persons.
    EXPECT_EQ(kolumna(1), QStringList({"1", "2", "3", "4", "5"}));

    lista.KliknijKolumne(KolumnaDatyUr);
    EXPECT_FALSE(lista.Rosnaco());
    EXPECT_EQ(imiona(), QStringList({"Piotr", "Anna", "Jan", "Ewa", "Maria"}));

    // Another column starts ascending again.
    lista.KliknijKolumne(KolumnaOpisu);
    EXPECT_TRUE(lista.Rosnaco());
    EXPECT_EQ(imiona(), QStringList({"Ewa", "Anna", "Jan", "Piotr", "Maria"}));

    // "LP" sorts nothing and takes the arrow away.
    lista.KliknijKolumne(ListaOsob::KolumnaLp);
    EXPECT_EQ(lista.KolumnaStrzalki(), -1);
    // Clicking the number column keeps the previous order.
    EXPECT_EQ(imiona(), QStringList({"Ewa", "Anna", "Jan", "Piotr", "Maria"}));
}

TEST_F(ListaOsobTest, ARefillKeepsTheSortColumnAndDirection)
{
    wypelnij();
    lista.KliknijKolumne(KolumnaDatyUr);
    lista.KliknijKolumne(KolumnaDatyUr);
    FiltrOsob filtr;
    filtr.Nazwisko = QStringLiteral("kow");
    wypelnij(filtr);
    EXPECT_EQ(lista.KolumnaStrzalki(), KolumnaDatyUr);
    EXPECT_FALSE(lista.Rosnaco());
    // Descending by birth: 1855, 1850, 1800.
    EXPECT_EQ(imiona(), QStringList({"Anna", "Jan", "Ewa"}));
}

TEST_F(ListaOsobTest, DeathDatesSortTheLivingFirstThenUndatedThenUnknownThenDated)
{
    // Adam is added as deceased; Osoba(5) is the sixth person, Adam, now marked with an unknown
    // death date.
    dodajOsoby(baza, {{"Nieznany", "Adam", "11", 1, true}});
    baza.Osoba(5)->Datazg.Nieznana = true;
    wypelnij();
    lista.KliknijKolumne(KolumnaDatyZg);
    // The living Piotr and Maria come first in list order, then Anna, deceased without a date,
    // then Adam's unknown date, then 1870 and 1910.
    EXPECT_EQ(imiona(), QStringList({"Piotr", "Maria", "Anna", "Adam", "Ewa", "Jan"}));
}

TEST_F(ListaOsobTest, NamesAndPlacesSortPolishWhateverTheLocaleInBothDirections)
{
    // Under an English default locale the list must still place Ć after C, Ł after L, Ś after S
    // and Ż after Z.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QMBaza polska;
    dodajOsoby(polska, {{"Żak", "Ż", "1", 1, true, "", "Łódź", "", "Sopot"},
                        {"Łuczak", "Ł", "2", 1, true, "", "Żywiec", "", "Ćmielów"},
                        {"Cyran", "C", "3", 1, true, "", "Oświęcim", "", "Zgierz"},
                        {"Zając", "Z", "4", 1, true, "", "Lublin", "", "Śrem"},
                        {"Śliwa", "Ś", "5", 1, true, "", "Ostrów", "", "Cieszyn"},
                        {"Lis", "L", "6", 1, true, "", "Zamość", "", "Łomża"},
                        {"Ćwik", "Ć", "7", 1, true, "", "Ełk", "", "Lwów"}});
    const auto imionaPolskich = [&] {
        QStringList wynik;
        for (const WierszOsoby &w : lista.Wiersze())
            wynik.append(polska.ZnajdzOsobe(w.Id)->ImiePierwsze);
        return wynik;
    };
    const struct { int kolumna; QStringList rosnaco; } przypadki[] = {
        {KolumnaOpisu, {"C", "Ć", "L", "Ł", "Ś", "Z", "Ż"}},
        {6, {"Ć", "Z", "Ż", "Ś", "C", "L", "Ł"}},  // Ełk, Lublin, Łódź, Ostrów, Oświęcim, Zamość, Żywiec
        {8, {"Ś", "Ł", "Ć", "L", "Ż", "Z", "C"}},  // Cieszyn, Ćmielów, Lwów, Łomża, Sopot, Śrem, Zgierz
    };
    for (const auto &p : przypadki) {
        lista.Wypelnij(&polska, {}, ListaOsob::FormatNazwisk());
        // A refill keeps the previous case's descending sort, but clicking a different column
        // starts ascending again.
        lista.KliknijKolumne(p.kolumna);
        EXPECT_EQ(imionaPolskich(), p.rosnaco) << p.kolumna;
        // A second click on the same column reverses the order exactly.
        lista.KliknijKolumne(p.kolumna);
        QStringList malejaco = p.rosnaco;
        std::reverse(malejaco.begin(), malejaco.end());
        EXPECT_EQ(imionaPolskich(), malejaco) << p.kolumna;
    }
}

TEST_F(ListaOsobTest, NoDatabaseGivesNoRows)
{
    // Without a database the list is empty, and a text lookup outside the rows gives an empty
    // string.
    lista.Wypelnij(nullptr, {}, ListaOsob::FormatNazwisk());
    EXPECT_TRUE(lista.Wiersze().empty());
    EXPECT_EQ(lista.Tekst(0, 1), QString());
}

} // namespace
