/*
 * Checks how stored comma texts are split into items and how such items become integer lists. The
 * splitter trims items and keeps empty ones between commas. It treats unquoted spaces as
 * separators, honours quotes with doubled quotes inside, and stops at a NUL character.
 */
#include "model/RozbijListeLiczb.h"

#include "model/ConvertError.h"

#include <gtest/gtest.h>

TEST(RozbijTekstPrzecinkowy, SplitsAsStoredCommaTexts)
{
    struct Przypadek
    {
        QString tekst;
        QStringList pozycje;
    };
    const Przypadek przypadki[] = {
        {QString(), {}},
        {QStringLiteral("   "), {}},
        {QStringLiteral("1,2,3"), {"1", "2", "3"}},
        {QStringLiteral("1, 2"), {"1", "2"}},
        {QStringLiteral("Nowak Kowalski,Nowak"), {"Nowak", "Kowalski", "Nowak"}},
        {QStringLiteral("  7 ,\t8"), {"7", "8"}},
        {QStringLiteral("1,,2"), {"1", "", "2"}},
        {QStringLiteral("1,"), {"1", ""}},
        {QStringLiteral(",1"), {"", "1"}},
        {QStringLiteral("\"a b\",c"), {"a b", "c"}},
        {QStringLiteral("\"say \"\"hi\"\"\""), {"say \"hi\""}},
        {QStringLiteral("\"open"), {"open"}},
        {QStringLiteral("1") + QChar(0) + QStringLiteral(",2"), {"1"}},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(RozbijTekstPrzecinkowy(p.tekst), p.pozycje) << p.tekst.toStdString();
}

TEST(RozbijListeLiczb, AppendsInOrderOrSortedAsTextsWithoutRepeats)
{
    std::vector<int> liczby{42};
    // Items are appended to what the vector already holds. With true they are sorted as texts with
    // repeats dropped, so 10 comes before 9.
    RozbijListeLiczb(QStringLiteral("3,1,3"), liczby, false);
    EXPECT_EQ(liczby, (std::vector<int>{42, 3, 1, 3}));

    liczby.clear();
    RozbijListeLiczb(QStringLiteral("3,1,3"), liczby, true);
    EXPECT_EQ(liczby, (std::vector<int>{1, 3}));

    liczby.clear();
    RozbijListeLiczb(QStringLiteral("9, 10 9"), liczby, true);
    EXPECT_EQ(liczby, (std::vector<int>{10, 9}));
}

TEST(RozbijListeLiczb, StopsAtTheFirstItemThatIsNoNumber)
{
    const QString bledne[] = {QStringLiteral("1,x"), QStringLiteral("1,,2"), QStringLiteral("1,")};
    for (const QString &tekst : bledne) {
        std::vector<int> liczby;
        // The first item that is not a number throws EConvertError, leaving the numbers parsed
        // before it in place.
        EXPECT_THROW(RozbijListeLiczb(tekst, liczby, false), EConvertError) << tekst.toStdString();
        EXPECT_EQ(liczby, std::vector<int>{1}) << tekst.toStdString();
    }
}
