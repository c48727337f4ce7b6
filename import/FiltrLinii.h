#pragma once

// Between the lines of a GEDCOM file and its readers: the lines that are
// read go on, as they are read; the others are left out and listed, a line
// with a level together with the lines under it.

#include "import/BledyGedcom.h"
#include "import/LinieGedcom.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

class FiltrLinii
{
public:
    /// Takes the next line of the file, from its first character above
    /// U+0020, with its 1-based number. Returns the line as the readers take
    /// it (a view into the line or into the filter, valid until the next
    /// call), or nothing when it is left out.
    std::optional<QStringView> Dodaj(QStringView linia, std::uint32_t numer);
    /// The file has ended: the lines left out last are listed too.
    void Koniec();
    /// Every line left out, in file order, with the note that tags in small
    /// letters were read as capitals where the file has them.
    const BledyGedcom &Pominiete() const { return m_pominiete; }

private:
    // A line left out, listed once the lines that go with it are counted.
    struct Pominieta
    {
        RodzajLinii rodzaj = RodzajLinii::Gedcom; ///< Gedcom: none held
        bool poziomZero = false;
        std::uint32_t numer = 0;
        QString cytat; ///< only while the list still shows messages
        std::uint32_t podNia = 0;
        std::uint32_t ostatnia = 0;
    };

    void wymien();

    KontrolaLinii m_kontrola;
    BledyGedcom m_pominiete;
    Pominieta m_pominieta;
    bool m_maleLiteryOdnotowane = false;
    QString m_poprawiona;
};
