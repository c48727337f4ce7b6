/*
 * Tests small helpers. They read integers and decimals with a fallback value, read and print time
 * stamps held as day numbers, give the difference between two dates in years, months and days, and
 * join texts. The whole-year count is checked against a reference that steps one year at a time,
 * across a grid of start and end dates.
 */
#include "tests/model/ModelTestSupport.h"
#include "model/Pomocnicze.h"

using namespace delphi;

namespace {

// Builds a day value. If encoding fails, the test is marked failed and 0 comes back.
TDateTime dzien(int y, int m, int d, int h = 0)
{
    TDateTime v = 0;
    EXPECT_TRUE(TryEncodeDateTime(y, m, d, h, 0, 0, 0, v));
    return v;
}

} // namespace

class PomocniczeTest : public ModelTest {};

TEST_F(PomocniczeTest, NumbersWithDefaults)
{
    struct Int { const char *tekst; int wynik; };
    // Leading spaces are accepted, but trailing ones and extra characters are not. A number too
    // big for int gives the default 5.
    for (const Int &p : {Int{"", 5}, Int{"   ", 5}, Int{"12x", 5}, Int{" 12", 12}, Int{"12 ", 5},
                         Int{"0", 0}, Int{"-3", -3}, Int{"99999999999", 5}}) {
        EXPECT_EQ(StrToIntDefault(QString::fromLatin1(p.tekst), 5), p.wynik) << p.tekst;
    }

    // The decimal separator is the locale's: a comma in Polish, a point in English.
    struct Float { const char *tekst; double pl; double en; };
    // "1e999" overflows a double and "e3" has no digits before the exponent, so both give the
    // default.
    for (const Float &p : {Float{"1,5", 1.5, -1}, Float{"1.5", -1, 1.5}, Float{" 2", 2, 2},
                           Float{"2 ", -1, -1}, Float{"", -1, -1}, Float{"-1e3", -1000, -1000},
                           Float{"e3", -1, -1}, Float{",", -1, -1}, Float{"1e999", -1, -1}}) {
        // The locale is switched for each case, and the fixture sets Polish again for the next
        // test.
        UseLocale(QLocale(QLocale::Polish, QLocale::Poland));
        EXPECT_EQ(StrToFloatDefault(QString::fromLatin1(p.tekst), -1), p.pl) << p.tekst;
        UseLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(StrToFloatDefault(QString::fromLatin1(p.tekst), -1), p.en) << p.tekst;
    }
}

TEST_F(PomocniczeTest, TimeStamps)
{
    // Noon is half a day, and text holding only a date reads as 0.
    EXPECT_DOUBLE_EQ(CzytajZnacznikCzasu(QStringLiteral("12:00")), 0.5);
    EXPECT_EQ(CzytajZnacznikCzasu(QStringLiteral("2020-01-01")), 0);
    EXPECT_EQ(ZnacznikCzasuNaTekst(0, QStringLiteral("dd-mm-yyyy")), QString());
    // 0 and 10.9 both print as empty. 11 days after day 0, which is 30 Dec 1899, is 10 Jan 1900.
    EXPECT_EQ(ZnacznikCzasuNaTekst(10.9, QStringLiteral("dd-mm-yyyy")), QString());
    EXPECT_EQ(ZnacznikCzasuNaTekst(11, QStringLiteral("dd-mm-yyyy")), QStringLiteral("10-01-1900"));
    EXPECT_EQ(ZnacznikCzasuNaTekst(dzien(2000, 1, 1), QStringLiteral("dd-mm-yyyy")),
              QStringLiteral("01-01-2000"));
}

