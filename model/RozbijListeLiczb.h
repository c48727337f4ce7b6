#pragma once

#include <QString>
#include <QStringList>

#include <vector>

/// The items of a comma text: items are separated by commas or by characters
/// up to U+0020, double quotes group an item (a doubled quote inside stands
/// for one), two commas in a row give an empty item and so does a comma at
/// the very end.
QStringList RozbijTekstPrzecinkowy(const QString &tekst);

/// Appends the integers of a comma text to `liczby` (not emptied first). When
/// `posortowane` is set the items are first ordered as texts without regard
/// to letter case and repeated items dropped, so "10,9,9" gives 10 then 9.
/// Throws EConvertError at the first item that is not an integer; the items
/// before it stay appended.
void RozbijListeLiczb(const QString &tekst, std::vector<int> &liczby, bool posortowane);
