// Persons: ages and zodiac signs against a pinned "today", numbering, unions.
#include "tests/model/ModelTestSupport.h"
#include "model/QMBaza.h"

#include <memory>

namespace {

// Builds a date from its stored form. An empty text gives a date with no parts, hence the
// BrakWieku rows below.
QMData data(const char *zapis)
{
    QMData d;
    d.UstawZZapisu(QLatin1String(zapis));
    return d;
}

// The day as a delphi date number, the form WiekWDniu takes.
double dzien(int rok, int miesiac, int d)
{
    return delphi::FromQDateTime(QDate(rok, miesiac, d));
}

class Osoby : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Today is pinned to 15-06-2024, so ages counted to today are fixed.
        delphi::PinToday(QDate(2024, 6, 15));
    }
};

} // namespace

TEST_F(Osoby, AgeFromBirthToTodayOrDeath)
{
    struct Przypadek
    {
        const char *urodzenie;
        bool zmarla;
        const char *zgon;
        int wiek;
    };
    // Born 31-12-1950, the age is 73 until that day of 2024. A death on 11-05-1920, a day before
    // the 12-05 birthday, gives 69. A death in 2100, after today, gives 2024 - 1990 = 34. A
    // deceased person without a death date has no age.
    const Przypadek przypadki[] = {
        {"#131121950", false, "", 73},          // birthday still to come this year
        {"#115061950", false, "", 74},          // birthday today
        {"#100001950", false, "", 74},          // year alone: years subtracted
        {"#100121950", false, "", 74},
        {"", false, "", TDaneOsoby::BrakWieku},
        {"#112051850", true, "#111051920", 69},
        {"#112051850", true, "#112051920", 70},
        {"#112051850", true, "#100001920", 70},  // death year alone: not exact
        {"#112051850", true, "", TDaneOsoby::BrakWieku},
        {"#101011990", true, "#101012100", 34},  // a death after today counts as today
        {"#NN#", false, "", TDaneOsoby::BrakWieku},
    };
    for (const Przypadek &p : przypadki) {
        TDaneOsoby o;
        o.Dataur = data(p.urodzenie);
        o.Zmarla = p.zmarla;
        o.Datazg = data(p.zgon);
        EXPECT_EQ(o.Wiek(), p.wiek) << p.urodzenie << " " << p.zgon;
    }
}

TEST_F(Osoby, AgeOnAGivenDay)
{
    TDaneOsoby o;
    EXPECT_EQ(o.WiekWDniu(dzien(1951, 12, 31), false), TDaneOsoby::BrakWieku);

    o.Dataur = data("#131121950");
    EXPECT_EQ(o.WiekWDniu(dzien(1951, 12, 30), false), 0);
    // Born 31-12-1950, the age on 30-12-1951 is 0 and on the next day 1. With true, the age 1 is
    // given already on 30-12.
    EXPECT_EQ(o.WiekWDniu(dzien(1951, 12, 31), false), 1);
    EXPECT_EQ(o.WiekWDniu(dzien(1951, 12, 30), true), 1);
    delphi::PinToday(QDate(1951, 12, 30));
    // Wiek counts to the pinned today in the same way.
    EXPECT_EQ(o.Wiek(), 0);
    delphi::PinToday(QDate(1951, 12, 31));
    EXPECT_EQ(o.Wiek(), 1);

    o.Dataur = data("#100001950");
    // A year alone gives years subtracted: 1980 - 1950 = 30.
    EXPECT_EQ(o.WiekWDniu(dzien(1980, 1, 1), false), 30);
    // A birth date with a day and month but no year gives no age at all.
    o.Dataur = data("#112050000");
    EXPECT_EQ(o.WiekWDniu(dzien(1980, 1, 1), true), TDaneOsoby::BrakWieku);
}

