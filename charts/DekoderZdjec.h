#pragma once

// Decoding a picture file at the size it is drawn: a JPEG at the smallest
// of its own scales that is not smaller, a PNG, a GIF, a binary PNM and a
// BMP of plain rows row by row, any other format whole. Either way the rows pass one at
// a time through an area-averaging scaler, so a decode holds the output, a
// row, and what its format cannot do without (reserved from
// BudzetDekodowania first).

#include "charts/NaglowekZdjecia.h"
#include "platform/Wynik.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

struct WynikDekodowania
{
    QImage obraz; // null when not decoded
    Wynik powod;  // why not
};

/// Returns the memory decoding the picture takes beside its output: its
/// rows (16 bytes a pixel across), and the pixels of a format decoded
/// whole, a progressive JPEG's coefficients, an interlaced PNG's pixels, an
/// interlaced GIF's indices.
qint64 PamiecDekodowania(const QString &sciezka, const NaglowekZdjecia &naglowek);

/// Returns the reason given for a picture whose decoding would take more than
/// the whole budget: its format and size.
Wynik PowodPonadPamiec(const NaglowekZdjecia &naglowek);

/// Decodes the region `wycinek` (file pixels) of the local file at `docelowy`,
/// whose sides are at most the region's.
WynikDekodowania DekodujZdjecie(const QString &sciezka, const NaglowekZdjecia &naglowek, const QRect &wycinek,
                                QSize docelowy);

/// Returns how many decodes DekodujZdjecie has begun.
qint64 LiczbaDekodowanZdjec();
