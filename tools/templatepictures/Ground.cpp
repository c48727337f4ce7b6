/*
 * Paints the paper background in four steps. First a coarse shading image is built from two noise
 * layers and an edge vignette and enlarged smoothly onto the full picture. Faint stains and curved
 * fibres come next, then per-pixel grain. Stains and fibres draw from one Random stream, so their
 * order fixes what each gets; shading and grain use the seed directly with different offsets.
 */
#include "tools/templatepictures/Ground.h"

#include "tools/templatepictures/Random.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The slowly varying part is computed on a coarse grid and enlarged smoothly.
constexpr int Coarse = 8;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

QImage coarseShading(QSize size, const Theme &theme, std::uint64_t seed)
{
    // Two extra cells on each axis keep the enlarged image covering the picture after the
    // half-cell shift in paintGround.
    const int w = size.width() / Coarse + 2, h = size.height() / Coarse + 2;
    QImage img(w, h, QImage::Format_RGB32);
    const double cx = w / 2.0, cy = h / 2.0;
    const double cell = 90.0 / Coarse; // mottling about 90 px across at full size
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double mottle = fractalNoise(x / (cell * 6), y / (cell * 6), 4, seed) - 0.5;
            const double cloud = fractalNoise(x / (cell * 30), y / (cell * 30), 3, seed + 77) - 0.5;
            const double dx = (x - cx) / cx, dy = (y - cy) / cy;
            // Distance to the nearest edge, softened toward the corners.
            const double edge = std::pow(std::pow(std::abs(dx), 6) + std::pow(std::abs(dy), 6), 1.0 / 6);
            // Zero until the softened distance passes 0.62 and full at 1.04; at 0.83 it is 0.5^1.7
            // ≈ 0.31.
            const double vignette = std::pow(clamp01((edge - 0.62) / 0.42), 1.7);
            // At the centre, with both noises at their middle, t is 0.10, so the paper stays close
            // to theme.paper; the vignette adds up to 0.62 toward paperShade.
            const double t = clamp01(0.10 + 0.55 * mottle * 0.5 + 0.35 * cloud + 0.62 * vignette);
            line[x] = mix(theme.paper, theme.paperShade, t).rgb();
        }
    }
    return img;
}

void paintStains(QPainter &p, QSize size, const Theme &theme, Random &rnd)
{
    for (int i = 0; i < 5; ++i) {
        const QPointF c(rnd.range(0.1, 0.9) * size.width(), rnd.range(0.1, 0.9) * size.height());
        const double r = rnd.range(0.05, 0.12) * size.width();
        QRadialGradient g(c, r);
        QColor centre = theme.paperShade;
        centre.setAlpha(16);
        QColor edge = theme.paperShade;
        edge.setAlpha(0);
        g.setColorAt(0, centre);
        g.setColorAt(1, edge);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r * rnd.range(0.6, 1.0));
    }
}

void paintFibres(QPainter &p, QSize size, const Theme &theme, Random &rnd)
{
    // One fibre per 30,000 pixels: a 3000 x 2000 picture gets 200.
    const int count = size.width() * size.height() / 30000;
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const QPointF a(rnd.unit() * size.width(), rnd.unit() * size.height());
        const double angle = rnd.range(0, 2 * M_PI), len = rnd.range(20, 110);
        const QPointF d(std::cos(angle) * len, std::sin(angle) * len);
        const QPointF bend(-d.y() * rnd.range(-0.3, 0.3), d.x() * rnd.range(-0.3, 0.3));
        QPainterPath fibre(a);
        fibre.quadTo(a + d * 0.5 + bend, a + d);
        QColor c = rnd.unit() < 0.7 ? theme.paperShade : theme.paper.lighter(106);
        c.setAlpha(static_cast<int>(rnd.range(14, 34)));
        p.setPen(QPen(c, rnd.range(1.2, 2.6), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(fibre);
    }
}

// Grain in cells of 2 x 2 pixels: fine enough to read as paper, coarse
// enough to keep the JPEG small.
void addGrain(QImage &img, std::uint64_t seed)
{
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Halving x and y makes 2 x 2 cells share a value; the offset is scaled by 7 and
            // truncated, shifts all three channels alike and is clamped to 0–255.
            const int g = static_cast<int>((latticeValue(x / 2, y / 2, seed) - 0.5) * 7.0);
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + g, 0, 255), std::clamp(qGreen(c) + g, 0, 255),
                           std::clamp(qBlue(c) + g, 0, 255));
        }
    }
}

} // namespace

QImage paintGround(QSize size, const Theme &theme, std::uint64_t seed)
{
    const QImage coarse = coarseShading(size, theme, seed);
    QImage img(size, QImage::Format_RGB32);
    Random rnd(seed ^ 0x5EED);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Offset by half a coarse cell and scaled by Coarse, so each coarse sample lands centred
        // on the full-size pixel it was computed for.
        p.drawImage(QRectF(-Coarse / 2.0, -Coarse / 2.0, coarse.width() * Coarse, coarse.height() * Coarse), coarse);
        p.setRenderHint(QPainter::Antialiasing);
        paintStains(p, size, theme, rnd);
        paintFibres(p, size, theme, rnd);
    }
    // Runs after the painter's scope has closed, since it writes the scanlines directly.
    addGrain(img, seed + 991);
    return img;
}
