// Families: wedding date modes, ages of the union and its spouses, spouses,
// children, numbering and the spouses' descriptions.
#include "tests/model/ModelTestSupport.h"
#include "model/QMBaza.h"
#include "model/QM_OpisOsoby.h"

#include <memory>

namespace {

class Rodziny : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        delphi::PinToday(QDate(2024, 6, 15));
        // The fixture's database is made current as well.
        gBaza = &baza;
    }

    // A spouse born on the stored date, deceased when a death date is given.
    TDaneOsoby *osoba(int id, const char *urodzenie, const char *zgon = nullptr)
    {
        auto o = std::make_unique<TDaneOsoby>();
        o->Id = id;
        o->Dataur.UstawZZapisu(QLatin1String(urodzenie));
        if (zgon) {
            o->Zmarla = true;
            o->Datazg.UstawZZapisu(QLatin1String(zgon));
        }
        return baza.DodajOsobe(std::move(o));
    }

    // A family of the two persons (ids; -1 for none), married on the stored date.
    TRodzina rodzina(int maz, int zona, const char *slub)
    {
        TRodzina r;
        r.Maz = maz;
        r.Zona = zona;
        r.SK_D.UstawZZapisu(QLatin1String(slub));
        r.PowiazMalzonkow(baza);
        return r;
    }

    QMBaza baza;
};

} // namespace

TEST_F(Rodziny, WeddingDateByMode)
{
    TRodzina r;
    r.RzadkieDoZapisu().SC_D.UstawZZapisu(QStringLiteral("#101011990"));
    // With only SC_D set, DataZwiazku(true) gives its year and DataZwiazku(false) an empty date.
    // Once SK_D is set too, the mode in force picks 1991.
    EXPECT_EQ(r.DataZwiazku(true).Skladnik(3), 1990);
    EXPECT_TRUE(r.DataZwiazku(false).JestPusta());
    r.SK_D.UstawZZapisu(QStringLiteral("#101011991"));
    EXPECT_EQ(r.DataZwiazku(true).Skladnik(3), 1991);

    // Modes 0, 2 and 4 pick the SK_D year 1991, and modes 1 and 3 the SC_D year 1990. With SC_D
    // emptied, mode 3 falls back to SK_D.
    const int oczekiwane[] = {1991, 1990, 1991, 1990, 1991};
    for (int tryb = 0; tryb < 5; ++tryb) {
        gPokazOpisZwiazekSposob = tryb;
        EXPECT_EQ(r.DataZwiazku(true).Skladnik(3), oczekiwane[tryb]) << tryb;
    }
    gPokazOpisZwiazekSposob = 3;
    r.RzadkieDoZapisu().SC_D = QMData();
    EXPECT_EQ(r.DataZwiazku(true).Skladnik(3), 1991);
}

TEST_F(Rodziny, AgesOfTheUnion)
{
    osoba(1, "#101061965");
    osoba(2, "#120081967");
    TRodzina r = rodzina(1, 2, "#115061990");
    // Married on 15-06-1990: the husband, born 01-06-1965, is 25. The wife, born 20-08-1967, is 22
    // since her birthday is yet to come. To 15-06-2024 the union has lasted 34 years, and the age
    // difference is 2.
    r.ObliczWiek();
    EXPECT_EQ(r.CzasTrwania, 34); // both alive: until today
    EXPECT_EQ(r.WiekMeza, 25);
    EXPECT_EQ(r.WiekZony, 22);
    EXPECT_EQ(r.RoznicaWieku, 2);

    r.SK_D.UstawZZapisu(QStringLiteral("#100001990"));
    r.ObliczWiek();
    EXPECT_EQ(r.CzasTrwania, 2024 - 1990);
    EXPECT_EQ(r.WiekMeza, 25); // by years alone

    r.SK_D.UstawZZapisu(QStringLiteral("#115061990"));
    r.RzadkieDoZapisu().END = 2;
    // With END set to 2 and END_D on 14-06-2000, a day before the tenth anniversary, the duration
    // is 9.
    r.RzadkieDoZapisu().END_D.UstawZZapisu(QStringLiteral("#114062000"));
    r.ObliczWiek();
    EXPECT_EQ(r.CzasTrwania, 9);

    r.SK_D = QMData();
    // With no wedding date the union's values are unknown.
    r.ObliczWiek();
    EXPECT_EQ(r.CzasTrwania, TDaneOsoby::BrakWieku);
    EXPECT_EQ(r.WiekMeza, TDaneOsoby::BrakWieku);
    EXPECT_EQ(r.RoznicaWieku, TDaneOsoby::BrakWieku);
}

