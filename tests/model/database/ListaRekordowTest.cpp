// The id index of the record list: whatever the order of ids, repeats and
// removals, a look-up finds what a scan of the list in order would find.
#include "model/ListaRekordow.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

namespace {

struct Rekord
{
    int Id = 0;
};

// The first record of the list with the id, as a scan finds it.
const Rekord *skan(const ListaRekordow<Rekord> &lista, int id)
{
    for (const auto &r : lista) {
        if (r->Id == id)
            return r.get();
    }
    return nullptr;
}

// Every id ever added, and its neighbours, is found as a scan finds it.
void sprawdzWszystkie(const ListaRekordow<Rekord> &lista, const std::vector<int> &ids, const char *nazwa)
{
    for (const int id : ids) {
        for (const long long blisko : {(long long)id - 1, (long long)id, (long long)id + 1}) {
            if (blisko < INT_MIN || blisko > INT_MAX)
                continue;
            EXPECT_EQ(lista.Znajdz(int(blisko)), skan(lista, int(blisko))) << nazwa << ", id " << blisko;
        }
    }
}

struct Przypadek
{
    const char *nazwa;
    std::vector<int> ids;     // added in this order
    std::vector<int> wyjmij;  // positions in `ids` of the records then taken out, in turn
    std::vector<int> potem;   // ids added after that
};

TEST(ListaRekordow, LookupsMatchAScanOfTheList)
{
    const Przypadek przypadki[] = {
        {"ascending", {1, 2, 3, 7, 9}, {}, {}},
        {"ascending with gaps, one out", {2, 4, 6, 8}, {1}, {}},
        {"descending", {9, 7, 5, 3, 1}, {}, {}},
        {"out of order", {5, 1, 7, 3, 9, 2}, {}, {}},
        {"repeated id keeps the first", {1, 2, 2, 3, 2}, {}, {}},
        {"repeat out of order", {4, 6, 4, 5, 5, 1}, {}, {}},
        {"first of a repeat out: the next takes over", {1, 2, 2, 3, 2}, {1}, {}},
        {"every copy of a repeat out", {1, 2, 2, 3, 2}, {1, 2, 4}, {}},
        {"a later copy out: the first stays", {3, 3, 3}, {2}, {}},
        {"last out, then added again", {1, 2, 3}, {2}, {3, 3}},
        {"out-of-order id out, then it comes back ascending", {5, 3}, {0}, {3, 4, 5}},
        {"removed then re-added smaller", {1, 5, 9}, {1}, {5, 2, 9}},
        {"all out, then fresh", {2, 1}, {0, 1}, {1, 2, 2}},
        {"negative and zero ids", {-1, 0, -1, 0}, {0}, {-1}},
        {"uneven spread", {INT_MIN, -7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2000000000, INT_MAX}, {14}, {}},
        {"dense run then a far jump", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1000000}, {9}, {10, 999999}},
        {"ascending, one below, ascending on", {1, 2, 3, 0, 4, 5}, {}, {6}},
        {"a repeat late in an ascending run", {1, 2, 3, 4, 4, 5}, {}, {}},
        {"ascending, the first out, ascending on", {1, 2, 3}, {0}, {4, 5}},
    };
    for (const Przypadek &p : przypadki) {
        ListaRekordow<Rekord> lista;
        std::vector<Rekord *> dodane;
        std::vector<int> ids;
        const auto dodaj = [&](int id) {
            auto r = std::make_unique<Rekord>();
            r->Id = id;
            dodane.push_back(lista.Dodaj(std::move(r)));
            ids.push_back(id);
        };
        for (const int id : p.ids)
            dodaj(id);
        sprawdzWszystkie(lista, ids, p.nazwa);
        for (const int i : p.wyjmij) {
            EXPECT_EQ(lista.Wyjmij(dodane[std::size_t(i)]).get(), dodane[std::size_t(i)]) << p.nazwa;
            sprawdzWszystkie(lista, ids, p.nazwa);
        }
        for (const int id : p.potem)
            dodaj(id);
        sprawdzWszystkie(lista, ids, p.nazwa);
        EXPECT_EQ(lista.Liczba(), int(p.ids.size() - p.wyjmij.size() + p.potem.size())) << p.nazwa;
    }
}

TEST(ListaRekordow, LongMixedSequenceMatchesAScan)
{
    // Mostly ascending with stretches out of order, repeats and removals
    // from the front, the middle and the back.
    ListaRekordow<Rekord> lista;
    unsigned los = 12345;
    const auto nastepny = [&los](unsigned n) {
        los = los * 1103515245u + 12345u;
        return int((los >> 16) % n);
    };
    int id = 0;
    std::vector<int> ids;
    for (int krok = 0; krok < 3000; ++krok) {
        const int rodzaj = nastepny(10);
        if (rodzaj < 6) {
            auto r = std::make_unique<Rekord>();
            r->Id = ++id;
            ids.push_back(r->Id);
            lista.Dodaj(std::move(r));
        } else if (rodzaj < 8) {
            auto r = std::make_unique<Rekord>();
            r->Id = nastepny(unsigned(id + 2));
            ids.push_back(r->Id);
            lista.Dodaj(std::move(r));
        } else if (lista.Liczba() > 0) {
            lista.Wyjmij(lista.Element(nastepny(unsigned(lista.Liczba()))));
        }
    }
    sprawdzWszystkie(lista, ids, "mixed");
}

TEST(ListaRekordow, ForeignRecordAndNullAreRefused)
{
    ListaRekordow<Rekord> lista;
    EXPECT_EQ(lista.Dodaj(nullptr), nullptr);
    Rekord obcy;
    obcy.Id = 1;
    auto r = std::make_unique<Rekord>();
    r->Id = 1;
    Rekord *nasz = lista.Dodaj(std::move(r));
    EXPECT_EQ(lista.Wyjmij(&obcy), nullptr);
    EXPECT_EQ(lista.Znajdz(1), nasz);
    auto ponizej = std::make_unique<Rekord>();
    ponizej->Id = 0;
    lista.Dodaj(std::move(ponizej));
    lista.Wyczysc();
    EXPECT_EQ(lista.Znajdz(1), nullptr);
    EXPECT_EQ(lista.Liczba(), 0);
    // Emptied, the list indexes as a fresh one.
    for (const int id : {1, 2}) {
        auto nowy = std::make_unique<Rekord>();
        nowy->Id = id;
        const Rekord *dodany = lista.Dodaj(std::move(nowy));
        EXPECT_EQ(lista.Znajdz(id), dodany);
    }
}

} // namespace
