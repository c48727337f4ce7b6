#pragma once

#include "tools/templatepictures/Theme.h"

#include <QImage>

#include <cstdint>

// Paints the paper: mottled colour, a few faint stains, darker edges, fine
// grain and fibres.
QImage paintGround(QSize size, const Theme &theme, std::uint64_t seed);
