#pragma once

// A binary PBM, PGM or PPM (P4, P5, P6; 8 or 16 bits a sample) read row by
// row as the image reader shows it: samples brought from their maximum to
// 8 bits the reader's way, a 1-bit pixel set black. It holds a row as
// stored. A text (ASCII) one is left to the reader whole.

#include "charts/PlanDekodowania.h"

#include <QIODevice>
#include <QRgb>

#include <optional>
#include <vector>

class CzytnikPnm : public ZrodloWierszy
{
public:
    /// Reads the header of the open file from its start.
    explicit CzytnikPnm(QIODevice &plik);

    /// Returns whether the file is a binary picture read row by row.
    bool wierszami() const { return typ_ != 0; }

    /// Returns the length of a file that holds every row: the reader shows
    /// nothing of one that stops short of its last row.
    qint64 najmniejszaDlugosc() const { return poczatek_ + dlugoscWiersza_ * wysokosc_; }

    int szerokosc() const override { return szerokosc_; }
    int wysokosc() const override { return wysokosc_; }
    bool czytaj(int y, QRgb *wiersz) override;

private:
    std::optional<int> liczba();
    quint16 naSzesnascie(int probka) const;
    void wiersz(const uchar *we, QRgb *wy) const;

    QIODevice &plik_;
    char typ_ = 0; // '4', '5' or '6'; 0: not read row by row
    int szerokosc_ = 0, wysokosc_ = 0, maksimum_ = 0;
    qint64 poczatek_ = 0, dlugoscWiersza_ = 0;
    int nastepny_ = -1; // the row the file stands at; -1: not yet sought
    std::vector<uchar> surowy_;
};
