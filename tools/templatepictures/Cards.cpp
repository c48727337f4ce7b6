// What lies behind the texts and photos drawn later: cards, cartouches,
// photo mounts and, without cards, soft light.
#include "tools/templatepictures/Scene.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A rectangle whose corners are cut inward by quarter circles.
QPainterPath cartoucheShape(const QRectF &r, double notch)
{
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

double cartoucheNotch(const QRectF &r) { return shortSide(r) * 0.09; }

// The line width unit of a cartouche and the inset of its inner line.
double cartoucheUnit(const QRectF &r) { return std::clamp(shortSide(r) * 0.008, 2.5, 7.0); }
double cartoucheInset(const QRectF &r) { return cartoucheUnit(r) * 3.5; }

QPainterPath cardShape(const QRectF &r)
{
    QPainterPath path;
    const double radius = shortSide(r) * 0.16;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// A soft shadow under a shape: a few faint copies, grown and moved down right.
// shapeGrownBy(g) gives the shape grown by g on every side.
void shadow(QPainter &p, const std::function<QPainterPath(double)> &shapeGrownBy, double reach)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 24, 8, 10));
    for (int i = 4; i >= 1; --i)
        p.drawPath(QTransform::fromTranslate(reach * 0.35, reach * 0.55).map(shapeGrownBy(reach * i / 8)));
}

QRectF grown(const QRectF &r, double g) { return r.adjusted(-g, -g, g, g); }

void fillCard(QPainter &p, const Scene &s, const QPainterPath &shape, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, s.theme.card);
    g.setColorAt(1, s.theme.card.darker(103));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(shape);
}

void personCard(QPainter &p, const Scene &s, const Node &n, const QRectF &r)
{
    const double unit = std::clamp(shortSide(r) * 0.012, 2.0, 6.0);
    const QPainterPath shape = cardShape(r);
    shadow(p, [&](double g) { return cardShape(grown(r, g)); }, unit * 4);
    fillCard(p, s, shape, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(s.theme.ink, 210), unit * 1.1));
    p.drawPath(shape);
    const double in = unit * 3.2;
    const QRectF inner = r.adjusted(in, in, -in, -in);
    p.setPen(QPen(withAlpha(s.theme.accent, 200), unit * 0.5));
    p.drawPath(cardShape(inner));
    if (std::abs(n.id) == 1) { // the proband and the partner stand out
        const double out = unit * 2.6;
        p.setPen(QPen(s.theme.accent, unit * 0.9));
        p.drawPath(cardShape(r.adjusted(-out, -out, out, out)));
    }
}

void cartouche(QPainter &p, const Scene &s, const QRectF &r, bool filled)
{
    const double unit = cartoucheUnit(r);
    const double notch = cartoucheNotch(r);
    const QPainterPath shape = cartoucheShape(r, notch);
    if (filled) {
        shadow(p, [&](double g) { return cartoucheShape(grown(r, g), notch + g); }, unit * 4);
        fillCard(p, s, shape, r);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.theme.ink, unit * 1.2));
    p.drawPath(shape);
    p.setPen(QPen(s.theme.accent, unit * 0.6));
    p.drawPath(cartoucheInnerLine(r));
    // Small diamonds at the middle of each side.
    p.setPen(QPen(s.theme.ink, unit * 0.4));
    p.setBrush(s.theme.accent);
    const double d = unit * 4;
    for (const QPointF c : {QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()),
                            QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y())})
        p.drawPolygon(QPolygonF{c + QPointF(-d, 0), c + QPointF(0, -d), c + QPointF(d, 0), c + QPointF(0, d)});
}

// Light that fades out around a rectangle: many faint layers, rounder as
// they grow, so that no edge shows; the rectangle itself gets `core`.
void pool(QPainter &p, const QRectF &r, const QColor &colour, int layerAlpha, int core)
{
    const double reach = std::clamp(shortSide(r) * 0.35, 30.0, 120.0);
    const double radius = shortSide(r) * 0.16;
    p.setPen(Qt::NoPen);
    const int layers = 24;
    for (int i = layers; i >= 1; --i) {
        const double grow = reach * i / layers;
        const QRectF layer = r.adjusted(-grow, -grow, grow, grow);
        const double round = std::min(radius + grow * 1.5, shortSide(layer) / 2);
        p.setBrush(withAlpha(colour, layerAlpha));
        p.drawRoundedRect(layer, round, round);
    }
    p.setBrush(withAlpha(colour, core));
    p.drawPath(cardShape(r));
}

