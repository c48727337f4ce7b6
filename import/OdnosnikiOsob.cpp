/*
 * Keeps each cross-reference's characters in one shared string and indexes the entries by hash, so
 * one lookup both finds a key and gives the place to insert it.
 */
#include "import/OdnosnikiOsob.h"

void OdnosnikiOsob::Dodaj(QStringView odnosnik, Osoba osoba)
{
    const auto miejsce = znajdz(odnosnik);
    // A duplicate is ignored, so the first record keeps the cross-reference.
    if (miejsce.pozycja >= 0)
        return;
    m_wpisy.push_back({std::uint32_t(m_znaki.size()), std::uint32_t(odnosnik.size()), osoba});
    m_znaki.append(odnosnik);
    m_indeks.Dodaj(miejsce, m_wpisy.size() - 1);
}

const OdnosnikiOsob::Osoba *OdnosnikiOsob::Znajdz(QStringView odnosnik) const
{
    const auto miejsce = znajdz(odnosnik);
    return miejsce.pozycja < 0 ? nullptr : &m_wpisy[size_t(miejsce.pozycja)].osoba;
}

TablicaSkrotow::Miejsce OdnosnikiOsob::znajdz(QStringView odnosnik) const
{
    // Equal hashes are confirmed by comparing the stored characters.
    return m_indeks.Znajdz(TablicaSkrotow::Skrot(odnosnik),
                           [&](size_t pozycja) { return klucz(m_wpisy[pozycja]) == odnosnik; });
}
