#include "charts/BudzetDekodowania.h"
#include "tests/support/BudzetNaProbe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <unistd.h>

TEST(BudzetDekodowania, CwiercPamieciMaszynyINieMniejNiz256MB)
{
    const qint64 pamiec = qint64(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    EXPECT_EQ(BudzetDekodowania::calosc(), std::max(pamiec / 4, BudzetDekodowania::Najmniej));
    {
        const BudzetNaProbe budzet(1000);
        EXPECT_EQ(BudzetDekodowania::calosc(), 1000);
        // What cannot fit even alone is refused at once; all of it is not.
        EXPECT_FALSE(BudzetDekodowania::zarezerwuj(1001));
        EXPECT_TRUE(BudzetDekodowania::zarezerwuj(1000));
    }
    EXPECT_EQ(BudzetDekodowania::calosc(), std::max(pamiec / 4, BudzetDekodowania::Najmniej));
}

TEST(BudzetDekodowania, CzekajacyBudzonyGdyPamiecWracaWKolejnosciProsb)
{
    const BudzetNaProbe budzet(100);
    std::optional<BudzetDekodowania::Rezerwacja> pierwsza = BudzetDekodowania::zarezerwuj(60);
    ASSERT_TRUE(pierwsza);
    // A decode larger than what is free waits; one asked after it waits
    // behind it, though it would fit now, so the large one is not starved.
    std::atomic<bool> duza{false}, mala{false};
    std::thread duzy([&] {
        const auto r = BudzetDekodowania::zarezerwuj(60);
        duza = r.has_value();
    });
    while (BudzetDekodowania::czekajace() < 1)
        std::this_thread::yield();
    std::thread maly([&] {
        const auto r = BudzetDekodowania::zarezerwuj(10);
        mala = r.has_value();
    });
    while (BudzetDekodowania::czekajace() < 2)
        std::this_thread::yield();
    EXPECT_FALSE(duza);
    EXPECT_FALSE(mala);
    // Given back, the memory wakes both in turn.
    pierwsza.reset();
    duzy.join();
    maly.join();
    EXPECT_TRUE(duza);
    EXPECT_TRUE(mala);
    EXPECT_EQ(BudzetDekodowania::czekajace(), 0);
}
