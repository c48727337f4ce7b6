#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>

#include <vector>

// Brings a region of a picture to a smaller size by averaging the area each
// output pixel covers, taking the source one row at a time from top to
// bottom: it holds the output and one row of sums, never the source.
class SkalerPowierzchniowy
{
public:
    // zrodlo is the region of a source szerokoscZrodla pixels wide to bring to
    // `wynik` (in source pixels, fractions allowed); neither side of wynik
    // may be larger than zrodlo's.
    SkalerPowierzchniowy(int szerokoscZrodla, const QRectF &zrodlo, QSize wynik);

    // Returns the first source row the region needs.
    int pierwszyWiersz() const { return pierwszy_; }

    // Returns the row after the last the region needs.
    int zaOstatnimWierszem() const { return zaOstatnim_; }

    // Takes source row y (a whole row, ARGB32 not premultiplied); rows come
    // in order, and rows outside the region are passed over.
    void dodajWiersz(int y, const QRgb *wiersz);

    // Returns the output: RGB32 when every pixel taken was opaque, else
    // ARGB32_Premultiplied; rows never reached stay transparent. Null when
    // the output could not be allocated.
    QImage obraz();

private:
    // The source columns an output column covers: the first and last with
    // the fractions of them it covers, those between whole.
    struct Kolumna
    {
        int pierwsza;
        int ostatnia;
        float wagaPierwszej;
        float wagaOstatniej;
    };

    void zamknijWiersz();
    void zwezWiersz(const QRgb *wiersz);

    QRectF zrodlo_;
    QImage wynik_;
    int pierwszy_ = 0;
    int zaOstatnim_ = 0;
    double naWiersz_ = 1; // source rows for each output row
    std::vector<Kolumna> kolumny_;
    std::vector<float> wagiKolumn_;  // the area each output column covers across
    std::vector<QRgb> poprzedni_;    // the row taken last: an equal row (a blank band) is not summed again
    std::vector<float> pozioma_;     // the row taken, brought to the output's width
    std::vector<double> sumy_;       // the output row being filled: tall regions sum many rows
    double wagaWiersza_ = 0;
    int wiersz_ = 0;
    bool nieprzezroczysty_ = true;
};
