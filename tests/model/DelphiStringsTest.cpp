/*
 * Checks the Delphi-style string helpers. Trimming removes only control characters and spaces, and
 * case mapping and SameText touch only ASCII letters. Integer parsing is checked in three forms:
 * TryStrToInt returns a flag, StrToIntDef returns a fallback, and StrToInt throws EConvertError.
 */
#include "model/ConvertError.h"
#include "model/DelphiStrings.h"

#include <gtest/gtest.h>

using namespace delphi;

TEST(DelphiStrings, TrimDropsOnlyControlsAndBlank)
{
    EXPECT_EQ(Trim(QStringLiteral("\t a b \r\n")), QStringLiteral("a b"));
    // A no-break space is not trimmed.
    EXPECT_EQ(Trim(QStringLiteral("\u00A0x ")), QStringLiteral("\u00A0x"));
    EXPECT_EQ(TrimLeft(QStringLiteral("  x ")), QStringLiteral("x "));
    EXPECT_EQ(TrimRight(QStringLiteral("  x ")), QStringLiteral("  x"));
    // A string of blanks only trims to an empty QString.
    EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
}

TEST(DelphiStrings, CaseChangesAsciiOnly)
{
    EXPECT_EQ(UpperCase(QStringLiteral("ab\u0105z")), QStringLiteral("AB\u0105Z"));
    EXPECT_EQ(LowerCase(QStringLiteral("AB\u0104Z")), QStringLiteral("ab\u0104z"));
    EXPECT_TRUE(SameText(QStringLiteral("Items_Count"), QStringLiteral("ITEMS_count")));
    EXPECT_FALSE(SameText(QStringLiteral("\u0105"), QStringLiteral("\u0104")));
}

TEST(DelphiStrings, StrToIntCases)
{
    struct Case { const char *text; bool ok; int value; };
    // Leading blanks pass but trailing ones fail, and a sign is allowed but hex and fractions are
    // not. The range is exactly 32-bit signed. The minimum is written as -2147483647 - 1 because
    // the literal 2147483648 does not fit in an int.
    const Case cases[] = {
        {"12", true, 12},       {" 12", true, 12},     {"12 ", false, 0},
        {"12x", false, 0},      {"-7", true, -7},      {"+7", true, 7},
        {"", false, 0},         {"-", false, 0},       {"2147483647", true, 2147483647},
        {"2147483648", false, 0}, {"-2147483648", true, -2147483647 - 1},
        {"0x10", false, 0},     {"1.5", false, 0},
    };
    for (const Case &c : cases) {
        int v = 0;
        EXPECT_EQ(TryStrToInt(QString::fromLatin1(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
        // StrToIntDef must agree with TryStrToInt row by row, returning the parsed value on
        // success and the fallback -99 otherwise.
        EXPECT_EQ(StrToIntDef(QString::fromLatin1(c.text), -99), c.ok ? c.value : -99) << c.text;
    }
    EXPECT_THROW(StrToInt(QStringLiteral("abc")), EConvertError);
}
