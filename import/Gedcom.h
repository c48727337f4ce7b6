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
    /// That first source record itself, or null.
    const _SOURCE *ZnajdzRekordZrodla(const QString &odnosnik) const;
    /// The first Picture record with that cross-reference, or null.
    _PICTURE *ZnajdzZdjecie(const QString &odnosnik);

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
};

/// The program's one record store.
extern _Gedcom GedcomDane;
