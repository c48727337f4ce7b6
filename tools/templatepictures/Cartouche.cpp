/*
 * Shapes the frames drawn around object nodes and decides how much room each one gets. A Cartouche
 * holds only its area, a line unit and a corner cut, and its outlines and diamonds are derived
 * from these on demand. designedCartouche pads a node's box, padding more when the node holds a
 * picture. fitCartouches then trims each side's pad, measured from the box, to make way for the
 * border, the other frames and neighbouring cartouches, so it expects the designed cartouches as
 * its starting point.
 */
#include "tools/templatepictures/Cartouche.h"

#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A rectangle whose corners are cut inward by quarter circles.
QPainterPath cutCornerShape(const QRectF &r, double notch)
{
    // Each arc is centred on a corner of r itself, so it bites inward, and the path runs clockwise
    // from the top edge.
    QPainterPath path;
    path.moveTo(r.left() + notch, r.top());
    path.lineTo(r.right() - notch, r.top());
    path.arcTo(QRectF(r.right() - notch, r.top() - notch, 2 * notch, 2 * notch), 180, 90);
    path.lineTo(r.right(), r.bottom() - notch);
    path.arcTo(QRectF(r.right() - notch, r.bottom() - notch, 2 * notch, 2 * notch), 90, 90);
    path.lineTo(r.left() + notch, r.bottom());
    path.arcTo(QRectF(r.left() - notch, r.bottom() - notch, 2 * notch, 2 * notch), 0, 90);
    path.lineTo(r.left(), r.top() + notch);
    path.arcTo(QRectF(r.left() - notch, r.top() - notch, 2 * notch, 2 * notch), 270, 90);
    path.closeSubpath();
    return path;
}

std::array<QPolygonF, 4> diamondsOfSize(const QRectF &r, double d)
{
    std::array<QPolygonF, 4> out;
    const QPointF centres[] = {{r.center().x(), r.top()}, {r.center().x(), r.bottom()}, {r.left(), r.center().y()},
                               {r.right(), r.center().y()}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const QPointF c = centres[i];
        out[i] = QPolygonF{c + QPointF(-d, 0), c + QPointF(0, -d), c + QPointF(d, 0), c + QPointF(0, d)};
    }
    return out;
}

// Unit and cut scale with the padded area: a 400 x 300 box with pad 30 gives a 460 x 360 area,
// unit 360 x 0.008 = 2.88 and notch 32.4.
Cartouche around(const QRectF &box, double pad)
{
    const QRectF area = box.adjusted(-pad, -pad, pad, pad);
    return {area, std::clamp(shortSide(area) * 0.008, 2.5, 7.0), shortSide(area) * 0.09};
}

// What a picture keeps from the inner line: the line's half width and two units.
double spare(const Cartouche &c) { return c.unit * 2.3; }

// The margins around an object's box: left, top, right, bottom.
enum Side { Left, Top, Right, Bottom };
using Pads = std::array<double, 4>;

Pads padsAround(const Cartouche &c, const QRectF &box)
{
    return {box.left() - c.area.left(), box.top() - c.area.top(), c.area.right() - box.right(),
            c.area.bottom() - box.bottom()};
}

QRectF withPads(const QRectF &box, const Pads &p, double more = 0)
{
    return box.adjusted(-p[Left] - more, -p[Top] - more, p[Right] + more, p[Bottom] + more);
}

// Only the design's left pad is compared; with unit 2.88, inset plus spare is 2.88 x 5.8 ≈ 16.7.
double leastPad(const Cartouche &designed, const QRectF &box)
{
    return std::min(box.left() - designed.area.left(), designed.inset() + spare(designed));
}