TEST_F(PomocniczeTest, DateDifferenceBySteppingYearsMonthsDays)
{
    struct Przypadek { TDateTime od; TDateTime doDnia; int lata, miesiace, dni; };
    const Przypadek przypadki[] = {
        {dzien(2000, 1, 31), dzien(2000, 3, 1), 0, 1, 1},   // 31 Jan + 1 month = 29 Feb
        {dzien(2001, 1, 31), dzien(2001, 3, 1), 0, 1, 1},   // ... = 28 Feb
        {dzien(2001, 3, 31), dzien(2001, 4, 30), 0, 1, 0},
        {dzien(2000, 2, 29), dzien(2001, 2, 28), 1, 0, 0},
        {dzien(1850, 5, 15), dzien(1900, 5, 14), 49, 11, 29},
        {dzien(1850, 5, 15), dzien(1850, 5, 15), 0, 0, 0},
        {dzien(1900, 1, 2), dzien(1900, 1, 1), 0, 0, 0},    // start after end
        {dzien(2000, 1, 1, 10), dzien(2000, 1, 2, 9), 0, 0, 0},
        {dzien(1000, 1, 1), dzien(3000, 1, 1), 1001, 21, 51}, // every count capped
    };
    for (const Przypadek &p : przypadki) {
        int l = -1, m = -1, d = -1;
        // True is expected even when the start is after the end, with all counts 0.
        EXPECT_TRUE(RoznicaDat(p.od, p.doDnia, l, m, d));
        // Comparing arrays reports all three counts when one fails.
        EXPECT_EQ((std::array{l, m, d}), (std::array{p.lata, p.miesiace, p.dni}))
            << ToQDate(p.od).toString(Qt::ISODate).toStdString();
    }
}

// The whole years agree with stepping one year at a time from the start,
// around leap days, times of day, the year turn, the cap and odd years.
TEST_F(PomocniczeTest, WholeYearsAgreeWithSteppingEachYear)
{
    // Counts the years n for which start plus n+1 years is still at or before the end.
    // Milliseconds are compared, so the time of day counts, and the count stops at 1001 like the
    // capped counts.
    const auto krokami = [](TDateTime od, TDateTime doDnia) {
        int n = 0;
        while (n < 1001 && ToMSecs(IncYear(od, n + 1)) <= ToMSecs(doDnia))
            ++n;
        return n;
    };
    // Starts include a leap day, a noon time, a year end, year 1 and year 9999.
    const TDateTime poczatki[] = {dzien(1896, 2, 29), dzien(1900, 3, 1, 12), dzien(1999, 12, 31),
                                  dzien(1, 1, 1), dzien(9999, 12, 31), dzien(1000, 1, 1)};
    const TDateTime konce[] = {dzien(1900, 2, 28), dzien(1900, 2, 28, 23), dzien(1904, 2, 28, 23),
                               dzien(1904, 2, 29), dzien(2000, 1, 1), dzien(1999, 12, 31, 1),
                               dzien(3000, 1, 1), dzien(2, 1, 1), dzien(9999, 12, 31), -700000.5};
    for (const TDateTime od : poczatki) {
        for (const TDateTime doDnia : konce) {
            // PelneLataMiedzy and the year from RoznicaDat must both agree with the reference.
            EXPECT_EQ(PelneLataMiedzy(od, doDnia), krokami(od, doDnia)) << od << " " << doDnia;
            int l = -1, m = -1, d = -1;
            RoznicaDat(od, doDnia, l, m, d);
            EXPECT_EQ(l, krokami(od, doDnia));
        }
    }
}

TEST_F(PomocniczeTest, JoiningTexts)
{
    struct Przypadek { const char *glowa, *separator, *ogon, *wynik; };
    // An empty or blank tail is dropped along with its separator, and an empty head drops the
    // separator too.
    const Przypadek przypadki[] = {
        {"Jan", " ", " ", "Jan"},
        {"Jan", " ", "", "Jan"},
        {"", " ", "Maria", "Maria"},
        {"Jan", ", ", "Maria", "Jan, Maria"},
        {" ", ", ", "Maria", " , Maria"}, // only an empty head is dropped, a blank one is not
        {"", "-", "", ""},
    };
    for (const Przypadek &p : przypadki) {
        EXPECT_EQ(PolaczTeksty(QString::fromLatin1(p.glowa), QString::fromLatin1(p.separator),
                               QString::fromLatin1(p.ogon)),
                  QString::fromLatin1(p.wynik))
            << '"' << p.glowa << "\" \"" << p.ogon << '"';
    }
    // The footer is empty at start; once set, its spaces and line break are trimmed.
    EXPECT_EQ(TekstStopkiRaportu(), QString());
    gStopkaRaportu = QStringLiteral("  Kowalscy \n");
    EXPECT_EQ(TekstStopkiRaportu(), QStringLiteral("Kowalscy"));
}
