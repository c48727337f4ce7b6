#include "import/OdnosnikiOsob.h"

#include <QHash>

#include <algorithm>

namespace {

// Seeded per process, so that a file cannot be made to collide.
size_t skrot(QStringView odnosnik)
{
    return qHash(odnosnik, QHashSeed::globalSeed());
}

} // namespace

void OdnosnikiOsob::Dodaj(QStringView odnosnik, Osoba osoba)
{
    // At most half the slots in use keeps the probe runs short.
    if (2 * (m_wpisy.size() + 1) > m_sloty.size())
        powieksz();
    const size_t i = miejsce(odnosnik);
    if (m_sloty[i] != 0)
        return;
    m_wpisy.push_back({std::uint32_t(m_znaki.size()), std::uint32_t(odnosnik.size()), osoba});
    m_znaki.append(odnosnik);
    m_sloty[i] = std::uint32_t(m_wpisy.size());
}

const OdnosnikiOsob::Osoba *OdnosnikiOsob::Znajdz(QStringView odnosnik) const
{
    if (m_sloty.empty())
        return nullptr;
    const std::uint32_t slot = m_sloty[miejsce(odnosnik)];
    return slot == 0 ? nullptr : &m_wpisy[slot - 1].osoba;
}

size_t OdnosnikiOsob::miejsce(QStringView odnosnik) const
{
    const size_t maska = m_sloty.size() - 1;
    for (size_t i = skrot(odnosnik) & maska;; i = (i + 1) & maska) {
        if (m_sloty[i] == 0 || klucz(m_wpisy[m_sloty[i] - 1]) == odnosnik)
            return i;
    }
}

void OdnosnikiOsob::powieksz()
{
    m_sloty.assign(std::max<size_t>(16, 2 * m_sloty.size()), 0);
    const size_t maska = m_sloty.size() - 1;
    for (size_t w = 0; w < m_wpisy.size(); ++w) {
        size_t i = skrot(klucz(m_wpisy[w])) & maska;
        while (m_sloty[i] != 0)
            i = (i + 1) & maska;
        m_sloty[i] = std::uint32_t(w + 1);
    }
}
