#pragma once

// GEDCOM dates ('12 MAY 1850', 'ABT 1850', 'BET 1850 AND 1860') turned into
// the program's own free date text, which the genealogical date reads.

#include <QString>
#include <QStringView>

/// True when the text reads as a 32-bit integer: an optional sign and
/// decimal digits.
bool JestLiczba(const QString &tekst);

/// The date text: DD-MM-YYYY, MM-YYYY or YYYY, optionally after the words
/// "około", "przed", "po", "od" or "do", or two dates joined by " - ".
/// Forms it does not know pass in upper case with month names replaced.
QString KonwertujDate(const QString &data);
/// The same for a view, which the usual forms need not copy.
QString KonwertujDate(QStringView data);
