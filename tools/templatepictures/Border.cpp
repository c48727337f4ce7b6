// The border of the sheet and the flourishes in its free corners and edges.
#include "tools/templatepictures/Scene.h"
#include "tools/templatepictures/Shapes.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// Draws a stroke of changing width in the accent colour with a fine ink edge.
void ornamentStroke(QPainter &p, const Scene &s, const QPolygonF &pts, double w0, double w1)
{
    // The path from taperedStroke is filled with the accent colour, and its edge pen is a tenth of
    // the starting width w0: with w0 = 0.05 in a unit-square corner the edge is 0.005 wide.
    const QPainterPath path = taperedStroke(pts, w0, w1);
    p.setPen(QPen(withAlpha(s.theme.ink, 150), w0 * 0.1));
    p.setBrush(s.theme.accent);
    p.drawPath(path);
}

void rosette(QPainter &p, const Scene &s, QPointF c, double r)
{
    // Eight petals at every 45°, each of radius 0.34 r and centred 0.62 r from c, with odd ones a
    // lighter accent. The ink disc (0.32 r) and the light dot (0.14 r) come after them so that
    // they cover the petals' inner ends.
    p.setPen(QPen(s.theme.ink, r * 0.08));
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        const QPointF petal = c + QPointF(std::cos(a), std::sin(a)) * r * 0.62;
        p.setBrush(i % 2 ? s.theme.accent.lighter(115) : s.theme.accent);
        p.drawEllipse(petal, r * 0.34, r * 0.34);
    }
    p.setBrush(s.theme.ink);
    p.drawEllipse(c, r * 0.32, r * 0.32);
    p.setBrush(s.theme.accent.lighter(130));
    p.drawEllipse(c, r * 0.14, r * 0.14);
}

void leaf(QPainter &p, const Scene &s, QPointF at, double angleDeg, double length, int colour)
{
    // The save and restore keep the translation and rotation local to this leaf: the leaf shape
    // and its midrib (0 to 0.8 length) are drawn along the rotated x axis from `at`. colour % 4
    // lets callers pass running counters such as k up to 5.
    p.save();
    p.translate(at);
    p.rotate(angleDeg);
    p.setPen(QPen(withAlpha(s.theme.ink, 120), length * 0.03));
    p.setBrush(s.theme.leaves[colour % 4]);
    p.drawPath(leafShape(length, s.theme.leaf));
    p.drawLine(QPointF(0, 0), QPointF(length * 0.8, 0));
    p.restore();
}

// --- the band between the border lines ---------------------------------

