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

void paintCartouche(QPainter &p, const Scene &s, const Cartouche &c, bool filled)
{
    if (filled) {
        shadow(p, [&](double g) { return c.grown(g).shape(); }, c.unit * 4);
        fillCard(p, s, c.shape(), c.area);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(s.theme.ink, c.lineWidth()));
    p.drawPath(c.shape());
    p.setPen(QPen(s.theme.accent, c.unit * 0.6));
    p.drawPath(c.innerLine());
    // Small diamonds at the middle of each side.
    p.setPen(QPen(s.theme.ink, c.unit * 0.4));
    p.setBrush(s.theme.accent);
    for (const QPolygonF &diamond : c.diamonds())
        p.drawPolygon(diamond);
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

QPainterPath cardOutline(const Scene &s, std::size_t i)
{
    const QRectF &r = s.cards[i];
    return s.layout->nodes[i].isObject() ? s.cartouches[i].shape() : cardShape(r);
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
            paintCartouche(p, s, s.cartouches[i], true);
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
            paintCartouche(p, s, s.cartouches[i], false);
    p.restore();
}

void paintPoolMask(QPainter &p, const Scene &s)
{
    paintPoolLayer(p, s, Qt::black, 30, 255);
}
