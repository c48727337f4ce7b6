/*
 * Checks the Delphi-style date and time formatting and time parsing. Most tests build TDateTime
 * values with the chwila helper and compare FormatDateTime output with expected text. One test
 * runs this same test program again as a child process for each locale, changing LC_ALL, and reads
 * back a line the child prints. The other tests cover years below 1000, patterns that name the
 * short date format, negative values before 1899-12-30, and parsing of time-of-day text.
 */
#include "model/DelphiDateFormat.h"
#include "tests/model/ModelTestSupport.h"

#include <QCoreApplication>
#include <QProcess>

#include <cmath>
#include <cstdio>

using namespace delphi;

namespace {

// Builds a TDateTime from calendar parts. If TryEncodeDateTime rejects them, the test records a
// failure and the function returns 0.
TDateTime chwila(int y, int m, int d, int h = 0, int n = 0, int s = 0, int ms = 0)
{
    TDateTime v = 0;
    EXPECT_TRUE(TryEncodeDateTime(y, m, d, h, n, s, ms, v));
    return v;
}

} // namespace

class DelphiDateFormatTest : public ModelTest {};

TEST_F(DelphiDateFormatTest, PatternsOfTheNewProjectListAndTypedOnes)
{
    // With '-' as the separator, the '/' in "MM/dd/yyyy" and in the short date format used by
    // "ddddd" both come out as hyphens, as the expected rows show.
    formatSettings().DateSeparator = QLatin1Char('-');
    // 2 November 1850, 13:05:09.007, a Saturday, so each day, month, hour and millisecond field
    // prints a distinct value.
    const TDateTime dzien = chwila(1850, 11, 2, 13, 5, 9, 7);
    struct Przypadek { const char *wzorzec; const char *pl; const char *en; };
    const Przypadek przypadki[] = {
        {"dd-MM-yyyy", "02-11-1850", "02-11-1850"},
        {"d-MM-yyyy", "2-11-1850", "2-11-1850"},
        {"d MMM yyyy", "2 lis 1850", "2 Nov 1850"},
        {"MM-dd-yyyy", "11-02-1850", "11-02-1850"},
        {"MM/dd/yyyy", "11-02-1850", "11-02-1850"},
        {"MMM d, yyyy", "lis 2, 1850", "Nov 2, 1850"},
        {"dd-MMM-yyyy", "02-lis-1850", "02-Nov-1850"},
        {"dd-mm-yyyy", "02-11-1850", "02-11-1850"}, // lower-case "mm" is the month too
        {"MMMM yy", "listopad 50", "November 50"},
        {"dddd", "sobota", "Saturday"},
        {"hh:mm:ss.zzz", "13:05:09.007", "13:05:09.007"}, // "mm" after an hour is minutes
        {"h:nn AM/PM", "1:05 PM", "1:05 PM"},
        {"h:nn a/p", "1:05 p", "1:05 p"},
        {"'dd' \"yyyy\" d", "dd yyyy 2", "dd yyyy 2"},
        {"yyyy 'unclosed", "1850 unclosed", "1850 unclosed"},
        {"ddddd", "02-11-1850", "02-11-1850"}, // the short date format "dd/mm/yyyy"
        {"Q# d", "Q# 2", "Q# 2"},
    };
    for (const Przypadek &p : przypadki) {
        const QString wzorzec = QString::fromUtf8(p.wzorzec);
        // Both locales are set again for every pattern, so each row checks Polish and then US
        // English. Only month names, day names and nothing else differ between the two columns.
        UseLocale(QLocale(QLocale::Polish, QLocale::Poland));
        EXPECT_EQ(FormatDateTime(wzorzec, dzien), QString::fromUtf8(p.pl)) << p.wzorzec;
        UseLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(FormatDateTime(wzorzec, dzien), QString::fromUtf8(p.en)) << p.wzorzec;
    }
}

