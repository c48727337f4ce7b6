#include "import/Ansel.h"
#include "tests/import/GedcomTestUtil.h"

namespace {

TEST(Ansel, SpacingCharactersAndCombiningMarks)
{
    struct Przypadek
    {
        const char *bajty;
        QString tekst;
    };
    const Przypadek przypadki[] = {
        {"abc", QStringLiteral("abc")},
        {"\xA1\xB1\xA5\xB5\xB8\xCF", QStringLiteral("ŁłÆæıß")},
        // A mark stands before its letter and is composed with it.
        {"\xE2" "a\xE8" "o\xF1" "e\xE7" "z", QStringLiteral("áöęż")},
        // Two marks on one letter keep their order: diaeresis, then acute.
        {"\xE8\xE2" "u", QStringLiteral("\u01D8")},
        // Without a precomposed letter the mark stays combining.
        {"\xEA" "x", QStringLiteral("x\u030A")},
        // A mark over a letter of the upper half.
        {"\xE2\xB1", QStringLiteral("ł\u0301")},
        // A mark with no letter after it is dropped.
        {"a\xE2", QStringLiteral("a")},
        {"\xE2\r\nb", QStringLiteral("\r\nb")},
        {"x\x88y\x89", QStringLiteral("xy")},
        // A letter takes the four marks nearest to it; the rest of a longer
        // run is dropped.
        {"\xE1\xE1\xF2\xE8\xE2" "u", QStringLiteral("\u1EE5\u0300\u0308\u0301")},
        {"\xC9\x80", QStringLiteral("\uFFFD\uFFFD")},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(DekodujAnsel(p.bajty), p.tekst) << p.bajty;
}

// Runs of marks whose combining classes alternate: a run is never composed
// whole (that took minutes for a megabyte), and a run with no letter is gone.
TEST(Ansel, LongRunsOfMarksDecodeInTheirLength)
{
    QByteArray bajty;
    for (int i = 0; i < 500000; ++i)
        bajty += "\xF2\xE2";
    EXPECT_EQ(DekodujAnsel(bajty + "a"), QStringLiteral("\u1EA1\u0323\u0301\u0301"));
    EXPECT_EQ(DekodujAnsel("x" + bajty), QStringLiteral("x"));
}

} // namespace
