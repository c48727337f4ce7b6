// The slots of the record pool: each given once until given back, whatever
// the order records come and go in, across many blocks.
#include "model/PulaRekordow.h"
#include "model/TZdjecie.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace {

TEST(PulaRekordow, SlotsNeverOverlapWhateverTheOrderOfGivingBack)
{
    constexpr std::size_t Rozmiar = 40;
    PulaRekordow pula(Rozmiar, 8);
    std::vector<unsigned char *> sloty;
    const auto przydziel = [&](std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            auto *s = static_cast<unsigned char *>(pula.Przydziel());
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(s) % 8, 0u);
            std::memset(s, int(sloty.size() % 251), Rozmiar);
            sloty.push_back(s);
        }
    };
    const auto sprawdz = [&] {
        for (std::size_t i = 0; i < sloty.size(); ++i) {
            if (!sloty[i])
                continue;
            for (std::size_t b = 0; b < Rozmiar; ++b)
                ASSERT_EQ(sloty[i][b], (unsigned char)(i % 251)) << i;
        }
    };
    // Some 20 blocks; then every other slot back, a block's worth from the
    // front, and the slots taken again in between.
    przydziel(30000);
    sprawdz();
    for (std::size_t i = 0; i < sloty.size(); i += 2) {
        pula.Zwolnij(sloty[i]);
        sloty[i] = nullptr;
    }
    for (std::size_t i = 1; i < 2000; i += 2) {
        pula.Zwolnij(sloty[i]);
        sloty[i] = nullptr;
    }
    sprawdz();
    przydziel(20000);
    sprawdz();
    std::set<unsigned char *> rozne;
    for (unsigned char *s : sloty) {
        if (s) {
            EXPECT_TRUE(rozne.insert(s).second);
        }
    }
    for (unsigned char *&s : sloty) {
        if (s)
            pula.Zwolnij(s);
        s = nullptr;
    }
    // Emptied, the pool serves again.
    unsigned char *s = static_cast<unsigned char *>(pula.Przydziel());
    std::memset(s, 7, Rozmiar);
    pula.Zwolnij(s);
}

TEST(PulaRekordow, RecordsFromThePoolKeepTheirFields)
{
    std::vector<std::unique_ptr<TZdjecie>> zdjecia;
    for (int i = 0; i < 5000; ++i) {
        zdjecia.push_back(std::make_unique<TZdjecie>());
        zdjecia.back()->Id = i;
        zdjecia.back()->UstawNazwe(QString::number(i));
    }
    // Every third one goes and comes back as a new record.
    for (int i = 0; i < 5000; i += 3)
        zdjecia[size_t(i)].reset();
    for (int i = 0; i < 5000; i += 3) {
        zdjecia[size_t(i)] = std::make_unique<TZdjecie>();
        zdjecia[size_t(i)]->Id = i;
        zdjecia[size_t(i)]->UstawNazwe(QString::number(i));
    }
    for (int i = 0; i < 5000; ++i) {
        EXPECT_EQ(zdjecia[size_t(i)]->Id, i);
        EXPECT_EQ(zdjecia[size_t(i)]->Nazwa(), QString::number(i));
    }
}

} // namespace
