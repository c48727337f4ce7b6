#pragma once

// The GEDCOM record store: a file's records as texts between reading and
// conversion into the database.

#include "import/GedcomRekordy.h"

#include <QHash>
#include <QString>

#include <vector>

class _Gedcom
{
public:
    std::vector<_Osoba> RekordyOsob;     ///< INDI records in file order
    std::vector<_Fam> RekordyRodzin;     ///< FAM records in file order
    std::vector<_SOURCE> RekordyZrodel;  ///< SOUR records in file order
    std::vector<_PICTURE> RekordyZdjec;  ///< "Picture" records in file order

    // The look-ups below go through indexes built on first use and extended
    // as records are appended; records are only ever appended, and the store
    // is emptied through Wyczysc.

    /// Empties the four vectors and the indexes.
    void Wyczysc();

    /// Id of the first source record with that cross-reference; -1 when none.
    int ZnajdzZrodlo(const QString &odnosnik) const;
    /// The first Picture record with that cross-reference, or null.
    _PICTURE *ZnajdzZdjecie(const QString &odnosnik);
    /// The first person record with that cross-reference, or null.
    _Osoba *ZnajdzOsobe(const QString &odnosnik);
    /// The first person record, in store order, adopted into the family with
    /// that cross-reference (ADOPT/ADOP FAMC) that produced a person (Id not
    /// -1), or null.
    const _Osoba *ZnajdzAdoptowanego(const QString &odnosnikRodziny) const;

private:
    // Cross-reference -> position of the first record that has it.
    struct Indeks
    {
        QHash<QString, qsizetype> pierwszy;
        size_t zaindeksowano = 0;
    };
    template <class Rekord>
    static qsizetype znajdz(Indeks &indeks, const std::vector<Rekord> &rekordy, const QString &odnosnik);

    mutable Indeks m_zrodla;
    Indeks m_zdjecia;
    Indeks m_osoby;
    // Family cross-reference -> every person record adopted into it, in order.
    mutable QHash<QString, std::vector<qsizetype>> m_adopcje;
    mutable size_t m_adopcjeZaindeksowano = 0;
};

/// The program's one record store.
extern _Gedcom GedcomDane;
