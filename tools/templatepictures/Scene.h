#pragma once

#include "tools/templatepictures/Cartouche.h"
#include "tools/templatepictures/Layout.h"
#include "tools/templatepictures/Theme.h"

#include <QPainterPath>
#include <QRectF>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

// A template prepared for drawing: its theme, the border and, for every
// frame, the area the picture keeps light for the text drawn later.
struct Scene
{
    const Layout *layout = nullptr;
    Theme theme;
    std::uint64_t seed = 0;
    double scale = 1;       // picture size relative to a 7000 pixel wide sheet
    double borderOuter = 0; // inset of the outer border line
    double bandWidth = 0;   // width of the ornamental band
    QRectF inner;           // inside the inner border line
    std::vector<QRectF> cards;   // per node: card (person) or cartouche (object) area
    std::vector<QRectF> mounts;  // per node: photo mount area, empty when none
    std::vector<Cartouche> cartouches; // per node: the object's cartouche, empty for a person

    // The width of the inner border line, drawn along `inner`.
    double innerLineWidth() const;
    // Inside the border as painted: nothing of it lies within.
    QRectF insideBorder() const;

    // Everything frames occupy, grown by a margin: where ornaments may not go.
    bool isClear(const QRectF &r, double margin = 0) const;
    // The area in which the tree may be drawn: inside the border, outside
    // every card and mount as painted, so that no corner shows bare ground.
    QPainterPath treeArea() const;
};

// Paints something soft all over (glows, tints) at a quarter of the size
// and lays it over the picture enlarged: sixteen times fewer pixels to blend.
// `paint` draws in picture coordinates.
void paintReduced(QPainter &p, const Scene &s, const std::function<void(QPainter &)> &paint);

// The outline of node i's card (rounded) or cartouche (corners cut inward) as painted.
QPainterPath cardOutline(const Scene &s, std::size_t i);
// The outline of node i's photo mount, its gilt ring, as painted; empty without one.
QPainterPath mountOutline(const Scene &s, std::size_t i);

// Builds the scene of a template.
Scene makeScene(const Layout &layout);

// Border lines with the ornamental band between them.
void paintBorder(QPainter &p, const Scene &s);
// Flourishes in the corners (as large as the free space there allows) and
// small ornaments at the middle of free edges.
void paintFlourishes(QPainter &p, const Scene &s);
// Trunk, roots, branches joining every person to its parents, and leaves.
void paintTree(QPainter &p, const Scene &s);
// Generation numbers beside the rows of frames, where there is room.
void paintGenerationMarks(QPainter &p, const Scene &s);
// Oval mounts for photos of frames that have a photo rectangle.
void paintMounts(QPainter &p, const Scene &s);
// Light cards behind person frames and filled cartouches behind objects.
void paintCards(QPainter &p, const Scene &s);
// Without cards: soft light behind every text and outlined cartouches.
void paintPools(QPainter &p, const Scene &s);
// The shape of that light, opaque at the texts and fading outward, for
// wiping the tree away softly around them.
void paintPoolMask(QPainter &p, const Scene &s);