void paintPoolLayer(QPainter &p, const Scene &s, const QColor &colour, int layerAlpha, int core)
{
    paintReduced(p, s, [&](QPainter &lp) {
        for (const Node &n : s.layout->nodes)
            pool(lp, n.text, colour, layerAlpha, core);
    });
}

// The oval opening of a photo mount and the gilt ring around it.
struct MountOvals
{
    QRectF opening;
    QRectF outer;
    double ring;
};

MountOvals mountOvals(const QRectF &m)
{
    // The photo is drawn inside a tenth's inset and leaves a further tenth
    // of the width free; the mount's opening is a little larger than that.
    const QRectF area = m.adjusted(m.width() * 0.05, m.height() * 0.05, -m.width() * 0.05, -m.height() * 0.05);
    const QRectF opening(area.center().x() - area.width() * 0.47, area.top() - area.height() * 0.02,
                         area.width() * 0.94, area.height() * 1.04);
    const double ring = shortSide(m) * 0.05;
    return {opening, opening.adjusted(-ring, -ring, ring, ring), ring};
}

} // namespace

QPainterPath cartoucheInnerLine(const QRectF &r)
{
    const double in = cartoucheInset(r);
    return cartoucheShape(r.adjusted(in, in, -in, -in), std::max(1.0, cartoucheNotch(r) - in));
}

double cartouchePad(const QRectF &box, const QRectF &picture)
{
    double pad = std::clamp(shortSide(box) * 0.06, 30.0, 70.0);
    if (picture.isEmpty())
        return pad;
    // The program fills the picture's rectangle white before drawing it:
    // the cut corners and the inner line must lie outside it, with a line's
    // width and more to spare. The notch grows with the cartouche, so settle
    // the pad.
    for (int i = 0; i < 8; ++i) {
        const QRectF card = box.adjusted(-pad, -pad, pad, pad);
        const double unit = cartoucheUnit(card), in = cartoucheInset(card), notch = cartoucheNotch(card);
        const double outer = (notch + 2 * unit) / M_SQRT2;
        const double inner = in + (std::max(1.0, notch - in) + 2 * unit) / M_SQRT2;
        pad = std::max({pad, outer, inner});
    }
    return pad;
}

QPainterPath cardOutline(const Scene &s, std::size_t i)
{
    const QRectF &r = s.cards[i];
    return s.layout->nodes[i].isObject() ? cartoucheShape(r, cartoucheNotch(r)) : cardShape(r);
}

QPainterPath mountOutline(const Scene &s, std::size_t i)
{
    QPainterPath oval;
    if (!s.mounts[i].isEmpty())
        oval.addEllipse(mountOvals(s.mounts[i]).outer);
    return oval;
}

void paintMounts(QPainter &p, const Scene &s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < s.mounts.size(); ++i) {
        const QRectF m = s.mounts[i];
        if (m.isEmpty())
            continue;
        const auto [opening, outer, ring] = mountOvals(m);
        shadow(p, [&](double g) {
            QPainterPath oval;
            oval.addEllipse(grown(outer, g));
            return oval;
        }, ring * 0.6);
        QRadialGradient gilt(outer.center() - QPointF(outer.width() * 0.2, outer.height() * 0.25), outer.width() * 0.8);
        gilt.setColorAt(0, s.theme.accent.lighter(150));
        gilt.setColorAt(0.6, s.theme.accent);
        gilt.setColorAt(1, s.theme.accent.darker(140));
        p.setPen(QPen(s.theme.ink, ring * 0.08));
        p.setBrush(gilt);
        p.drawEllipse(outer);
        p.setPen(QPen(withAlpha(s.theme.ink, 160), ring * 0.12));
        p.setBrush(s.theme.card);
        p.drawEllipse(opening);
    }
    p.restore();
}

void paintCards(QPainter &p, const Scene &s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const auto &nodes = s.layout->nodes;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].isObject())
            cartouche(p, s, s.cards[i], true);
        else
            personCard(p, s, nodes[i], s.cards[i]);
    }
    p.restore();
}

void paintPools(QPainter &p, const Scene &s)
{
    paintPoolLayer(p, s, s.theme.pool, 10, 150);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const auto &nodes = s.layout->nodes;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].isObject())
            cartouche(p, s, s.cards[i], false);
    p.restore();
}

void paintPoolMask(QPainter &p, const Scene &s)
{
    paintPoolLayer(p, s, Qt::black, 30, 255);
}
