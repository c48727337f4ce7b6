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
    s.seed = 0xA77E11ull * static_cast<std::uint64_t>(layout.id + 1);
    s.scale = layout.width / 7000.0;
    double edge = std::min(layout.width, layout.height) * 0.05;
    for (const Node &n : layout.nodes) {
        QRectF card;
        if (n.isObject()) {
            const double pad = cartouchePad(n.box(), n.photo);
            card = n.box().adjusted(-pad, -pad, pad, pad);
        } else {
            const double pad = std::clamp(shortSide(n.text) * 0.07, 10.0, 24.0);
            card = n.text.adjusted(-pad, -pad, pad, pad);
        }
        const QRectF mount = n.isObject() ? QRectF() : n.photo;
        s.cards.push_back(card);
        s.mounts.push_back(mount);
        for (const QRectF &r : {card, mount}) {
            if (r.isEmpty())
                continue;
            edge = std::min({edge, r.left(), r.top(), layout.width - r.right(), layout.height - r.bottom()});
        }
    }
    edge = std::max(edge, 20.0);
    s.borderOuter = std::clamp(edge * 0.22, 8.0, 44 * s.scale);
    s.bandWidth = std::clamp(edge * 0.42, 10.0, 64 * s.scale);
    const double in = s.borderOuter + s.bandWidth;
    s.inner = layout.bounds().adjusted(in, in, -in, -in);
    return s;
}

bool Scene::isClear(const QRectF &r, double margin) const
{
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
    p.drawImage(QRectF(page.topLeft(), QSizeF(layer.size() * Reduction)), layer);
    p.restore();
}
