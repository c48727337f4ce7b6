#pragma once

// The program's language code and what follows from it: the language table,
// the numbered texts, the month and day names of dates and the language of
// Qt's own dialogs (file, colour and font dialogs, the buttons of questions).

#include <QLocale>
#include <QString>

/// Month and day names for a language code: Polish for "PL" (compared
/// exactly), English for any other code.
QLocale LocaleJezyka(const QString &kodJezyka);

/// Makes `kodJezyka` the program's language. For "PL" Qt's own Polish
/// translations (qtbase_pl.qm of the Qt installation) are loaded; any other
/// code leaves Qt's dialogs in English. Returns whether the translations are in use.
bool UstawJezykProgramu(const QString &kodJezyka);