TEST_F(Osoby, ZodiacSignsAtTheirBoundaries)
{
    struct Przypadek
    {
        const char *urodzenie;
        const char *pl;
        const char *en;
    };
    // Each pair of rows is the first and last day of one sign. A month with day 00 and an empty
    // date give no sign.
    const Przypadek przypadki[] = {
        {"#101011990", "Koziorożec", "Capricorn"}, {"#119011990", "Koziorożec", "Capricorn"},
        {"#120011990", "Wodnik", "Aquarius"},      {"#118021990", "Wodnik", "Aquarius"},
        {"#119021990", "Ryby", "Pisces"},          {"#120031990", "Ryby", "Pisces"},
        {"#121031990", "Baran", "Aries"},          {"#119041990", "Baran", "Aries"},
        {"#120041990", "Byk", "Taurus"},           {"#122051990", "Byk", "Taurus"},
        {"#123051990", "Bliźnięta", "Gemini"},     {"#121061990", "Bliźnięta", "Gemini"},
        {"#122061990", "Rak", "Cancer"},           {"#122071990", "Rak", "Cancer"},
        {"#123071990", "Lew", "Leo"},              {"#123081990", "Lew", "Leo"},
        {"#124081990", "Panna", "Virgo"},          {"#122091990", "Panna", "Virgo"},
        {"#123091990", "Waga", "Libra"},           {"#122101990", "Waga", "Libra"},
        {"#123101990", "Skorpion", "Scorpio"},     {"#121111990", "Skorpion", "Scorpio"},
        {"#122111990", "Strzelec", "Sagittarius"}, {"#121121990", "Strzelec", "Sagittarius"},
        {"#122121990", "Koziorożec", "Capricorn"}, {"#131121990", "Koziorożec", "Capricorn"},
        {"#100041990", "", ""},                    {"", "", ""},
    };
    for (const Przypadek &p : przypadki) {
        TDaneOsoby o;
        o.Dataur = data("#115061990");
        // The expected values show the sign is computed again for each new date. ZnakZodiaku(true)
        // gives Polish names and false English ones, and Zodiak returns the one last computed.
        o.ZnakZodiaku(true); // a sign found for an earlier date
        o.Dataur = data(p.urodzenie);
        EXPECT_EQ(o.ZnakZodiaku(true), QString::fromUtf8(p.pl)) << p.urodzenie;
        EXPECT_EQ(o.Zodiak(), QString::fromUtf8(p.pl));
        EXPECT_EQ(o.ZnakZodiaku(false), QString::fromUtf8(p.en)) << p.urodzenie;
        EXPECT_EQ(o.Zodiak(), QString::fromUtf8(p.en));
    }
}

TEST_F(Osoby, NumbersFollowTheLargestNumericOneOfTheDatabase)
{
    QMBaza baza;
    // The non-numeric A12 and the empty number are skipped, so with 7 the largest a new person
    // gets 8.
    for (const char *numer : {"7", "A12", "", "-5"}) {
        auto o = std::make_unique<TDaneOsoby>();
        o->Identyfikator = QLatin1String(numer);
        baza.DodajOsobe(std::move(o));
    }
    TDaneOsoby nowa;
    nowa.NadajIdentyfikator(baza);
    EXPECT_EQ(nowa.Identyfikator, QStringLiteral("8"));

    // As an importer does: number each new person, then add it.
    for (const char *oczekiwany : {"8", "9", "10"}) {
        auto o = std::make_unique<TDaneOsoby>();
        o->NadajIdentyfikator(baza);
        EXPECT_EQ(o->Identyfikator, QLatin1String(oczekiwany));
        baza.DodajOsobe(std::move(o));
    }
    // A person of the database renumbered counts with its new number.
    TDaneOsoby *pierwsza = baza.Osoba(0);
    // The person that held 7 is renumbered from the others' largest, 10, giving 11. The next free
    // number is then 12.
    pierwsza->NadajIdentyfikator(baza);
    EXPECT_EQ(pierwsza->Identyfikator, QStringLiteral("11"));
    nowa.NadajIdentyfikator(baza);
    EXPECT_EQ(nowa.Identyfikator, QStringLiteral("12"));

    // Removing the holder of the largest number lowers it again.
    baza.UsunOsobe(pierwsza);
    nowa.NadajIdentyfikator(baza);
    // 10 is the largest left, so 10 + 1 = 11 again.
    EXPECT_EQ(nowa.Identyfikator, QStringLiteral("11"));

    QMBaza pusta;
    // With no numbered person the first number is 1.
    nowa.NadajIdentyfikator(pusta);
    EXPECT_EQ(nowa.Identyfikator, QStringLiteral("1"));
}

TEST_F(Osoby, StreetsAndUnions)
{
    TDaneOsoby o;
    // Streets go in slots 1 and 2 and are returned as stored. Slot 3 is not kept and returns
    // empty.
    EXPECT_EQ(o.UstawUlice(1, QStringLiteral("Długa")), QStringLiteral("Długa"));
    EXPECT_EQ(o.UstawUlice(2, QStringLiteral("5a")), QStringLiteral("5a"));
    EXPECT_EQ(o.UstawUlice(3, QStringLiteral("x")), QString());
    EXPECT_EQ(o.Tekst(TDaneOsoby::Ulica), QStringLiteral("Długa"));
    EXPECT_EQ(o.Tekst(TDaneOsoby::UlicaNumer), QStringLiteral("5a"));

    o.DodajZwiazek(10); // in no database: nothing to mark
    EXPECT_EQ(o.Zwiazki, std::vector<int>{10});

    // A person of a database marks that database, whichever is current.
    QMBaza baza;
    QMBaza biezaca;
    gBaza = &biezaca;
    TDaneOsoby *wBazie = baza.DodajOsobe(std::make_unique<TDaneOsoby>());
    wBazie->DodajZwiazek(10);
    EXPECT_EQ(wBazie->Zwiazki, std::vector<int>{10});
    EXPECT_TRUE(baza.DaneWyliczaneNieaktualne());
    EXPECT_FALSE(biezaca.DaneWyliczaneNieaktualne());
}
