/*
 * Tests the process-wide 8-bit code page used to decode ANSI text: windows-1250 by default,
 * switchable to ISO-8859-2 or UTF-8, with undefined or cut-off bytes turned into replacement
 * characters and unknown names refused. TearDown sets the default back after each test, as the
 * setting outlives a single test.
 */
#include "tests/import/GedcomTestUtil.h"
#include "platform/codepage/KodowanieAnsi.h"

namespace {

class KodowanieAnsiTest : public ::testing::Test
{
protected:
    void TearDown() override { UstawKodowanieAnsi(DomyslneKodowanieAnsi); }
};

TEST_F(KodowanieAnsiTest, Windows1250IsTheDefaultAndDiffersFromIso88592)
{
    EXPECT_EQ(KodowanieAnsi(), QByteArray("windows-1250"));
    // ą ś ź Ą Ś Ź sit at other places in the two Polish 8-bit sets.
    EXPECT_EQ(DekodujAnsi("\xB9\x9C\x9F\xA5\x8C\x8F"), QStringLiteral("ąśźĄŚŹ"));
    ASSERT_TRUE(UstawKodowanieAnsi("ISO-8859-2"));
    EXPECT_EQ(KodowanieAnsi(), QByteArray("ISO-8859-2"));
    EXPECT_EQ(DekodujAnsi("\xB1\xB6\xBC\xA1\xA6\xAC"), QStringLiteral("ąśźĄŚŹ"));
}

TEST_F(KodowanieAnsiTest, UndefinedOrCutOffBytesBecomeReplacementCharacters)
{
    // Each undefined byte becomes one U+FFFD; the letters around it are kept.
    EXPECT_EQ(DekodujAnsi("a\x81" "b\x98"), QStringLiteral("a\uFFFDb\uFFFD"));
    EXPECT_EQ(DekodujAnsi(""), QString());
    ASSERT_TRUE(UstawKodowanieAnsi("UTF-8"));
    // Under UTF-8, 0xFF can start no sequence and 0xC5 starts one that the end cuts off: each
    // gives one U+FFFD.
    EXPECT_EQ(DekodujAnsi("x\xFFy\xC5"), QStringLiteral("x\uFFFDy\uFFFD"));
}

TEST_F(KodowanieAnsiTest, UnknownCodePageIsRefusedAndTheCurrentOneKept)
{
    EXPECT_FALSE(UstawKodowanieAnsi("no-such-code-page"));
    // An empty name is refused as well.
    EXPECT_FALSE(UstawKodowanieAnsi(""));
    // Both refusals left windows-1250 in effect.
    EXPECT_EQ(KodowanieAnsi(), QByteArray("windows-1250"));
}

} // namespace
