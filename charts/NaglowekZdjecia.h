#pragma once

// What a picture file says of itself in its first bytes. Photos and group
// pictures are named by projects and data files and may be anything: a
// picture is decoded only when its header, read from a bounded start of the
// file, declares a size that the file's length fits: not shorter than
// uncompressed rows need, nor longer than any picture of that size can be;
// a size no real photo has is refused, and so is a picture whose decoding
// would need more memory than the decoding budget holds.

#include "platform/Wynik.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

struct NaglowekZdjecia
{
    QSize rozmiar;                       // pixels, as declared
    bool jpeg = false;
    std::optional<double> dpiPionowe;    // the vertical resolution the header gives (JPEG, PNG, BMP), unrounded
    qint64 najmniejszaDlugosc = 0;       // bytes the declared pixels need in the file; 0: no such bound
    QByteArray format;                   // as the image reader names it: "jpeg", "png", "gif"...
    int bityNaPiksel = 32;               // what a format decoded whole fills for each pixel
    size_t odcisk = 0;                   // a hash of the bytes read, told apart from another file's
};

/// The most pixels a photo may declare: a 1200 dpi scan of an A3 page has
/// 278 million, the largest camera pictures about 100 million.
inline constexpr qint64 NajwiecejPikseliZdjecia = 300'000'000;

/// A picture file judged before decoding: its header, and the reason it may
/// not be decoded (a language-table key and the size it declares, or the file).
struct OcenaZdjecia
{
    std::optional<NaglowekZdjecia> naglowek;
    Wynik wynik;
};

/// Reads the header of a regular file from at most its first megabyte;
/// nothing when no size is declared there.
std::optional<NaglowekZdjecia> CzytajNaglowekZdjecia(const QString &plik);

/// Judges whether the picture may be decoded: the file exists, its header
/// declares a size of at most NajwiecejPikseliZdjecia pixels, the file is no
/// longer than a picture of that size can be, nor shorter than its
/// uncompressed rows need, and decoding it takes no more memory than the
/// decoding budget (BudzetDekodowania) holds.
OcenaZdjecia OcenZdjecie(const QString &plik);

/// Whether OcenZdjecie lets the picture be decoded.
bool ZdjecieDoDekodowania(const QString &plik);
