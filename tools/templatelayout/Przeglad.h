#pragma once

// A review of how the built-in templates lay out long names, to compare a
// change of the fit rule with the layout before it: every person frame's
// texts as the A3 PDF shows them, written by one build and compared with
// those of another.

#include <QString>

/// Writes the layout of every person frame of templates 1 to 14 for the
/// review case to `plik`, a line a text: template, frame, role (imiona,
/// nazwisko or daty), row, size in points on an A3 page with a 10 mm
/// margin, text. The case: the sample persons without photos, each with a
/// death date; frames 3, -6, 24 and 51 hold four given names and a double
/// or triple surname with no dates, so that their empty bands are free.
bool ZapiszPrzeglad(const QString &plik);

/// Prints how the layout in `po` differs from the one in `przed`: the
/// frames changed, and for given names and surnames the frames where they
/// are newly cut, whole again, or at least a tenth smaller or larger.
/// Returns false when a file cannot be read.
bool PorownajPrzeglady(const QString &przed, const QString &po);
