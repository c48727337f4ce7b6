#pragma once

// JPEG through libjpeg at the least of its own scales that is not smaller
// than the size drawn, row by row. A JPEG stored in several scans
// (progressive above all) holds its coefficients whole until the last scan.

#include "charts/PlanDekodowania.h"

#include <memory>

class QIODevice;

/// Returns the plan of the JPEG in the open file `plik`, whose header
/// libjpeg reads from its start; nothing when libjpeg finds no header there
/// or another size than `rozmiar`.
std::unique_ptr<PlanDekodowania> PlanJpeg(QIODevice &plik, QSize rozmiar);
