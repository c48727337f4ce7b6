/*
 * Resets a frame's formatting, packs the four clip values into one Q_Wycinek, and sums the bold
 * and italic flags into a style code.
 */
#include "charts/Q_RamkaDane.h"

void Q_RamkaDane::Wyczysc()
{
    UstawWycinek(-1, -1, -1, -1);
    FontSize = 16;
    FontName = QStringLiteral("Trebuchet MS");
    Dead = false;
    Bold = false;
    Italic = false;
    // Here Obrys becomes false, while a missing key reads as true.
    Obrys = false;
    Sex = 0;
}

void Q_RamkaDane::UstawWycinek(int lewo, int gora, int prawo, int dol)
{
    ClipXStart = lewo;
    ClipYStart = gora;
    ClipXEnd = prawo;
    ClipYEnd = dol;
}

Q_Wycinek Q_RamkaDane::Wycinek() const
{
    return {ClipXStart, ClipYStart, ClipXEnd, ClipYEnd};
}

bool Q_RamkaDane::MaWycinek() const
{
    return ClipXStart != -1 && ClipYStart != -1 && ClipXEnd != -1 && ClipYEnd != -1;
}

int Q_RamkaDane::StylCzcionki() const
{
    // Bold adds 1 and Italic adds 2, so both give 3.
    return (Bold ? 1 : 0) + (Italic ? 2 : 0);
}
