#pragma once

// How one picture file is decoded, made once from the parse of its header
// (NaglowekZdjecia): what the file must hold, the memory the decode takes
// beside its output, the reason it gives when that cannot fit, and the
// decode itself. Each format has its plan; those that give rows one at a
// time hand them to the one row loop (CzytajWiersze) through ZrodloWierszy.

#include "platform/Wynik.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class QIODevice;
class SkalerPowierzchniowy;

struct WynikDekodowania
{
    QImage obraz; // null when not decoded
    Wynik powod;  // why not
};

/// What reading a row costs for each pixel across: the row as the format
/// stores it (up to 8 bytes, 16-bit colour and alpha, brought to 8 bits by
/// its library as read), the row in 32 bits, and the scaler's copy of the
/// row taken last.
inline constexpr qint64 BajtyWierszaZPliku = 8;
inline constexpr qint64 BajtyWierszaArgb = 4;
inline constexpr qint64 BajtyKopiiSkalera = 4;
inline constexpr qint64 BajtyWierszaNaPiksel = BajtyWierszaZPliku + BajtyWierszaArgb + BajtyKopiiSkalera;

class PlanDekodowania
{
public:
    virtual ~PlanDekodowania() = default;

    /// Returns the least length of a file that can hold the pixels declared
    /// (0: the format gives no bound); a shorter file is incomplete.
    virtual qint64 najmniejszaDlugosc() const { return 0; }

    /// Returns the memory decoding takes beside its output.
    virtual qint64 pamiec() const = 0;

    /// Returns the reason given when pamiec passes the whole decoding budget,
    /// with advice that fits the format.
    virtual Wynik ponadPamiec() const;

    /// Returns the size at which to decode the region `wycinek` drawn at
    /// `docelowy` to keep it at up to `zapas` for later drawings: `zapas`,
    /// unless the format decodes `docelowy` much more cheaply than that.
    virtual QSize rozmiarZapasu(const QRect &wycinek, QSize docelowy, QSize zapas) const
    {
        Q_UNUSED(wycinek)
        Q_UNUSED(docelowy)
        return zapas;
    }

    /// Decodes the region `wycinek` (file pixels) of the local file at
    /// `sciezka` to `docelowy`, whose sides are at most the region's.
    virtual WynikDekodowania dekoduj(const QString &sciezka, const QRect &wycinek, QSize docelowy) const = 0;

protected:
    PlanDekodowania(QSize rozmiar, QByteArray format) : rozmiar_(rozmiar), format_(std::move(format)) {}

    /// Returns the memory of the rows: BajtyWierszaNaPiksel for each pixel across.
    qint64 pamiecWierszy() const { return BajtyWierszaNaPiksel * rozmiar_.width(); }

    /// Returns the reason `klucz` filled with the format and size ("PNG 6000 × 6000").
    Wynik powodZFormatem(const char *klucz) const;

    /// Returns the reason for data that end before the picture does.
    Wynik niepelny() const;

    /// Returns the reason for a file no reader takes (or that changed since its header was read).
    static Wynik nieczytelny(const QString &sciezka);

    QSize rozmiar_;
    QByteArray format_;
};

/// A picture read one row at a time, top to bottom, each row in ARGB32
/// (not premultiplied).
class ZrodloWierszy
{
public:
    virtual ~ZrodloWierszy() = default;

    /// Returns the width of a row.
    virtual int szerokosc() const = 0;

    /// Returns the number of rows.
    virtual int wysokosc() const = 0;

    /// Reads row y into `wiersz` (szerokosc pixels); rows are asked for in
    /// ascending order, not necessarily all. False when reading fails.
    virtual bool czytaj(int y, QRgb *wiersz) = 0;
};

/// The row loop: brings the region `wycinek` of the rows to `docelowy` through
/// the area scaler. False when a row could not be read; `obraz` the output.
bool CzytajWiersze(ZrodloWierszy &zrodlo, const QRectF &wycinek, QSize docelowy, QImage &obraz);
