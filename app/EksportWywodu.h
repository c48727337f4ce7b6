#pragma once

// The chart window's exports as the user meets them: the file is written
// under the busy cursor, then the window says so and shows it, or says why
// the file could not be made and shows nothing.

#include "charts/EksportPdf.h"

#include <QString>

#include <functional>

class Q_Projekt;

/// Writes the chart picture, reports "TXT_EXPORT_DANYCH" and hands the file
/// to pokazPlik (the photo viewer); whether the file was written.
bool EksportujObrazWywodu(const Q_Projekt &projekt, const QString &plikTla, const QString &plik,
                          const std::function<void(const QString &)> &pokazPlik);

/// Writes the chart's PDF and opens it in the desktop, or, when no program
/// opens it, says that it was written and where; whether it was written.
bool EksportujPdfWywodu(const Q_Projekt &projekt, const QString &plikTla, const OpcjeEksportuPdf &opcje);