// The names are the user's: the system locale at start, not the program's
// language. Qt reads the system locale from the environment once per process,
// so each locale is tried in a child process of this test program.
TEST_F(DelphiDateFormatTest, MonthNamesAreTheSystemLocales)
{
    const TDateTime dzien = chwila(1701, 3, 28);
    const QString wzorzec = QStringLiteral("dd-MMM-yyyy|d MMMM yyyy|dddd");
    // When the variable is set, this run is the child: it reloads the format settings and prints
    // the result on its own line after "DATA:", which the parent searches for.
    if (qEnvironmentVariableIsSet("ARVELIN_DATA_Z_SYSTEMU")) {
        ResetFormatSettings();
        std::printf("\nDATA:%s\n", FormatDateTime(wzorzec, dzien).toUtf8().constData());
        return;
    }
    const struct { const char *locale; const char *tekst; } przypadki[] = {
        {"de_DE.UTF-8", "28-Mär-1701|28 März 1701|Montag"},
        {"pl_PL.UTF-8", "28-mar-1701|28 marzec 1701|poniedziałek"},
        {"en_GB.UTF-8", "28-Mar-1701|28 March 1701|Monday"},
    };
    for (const auto &p : przypadki) {
        QProcess dziecko;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("ARVELIN_DATA_Z_SYSTEMU"), QStringLiteral("1"));
        srodowisko.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(p.locale));
        dziecko.setProcessEnvironment(srodowisko);
        // The filter limits the child to this one test, so it takes the branch above and prints
        // only that result.
        dziecko.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=DelphiDateFormatTest.MonthNamesAreTheSystemLocales")});
        // A child that has not finished within 30 seconds fails for its locale and stops the test.
        ASSERT_TRUE(dziecko.waitForFinished(30000)) << p.locale;
        const QString wyjscie = QString::fromUtf8(dziecko.readAllStandardOutput());
        EXPECT_TRUE(wyjscie.contains(QStringLiteral("\nDATA:") + QString::fromUtf8(p.tekst) + QLatin1Char('\n')))
            << p.locale << ": " << wyjscie.toStdString();
    }
}

TEST_F(DelphiDateFormatTest, YearsAndNestedPatterns)
{
    // A four-digit year is zero-padded, so 850 gives "0850", and "yy" keeps the last two digits,
    // "50".
    EXPECT_EQ(FormatDateTime(QStringLiteral("yyyy yy"), chwila(850, 1, 1)), QStringLiteral("0850 50"));
    // "c" prints the short date and adds the time only when it is not midnight, so 08:30 adds "
    // 08:30:00".
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), chwila(2000, 1, 31)), QStringLiteral("31/01/2000"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("c"), chwila(2000, 1, 31, 8, 30)),
              QStringLiteral("31/01/2000 08:30:00"));
    // A short date format that names itself stops after one level.
    formatSettings().ShortDateFormat = QStringLiteral("ddddd-d");
    // The outer "ddddd" expands "ddddd-d" once; the inner "ddddd" adds nothing, which leaves "-"
    // and the day 31.
    EXPECT_EQ(FormatDateTime(QStringLiteral("ddddd"), chwila(2000, 1, 31)), QStringLiteral("-31"));
}

TEST_F(DelphiDateFormatTest, DaysBefore1899KeepTheirTime)
{
    // Before day 0 the day part is negative but the time fraction still counts forward: 29
    // December is day -1, and 06:00 adds 0.25, giving -1.25.
    const TDateTime v = chwila(1899, 12, 29, 6);
    EXPECT_DOUBLE_EQ(v, -1.25);
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd hh"), v), QStringLiteral("29 06"));
    // Adding 2 to -1.25 as plain numbers would give 0.75, which reads as 30 December 18:00. IncDay
    // must instead land on 31 December at 06:00.
    EXPECT_EQ(ToQDate(IncDay(v, 2)), QDate(1899, 12, 31));
    EXPECT_EQ(ToQTime(IncDay(v, 2)), QTime(6, 0));
    // -1.25 (06:00) is numerically greater than -1.5 (12:00), yet ToMSecs must still order them by
    // real time.
    EXPECT_LT(ToMSecs(chwila(1899, 12, 29, 6)), ToMSecs(chwila(1899, 12, 29, 12)));
    // Values no calendar holds (broken data) count as day 0 instead of overflowing.
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd-mm-yyyy"), std::nan("")), QStringLiteral("30-12-1899"));
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd-mm-yyyy"), -1e300), QStringLiteral("30-12-1899"));
}

TEST_F(DelphiDateFormatTest, TimeOfDayText)
{
    struct Przypadek { const char *tekst; bool ok; int ms; };
    // The expected values are milliseconds since midnight, for example 12:30 gives 750 × 60000 =
    // 45,000,000. Hours run from 0 to 23 and minutes from 0 to 59. Two or three parts are allowed,
    // surrounding blanks are accepted, and trailing text is rejected.
    const Przypadek przypadki[] = {
        {"12:30", true, (12 * 60 + 30) * 60000},
        {" 7:05:15 ", true, ((7 * 60 + 5) * 60 + 15) * 1000},
        {"0:00", true, 0},
        {"24:00", false, 0}, {"12:60", false, 0}, {"12", false, 0}, {"12:30x", false, 0},
        {"12::30", false, 0}, {"", false, 0},       {"1:2:3:4", false, 0},
    };
    for (const Przypadek &p : przypadki) {
        TDateTime v = -1;
        EXPECT_EQ(TryStrToTime(QString::fromLatin1(p.tekst), QLatin1Char(':'), v), p.ok) << p.tekst;
        if (p.ok) {
            EXPECT_EQ(ToMSecs(v), p.ms) << p.tekst;
        }
    }
}