// The side of `box` that faces `other` across the wider of their gaps, and that gap.
std::pair<Side, double> facing(const QRectF &box, const QRectF &other)
{
    // Gaps are negative where the rectangles overlap on that axis: with box.right 100, other.left
    // 150 and both vertical gaps negative, this returns Right and 50.
    const double right = other.left() - box.right(), left = box.left() - other.right();
    const double below = other.top() - box.bottom(), above = box.top() - other.bottom();
    if (std::max(right, left) >= std::max(below, above))
        return right >= left ? std::pair{Right, right} : std::pair{Left, left};
    return below >= above ? std::pair{Bottom, below} : std::pair{Top, above};
}

// Relies on the enum order Left, Top, Right, Bottom.
Side opposite(Side s) { return static_cast<Side>((s + 2) % 4); }

// The largest cut, up to the designed one, whose arcs (the outer and the
// inner line's) stay two units clear of the corners of a picture that fills
// the box.
double notchClearOfCorners(const Cartouche &c, const Pads &p)
{
    // Here (a, b) is a picture corner's offset from the area corner. The outer arc, centred on
    // that corner with radius notch, stays clear while notch ≤ hypot(a, b) − clear. The inner arc,
    // centred at (in, in) with radius notch − in, gives the second bound. The floor of 1 matches
    // innerLine's.
    const double in = c.inset(), clear = 2 * c.unit;
    double notch = c.notch;
    for (const auto &[a, b] : {std::pair{p[Left], p[Top]}, std::pair{p[Right], p[Top]}, std::pair{p[Left], p[Bottom]},
                               std::pair{p[Right], p[Bottom]}})
        notch = std::min({notch, std::hypot(a, b) - clear, in + std::hypot(a - in, b - in) - clear});
    return std::max(1.0, notch);
}

} // namespace

Cartouche Cartouche::grown(double g) const
{
    return {area.adjusted(-g, -g, g, g), unit, notch + g};
}

QPainterPath Cartouche::shape() const
{
    return cutCornerShape(area, notch);
}

QPainterPath Cartouche::innerLine() const
{
    const double in = inset();
    // The cut shrinks by the inset and is floored at 1, as notchClearOfCorners and
    // designedCartouche also assume.
    return cutCornerShape(area.adjusted(in, in, -in, -in), std::max(1.0, notch - in));
}

std::array<QPolygonF, 4> Cartouche::diamonds() const
{
    // The half-diagonal is unit x 4; Cards strokes the diamonds with a unit x 0.4 pen, whose half
    // width brings reach() to unit x 4.2.
    return diamondsOfSize(area, unit * 4);
}

QPainterPath Cartouche::outline() const
{
    QPainterPathStroker line;
    line.setWidth(lineWidth());
    QPainterPath all = shape().united(line.createStroke(shape()));
    for (const QPolygonF &d : diamondsOfSize(area, reach())) {
        QPainterPath diamond;
        diamond.addPolygon(d);
        diamond.closeSubpath();
        all = all.united(diamond);
    }
    return all;
}

Cartouche designedCartouche(const Node &node)
{
    const QRectF box = node.box();
    // Six per cent of the shorter side, kept within 30–70: a 500 x 400 box gives 24, which is
    // raised to 30.
    double pad = std::clamp(shortSide(box) * 0.06, 30.0, 70.0);
    if (node.photo.isEmpty())
        return around(box, pad);
    // The program fills the picture's rectangle white before drawing it:
    // the cut corners and the inner line must lie outside it, with a line's
    // width and more to spare. The notch grows with the cartouche, so settle
    // the pad.
    for (int i = 0; i < 8; ++i) {
        const Cartouche c = around(box, pad);
        // A picture corner padded by pad on both sides lies pad x √2 from the area corner, so
        // clearing the arc by two units needs pad ≥ (notch + 2 unit)/√2; inner repeats this from
        // the inner line's corner. With the 460 x 360 area above the bounds are 26.98, 29.94 and
        // 16.7, so pad 30 stands.
        const double outer = (c.notch + 2 * c.unit) / M_SQRT2;
        const double inner = c.inset() + (std::max(1.0, c.notch - c.inset()) + 2 * c.unit) / M_SQRT2;
        pad = std::max({pad, outer, inner, c.inset() + spare(c)});
    }
    return around(box, pad);
}

