/*
 * Builds the Scene for a layout and answers the geometric questions the painters ask of it.
 * makeScene takes the theme, seed and scale, and measures how close frames come to the sheet edge
 * to size the border. It then fits the object cartouches inside that border and lets each fitted
 * cartouche replace its node's card. isClear and treeArea read the resulting cards and mounts, so
 * both rely on makeScene having run. paintReduced draws soft layers at a quarter size and scales
 * them back up.
 */
#include "tools/templatepictures/Scene.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

const Node *Layout::find(int frameId) const
{
    for (const Node &n : nodes)
        if (n.id == frameId)
            return &n;
    return nullptr;
}

Scene makeScene(const Layout &layout)
{
    Scene s;
    s.layout = &layout;
    s.theme = themeFor(layout.id);
    // Each layout id gives its own seed, so one template always paints the same picture.
    s.seed = 0xA77E11ull * static_cast<std::uint64_t>(layout.id + 1);
    // A 7000 pixel wide sheet gives scale 1; one 3500 wide gives 0.5.
    s.scale = layout.width / 7000.0;
    // edge starts at 5% of the shorter side (150 on a 4000 by 3000 sheet) and shrinks to the
    // closest any frame comes to a sheet edge.
    double edge = std::min(layout.width, layout.height) * 0.05;
    const auto keepFromEdge = [&](const QRectF &r) {
        if (!r.isEmpty())
            edge = std::min({edge, r.left(), r.top(), layout.width - r.right(), layout.height - r.bottom()});
    };
    std::vector<QRectF> frames; // what cartouches give way to
    for (const Node &n : layout.nodes) {
        QRectF card, mount;
        Cartouche cartouche;
        if (n.isObject()) {
            cartouche = designedCartouche(n);
            keepFromEdge(leastCartoucheArea(n, cartouche)); // the border leaves room for the least it narrows to
        } else {
            const double pad = std::clamp(shortSide(n.text) * 0.07, 10.0, 24.0);
            card = n.text.adjusted(-pad, -pad, pad, pad);
            mount = n.photo;
            frames.insert(frames.end(), {card, mount});
            keepFromEdge(card);
            keepFromEdge(mount);
        }
        s.cards.push_back(card);
        s.mounts.push_back(mount);
        s.cartouches.push_back(cartouche);
    }
    edge = std::max(edge, 20.0);
    // With edge 150 at scale 1: borderOuter is clamp(33, 8, 44) = 33 and bandWidth is clamp(63,
    // 10, 64) = 63, so inner sits 96 in from the sheet edge.
    s.borderOuter = std::clamp(edge * 0.22, 8.0, 44 * s.scale);
    s.bandWidth = std::clamp(edge * 0.42, 10.0, 64 * s.scale);
    const double in = s.borderOuter + s.bandWidth;
    s.inner = layout.bounds().adjusted(in, in, -in, -in);
    // Fitting needs inner and bandWidth, so it comes after them; the fitted areas then stand in
    // for the card, so isClear and treeArea keep away from them.
    fitCartouches(s.cartouches, layout, frames, s.insideBorder(), s.bandWidth);
    for (std::size_t i = 0; i < s.cards.size(); ++i) {
        if (!s.cartouches[i].isEmpty())
            s.cards[i] = s.cartouches[i].area;
    }
    return s;
}

double Scene::innerLineWidth() const
{
    return std::max(2.0, bandWidth * 0.09);
}

QRectF Scene::insideBorder() const
{
    const double half = innerLineWidth() / 2;
    return inner.adjusted(half, half, -half, -half);
}

bool Scene::isClear(const QRectF &r, double margin) const
{
    // A rectangle that reaches past the inner border line never counts as clear, whatever the
    // margin.
    if (!inner.contains(r))
        return false;
    const QRectF grown = r.adjusted(-margin, -margin, margin, margin);
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (grown.intersects(cards[i]) || (!mounts[i].isEmpty() && grown.intersects(mounts[i])))
            return false;
    return true;
}

QPainterPath Scene::treeArea() const
{
    QPainterPath area;
    area.addRect(inner);
    QPainterPath holes;
    holes.setFillRule(Qt::WindingFill);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        holes.addPath(cardOutline(*this, i));
        holes.addPath(mountOutline(*this, i));
    }
    return area.subtracted(holes);
}

void paintReduced(QPainter &p, const Scene &s, const std::function<void(QPainter &)> &paint)
{
    constexpr int Reduction = 4;
    const QRectF page = s.layout->bounds();
    // The layer is a quarter of the page size plus one pixel each way, so rounding down leaves no
    // unpainted strip; 7000 wide gives 1751.
    QImage layer((page.size() / Reduction).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.scale(1.0 / Reduction, 1.0 / Reduction);
        paint(lp);
    }
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Drawn at four times the layer size with smooth scaling, which softens the enlargement; it
    // may overhang the page by a few pixels.
    p.drawImage(QRectF(page.topLeft(), QSizeF(layer.size() * Reduction)), layer);
    p.restore();
}