void bandSide(QPainter &p, const Scene &s, QPointF a, QPointF b, double w)
{
    // Draws one side of the band from a to b with the pattern chosen by theme.band. Any value
    // other than 0 and 1 gives the diamonds.
    const QPointF along = unit(b - a), across = normal(along);
    const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
    switch (s.theme.band) {
    case 0: { // beads: large and small alternating
        const double step = w * 0.9;
        // Beads step about 0.9 w, and i runs 0..n so both ends get one. Example: w = 40 and len =
        // 1000 give step 36, n = 27, and 28 beads 1000/27 ≈ 37 apart.
        const int n = std::max(1, static_cast<int>(len / step));
        p.setPen(QPen(s.theme.ink, std::max(1.0, w * 0.05)));
        for (int i = 0; i <= n; ++i) {
            const QPointF c = a + along * (len * i / n);
            const double r = (i % 2 ? 0.14 : 0.24) * w;
            p.setBrush(i % 2 ? s.theme.ink : s.theme.accent);
            p.drawEllipse(c, r, r);
        }
        break;
    }
    case 1: { // twisted rope
        const double step = w * 0.55;
        // Rope strands sit at (i + 0.5)/n, so none lies on an end. Each S-shaped strand is stroked
        // twice, wide in ink and then narrow in accent, so it shows an ink outline.
        const int n = std::max(1, static_cast<int>(len / step));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < n; ++i) {
            const QPointF c = a + along * (len * (i + 0.5) / n);
            QPainterPath strand(c - across * (w * 0.32) - along * (w * 0.22));
            strand.cubicTo(c - across * (w * 0.1) + along * (w * 0.25), c + across * (w * 0.1) - along * (w * 0.05),
                           c + across * (w * 0.32) + along * (w * 0.22));
            p.setPen(QPen(s.theme.ink, w * 0.16, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(strand);
            p.setPen(QPen(s.theme.accent, w * 0.08, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(strand);
        }
        break;
    }
    default: { // a line with diamonds
        p.setPen(QPen(s.theme.accent, std::max(1.0, w * 0.07)));
        p.drawLine(a, b);
        // Diamonds are sparser than beads: with w = 40 the step is 128. The accent line under them
        // is drawn first so the diamonds cover it.
        const double step = w * 3.2;
        const int n = std::max(1, static_cast<int>(len / step));
        p.setPen(QPen(s.theme.ink, std::max(1.0, w * 0.05)));
        for (int i = 0; i <= n; ++i) {
            const QPointF c = a + along * (len * i / n);
            QPolygonF diamond{c - along * (w * 0.38), c - across * (w * 0.26), c + along * (w * 0.38),
                              c + across * (w * 0.26)};
            p.setBrush(i % 2 ? s.theme.ink : s.theme.accent);
            p.drawPolygon(diamond);
        }
        break;
    }
    }
}

// --- corner flourishes, drawn in a unit square: corner at the origin, the
// sheet's edges along +x and +y ------------------------------------------

// A scroll along the x edge; the y edge gets its mirror image.
void scrollsAlongX(QPainter &p, const Scene &s)
{
    // dir is the stem's last segment, handed to sampleSpiral with the stem's end so the curl
    // continues from there. Its first sample is dropped with mid(1).
    QPolygonF stem = sampleCubic({0.05, 0.05}, {0.32, -0.01}, {0.55, 0.18}, {0.74, 0.10});
    const QPointF end = stem.last(), dir = stem.last() - stem[stem.size() - 2];
    stem += sampleSpiral(end, dir, 0.07, 1.2, 0.22, -1).mid(1);
    ornamentStroke(p, s, stem, 0.05, 0.008);
    QPolygonF curl = sampleCubic({0.30, 0.06}, {0.36, 0.14}, {0.40, 0.20}, {0.47, 0.22});
    const QPointF cend = curl.last(), cdir = curl.last() - curl[curl.size() - 2];
    curl += sampleSpiral(cend, cdir, 0.035, 1.0, 0.3, 1).mid(1);
    ornamentStroke(p, s, curl, 0.026, 0.006);
}

void flourishScrolls(QPainter &p, const Scene &s)
{
    scrollsAlongX(p, s);
    p.save();
    // QTransform(0,1,1,0,0,0) swaps x and y. Putting it before the current transform applies the
    // swap in unit-square coordinates, so the second call draws along the y edge.
    p.setTransform(QTransform(0, 1, 1, 0, 0, 0) * p.transform()); // mirror on the diagonal
    scrollsAlongX(p, s);
    p.restore();
    QPolygonF diagonal = sampleCubic({0.05, 0.05}, {0.16, 0.12}, {0.14, 0.22}, {0.26, 0.26});
    ornamentStroke(p, s, diagonal, 0.045, 0.016);
    for (double side : {-1.0, 1.0}) {
        p.save();
        // Only the second pass is swapped, so the same two leaves appear once by each edge.
        if (side > 0)
            p.setTransform(QTransform(0, 1, 1, 0, 0, 0) * p.transform());
        leaf(p, s, {0.20, 0.05}, 200, 0.09, 0);
        leaf(p, s, {0.58, 0.14}, 80, 0.08, 1);
        p.restore();
    }
    // With r = 0.05 the petals reach about 0.048 around (0.29, 0.29), covering the diagonal
    // stroke's end at (0.26, 0.26).
    rosette(p, s, {0.29, 0.29}, 0.05);
}

void vineAlongX(QPainter &p, const Scene &s)
{
    QPolygonF vine;
    // There are 91 samples from x = 0.08 to 0.94. sin(6πx) gives three waves per unit, and the
    // amplitude 0.028·(1.1 − x) falls from about 0.029 to about 0.0045 towards the far end.
    for (int i = 0; i <= 90; ++i) {
        const double x = 0.08 + 0.86 * i / 90.0;
        vine << QPointF(x, 0.07 + 0.028 * std::sin(x * M_PI * 6) * (1.1 - x));
    }
    ornamentStroke(p, s, vine, 0.032, 0.008);
    for (int k = 0; k < 6; ++k) {
        // Leaves sit at x = 0.14 … 0.815, and y repeats the vine's formula so each sits on the
        // stem. Angles alternate ±60°, and length shrinks 8% a leaf, from 0.075 to 0.045.
        const double x = 0.14 + k * 0.135;
        const double y = 0.07 + 0.028 * std::sin(x * M_PI * 6) * (1.1 - x);
        leaf(p, s, {x, y}, k % 2 ? 60 : -60, 0.075 * (1.0 - k * 0.08), k);
    }
}

void flourishVine(QPainter &p, const Scene &s)
{
    vineAlongX(p, s);
    p.save();
    p.setTransform(QTransform(0, 1, 1, 0, 0, 0) * p.transform());
    vineAlongX(p, s);
    p.restore();
    // A five-petalled flower where the vines meet.
    p.setPen(QPen(s.theme.ink, 0.004));
    // The five petals are 72° apart and turned 45°. rotate takes degrees, hence the conversion.
    // Each ellipse is centred 0.045 out with half-length 0.045, so it starts at the flower's
    // centre.
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 + M_PI / 4;
        p.save();
        p.translate(0.09, 0.09);
        p.rotate(a * 180 / M_PI);
        p.setBrush(s.theme.leaves[(i + 1) % 4].lighter(140));
        p.drawEllipse(QPointF(0.045, 0), 0.045, 0.025);
        p.restore();
    }
    p.setBrush(s.theme.accent);
    p.drawEllipse(QPointF(0.09, 0.09), 0.022, 0.022);
}

void flourishFan(QPainter &p, const Scene &s)
{
    p.setBrush(Qt::NoBrush);
    // The arcs have radii 0.16, 0.24 and 0.32, with the middle one thicker and in ink. Angles are
    // in sixteenths of a degree, and the span from −90° to 0° is the quarter between +x and +y,
    // inside the square.
    for (int i = 0; i < 3; ++i) {
        const double r = 0.16 + i * 0.08;
        p.setPen(QPen(i == 1 ? s.theme.ink : s.theme.accent, i == 1 ? 0.012 : 0.007));
        p.drawArc(QRectF(-r, -r, 2 * r, 2 * r), -90 * 16, 90 * 16);
    }
    p.setPen(QPen(s.theme.accent, 0.006, Qt::SolidLine, Qt::RoundCap));
    // Eight rays at 10° … 80° run from radius 0.05 to 0.15, leaving the two edge directions bare.
    for (int i = 1; i < 9; ++i) {
        const double a = i * (M_PI / 2) / 9;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(d * 0.05, d * 0.15);
    }
    // Each offset gives one line along each edge, ending at 0.92 − 3·offset, i.e. 0.86 for the
    // inner ink line and 0.785 for the accent line.
    for (double offset : {0.02, 0.045}) {
        p.setPen(QPen(offset < 0.03 ? s.theme.ink : s.theme.accent, offset < 0.03 ? 0.008 : 0.005));
        p.drawLine(QPointF(0.32, offset), QPointF(0.92 - offset * 3, offset));
        p.drawLine(QPointF(offset, 0.32), QPointF(offset, 0.92 - offset * 3));
    }
    p.setPen(QPen(s.theme.ink, 0.004));
    p.setBrush(s.theme.accent);
    const QPointF a(0.94, 0.032), b(0.032, 0.94);
    p.drawPolygon(QPolygonF{a + QPointF(-0.03, 0), a + QPointF(0, -0.02), a + QPointF(0.03, 0), a + QPointF(0, 0.02)});
    p.drawPolygon(QPolygonF{b + QPointF(0, -0.03), b + QPointF(-0.02, 0), b + QPointF(0, 0.03), b + QPointF(0.02, 0)});
    p.setBrush(s.theme.ink);
    p.drawEllipse(QPointF(0, 0), 0.05, 0.05);
}

// The largest square at a corner of the inner area that stays clear of frames.
double freeCornerSize(const Scene &s, QPointF corner, QPointF inward, double most)
{
    // This is a bisection between 0 and most. lo only ever takes sizes isClear accepted, and after
    // 20 halvings hi − lo is most/2^20. normalized() makes the square valid when inward has
    // negative parts.
    double lo = 0, hi = most;
    for (int i = 0; i < 20; ++i) {
        const double mid = (lo + hi) / 2;
        const QRectF sq = QRectF(corner, corner + QPointF(inward.x() * mid, inward.y() * mid)).normalized();
        (s.isClear(sq, 30 * s.scale) ? lo : hi) = mid;
    }
    return lo;
}

// A small symmetric ornament at the middle of an edge: two scrolls and a leaf.
void edgeOrnament(QPainter &p, const Scene &s)
{
    // side flips the x of the arm's control points and is also passed to sampleSpiral, so the two
    // arms are drawn from the same curve on opposite sides.
    for (double side : {-1.0, 1.0}) {
        QPolygonF arm = sampleCubic({0, 0.1}, {side * 0.25, 0.1}, {side * 0.45, 0.0}, {side * 0.7, 0.12});
        const QPointF end = arm.last(), dir = arm.last() - arm[arm.size() - 2];
        arm += sampleSpiral(end, dir, 0.08, 1.1, 0.25, side).mid(1);
        ornamentStroke(p, s, arm, 0.06, 0.012);
    }
    leaf(p, s, {0, 0.14}, 90, 0.3, 2);
    rosette(p, s, {0, 0.1}, 0.09);
}

} // namespace

void paintBorder(QPainter &p, const Scene &s)
{
    // outer is inset borderOuter from the page, and middle is the centre line of the w-wide band.
    // Each band side stops w short of both corners, leaving room for the corner rosettes drawn
    // last.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF page = s.layout->bounds();
    const double o = s.borderOuter, w = s.bandWidth;
    const QRectF outer = page.adjusted(o, o, -o, -o);
    const QRectF middle = outer.adjusted(w / 2, w / 2, -w / 2, -w / 2);
    const QRectF inner = s.inner;
    p.setBrush(Qt::NoBrush);
    // Pen widths have floors (3 and 1.5) so the lines stay visible when w is small.
    p.setPen(QPen(s.theme.ink, std::max(3.0, w * 0.2), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(outer);
    p.setPen(QPen(s.theme.accent, std::max(1.5, w * 0.05)));
    p.drawRect(outer.adjusted(w * 0.2, w * 0.2, -w * 0.2, -w * 0.2));
    bandSide(p, s, middle.topLeft() + QPointF(w, 0), middle.topRight() - QPointF(w, 0), w);
    bandSide(p, s, middle.bottomLeft() + QPointF(w, 0), middle.bottomRight() - QPointF(w, 0), w);
    bandSide(p, s, middle.topLeft() + QPointF(0, w), middle.bottomLeft() - QPointF(0, w), w);
    bandSide(p, s, middle.topRight() + QPointF(0, w), middle.bottomRight() - QPointF(0, w), w);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.theme.accent, std::max(1.5, w * 0.05)));
    p.drawRect(inner.adjusted(-w * 0.2, -w * 0.2, w * 0.2, w * 0.2));
    p.setPen(QPen(s.theme.ink, s.innerLineWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(inner);
    // Rosettes come after the bands and lines so they lie over their ends at the corners.
    for (const QPointF c : {middle.topLeft(), middle.topRight(), middle.bottomLeft(), middle.bottomRight()})
        rosette(p, s, c, w * 0.62);
    p.restore();
}

void paintFlourishes(QPainter &p, const Scene &s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF in = s.inner;
    // A corner flourish may be at most 12% of the layout width. A corner whose free square is
    // under 160·scale gets none.
    const double most = 0.12 * s.layout->width;
    const struct { QPointF corner; QPointF inward; } corners[] = {
        {in.topLeft(), {1, 1}}, {in.topRight(), {-1, 1}}, {in.bottomLeft(), {1, -1}}, {in.bottomRight(), {-1, -1}}};
    for (const auto &c : corners) {
        const double size = freeCornerSize(s, c.corner, c.inward, most);
        if (size < 160 * s.scale)
            continue;
        p.save();
        p.translate(c.corner);
        // After this, the unit square maps onto the free square. The signs of inward mirror it so
        // the corner is at the origin and both axes point into the inner area.
        p.scale(c.inward.x() * size, c.inward.y() * size);
        // Any theme.flourish other than 0 and 1 draws the fan.
        switch (s.theme.flourish) {
        case 0: flourishScrolls(p, s); break;
        case 1: flourishVine(p, s); break;
        default: flourishFan(p, s); break;
        }
        p.restore();
    }
    // Ornaments at the middle of the top and bottom edges where there is room.
    for (const bool top : {true, false}) {
        // Example: a layout width of 7000 gives a box 700 wide and 224 high. At the top it hangs
        // down from in.top; at the bottom it rises from in.bottom.
        const double width = 0.10 * s.layout->width, height = width * 0.32;
        const QPointF at(in.center().x(), top ? in.top() : in.bottom());
        const QRectF box(at.x() - width / 2, top ? at.y() : at.y() - height, width, height);
        if (!s.isClear(box, 30 * s.scale))
            continue;
        p.save();
        p.translate(at);
        // One ornament unit is width/1.6 on the page. The y factor is negated at the bottom so the
        // ornament still points into the inner area.
        p.scale(width / 1.6, (top ? 1 : -1) * width / 1.6);
        edgeOrnament(p, s);
        p.restore();
    }
    p.restore();
}
