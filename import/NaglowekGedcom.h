#pragma once

// The header of a GEDCOM file: its character set and the rows an import
// form can show.

#include "import/LinieGedcom.h"

#include <QList>
#include <QPair>
#include <QString>

struct NaglowekGedcom
{
    /// The character set named by CHAR: 0 none seen, 1 UTF-8, 2 any other.
    int KodowanieZnakow = 0;
    /// The CHAR value as written; empty when there is none.
    QString Char;
    /// Label and value of the shown header lines, in file order: the first
    /// MaksymalnieWierszy of them, each value cut at MaksymalnaWartosc
    /// characters, so that a header that never ends is not held whole.
    QList<QPair<QString, QString>> Wiersze;
    static constexpr qsizetype MaksymalnieWierszy = 1000;
    static constexpr qsizetype MaksymalnaWartosc = 1024;
    /// True when a level-0 line after the header ended the scan, false when
    /// the lines ran out first.
    bool Zakonczony = false;
};

/// Scans the header line by line, from the first '0 HEAD' line to the next
/// level-0 line, so that a file read in pieces needs no more of itself.
class SkanerNaglowka
{
public:
    /// Takes the next line of the file; false once the header has ended
    /// (later lines change nothing). Throws EConvertError for a level inside
    /// a header DATA block that is not an integer.
    bool Dodaj(QStringView linia);
    /// The header as scanned so far.
    const NaglowekGedcom &Wynik() const { return m_naglowek; }

private:
    void linia(const LiniaGedcom &l);

    NaglowekGedcom m_naglowek;
    bool m_wNaglowku = false;
    bool m_pominNastepna = false; ///< the line under PLAC, its format
    int m_poziomDanych = -1;      ///< inside a DATA block: the block's level
    int m_ostatniPoziom = 0;      ///< what a line without a level stands at inside a DATA block
};

/// The header of the lines, as SkanerNaglowka scans it.
NaglowekGedcom CzytajNaglowek(const LinieGedcom &linie);

/// The display label of a header tag; any other tag is its own label.
QString EtykietaTagu(QStringView tag);
