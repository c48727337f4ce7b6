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

// One marker segment with a length: its marker, where its data start (past
// the length field) and its length as stored (the field's two bytes included).
struct SegmentJpeg
{
    int znacznik = 0;
    qsizetype dane = 0;
    int dlugosc = 0;
};

// The segment at `i` (2 for the first, after SOI) of JPEG bytes, moving `i`
// past it; nothing at the scan data, past the end or at a broken segment.
std::optional<SegmentJpeg> NastepnySegmentJpeg(const QByteArray &jpeg, qsizetype &i);

// Whether a marker starts a frame (C4 DHT, C8 JPG and CC DAC do not).
bool JestPoczatkiemRamkiJpeg(int znacznik);
