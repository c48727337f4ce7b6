#pragma once

// What a picture file says of itself in its first bytes. Photos and group
// pictures are named by projects and data files and may be anything: a
// picture is decoded only when its header, read from a bounded start of the
// file, declares a size that the file's length fits.

#include <QSize>
#include <QString>

#include <optional>

struct NaglowekZdjecia
{
    QSize rozmiar;                       // pixels, as declared
    bool jpeg = false;
    std::optional<double> dpiPionowe;    // JPEG: the vertical resolution its JFIF header gives, unrounded
};

/// Reads the header of a regular file from at most its first megabyte;
/// nothing when no size is declared there.
std::optional<NaglowekZdjecia> CzytajNaglowekZdjecia(const QString &plik);

/// Whether the picture may be decoded: its header declares a size, and the
/// file is no longer than a picture of that size can be.
bool ZdjecieDoDekodowania(const QString &plik);
