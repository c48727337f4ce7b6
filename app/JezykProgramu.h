#pragma once

// The program's language code and what follows from it: the language table,
// the numbered texts and the language of Qt's own dialogs (file, colour and
// font dialogs, the buttons of questions). The month and day names of dates
// are not among them: they are the user's, from the system locale.

#include <QString>

/// Makes `kodJezyka` the program's language. For "PL" Qt's own Polish
/// translations (qtbase_pl.qm of the Qt installation) are loaded; any other
/// code leaves Qt's dialogs in English. Returns whether the translations are in use.
bool UstawJezykProgramu(const QString &kodJezyka);
