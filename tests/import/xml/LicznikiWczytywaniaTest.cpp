/*
 * Tests for LicznikiWczytywania, which holds one progress row for each record kind 1 to 8, placed
 * in screen order. PozycjaRodzaju turns a kind into a row index, or -1 outside that range.
 * UpdateCounter always moves a row's position. It takes the maximum and the total label only while
 * the row is still at 0, and returns true just in that case. ResetCounters brings every row back
 * to 0 with an empty label.
 */
#include "import/xml/LicznikiWczytywania.h"

#include <gtest/gtest.h>

namespace {

// Looks a row up by record kind through PozycjaRodzaju. An unknown kind would pass -1 to
// WierszNaEkranie, so only kinds 1 to 8 are used.
const LicznikiWczytywania::Wiersz &wiersz(const LicznikiWczytywania &l, int rodzaj)
{
    return l.WierszNaEkranie(LicznikiWczytywania::PozycjaRodzaju(rodzaj));
}

} // namespace

TEST(LicznikiWczytywaniaTest, RowsStandInScreenOrderWithViewsAboveGroupPhotos)
{
    const LicznikiWczytywania l;
    // The kind at each screen position: 6 stands before 5, matching "Widoki" at position 4 and
    // "Zdjęcia grupowe" at 5.
    const int rodzaje[] = {1, 2, 3, 4, 6, 5, 7, 8};
    for (int i = 0; i < LicznikiWczytywania::LiczbaWierszy; ++i)
        EXPECT_EQ(l.WierszNaEkranie(i).rodzaj, rodzaje[i]);
    EXPECT_EQ(l.WierszNaEkranie(4).podpis, QStringLiteral("Widoki"));
    EXPECT_EQ(l.WierszNaEkranie(5).podpis, QString::fromUtf8("Zdjęcia grupowe"));
    EXPECT_EQ(LicznikiWczytywania::PozycjaRodzaju(0), -1);
    EXPECT_EQ(LicznikiWczytywania::PozycjaRodzaju(9), -1);
}

TEST(LicznikiWczytywaniaTest, ABarTakesItsTotalOnceAndThenOnlyMoves)
{
    LicznikiWczytywania l;
    // Both the announcement and the first record find the bar at 0.
    EXPECT_TRUE(l.UpdateCounter(1, 0, 25));
    EXPECT_TRUE(l.UpdateCounter(1, 1, 25));
    for (int i = 2; i <= 25; ++i)
        EXPECT_FALSE(l.UpdateCounter(1, i, 25));
    EXPECT_EQ(wiersz(l, 1).pozycja, 25);
    EXPECT_EQ(wiersz(l, 1).maksimum, 25);
    EXPECT_EQ(wiersz(l, 1).suma, QStringLiteral("25"));

    // A row already above 0 keeps its maximum and label.
    l.UpdateCounter(2, 0, 10);
    l.UpdateCounter(2, 3, 10);
    // Position 0 is still written, but the row was at 3 before this call, so it keeps the maximum
    // and label from the first total: 10, not 40.
    EXPECT_FALSE(l.UpdateCounter(2, 0, 40));
    EXPECT_EQ(wiersz(l, 2).maksimum, 10);
    EXPECT_EQ(wiersz(l, 2).suma, QStringLiteral("10"));
    EXPECT_EQ(wiersz(l, 2).pozycja, 0);

    // Other rows are untouched; an unknown kind changes nothing.
    EXPECT_FALSE(l.UpdateCounter(9, 5, 5));
    // The row of kind 5 was never updated, so its label stays empty rather than "0".
    EXPECT_EQ(wiersz(l, 5).pozycja, 0);
    EXPECT_TRUE(wiersz(l, 5).suma.isEmpty());
}

TEST(LicznikiWczytywaniaTest, ResetEmptiesEveryRowAndAZeroTotalReadsZero)
{
    LicznikiWczytywania l;
    l.UpdateCounter(3, 0, 7);
    l.UpdateCounter(3, 7, 7);
    l.ResetCounters();
    for (int i = 0; i < LicznikiWczytywania::LiczbaWierszy; ++i) {
        EXPECT_EQ(l.WierszNaEkranie(i).pozycja, 0);
        EXPECT_TRUE(l.WierszNaEkranie(i).suma.isEmpty());
    }
    // After the reset the row is at 0 again, so even a total of 0 is taken and shown as "0" rather
    // than left empty.
    EXPECT_TRUE(l.UpdateCounter(8, 0, 0));
    EXPECT_EQ(wiersz(l, 8).maksimum, 0);
    EXPECT_EQ(wiersz(l, 8).suma, QStringLiteral("0"));
}
