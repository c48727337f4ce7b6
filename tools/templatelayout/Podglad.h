#pragma once

// Previews of template layouts, for looking at a layout while designing it.

#include "charts/Q_Szablon.h"

#include <QImage>

/// The template's frames drawn at `skala` picture pixels per preview pixel:
/// text rectangles, second rectangles, numbers and the lines joining each
/// person to its parents.
QImage Podglad(const Q_Szablon &szablon, double skala);
