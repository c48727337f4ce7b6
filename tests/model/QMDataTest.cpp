/*
 * Tests QMData, a date that may be partial, qualified or a range, read either from its stored "#"
 * form or from free text. One table of cases drives the main test, which reads each entry and
 * checks its qualifier, both parts, the Polish and English texts, the years-only text and the sort
 * key. Separate tests cover the calendar value of a full day, language codes, the Polish year
 * ending and the global date pattern. Others cover the earliest and latest days a date can mean
 * and the queries on its first part. Words come from gTeksty, whose code is set just before each
 * text is read.
 */
#include "tests/model/ModelTestSupport.h"
#include "model/QMData.h"

namespace {

class QMDataTest : public ModelTest
{
protected:
    void SetUp() override
    {
        // The base setup runs first because its reset would put back the start date pattern. A
        // numeric pattern keeps the expected texts free of month names.
        ModelTest::SetUp();
        gFormatDaty = QStringLiteral("dd-MM-yyyy");
    }

    QString tekst(const QMData &d, const char *jezyk, bool tylkoRok = false)
    {
        // QMData takes its words from gTeksty at call time, so the code must be set for every
        // text.
        gTeksty.KodJezyka = QString::fromLatin1(jezyk);
        return d.Tekst(tylkoRok);
    }
};

// Zapis rows go through UstawZZapisu, Tekst rows through UstawZTekstu.
enum Forma { Zapis, Tekst };

struct Przypadek
{
    Forma forma;
    const char *wejscie;
    int kwalifikator;
    int d1[3]; // day, month, year
    int d2[3];
    // Set for the unknown marker "#NN#", which is shown as "N.N.".
    bool nieznana;
    const char *pl;
    const char *en;
    const char *plRok; // Polish, years only
    // -1 for an unknown date and -2 for an empty or unreadable one; otherwise year * 440 + month *
    // 32 + day of the first part.
    double klucz;
};

// The stored form is "#", one qualifier digit, then the day, month and year as DDMMYYYY with zeros
// for missing parts. A separator ("-" or "x") and a second DDMMYYYY may follow. For "#212051850"
// that gives qualifier 2, day 12, month 5 and year 1850, with key 1850 * 440 + 5 * 32 + 12 =
// 814172. A range takes its key from its first part, so "#400001850-00031860" gives 814000.
const Przypadek Przypadki[] = {
    // Stored forms.
    {Zapis, "#212051850", 2, {12, 5, 1850}, {}, false, "przed 12-05-1850", "before 12-05-1850", "przed 1850", 814172},
    {Zapis, "#100001850", 1, {0, 0, 1850}, {}, false, "1850", "1850", "1850", 814000},
    {Zapis, "#600001850", 6, {0, 0, 1850}, {}, false, "około 1850", "about 1850", "około 1850", 814000},
    {Zapis, "#100051850", 1, {0, 5, 1850}, {}, false, "05-1850", "05-1850", "1850", 814160},
    {Zapis, "#NN#", 1, {}, {}, true, "N.N.", "N.N.", "N.N.", -1},
    {Zapis, "", 1, {}, {}, false, "", "", "", -2},
    {Zapis, "#131021850", 1, {}, {}, false, "", "", "", -2},          // 31 February
    {Zapis, "#x12051850", 1, {}, {}, false, "", "", "", -2},          // qualifier not a digit
    {Zapis, "#21205185x", 1, {}, {}, false, "", "", "", -2},
    {Zapis, "#100131850", 1, {}, {}, false, "", "", "", -2},          // month 13
    {Zapis, "#400001850-00031860", 4, {0, 0, 1850}, {0, 3, 1860}, false, "od 1850 do 03-1860", "from 1850 to 03-1860", "od 1850", 814000},
    {Zapis, "#800001850x00001860", 8, {0, 0, 1850}, {0, 0, 1860}, false, "od około 1850 do około 1860", "from 1850 to 1860", "od około 1850", 814000},
    {Zapis, "#000001850-00001860", 0, {0, 0, 1850}, {0, 0, 1860}, false, "od około 1850 do 1860", "from 1850 to 1860", "od około 1850", 814000},
    {Zapis, "#212051850-31021860", 2, {12, 5, 1850}, {}, false, "przed 12-05-1850", "before 12-05-1850", "przed 1850", 814172},
    {Zapis, "#131021850-00001860", 1, {}, {0, 0, 1860}, false, "1860", "1860", "", -2},
    {Zapis, "#500000000-00001860", 5, {}, {0, 0, 1860}, false, "do 1860", "to 1860", "", -2},
    // Qualifier 1 with two parts: no range word, so a dash keeps them apart.
    {Zapis, "#100001850-00001860", 1, {0, 0, 1850}, {0, 0, 1860}, false, "1850 - 1860", "1850 - 1860", "1850", 814000},
    // A day without a month or year shows only what can be placed.
    {Zapis, "#112001850", 1, {12, 0, 1850}, {}, false, "1850", "1850", "1850", 814012},
    {Zapis, "#112050000", 1, {12, 5, 0}, {}, false, "12-05", "12-05", "", 172},
    {Zapis, "#1120000000", 1, {}, {}, false, "", "", "", -2},         // 11 characters: free text
    // Free texts.
    {Tekst, "12.05.1850", 1, {12, 5, 1850}, {}, false, "12-05-1850", "12-05-1850", "1850", 814172},
    {Tekst, "12-05-1850", 1, {12, 5, 1850}, {}, false, "12-05-1850", "12-05-1850", "1850", 814172},
    {Tekst, "05.1850", 1, {0, 5, 1850}, {}, false, "05-1850", "05-1850", "1850", 814160},
    {Tekst, "1850", 1, {0, 0, 1850}, {}, false, "1850", "1850", "1850", 814000},
    {Tekst, "0850", 1, {0, 0, 850}, {}, false, "850", "850", "850", 850 * 440},
    {Tekst, "31.02.1850", 1, {}, {}, false, "", "", "", -2},
    {Tekst, "00.1850", 1, {}, {}, false, "", "", "", -2},
    {Tekst, "185?", 1, {}, {}, false, "", "", "", -2},
    {Tekst, "około 1850", 7, {0, 0, 1850}, {}, false, "około 1850", "about 1850", "około 1850", 814000},
    {Tekst, "ok. 1850", 1, {0, 0, 1850}, {}, false, "1850", "1850", "1850", 814000},
    {Tekst, "Około 1850", 1, {0, 0, 1850}, {}, false, "1850", "1850", "1850", 814000},
    {Tekst, "1850 - 1860", 4, {0, 0, 1850}, {0, 0, 1860}, false, "od 1850 do 1860", "from 1850 to 1860", "od 1850", 814000},
    {Tekst, "12-01-1900 - 05-03-1901", 4, {12, 1, 1900}, {5, 3, 1901}, false, "od 12-01-1900 do 05-03-1901", "from 12-01-1900 to 05-03-1901", "od 1900", 836044},
    {Tekst, "przed 03-03-1850", 2, {3, 3, 1850}, {}, false, "przed 03-03-1850", "before 03-03-1850", "przed 1850", 814099},
    {Tekst, "dookoło 1850", 9, {0, 0, 1850}, {}, false, "do około 1850", "to 1850", "do około 1850", 814000},
    {Tekst, "odokoło 1850", 8, {0, 0, 1850}, {}, false, "od około 1850", "from 1850", "od około 1850", 814000},
    {Tekst, "~ 1850", 7, {0, 0, 1850}, {}, false, "około 1850", "about 1850", "około 1850", 814000},
    {Tekst, "about 1850", 7, {0, 0, 1850}, {}, false, "około 1850", "about 1850", "około 1850", 814000},
    {Tekst, "from 1850", 4, {0, 0, 1850}, {}, false, "od 1850", "from 1850", "od 1850", 814000},
    {Tekst, "to 1850", 5, {0, 0, 1850}, {}, false, "do 1850", "to 1850", "do 1850", 814000},
    {Tekst, "before 1850", 2, {0, 0, 1850}, {}, false, "przed 1850", "before 1850", "przed 1850", 814000},
    {Tekst, "< 1850", 2, {0, 0, 1850}, {}, false, "przed 1850", "before 1850", "przed 1850", 814000},
    {Tekst, "\xcb\x82 1850", 2, {0, 0, 1850}, {}, false, "przed 1850", "before 1850", "przed 1850", 814000},
    {Tekst, "after 1850", 3, {0, 0, 1850}, {}, false, "po 1850", "after 1850", "po 1850", 814000},
    {Tekst, "> 1850", 3, {0, 0, 1850}, {}, false, "po 1850", "after 1850", "po 1850", 814000},
    {Tekst, "\xcb\x83 1850", 3, {0, 0, 1850}, {}, false, "po 1850", "after 1850", "po 1850", 814000},
    {Tekst, "od 1850", 4, {0, 0, 1850}, {}, false, "od 1850", "from 1850", "od 1850", 814000},
    {Tekst, "do 1850", 5, {0, 0, 1850}, {}, false, "do 1850", "to 1850", "do 1850", 814000},
    {Tekst, "przed 1850", 2, {0, 0, 1850}, {}, false, "przed 1850", "before 1850", "przed 1850", 814000},
    {Tekst, "po 1850", 3, {0, 0, 1850}, {}, false, "po 1850", "after 1850", "po 1850", 814000},
    // The two-word display forms are not read back: "około 1850" fails as a date.
    {Tekst, "od około 1850", 4, {}, {}, false, "od", "from", "", -2},
};

} // namespace

