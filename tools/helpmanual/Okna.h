#pragma once

// Pictures of the program's windows and charts for the manual.

#include <QString>

/// Makes a new project from the data file `plikDanych` as a user does, the
/// proband picked in the person picker and the frames filled by the program,
/// and draws into PNG files in `folder`: the start window, the new-project
/// dialog, the person and template pickers, the chart window, the frame
/// editor, the program settings, the PDF and picture export options, the
/// viewer of an exported picture and two filled charts. Whether all were written.
bool RysujOkna(const QString &folder, const QString &plikDanych);