TEST_F(Rodziny, UnionEndsWithTheFirstDeath)
{
    osoba(1, "#101011960", "#110102010");
    osoba(2, "#101011962", "#101012005");
    TRodzina oboje = rodzina(1, 2, "#101011985");
    oboje.ObliczWiek();
    // The wife's death on 01-01-2005, the earlier one, ends the union 20 years after the wedding.
    EXPECT_EQ(oboje.CzasTrwania, 20);

    osoba(3, "#101011962");
    TRodzina wdowa = rodzina(1, 3, "#101011985");
    wdowa.ObliczWiek();
    // With the wife alive, the husband's death on 10-10-2010 ends it at 25 years.
    EXPECT_EQ(wdowa.CzasTrwania, 25);

    osoba(4, "#101011962", "");
    TRodzina bezDaty = rodzina(1, 4, "#101011985");
    bezDaty.ObliczWiek();
    // A spouse deceased with no death date leaves the duration unknown, though the husband's age
    // at the wedding is still counted.
    EXPECT_EQ(bezDaty.CzasTrwania, TDaneOsoby::BrakWieku);
    EXPECT_EQ(bezDaty.WiekMeza, 25);
}

TEST_F(Rodziny, AgeDifferenceIsPositiveWhenTheHusbandIsElder)
{
    struct Przypadek
    {
        const char *maz;
        const char *zona;
        int roznica;
    };
    // The difference is the wife's birth minus the husband's in full years. From 01-06-1950 to
    // 01-01-1955 is 4 years 7 months, so 4. A spouse without a birth date gives BrakWieku.
    const Przypadek przypadki[] = {
        {"#100001950", "#100001955", 5},
        {"#100001955", "#100001950", -5},
        {"#100001950", "#100001950", 0},
        {"#101061950", "#101011955", 4},
        {"#101011955", "#101061950", -4},
        {"", "#100001950", TDaneOsoby::BrakWieku},
    };
    int id = 100;
    for (const Przypadek &p : przypadki) {
        osoba(++id, p.maz);
        osoba(++id, p.zona);
        TRodzina r = rodzina(id - 1, id, "#101011980");
        r.ObliczWiek();
        EXPECT_EQ(r.RoznicaWieku, p.roznica) << p.maz << " " << p.zona;
    }
}

TEST_F(Rodziny, MissingSpouseLeavesItsValuesUnknown)
{
    osoba(2, "#101011962");
    // Husband id 99 has no person, so his pointer stays null and every value that needs him is
    // unknown. The wife is 1985 - 1962 = 23.
    TRodzina r = rodzina(99, 2, "#101011985");
    EXPECT_EQ(r.MazOsoba, nullptr);
    r.ObliczWiek();
    EXPECT_EQ(r.WiekMeza, TDaneOsoby::BrakWieku);
    EXPECT_EQ(r.WiekZony, 23);
    EXPECT_EQ(r.RoznicaWieku, TDaneOsoby::BrakWieku);
    EXPECT_EQ(r.CzasTrwania, TDaneOsoby::BrakWieku);
    const QM_OpisOsoby format = gListaOpisowOsoby.Pobierz(9);
    // A missing spouse is described by a placeholder text. An existing one given a format is
    // described by its own description in that format.
    EXPECT_EQ(r.OpisMeza(&format), QStringLiteral("N.N"));
    EXPECT_EQ(r.OpisZony(nullptr), QStringLiteral("N.N."));
    EXPECT_EQ(r.OpisZony(&format), r.ZonaOsoba->Opis(format));

    // Resolving against an empty database clears the pointers.
    r.PowiazMalzonkow(QMBaza());
    EXPECT_EQ(r.ZonaOsoba, nullptr);
}

TEST_F(Rodziny, SpousesAndChildren)
{
    osoba(1, "");
    osoba(2, "");
    TRodzina r = rodzina(1, 2, "");
    // Malzonek takes one spouse's id and returns the other; an id of neither gives null.
    EXPECT_EQ(r.Malzonek(2), r.MazOsoba);
    EXPECT_EQ(r.Malzonek(1), r.ZonaOsoba);
    EXPECT_EQ(r.Malzonek(3), nullptr);

    r.DodajDziecko({5, 1, 0, 0});
    r.DodajDziecko({6, 2, 1, 0});
    EXPECT_EQ(r.LiczbaDzieci(), 2);
    EXPECT_EQ(r.Dziecko(1).IdDziecka, 6);
    // With false only the {5, 1, 0, 0} entry counts as a child; true also counts {6, 2, 1, 0}.
    EXPECT_TRUE(r.JestDzieckiem(5, false));
    EXPECT_FALSE(r.JestDzieckiem(6, false));
    EXPECT_TRUE(r.JestDzieckiem(6, true));
    EXPECT_FALSE(r.JestDzieckiem(7, true));
}

TEST_F(Rodziny, UserNumbersFollowTheLargestNumericOne)
{
    for (const char *numer : {"3", "x"}) {
        auto r = std::make_unique<TRodzina>();
        r->USERID = QLatin1String(numer);
        baza.DodajRodzine(std::move(r));
    }
    TRodzina nowa;
    // The largest numeric USERID is 3, with x skipped, so the new one is 4. An empty database
    // gives 1.
    nowa.NadajUserId(baza);
    EXPECT_EQ(nowa.USERID, QStringLiteral("4"));
    QMBaza pusta;
    nowa.NadajUserId(pusta);
    EXPECT_EQ(nowa.USERID, QStringLiteral("1"));
}
