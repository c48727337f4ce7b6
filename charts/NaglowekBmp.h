#pragma once

// The header of a BMP file as the image reader takes it: the file header,
// an info header of 40 bytes, the OS/2 one of 64 or version 4 or 5 (108,
// 124), colour masks and palette. One reading serves the header judgement
// (resolution, the least length), the choice of decoding and the row reader.

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSize>

#include <optional>

class NaglowekBmp
{
public:
    /// The most bytes the headers, masks and palette take.
    static constexpr qint64 NajwiecejBajtow = 14 + 124 + 12 + 256 * 4;

    /// Returns the header read from the file's first bytes (at least
    /// NajwiecejBajtow of them, where the file has them); nothing for a file
    /// that does not start as a BMP the reader takes.
    static std::optional<NaglowekBmp> czytaj(const QByteArray &poczatek);

    friend bool operator==(const NaglowekBmp &, const NaglowekBmp &) = default;

    /// Returns the picture's size (the height made positive).
    QSize rozmiar() const { return QSize(szerokosc_, wysokosc_); }

    /// Returns the vertical pixels per metre; 0 when the header gives none.
    int dpmPionowe() const { return dpmPionowe_; }

    /// Returns whether the rows are stored plain, one after another, so that
    /// each can be read alone: no run-length coding, colour masks the
    /// reader takes.
    bool wierszami() const { return wierszami_; }

    /// Returns whether the rows are run-length coded (8 or 4 bits a pixel).
    bool rle() const { return kompresja_ == 1 || kompresja_ == 2; }

    /// Returns where the rows begin in the file.
    qint64 poczatekWierszy() const { return poczatekWierszy_; }

    /// Returns the length of a stored row (padded to four bytes).
    qint64 dlugoscWiersza() const { return (qint64(szerokosc_) * bity_ + 31) / 32 * 4; }

    /// Returns the least length of a file that holds the rows: plain rows
    /// whole but the last row's padding; run-length rows at the most pixels
    /// a pair of bytes can give; 0 for anything else.
    qint64 najmniejszaDlugosc() const;

    /// Returns the row stored for picture row y (rows stand bottom up unless
    /// the height is negative).
    int wierszWPliku(int y) const { return odGory_ ? y : wysokosc_ - 1 - y; }

    /// Converts a plain stored row into ARGB32 pixels, as the reader shows them.
    void wiersz(const uchar *we, QRgb *wy) const;

private:
    struct Maska
    {
        quint32 maska = 0;
        int przesuniecie = 0;
        int skala = 0;
        int wartosc(quint32 piksel) const { return int((piksel & maska) >> przesuniecie) * skala; }
        friend bool operator==(const Maska &, const Maska &) = default;
    };
    static std::optional<Maska> maska(quint32 m);

    int szerokosc_ = 0;
    int wysokosc_ = 0;
    bool odGory_ = false;
    int bity_ = 0;
    quint32 kompresja_ = 0;
    int dpmPionowe_ = 0;
    qint64 poczatekWierszy_ = 0;
    bool wierszami_ = false;
    bool alfa_ = false;
    Maska czerwony_, zielony_, niebieski_, przezroczystosc_;
    QList<QRgb> paleta_;
};
