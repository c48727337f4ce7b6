#include "import/DataGedcom.h"
#include "tests/import/GedcomTestUtil.h"

namespace {

TEST(DataGedcom, ConvertsToTheProgramsDateText)
{
    struct Przypadek
    {
        const char *gedcom;
        QString wynik;
    };
    const Przypadek przypadki[] = {
        {"12 MAY 1850", QStringLiteral("12-05-1850")},
        {"1 MAY 1850", QStringLiteral("01-05-1850")},
        {"MAY 1850", QStringLiteral("05-1850")},
        {"1850", QStringLiteral("1850")},
        {"ABT 1850", QStringLiteral("około 1850")},
        {"CAL 1850", QStringLiteral("około 1850")},
        {"EST 1850", QStringLiteral("około 1850")},
        {"BEF 3 MAR 1850", QStringLiteral("przed 03-03-1850")},
        {"AFT 1850", QStringLiteral("po 1850")},
        {"FROM 1850", QStringLiteral("od 1850")},
        {"TO 1850", QStringLiteral("do 1850")},
        {"FROM 1850 TO 1860", QStringLiteral("1850 - 1860")},
        {"BET 1850 AND 1860", QStringLiteral("1850 - 1860")},
        {"FROM 12 JAN 1900 TO 5 MAR 1901", QStringLiteral("12-01-1900 - 05-03-1901")},
        {"abt 1 jan 1900", QStringLiteral("około 01-01-1900")},
        {"Dec 1859", QStringLiteral("12-1859")},
        {"185?", QString()},
        {"", QString()},
        {"BET 1850 AND", QStringLiteral("1850")},
        // A range without AND is its first date, not a dangling " - ".
        {"BET 1850", QStringLiteral("1850")},
        // Unknown forms pass in upper case with month names replaced.
        {"INT 1850 (SPRING)", QStringLiteral("INT 1850 (SPRING)")},
        {"@#DJULIAN@ 1 JAN 1700", QStringLiteral("@#DJULIAN@ 1-01-1700")},
        {"1 JAN 1700/01", QStringLiteral("1-01-1700/01")},
        // Names that share a blank: the earlier month takes it, then the
        // leftmost name, as month-by-month replacing would.
        {"ABT FEB JAN 1900", QStringLiteral("około FEB-01-1900")},
        {"1 JAN JAN 1900", QStringLiteral("1-01-01-1900")},
        {"X FEB JAN MAR 1900", QStringLiteral("X FEB-01-03-1900")},
        {"EST 2 JANFEB 1900", QStringLiteral("około 2 JAN02-1900")},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(KonwertujDate(QString::fromUtf8(p.gedcom)), p.wynik) << p.gedcom;
}

TEST(DataGedcom, ALongRunOfMonthNamesIsReplacedWhole)
{
    // As long as a GEDCOM line may get in practice: every name is looked at
    // once, and where the names share blanks every other one is replaced.
    constexpr int ile = 500000;
    EXPECT_EQ(KonwertujDate(QStringLiteral("1 JAN ").repeated(ile) + QStringLiteral("1850")),
              QStringLiteral("1-01-").repeated(ile) + QStringLiteral("1850"));
    EXPECT_EQ(KonwertujDate(QStringLiteral("X") + QStringLiteral(" JAN").repeated(ile + 1) + QStringLiteral(" 1850")),
              QStringLiteral("X") + QStringLiteral("-01-JAN").repeated(ile / 2) + QStringLiteral("-01-1850"));
}

TEST(DataGedcom, JestLiczbaAcceptsDecimalIntegersOnly)
{
    EXPECT_TRUE(JestLiczba(QStringLiteral("1850")));
    EXPECT_TRUE(JestLiczba(QStringLiteral("-185")));
    EXPECT_FALSE(JestLiczba(QStringLiteral("185?")));
    EXPECT_FALSE(JestLiczba(QStringLiteral("")));
}

} // namespace