TEST_F(QMDataTest, StoredAndFreeFormsReadAndShow)
{
    for (const Przypadek &p : Przypadki) {
        const QString wejscie = QString::fromUtf8(p.wejscie);
        // Names the input on any failure in this pass of the loop.
        SCOPED_TRACE(p.wejscie);
        QMData d;
        // Every free-text row must report success, even an unreadable one such as "31.02.1850";
        // only the fields show whether it was read.
        if (p.forma == Zapis)
            d.UstawZZapisu(wejscie);
        else
            EXPECT_TRUE(d.UstawZTekstu(wejscie));
        EXPECT_EQ(d.Kwalifikator, p.kwalifikator);
        EXPECT_EQ(d.Nieznana, p.nieznana);
        EXPECT_EQ((std::array<int, 3>{d.Data1.Dzien, d.Data1.Miesiac, d.Data1.Rok}),
                  (std::array{p.d1[0], p.d1[1], p.d1[2]}));
        // An unreadable part is left as zeros while the other part is kept. "#212051850-31021860"
        // drops its bad second part, and "#500000000-00001860" keeps qualifier 5 with only the
        // second part.
        EXPECT_EQ((std::array<int, 3>{d.Data2.Dzien, d.Data2.Miesiac, d.Data2.Rok}),
                  (std::array{p.d2[0], p.d2[1], p.d2[2]}));
        EXPECT_EQ(tekst(d, "PL"), QString::fromUtf8(p.pl));
        EXPECT_EQ(tekst(d, "EN"), QString::fromUtf8(p.en));
        // The years-only text drops the day, the month and the second part of a range: "od 1850 do
        // 03-1860" becomes "od 1850".
        EXPECT_EQ(tekst(d, "PL", true), QString::fromUtf8(p.plRok));
        // An exact compare is fine because every key in the table is a whole number.
        EXPECT_EQ(d.KluczSortowania(), p.klucz);
    }
}

