#pragma once

// A binary PBM, PGM or PPM (P4, P5, P6; 8 or 16 bits a sample) read row by
// row as the image reader shows it: samples brought from their maximum to
// 8 bits the reader's way, a 1-bit pixel set black. It holds two rows. A
// text (ASCII) one is left to the reader whole.

#include <QFile>
#include <QRgb>
#include <QString>

#include <optional>

class SkalerPowierzchniowy;

class CzytnikPnm
{
public:
    enum class Stan
    {
        Obraz,       // the picture is shown
        Niepelny,    // the file ends before its last row
        Nieczytelny, // no binary picture the reader shows
    };

    /// Opens the file and reads its header.
    explicit CzytnikPnm(const QString &sciezka);

    /// Returns whether the file is a binary picture read row by row.
    bool wierszami() const { return typ_ != 0; }

    /// Returns the picture's width.
    int szerokosc() const { return szerokosc_; }

    /// Reads the rows the scaler needs and passes them to it in order.
    Stan czytaj(SkalerPowierzchniowy &skaler);

private:
    std::optional<int> liczba();
    quint16 naSzesnascie(int probka) const;
    void wiersz(const uchar *we, QRgb *wy) const;

    QFile plik_;
    char typ_ = 0; // '4', '5' or '6'; 0: not read row by row
    int szerokosc_ = 0, wysokosc_ = 0, maksimum_ = 0;
    qint64 poczatek_ = 0, dlugoscWiersza_ = 0;
};
