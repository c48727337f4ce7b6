/*
 * Reads the frame header of JPEG bytes by walking their marker segments. NastepnySegmentJpeg
 * checks the SOI and skips fill bytes and markers without a length. It returns each segment that
 * has a length and moves the caller's index past it, stopping at SOS, EOI, a second SOI or a
 * segment that runs past the end. CzytajNaglowekJpeg walks from just past SOI to the first
 * start-of-frame segment and hands it to ramka. ramka accepts only Huffman SOF0 to SOF2 frames
 * with 8-bit precision, a non-empty size and one or three components.
 */
#include "charts/NaglowekJpeg.h"

namespace {

constexpr unsigned char Znacznik = 0xFF;
constexpr unsigned char Poczatek = 0xD8;   // SOI
constexpr unsigned char Skan = 0xDA;       // SOS
constexpr unsigned char Koniec = 0xD9;     // EOI

int bajt(const QByteArray &d, qsizetype i)
{
    return static_cast<unsigned char>(d.at(i));
}

int slowo(const QByteArray &d, qsizetype i)
{
    // Big-endian: the bytes 0x01 0x2C give 300. The caller must have checked that i + 1 is in
    // range.
    return bajt(d, i) << 8 | bajt(d, i + 1);
}

// Markers without a length: TEM and the restart markers.
bool bezDlugosci(int m)
{
    return m == 0x01 || (m >= 0xD0 && m <= 0xD7);
}

// Start-of-frame markers (C4 DHT, C8 JPG and CC DAC are not).
bool poczatekRamki(int m)
{
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

std::optional<NaglowekJpeg> ramka(const QByteArray &d, qsizetype i, int m, int dlugosc)
{
    // Baseline, extended sequential and progressive, Huffman coded.
    if (m != 0xC0 && m != 0xC1 && m != 0xC2)
        return std::nullopt;
    // Eight bytes cover the length field, precision, height, width and component count.
    if (dlugosc < 8 || bajt(d, i) != 8)
        return std::nullopt;
    NaglowekJpeg n;
    // The frame stores height before width, so the width is read from i + 3 and the height from i
    // + 1.
    n.rozmiar = QSize(slowo(d, i + 3), slowo(d, i + 1));
    n.skladowe = bajt(d, i + 5);
    // Each component takes three bytes, so a three-component frame needs a length of at least 17.
    if (n.rozmiar.isEmpty() || (n.skladowe != 1 && n.skladowe != 3) || dlugosc < 8 + 3 * n.skladowe)
        return std::nullopt;
    return n;
}

} // namespace

std::optional<NaglowekJpeg> CzytajNaglowekJpeg(const QByteArray &d)
{
    qsizetype i = 2;
    while (const std::optional<SegmentJpeg> s = NastepnySegmentJpeg(d, i)) {
        if (poczatekRamki(s->znacznik))
            return ramka(d, s->dane, s->znacznik, s->dlugosc);
    }
    return std::nullopt;
}

std::optional<SegmentJpeg> NastepnySegmentJpeg(const QByteArray &d, qsizetype &i)
{
    if (d.size() < 4 || bajt(d, 0) != Znacznik || bajt(d, 1) != Poczatek)
        return std::nullopt;
    while (i + 1 < d.size()) {
        if (bajt(d, i) != Znacznik)
            return std::nullopt;
        // The loop stops on the last 0xFF of a run, so the marker code is at i + 1.
        while (i + 1 < d.size() && bajt(d, i + 1) == Znacznik) // fill bytes
            ++i;
        if (i + 1 >= d.size())
            break;
        const int m = bajt(d, i + 1);
        // i now points at the length field, or at the next marker for a marker without a length.
        i += 2;
        if (bezDlugosci(m))
            continue;
        if (m == Skan || m == Koniec || m == Poczatek || i + 2 > d.size())
            return std::nullopt; // no frame header before the data
        const int dlugosc = slowo(d, i);
        // The length counts its own two bytes: a length of 16 at i spans i to i + 15, with data
        // from i + 2.
        if (dlugosc < 2 || i + dlugosc > d.size())
            return std::nullopt;
        const SegmentJpeg s{m, i + 2, dlugosc};
        // Adding the stored length puts i on the next marker's 0xFF for the following call.
        i += dlugosc;
        return s;
    }
    return std::nullopt;
}

bool JestPoczatkiemRamkiJpeg(int znacznik)
{
    return poczatekRamki(znacznik);
}