QRectF leastCartoucheArea(const Node &node, const Cartouche &designed)
{
    const QRectF box = node.box();
    // Least pad, reach and two line widths: the same clearance fitCartouches keeps from obstacles.
    const double g = leastPad(designed, box) + designed.reach() + 2 * designed.lineWidth();
    return box.adjusted(-g, -g, g, g);
}

void fitCartouches(std::vector<Cartouche> &cartouches, const Layout &layout, const std::vector<QRectF> &obstacles,
                   const QRectF &free, double borderMargin)
{
    const std::size_t n = cartouches.size();
    std::vector<Pads> pads(n);
    std::vector<double> least(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Cartouche &c = cartouches[i];
        if (c.isEmpty())
            continue;
        const QRectF box = layout.nodes[i].box();
        Pads &p = pads[i];
        p = padsAround(c, box);
        least[i] = leastPad(c, box);
        // A side narrows to room but never below least, so least wins when room is smaller.
        const auto giveWay = [&](Side side, double room) { p[side] = std::max(least[i], std::min(p[side], room)); };
        const double toBorder = c.reach() + std::max(borderMargin, 2 * c.lineWidth());
        giveWay(Left, box.left() - free.left() - toBorder);
        giveWay(Top, box.top() - free.top() - toBorder);
        giveWay(Right, free.right() - box.right() - toBorder);
        giveWay(Bottom, free.bottom() - box.bottom() - toBorder);
        const double toFrame = c.reach() + 2 * c.lineWidth();
        for (const QRectF &o : obstacles) {
            // The test uses the pads as already narrowed, so only an obstacle that is still
            // touched moves the side facing it.
            if (!o.isEmpty() && withPads(box, p, toFrame).intersects(o)) {
                const auto [side, gap] = facing(box, o);
                giveWay(side, gap - toFrame);
            }
        }
    }
    // Neighbouring cartouches share what their gap leaves beyond their least.
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n && !cartouches[i].isEmpty(); ++j) {
            const Cartouche &a = cartouches[i], &b = cartouches[j];
            if (b.isEmpty())
                continue;
            const QRectF boxA = layout.nodes[i].box(), boxB = layout.nodes[j].box();
            const double clear = 2 * std::max(a.lineWidth(), b.lineWidth());
            if (!withPads(boxA, pads[i], a.reach() + clear / 2).intersects(withPads(boxB, pads[j], b.reach() + clear / 2)))
                continue;
            const auto [side, gap] = facing(boxA, boxB);
            double &padA = pads[i][side], &padB = pads[j][opposite(side)];
            // a takes least plus half the surplus, b takes the rest up to its want, then a
            // reclaims what b leaves. Room 100, leasts 20 and 20, wants 60 and 30: a 50, b 30,
            // then a 60.
            const double room = gap - a.reach() - b.reach() - clear;
            const double half = std::max(0.0, room - least[i] - least[j]) / 2;
            const double wantA = padA, wantB = padB;
            padA = std::min(wantA, least[i] + half);
            padB = std::min(wantB, std::max(least[j], room - padA));
            padA = std::min(wantA, std::max(least[i], room - padB)); // what b leaves unused
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        Cartouche &c = cartouches[i];
        if (c.isEmpty())
            continue;
        // Opposite sides alike, so that the object stays in the middle.
        Pads &p = pads[i];
        // Taking the smaller of each pair only narrows sides, so every clearance found above still
        // holds.
        p[Left] = p[Right] = std::min(p[Left], p[Right]);
        p[Top] = p[Bottom] = std::min(p[Top], p[Bottom]);
        c.area = withPads(layout.nodes[i].box(), p);
        // Narrowed pads may bring the picture's corners into the designed cut, so the cut is
        // recomputed.
        if (!layout.nodes[i].photo.isEmpty())
            c.notch = notchClearOfCorners(c, pads[i]);
    }
}
