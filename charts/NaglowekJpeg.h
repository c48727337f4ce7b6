#pragma once

// What a PDF needs to know to carry a JPEG file's own bytes as an image
// (DCT), read from the file's header.

#include <QByteArray>
#include <QSize>

#include <optional>

struct NaglowekJpeg
{
    QSize rozmiar;       // pixels
    int skladowe = 0;    // 1 grey, 3 colour
};

// Returns the header of JPEG bytes that a PDF reader draws as they are:
// baseline, extended or progressive Huffman coding, 8 bits per component,
// grey or three-component colour, width and height above 0. Nothing for
// anything else (CMYK, 12 bits, lossless or arithmetic coding, a truncated
// or broken header), which is then drawn decoded.
std::optional<NaglowekJpeg> CzytajNaglowekJpeg(const QByteArray &jpeg);
