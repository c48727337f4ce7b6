#pragma once

// Name masks as file dialogs know them: "*" stands for any run of
// characters, "?" for one character, and "[...]" for one character of a set
// ("[a-c]" a range, "[!...]" any character outside the set). A "[" without
// its "]" stands for itself, so whatever the user types is a valid mask.

#include <QString>

/// Whether the whole text matches the mask; characters compare exactly.
bool PasujeDoMaski(const QString &tekst, const QString &maska);
