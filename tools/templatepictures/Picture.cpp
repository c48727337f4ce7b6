/*
 * Renders a template's two pictures and two small image helpers. Both pictures share one base of
 * ground, border, flourishes and marks, and the tree is painted on its own transparent layer. The
 * card version gets the whole tree, the mounts and the cards. Only then is the pool mask cut from
 * the tree, and the card-free version gets the reduced tree, the mounts and the pools.
 */
#include "tools/templatepictures/Picture.h"

#include "tools/templatepictures/Ground.h"
#include "tools/templatepictures/Scene.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

TemplatePictures paintTemplate(const Layout &layout)
{
    const Scene scene = makeScene(layout);
    const QSize size(layout.width, layout.height);
    QImage base = paintGround(size, scene.theme, scene.seed);
    {
        QPainter p(&base);
        paintBorder(p, scene);
        paintFlourishes(p, scene);
        paintGenerationMarks(p, scene);
    }
    // The tree on a layer of its own: under cards it may end sharply, where
    // texts stand on the paper it fades out before reaching them.
    QImage tree(size, QImage::Format_ARGB32_Premultiplied);
    tree.fill(Qt::transparent);
    {
        QPainter p(&tree);
        paintTree(p, scene);
    }
    TemplatePictures out;
    out.withCards = base;
    // withCards is assigned before base is moved from, so both pictures start from the same
    // painted base.
    out.withoutCards = std::move(base);
    {
        QPainter p(&out.withCards);
        p.drawImage(0, 0, tree);
        paintMounts(p, scene);
        paintCards(p, scene);
    }
    {
        QPainter t(&tree);
        // DestinationOut removes the tree's alpha wherever the mask paints: fully under each text
        // rectangle at alpha 255, and faintly through the surrounding layers.
        t.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        paintPoolMask(t, scene);
    }
    {
        QPainter p(&out.withoutCards);
        p.drawImage(0, 0, tree);
        paintMounts(p, scene);
        paintPools(p, scene);
    }
    return out;
}

QImage thumbnail(const QImage &picture, QSize size)
{
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    const QImage small = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter(&out).drawImage((size.width() - small.width()) / 2, (size.height() - small.height()) / 2, small);
    return out;
}

QImage photoMask(int size)
{
    QImage mask(size, size, QImage::Format_Grayscale8);
    const double c = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y) {
        uchar *line = mask.scanLine(y);
        for (int x = 0; x < size; ++x) {
            const double r = std::hypot((x - c) / c, (y - c) / c);
            // Opaque to 80 % of the radius, then a smooth fall to the edge.
            const double t = std::clamp((r - 0.8) / 0.2, 0.0, 1.0);
            // A smoothstep from opaque to clear: at r = 0.9, t = 0.5 and the value is 128; corners
            // beyond r = 1 get 0.
            line[x] = static_cast<uchar>(std::lround(255 * (1 - t * t * (3 - 2 * t))));
        }
    }
    return mask;
}
