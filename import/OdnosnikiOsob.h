#pragma once

// Cross-reference -> the person made from the first person record with it.
// Held for every person of a file while its families are converted, so a
// key costs its characters and a few words, not a string object and a hash
// node of its own.

#include "import/TablicaSkrotow.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

class TDaneOsoby;

class OdnosnikiOsob
{
public:
    struct Osoba
    {
        int Id = -1;                       ///< -1: the record gave no person
        TDaneOsoby *Utworzona = nullptr;   ///< the person made, not owned
    };

    /// Records the person made from a record with this cross-reference,
    /// unless an earlier record had the same one: the first one counts.
    void Dodaj(QStringView odnosnik, Osoba osoba);
    /// The person of the first record with the cross-reference, or null.
    const Osoba *Znajdz(QStringView odnosnik) const;

private:
    struct Wpis
    {
        std::uint32_t poczatek; ///< of the cross-reference in m_znaki
        std::uint32_t dlugosc;
        Osoba osoba;
    };

    QStringView klucz(const Wpis &w) const { return QStringView(m_znaki).sliced(w.poczatek, w.dlugosc); }
    TablicaSkrotow::Miejsce znajdz(QStringView odnosnik) const;

    QString m_znaki; ///< every cross-reference, one after another
    std::vector<Wpis> m_wpisy;
    TablicaSkrotow m_indeks;
};
