#pragma once

// One numbered frame of a chart template, in pixels of the template picture.

#include <QRect>

class Q_Ramka
{
public:
    /// An empty frame: number 0 (a number no template uses), no size, no second rectangle.
    Q_Ramka() = default;
    /// Position before size, as the template tables list them.
    Q_Ramka(int id, int typ, int x, int y, int w, int h, int cx, int cy, int cw, int ch, bool vertical);

    /// Whether the point lies in the text rectangle (turned for a vertical frame).
    bool TekstZawiera(int x, int y) const;
    /// Whether the point lies in the second rectangle (never when it has no size).
    bool DrugiZawiera(int x, int y) const;
    /// Whether the frame has a second rectangle: cX is not -1 and the size is positive.
    bool MaDrugiProstokat() const;

    /// The text rectangle as it lies on the picture (turned for a vertical frame).
    QRect ProstokatTekstu() const;
    /// The second rectangle, or a null rectangle when the frame has none.
    QRect ProstokatDrugi() const;

    int Id = 0;           // 1 proband, 2n/2n+1 parents of n, negative: partner side, >= 100 object
    bool Probant = true;
    int X = 0;
    int W = 0;            // length along the text, also for a vertical frame
    int Y = 0;            // top; bottom for a vertical frame
    int H = 0;            // thickness: line heights come from it
    int cX = -1;
    int cW = -1;
    int cY = -1;
    int cH = -1;
    int Typ = 0;          // display type 0-5
    bool Vertical = false;
};
