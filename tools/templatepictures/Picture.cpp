#include "Picture.h"

#include "Ground.h"
#include "Scene.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

TemplatePictures paintTemplate(const Layout &layout)
{
    const Scene scene = makeScene(layout);
    QImage base = paintGround(QSize(layout.width, layout.height), scene.theme, scene.seed);
    {
        QPainter p(&base);
        paintBorder(p, scene);
        paintFlourishes(p, scene);
        paintTree(p, scene);
        paintGenerationMarks(p, scene);
        paintMounts(p, scene);
    }
    TemplatePictures out;
    out.withCards = base;
    out.withoutCards = std::move(base);
    {
        QPainter p(&out.withCards);
        paintCards(p, scene);
    }
    {
        QPainter p(&out.withoutCards);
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
            line[x] = static_cast<uchar>(std::lround(255 * (1 - t * t * (3 - 2 * t))));
        }
    }
    return mask;
}
