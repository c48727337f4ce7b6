#pragma once

// What a picture file says of itself in its first bytes. Photos and group
// pictures are named by projects and data files and may be anything: a
// picture is decoded only when its header, read from a bounded start of the
// file, declares a size that the file's length fits: not much shorter than
// uncompressed rows need, nor longer than any picture of that size can be.

#include <QSize>
#include <QString>

#include <optional>

struct NaglowekZdjecia
{
    QSize rozmiar;                       // pixels, as declared
    bool jpeg = false;
    std::optional<double> dpiPionowe;    // JPEG: the vertical resolution its JFIF header gives, unrounded
    qint64 najmniejszaDlugosc = 0;       // bytes the declared pixels need in the file; 0: no such bound
};

/// Reads the header of a regular file from at most its first megabyte;
/// nothing when no size is declared there.
std::optional<NaglowekZdjecia> CzytajNaglowekZdjecia(const QString &plik);

/// Whether the picture may be decoded: its header declares a size, and the
/// file is no longer than a picture of that size can be, nor shorter than
/// its uncompressed rows need.
bool ZdjecieDoDekodowania(const QString &plik);
