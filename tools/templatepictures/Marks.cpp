// Generation numbers in small medallions beside the rows of frames.
#include "tools/templatepictures/Scene.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <map>

namespace {

QString roman(int n)
{
    static const char *const numerals[] = {"", "I", "II", "III", "IV", "V", "VI", "VII"};
    // Generations are clamped to 0–7, so anything above 7 shows VII and 0 or less shows nothing.
    return QString::fromLatin1(numerals[std::clamp(n, 0, 7)]);
}

void medallion(QPainter &p, const Scene &s, QPointF c, double r, int generation)
{
    p.setPen(QPen(s.theme.ink, r * 0.05));
    p.setBrush(s.theme.accent);
    p.drawEllipse(c, r, r);
    p.setBrush(s.theme.card);
    p.setPen(QPen(s.theme.ink, r * 0.03));
    p.drawEllipse(c, r * 0.8, r * 0.8);
    QFont font(QStringLiteral("DejaVu Serif"));
    // From generation 4 the numeral is set at 62 % of the radius instead of 78 %, and never below
    // 8 pixels.
    font.setPixelSize(std::max(8, static_cast<int>(r * (generation >= 4 ? 0.62 : 0.78))));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    p.setFont(font);
    p.setPen(s.theme.ink);
    p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, roman(generation));
}

} // namespace

void paintGenerationMarks(QPainter &p, const Scene &s)
{
    // Each generation's row: the vertical middle of its frames.
    std::map<int, std::pair<double, int>> rows;
    for (const Node &n : s.layout->nodes) {
        if (!n.isPerson())
            continue;
        // Keyed by generation, each entry sums the vertical centres of that generation's person
        // frames and counts them; std::map keeps the rows in generation order.
        auto &[sum, count] = rows[generationOf(n.id)];
        sum += n.box().center().y();
        ++count;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A side gets numbers only when every row has room there.
    const double r = 105 * s.scale, gap = 40 * s.scale;
    // Left and right are tried independently, so marks may appear on both sides, on one or on
    // none.
    for (const double x : {s.inner.left() + gap + r, s.inner.right() - gap - r}) {
        const auto boxOf = [&](const std::pair<double, int> &row) {
            // The row's mean vertical centre.
            const double y = row.first / row.second;
            return QRectF(x - r, y - r, 2 * r, 2 * r);
        };
        if (!std::all_of(rows.begin(), rows.end(), [&](const auto &row) { return s.isClear(boxOf(row.second), gap); }))
            continue;
        for (const auto &[generation, row] : rows)
            medallion(p, s, boxOf(row).center(), r, generation);
    }
    p.restore();
}
