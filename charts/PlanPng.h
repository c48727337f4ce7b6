#pragma once

// PNG through libpng row by row; an interlaced (Adam7) picture, whose
// passes each touch every row, whole first.

#include "charts/PlanDekodowania.h"

#include <memory>

/// Returns the plan of the PNG whose first bytes are `poczatek` (its
/// header and the chunks before its image data, as far as they reach);
/// nothing when they hold no header libpng takes of size `rozmiar`.
std::unique_ptr<PlanDekodowania> PlanPng(const QByteArray &poczatek, QSize rozmiar);
