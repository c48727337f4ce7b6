#pragma once

#include "tools/templatepictures/Layout.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <array>
#include <vector>

// The frame of an object: a rectangle whose corners are cut inward, an
// inner line and small diamonds at the middle of each side.
struct Cartouche
{
    QRectF area;
    double unit = 0;  // the unit of its line widths
    double notch = 0; // the radius of its cut corners

    bool isEmpty() const { return area.isEmpty(); }
    double lineWidth() const { return unit * 1.2; }
    double inset() const { return unit * 3.5; }
    // How far its diamonds reach past its area, their outline included.
    double reach() const { return unit * 4.2; }
    // The same cartouche grown by g on every side.
    Cartouche grown(double g) const;
    // The outer line.
    QPainterPath shape() const;
    // The inner line, its corners cut like the outer line's.
    QPainterPath innerLine() const;
    std::array<QPolygonF, 4> diamonds() const;
    // Everything it covers as painted: the outer line at its width and the diamonds.
    QPainterPath outline() const;
};

// The cartouche an object gets where nothing is near: its box grown by a
// margin, wider when it holds a picture, so that the picture's rectangle
// stays inside its cut corners and inner line.
Cartouche designedCartouche(const Node &node);

// The least a cartouche covers around its object's box, with the clear
// margin it keeps: its inner line with room to spare and its diamonds. The
// border leaves room for that.
QRectF leastCartoucheArea(const Node &node, const Cartouche &designed);

// Fits the designed cartouches (one per node, empty for persons) between
// their neighbours: each side keeps its designed margin where there is
// room, and gives way to the border (`free` is the area inside it, a
// cartouche keeps `borderMargin` from it and never less than two line
// widths), to the other frames' `obstacles` and to neighbouring cartouches,
// which share the gap between them; opposite sides keep equal margins.
// A picture's cartouche cuts its corners
// less where its margins got narrow, so that they stay clear of the picture.
void fitCartouches(std::vector<Cartouche> &cartouches, const Layout &layout, const std::vector<QRectF> &obstacles,
                   const QRectF &free, double borderMargin);
