#pragma once

// An open-addressing index over entries kept by its owner in a vector:
// a slot holds an entry's hash and position, so a look-up reads one slot
// array and compares only the entries whose hash matches, and growing needs
// no entry. Keys are hashed with the process's seed, so that a file cannot
// be made to collide.

#include <QHashFunctions>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <vector>

class TablicaSkrotow
{
public:
    /// The hash of a text key.
    static std::uint32_t Skrot(QStringView klucz)
    {
        return std::uint32_t(qHash(klucz, QHashSeed::globalSeed()));
    }

    /// Where a look-up ended: the entry found, or where the key goes.
    struct Miejsce
    {
        size_t slot;
        std::uint32_t skrot;
        std::int64_t pozycja; ///< of the entry found; -1 when none
    };

    /// Looks for the entry with the key's hash for which rowne(position)
    /// holds.
    template <class Rowne>
    Miejsce Znajdz(std::uint32_t skrot, Rowne rowne) const
    {
        if (m_sloty.empty())
            return {0, skrot, -1};
        const size_t maska = m_sloty.size() - 1;
        for (size_t i = skrot & maska;; i = (i + 1) & maska) {
            const Slot &s = m_sloty[i];
            if (s.pozycja == 0)
                return {i, skrot, -1};
            if (s.skrot == skrot && rowne(s.pozycja - 1))
                return {i, skrot, std::int64_t(s.pozycja - 1)};
        }
    }

    /// Records that the entry at `pozycja` has the key of a look-up that
    /// found nothing; nothing may be added between the two.
    void Dodaj(Miejsce miejsce, size_t pozycja)
    {
        // At most half the slots in use keeps the probe runs short.
        if (m_sloty.empty() || 2 * (m_liczba + 1) > m_sloty.size()) {
            powieksz();
            miejsce = Znajdz(miejsce.skrot, [](size_t) { return false; });
        }
        m_sloty[miejsce.slot] = {miejsce.skrot, std::uint32_t(pozycja + 1)};
        ++m_liczba;
    }

private:
    struct Slot
    {
        std::uint32_t skrot = 0;
        std::uint32_t pozycja = 0; ///< plus one; 0 is an empty slot
    };

    void powieksz()
    {
        std::vector<Slot> stare(std::max<size_t>(16, 2 * m_sloty.size()));
        stare.swap(m_sloty);
        const size_t maska = m_sloty.size() - 1;
        for (const Slot &s : stare) {
            if (s.pozycja == 0)
                continue;
            size_t i = s.skrot & maska;
            while (m_sloty[i].pozycja != 0)
                i = (i + 1) & maska;
            m_sloty[i] = s;
        }
    }

    std::vector<Slot> m_sloty;
    size_t m_liczba = 0;
};
