#include "app/MaskaNazwy.h"

#include <gtest/gtest.h>

namespace {

TEST(MaskaNazwy, StarsQuestionMarksAndSets)
{
    const struct { const char *tekst; const char *maska; bool pasuje; } przypadki[] = {
        {"KOWALSKI", "KOW*", true},
        {"KOWALEWSKA", "KOW*", true},
        {"NOWAKOWSKI", "KOW*", false},  // contains it, does not begin with it
        {"KOW", "KOW*", true},
        {"KO", "KOW*", false},
        {"KOWALSKI", "K?W*", true},
        {"KWALSKI", "K?W*", false},
        {"NOWAKOWSKI", "*KOW*", true},
        {"ABCBC", "A*BC", true},        // the star has to give back what the end needs
        {"ABCD", "A*C", false},
        {"AB", "A**B", true},
        {"", "*", true},
        {"", "", true},
        {"A", "", false},
        {"KAWA", "K[AO]WA", true},
        {"KUWA", "K[AO]WA", false},
        {"KUWA", "K[!AO]WA", true},
        {"KOWA", "K[!AO]WA", false},
        {"B12", "[A-C][0-9]*", true},
        {"D12", "[A-C][0-9]*", false},
        {"A-", "A[-]", true},
        {"[AB", "[AB*", true},          // an unclosed set is a plain "["
        {"XAB", "[AB*", false},
        {"ŁÓDŹ", "ŁÓ?Ź", true},
    };
    for (const auto &p : przypadki) {
        EXPECT_EQ(PasujeDoMaski(QString::fromUtf8(p.tekst), QString::fromUtf8(p.maska)), p.pasuje)
            << p.tekst << " ~ " << p.maska;
    }
}

} // namespace
