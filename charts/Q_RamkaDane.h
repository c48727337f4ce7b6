#pragma once

// What one frame of a project shows: texts, photo and, for objects, the font.

#include <QString>

// A clip rectangle in pixels of a photo; right and bottom lie outside it.
struct Q_Wycinek
{
    int Left = -1;
    int Top = -1;
    int Right = -1;
    int Bottom = -1;
};

class Q_RamkaDane
{
public:
    /// Resets clip, font size and name, flags and sex; keeps photo, number, lines and colour.
    void Wyczysc();
    /// Sets the clip rectangle of the photo.
    void UstawWycinek(int lewo, int gora, int prawo, int dol);
    /// The clip rectangle of the photo.
    Q_Wycinek Wycinek() const;
    /// Whether none of the four clip values is -1.
    bool MaWycinek() const;
    /// Font-style code: 0 regular, 1 bold, 2 italic, 3 both.
    int StylCzcionki() const;

    QString Picture;
    int ID = 0;
    QString Line1;  // given name; the whole text of a text object, line breaks allowed
    QString Line2;  // surname line
    QString Line3;  // birth text
    QString Line4;  // death text
    bool Dead = false;
    int Sex = 0;
    int ClipXStart = -1;
    int ClipYStart = -1;
    int ClipXEnd = -1;
    int ClipYEnd = -1;
    bool Obrys = false;  // a picture object is shown in the frame's second rectangle
    int FontSize = 16;
    QString FontName = QStringLiteral("Trebuchet MS");
    int FontColor = 0;   // platform colour value, red in the lowest byte
    bool Bold = false;
    bool Italic = false;
};