TEST_F(QMDataTest, FullDayKeepsItsCalendarValue)
{
    QMData d;
    d.UstawZZapisu(QStringLiteral("#212051850"));
    // The stored form and free text with dots both give the calendar day.
    EXPECT_EQ(delphi::ToQDate(d.Data1.Wartosc()), QDate(1850, 5, 12));
    d.UstawZTekstu(QStringLiteral("02.11.1999"));
    EXPECT_EQ(delphi::ToQDate(d.Data1.Wartosc()), QDate(1999, 11, 2));
}

TEST_F(QMDataTest, LanguageCodeIsExactAndCaseSensitive)
{
    QMData zakres;
    zakres.UstawZTekstu(QStringLiteral("1850 - 1860"));
    QMData przed;
    przed.UstawZTekstu(QStringLiteral("przed 1850"));
    // Any code but "PL" gives English words; only "PL" and "EN" have a range word.
    EXPECT_EQ(tekst(przed, "pl"), QStringLiteral("before 1850"));
    EXPECT_EQ(tekst(przed, ""), QStringLiteral("before 1850"));
    EXPECT_EQ(tekst(zakres, "DE"), QStringLiteral("from 1850 - 1860"));
    // Lowercase "en" is treated like any unknown code.
    EXPECT_EQ(tekst(zakres, "en"), QStringLiteral("from 1850 - 1860"));
}

TEST_F(QMDataTest, YearEndingOnlyInPolishWhenSwitchedOn)
{
    // Adds " r." after each part that has a year, in Polish only; the fixture's reset switches it
    // off afterwards.
    gDodajKoncowke = true;
    QMData d;
    d.UstawZZapisu(QStringLiteral("#400001850-12051860"));
    EXPECT_EQ(tekst(d, "PL"), U("od 1850 r. do 12-05-1860 r."));
    EXPECT_EQ(tekst(d, "PL", true), U("od 1850 r."));
    EXPECT_EQ(tekst(d, "EN"), QStringLiteral("from 1850 to 12-05-1860"));
    d.UstawZZapisu(QStringLiteral("#112050000")); // a month without a year gets none
    EXPECT_EQ(tekst(d, "PL"), QStringLiteral("12-05"));
}

