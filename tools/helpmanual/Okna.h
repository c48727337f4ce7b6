#pragma once

// Pictures of the program's windows for the manual.

#include <QString>

/// Draws the start window, the new-project dialog, the template picker, the
/// chart window with a sample chart, the frame editor, the program settings
/// and the PDF export options into PNG files in `folder`; whether all were written.
bool RysujOkna(const QString &folder);
