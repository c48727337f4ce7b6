#pragma once

// Settings and projects keep colours as Windows colour values (red in the
// lowest byte); the dialogs and swatches work with QColor.

#include <QColor>

/// The opaque colour of a Windows colour value (system colours, which are negative, read as black).
inline QColor KolorZWartosci(int wartosc)
{
    if (wartosc < 0)
        return QColor(Qt::black);
    return QColor(wartosc & 0xFF, (wartosc >> 8) & 0xFF, (wartosc >> 16) & 0xFF);
}

/// The Windows colour value of a colour.
inline int WartoscKoloru(const QColor &kolor)
{
    return kolor.red() | (kolor.green() << 8) | (kolor.blue() << 16);
}