TEST_F(QMDataTest, DatePatternFollowsGlobalFormat)
{
    QMData d;
    d.UstawZTekstu(QStringLiteral("przed 02.05.1850"));
    gFormatDaty = QStringLiteral("dd-MMM-yyyy"); // the start value
    // "MMM" prints the month's short name from the locale set by delphi::UseLocale, here Polish.
    EXPECT_EQ(tekst(d, "PL"), QStringLiteral("przed 02-maj-1850"));
    // With the separator set to '-', each '/' in the pattern prints as '-', giving "05-02-1850".
    delphi::formatSettings().DateSeparator = QLatin1Char('-');
    gFormatDaty = QStringLiteral("MM/dd/yyyy");
    EXPECT_EQ(tekst(d, "PL"), QStringLiteral("przed 05-02-1850"));
    gFormatDaty = QStringLiteral("d MMM yyyy");
    // The English word comes from gTeksty, but the month name still follows the Polish locale
    // until it is switched below.
    EXPECT_EQ(tekst(d, "EN"), QStringLiteral("before 2 maj 1850"));
    delphi::UseLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(tekst(d, "EN"), QStringLiteral("before 2 May 1850"));
}

TEST_F(QMDataTest, EarliestAndLatestDays)
{
    struct Przypadek { const char *zapis; bool ok; QDateTime najwczesniej; QDateTime najpozniej; };
    // A full day gives that day at midnight for both bounds. A month runs from its first day at
    // midnight to its last day at 23:59:59.999, with 28 days in February 1900 and 29 in 1904. A
    // date with no year, or an empty one, has neither bound.
    const Przypadek przypadki[] = {
        {"#112051850", true, QDateTime(QDate(1850, 5, 12), QTime(0, 0)), QDateTime(QDate(1850, 5, 12), QTime(0, 0))},
        {"#100021900", true, QDateTime(QDate(1900, 2, 1), QTime(0, 0)), QDateTime(QDate(1900, 2, 28), QTime(23, 59, 59, 999))},
        {"#100021904", true, QDateTime(QDate(1904, 2, 1), QTime(0, 0)), QDateTime(QDate(1904, 2, 29), QTime(23, 59, 59, 999))},
        {"#100001850", true, QDateTime(QDate(1850, 1, 1), QTime(0, 0)), QDateTime(QDate(1850, 12, 31), QTime(0, 0))},
        {"#100050000", false, {}, {}}, // no year
        {"", false, {}, {}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.zapis);
        QMData d;
        d.UstawZZapisu(QString::fromLatin1(p.zapis));
        delphi::TDateTime od = 0, doDnia = 0;
        // ASSERT ends the test at the first mismatch, so the bounds are only compared when the
        // result agreed.
        ASSERT_EQ(d.NajwczesniejszaData(od), p.ok);
        ASSERT_EQ(d.NajpozniejszaData(doDnia), p.ok);
        if (p.ok) {
            EXPECT_EQ(QDateTime(delphi::ToQDate(od), delphi::ToQTime(od)), p.najwczesniej);
            EXPECT_EQ(QDateTime(delphi::ToQDate(doDnia), delphi::ToQTime(doDnia)), p.najpozniej);
        }
    }
}

TEST_F(QMDataTest, QueriesLookAtTheFirstPartOnly)
{
    QMData d;
    d.UstawZZapisu(QStringLiteral("#212051850-00001860"));
    // Skladnik 1 to 3 give the day, month and year of the first part. 4 gives 0, so the second
    // part is not reached.
    EXPECT_EQ(d.Skladnik(1), 12);
    EXPECT_EQ(d.Skladnik(2), 5);
    EXPECT_EQ(d.Skladnik(3), 1850);
    EXPECT_EQ(d.Skladnik(4), 0);
    // The year of the first part, or -1 when it has none.
    EXPECT_EQ(d.RokLubBrak(), 1850);
    // JestPelna needs day, month and year. MaKwalifikator is true for qualifier 2 and false for 1.
    EXPECT_TRUE(d.JestPelna());
    EXPECT_TRUE(d.MaKwalifikator());
    d.UstawZZapisu(QStringLiteral("#100051850"));
    EXPECT_FALSE(d.JestPelna());
    EXPECT_FALSE(d.MaKwalifikator());
    d.UstawZZapisu(QStringLiteral("#100050000"));
    EXPECT_EQ(d.RokLubBrak(), -1);
    // A month without a year still counts as not empty.
    EXPECT_FALSE(d.JestPusta());
}
