#pragma once

// Photos left out of a drawing or an export, told to the user once, as a
// capped list: each file once, with its frames and why it is not shown.

#include "charts/PominieteZdjecie.h"

#include <QString>

/// Returns the list's lines: each file once with the frames that show it and
/// the reason, the first few files only and then how many more.
QString TekstPominietychZdjec(const PominieteZdjecia &pominiete);

/// Returns the text of `klucz` followed by the list; just the text when nothing was left out.
QString TekstZPominietymiZdjeciami(const QString &klucz, const PominieteZdjecia &pominiete);
