#pragma once

// Text lines of a frame, shared by the renderer and the PDF export.

#include "charts/Q_Ramka.h"
#include "charts/Q_RamkaDane.h"

#include <QString>

/// Height of one of `liczbaLinii` lines in the frame (H divided, remainder dropped); 0 for no lines.
int WysokoscLinii(const Q_Ramka &ramka, int liczbaLinii);

/// Text of line 1-4 of a frame showing `liczbaLinii` lines: with three lines the
/// third joins Line3, a blank and Line4; any other line number gives "".
QString TekstLinii(const Q_RamkaDane &dane, int linia, int liczbaLinii);
