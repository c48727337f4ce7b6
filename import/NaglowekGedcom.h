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
    /// Label and value of every shown header line, in file order.
    QList<QPair<QString, QString>> Wiersze;
    /// True when a level-0 line after the header ended the scan, false when
    /// the lines ran out first.
    bool Zakonczony = false;
};

/// Scans the header, from the first '0 HEAD' line to the next level-0 line.
/// Throws EConvertError for a level inside a header DATA block that is not
/// an integer.
NaglowekGedcom CzytajNaglowek(const LinieGedcom &linie);

/// The display label of a header tag; any other tag is its own label.
QString EtykietaTagu(QStringView tag);
