#pragma once

// Decoding a picture file at the size it is drawn, by the plan its header
// parse made (PlanDekodowania): a JPEG at the smallest of its own scales
// that is not smaller, a PNG, a GIF, a binary PNM and a BMP of plain rows
// row by row, any other format whole. Either way the rows pass one at a time
// through an area-averaging scaler, so a decode holds the output, a row, and
// what its format cannot do without, reserved from BudzetDekodowania first.

#include "charts/NaglowekZdjecia.h"
#include "charts/PlanDekodowania.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QIODevice;

/// Returns the plan for the picture whose header is `naglowek`: the open file
/// `plik` (read again from its start where the format needs more than its
/// first bytes), `poczatek` its first bytes, `bityNaPiksel` what a picture
/// decoded whole fills for each pixel. Nothing when the format's own reader
/// finds no picture of the header's size.
std::shared_ptr<const PlanDekodowania> UtworzPlanDekodowania(const NaglowekZdjecia &naglowek, QIODevice &plik,
                                                             const QByteArray &poczatek, int bityNaPiksel);

/// Decodes the region `wycinek` (file pixels) of the local file at `sciezka`
/// by the header's plan to `docelowy`, whose sides are at most the region's.
WynikDekodowania DekodujZdjecie(const QString &sciezka, const NaglowekZdjecia &naglowek, const QRect &wycinek,
                                QSize docelowy);

/// Returns how many decodes DekodujZdjecie has begun.
qint64 LiczbaDekodowanZdjec();
