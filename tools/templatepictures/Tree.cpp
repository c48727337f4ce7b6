// The family tree behind the frames: a trunk rising behind the proband (or
// forking to the proband and the partner), branches from every person to
// both parents, and a leafy crown in the free space around the ancestors.
#include "tools/templatepictures/Random.h"
#include "tools/templatepictures/Scene.h"
#include "tools/templatepictures/Shapes.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A line to be painted as a tapered stroke: its sampled points, its width as a function of the
// share of the way travelled, and the generation that sets the size and number of its leaves.
struct Limb
{
    QPolygonF points;
    std::function<double(double)> width;
    int generation; // of the person at the far end; 0 for the trunk and roots
};

// A leaf's stem position, rotation in degrees and length, gathered first and painted after every
// limb so that the leaves lie on top.
struct Leaf
{
    QPointF at;
    double angle;
    double length;
};

std::function<double(double)> linear(double a, double b)
{
    // Width goes evenly from a at t = 0 to b at t = 1.
    return [=](double t) { return a + (b - a) * t; };
}

double branchWidth(const Scene &s, int generation)
{
    // Branches thin by 30% per generation from 150 at generation 1 (at scale 1): generation 2
    // gives 105 and generation 3 gives 73.5.
    return 150 * s.scale * std::pow(0.70, generation - 1);
}

double leafLength(const Scene &s, int generation)
{
    // Leaves shrink by 7% of the base per generation but never below 26 pixels; at scale 1,
    // generation 3 gives 72 × 0.79 ≈ 56.9.
    return std::max(26.0, 72 * s.scale * (1.0 - 0.07 * generation));
}

// Degrees, the unit QPainter::rotate takes.
double angleOf(QPointF v) { return std::atan2(v.y(), v.x()) * 180 / M_PI; }

// A point on a node's box and the direction in which a limb leaves it.
struct Anchor
{
    QPointF at;
    QPointF out;
};

std::pair<Anchor, Anchor> anchors(const QRectF &from, const QRectF &to)
{
    // When the target ends above the upper quarter of the source, the limb leaves the top edge
    // upward and enters the target's bottom edge; for a source with top 1000 and height 200, any
    // target whose bottom is at or above 1050 counts.
    if (to.bottom() <= from.top() + from.height() * 0.25)
        return {{{from.center().x(), from.top()}, {0, -1}}, {{to.center().x(), to.bottom()}, {0, 1}}};
    // The mirror case: the target starts below the lower quarter of the source, so the limb leaves
    // downward.
    if (to.top() >= from.bottom() - from.height() * 0.25)
        return {{{from.center().x(), from.bottom()}, {0, 1}}, {{to.center().x(), to.top()}, {0, -1}}};
    // Boxes in about the same row: the limb leaves sideways from the edge that faces the target.
    if (to.center().x() < from.center().x())
        return {{{from.left(), from.center().y()}, {-1, 0}}, {{to.right(), to.center().y()}, {1, 0}}};
    return {{{from.right(), from.center().y()}, {1, 0}}, {{to.left(), to.center().y()}, {-1, 0}}};
}

QPolygonF joining(const Anchor &a, const Anchor &b)
{
    // Each handle reaches half the distance along its anchor's outward direction, so the curve
    // leaves and arrives square to the boxes; anchors 400 apart get 200-long handles.
    const double reach = 0.5 * std::hypot(b.at.x() - a.at.x(), b.at.y() - a.at.y());
    return sampleCubic(a.at, a.at + a.out * reach, b.at + b.out * reach, b.at);
}

const Node *parentOf(const Layout &l, int parentId)
{
    // Missing ids and objects give no parent, so objects are never joined into the tree.
    const Node *n = l.find(parentId);
    return n && n->isPerson() ? n : nullptr;
}

void collectBranches(const Scene &s, std::vector<Limb> &limbs)
{
    const Layout &l = *s.layout;
    for (const Node &child : l.nodes) {
        if (!child.isPerson())
            continue;
        // The parents of n are 2n and 2n + 1, negated for negative ids: person 3 has 6 and 7, and
        // person -1 has -2 and -3.
        const int sign = child.id < 0 ? -1 : 1, n = std::abs(child.id);
        for (const int parentId : {sign * 2 * n, sign * (2 * n + 1)}) {
            const Node *parent = parentOf(l, parentId);
            if (!parent)
                continue;
            const auto [a, b] = anchors(child.box(), parent->box());
            const int g = generationOf(child.id);
            // The width runs from the child's generation width to the next generation's, so
            // successive branches meet at matching widths; the limb carries the parent's
            // generation.
            limbs.push_back({joining(a, b), linear(branchWidth(s, g), branchWidth(s, g + 1)), g + 1});
        }
    }
}

// The trunk from the ground to the proband (or forking to proband and
// partner); returns where it stands and how wide, or a zero width when the
// proband stands too low for one.
std::pair<QPointF, double> collectTrunk(const Scene &s, std::vector<Limb> &limbs)
{
    const Layout &l = *s.layout;
    // Without id 1 there is no trunk, and the zero width returned means no roots and no mound.
    const Node *proband = l.find(1);
    if (!proband)
        return {};
    // The partner, id -1, is only looked for in family layouts.
    const Node *partner = l.family ? l.find(-1) : nullptr;
    const double ground = s.inner.bottom();
    const QRectF p = proband->box();
    // The trunk top is 1.3 times a first-generation branch and its base twice that: 195 and 390 at
    // scale 1.
    const double top = branchWidth(s, 1) * 1.3, base = top * 2.0;
    // Wider toward the ground, flaring at its foot.
    const auto flared = [=](double from, double to) {
        // At t = 0 the width is 1.6 times from, a flared foot; the power-12 term dies away
        // quickly, and at t = 1 the width is to.
        return [=](double t) { return to + (from - to) * std::pow(1 - t, 1.6) + from * 0.6 * std::pow(1 - t, 12); };
    };
    if (partner) {
        const QRectF q = partner->box();
        const double lowest = std::max(p.bottom(), q.bottom());
        // Less than 120 scaled pixels between the lower frame and the ground leaves no room, so no
        // trunk is drawn.
        if (ground - lowest < 120 * s.scale)
            return {};
        const QPointF foot((p.center().x() + q.center().x()) / 2, ground);
        // The fork sits 42% of the way from the lower frame down to the ground.
        const QPointF fork(foot.x(), lowest + (ground - lowest) * 0.42);
        limbs.push_back({sampleCubic(foot, foot + QPointF(0, -60 * s.scale), fork + QPointF(0, 80 * s.scale), fork),
                         flared(base, top * 1.2), 0});
        // One generation-1 branch from the fork up to the bottom centre of each of the two frames.
        for (const QRectF &r : {p, q})
            limbs.push_back({joining({fork, {0, -1}}, {{r.center().x(), r.bottom()}, {0, 1}}),
                             linear(top, branchWidth(s, 1)), 1});
        return {foot, base};
    }
    if (ground - p.bottom() < 120 * s.scale)
        return {};
    const QPointF foot(p.center().x(), ground);
    // The trunk ends at the proband's centre; the clip to treeArea in paintTree hides the part
    // behind the card.
    limbs.push_back({sampleCubic(foot, foot + QPointF(0, -(ground - p.bottom()) * 0.5),
                                 p.center() + QPointF(0, p.height()), p.center()),
                     flared(base, top), 0});
    return {foot, base};
}

void collectRoots(const Scene &s, QPointF foot, double base, Random &rnd, std::vector<Limb> &limbs)
{
    // Six roots alternate between the left (even i) and the right side; the first two reach 30%
    // further.
    for (int i = 0; i < 6; ++i) {
        const double side = i % 2 ? 1.0 : -1.0;
        const double reach = base * rnd.range(1.0, 2.4) * (i < 2 ? 1.3 : 1.0);
        // Roots start inside the flared foot, above the ground, and end near ground level up to
        // 2.4 bases out (3.12 for the first two).
        const QPointF start = foot + QPointF(side * base * rnd.range(0.05, 0.3), -base * rnd.range(0.35, 0.7));
        const QPointF end = foot + QPointF(side * reach, -base * rnd.range(0.0, 0.08));
        limbs.push_back({sampleCubic(start, start + QPointF(side * base * 0.25, base * 0.35),
                                     end + QPointF(-side * reach * 0.45, -base * 0.12), end),
                         linear(base * rnd.range(0.26, 0.4), 2.5 * s.scale), 0});
    }
}

// A low mound of earth for the tree to stand on.
void paintMound(QPainter &p, const Scene &s, QPointF foot, double base)
{
    // The mound is 6.8 bases wide and one base high, centred on the foot.
    const QRectF mound(foot.x() - base * 3.4, foot.y() - base * 0.5, base * 6.8, base * 1.0);
    QRadialGradient g(mound.center(), mound.width() / 2);
    QColor c = s.theme.barkShade;
    c.setAlpha(70);
    g.setColorAt(0, c);
    c.setAlpha(0);
    g.setColorAt(1, c);
    p.save();
    // A circular gradient is drawn as a circle and then squashed vertically about the centre by
    // height over width, giving an elliptical fade; with base 390 the 2652-wide circle becomes 390
    // high.
    p.translate(mound.center());
    p.scale(1, mound.height() / mound.width());
    p.translate(-mound.center());
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(mound.center(), mound.width() / 2, mound.width() / 2);
    p.restore();
}

void paintLimb(QPainter &p, const Scene &s, const Limb &limb, Random &rnd)
{
    const QPainterPath body = taperedStroke(limb.points, limb.width);
    QColor edge = s.theme.barkShade;
    edge.setAlpha(190);
    p.setPen(QPen(edge, std::max(1.5, 2.2 * s.scale)));
    p.setBrush(s.theme.bark);
    p.drawPath(body);
    // Bark: fine darker grooves along it and a light side.
    const int n = limb.points.size();
    const double w0 = limb.width(0);
    // Wide limbs get four grooves, medium ones two and thin ones none; the last pass, k ==
    // grooves, is always the highlight, so every limb has one.
    const int grooves = w0 > 40 * s.scale ? 4 : w0 > 15 * s.scale ? 2 : 0;
    for (int k = 0; k <= grooves; ++k) {
        const bool highlight = k == grooves;
        // The highlight sits 28% of the width off-centre on one fixed side; the grooves fall at
        // random offsets within 30% either side.
        const double offset = highlight ? -0.28 : rnd.range(-0.3, 0.3);
        QPolygonF line;
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / (n - 1);
            const QPointF tangent = unit(limb.points[std::min(i + 1, n - 1)] - limb.points[std::max(i - 1, 0)]);
            line << limb.points[i] + normal(tangent) * (limb.width(t) * offset);
        }
        QColor c = highlight ? s.theme.bark.lighter(135) : s.theme.barkShade;
        c.setAlpha(highlight ? 70 : 80);
        p.setPen(QPen(c, std::max(1.0, w0 * (highlight ? 0.12 : 0.04)), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // QPolygonF::mid takes a start and a count: with 49 points the grooves cover points 6 to
        // 42 and the highlight covers points 2 to 44, so both stop short of the ends.
        p.drawPolyline(line.mid(highlight ? 2 : n / 8, highlight ? n - 6 : n - n / 4));
    }
}

void paintLeaf(QPainter &p, const Scene &s, const Leaf &leaf, Random &rnd, int alpha)
{
    // A random palette colour is lightened by up to 17% or darkened by up to 13%, so neighbouring
    // leaves differ.
    QColor c = s.theme.leaves[rnd.below(4)];
    c = rnd.unit() < 0.5 ? c.lighter(100 + rnd.below(18)) : c.darker(100 + rnd.below(14));
    c.setAlpha(alpha);
    QColor vein = c.darker(140);
    // The vein is two thirds as opaque as the leaf.
    vein.setAlpha(alpha * 2 / 3);
    p.save();
    p.translate(leaf.at);
    p.rotate(leaf.angle);
    p.setPen(QPen(vein, std::max(1.0, leaf.length * 0.035)));
    p.setBrush(c);
    p.drawPath(leafShape(leaf.length, s.theme.leaf));
    p.drawLine(QPointF(leaf.length * 0.05, 0), QPointF(leaf.length * 0.78, 0));
    p.restore();
}

bool leafFits(const Scene &s, QPointF at, double length)
{
    // A leaf fits when a square twice its length across, centred on its stem and grown by a scaled
    // 4-pixel margin, lies inside the border and clear of every card and mount.
    return s.isClear(QRectF(at.x() - length, at.y() - length, 2 * length, 2 * length), 4 * s.scale);
}

// Twigs and leaves along a branch, only where they keep clear of every frame.
void foliate(const Scene &s, const Limb &limb, Random &rnd, std::vector<Limb> &twigs, std::vector<Leaf> &leaves)
{
    const int n = limb.points.size();
    const double base = leafLength(s, limb.generation);
    const auto pointAt = [&](double t) {
        // The index is at least 1, so a previous point exists from which to take the heading.
        const int i = std::clamp(static_cast<int>(t * (n - 1)), 1, n - 1);
        return std::pair(limb.points[i], unit(limb.points[i] - limb.points[i - 1]));
    };
    const auto tryLeaf = [&](QPointF at, double angle, double length) {
        if (leafFits(s, at, length))
            leaves.push_back({at, angle, length});
    };
    // Leaf attempts grow with generation, 13 at generation 1 and 19 at generation 3, times
    // leafiness: 0.6 gives 7 and 11.
    const int count = static_cast<int>(s.theme.leafiness * (10 + 3 * limb.generation));
    for (int k = 0; k < count; ++k) {
        const double t = rnd.range(0.2, 0.97);
        const auto [pt, dir] = pointAt(t);
        const double side = rnd.unit() < 0.5 ? -1 : 1;
        // The leaf sits 40% of the width out on a random side, turned 35 to 75 degrees from the
        // branch heading with the sign following that side.
        tryLeaf(pt + normal(dir) * (limb.width(t) * 0.4 * side), angleOf(dir) - side * rnd.range(35, 75),
                base * rnd.range(0.7, 1.25));
    }
    // At leafiness 1 this gives 3 to 6 twigs.
    const int twigCount = static_cast<int>(s.theme.leafiness * (3 + rnd.below(4)));
    for (int k = 0; k < twigCount; ++k) {
        const double t = rnd.range(0.3, 0.85);
        const auto [pt, dir] = pointAt(t);
        const double turn = (rnd.unit() < 0.5 ? -1 : 1) * rnd.range(30, 60) * M_PI / 180;
        // Rotates the branch heading by 30 to 60 degrees either way.
        const QPointF d(dir.x() * std::cos(turn) - dir.y() * std::sin(turn),
                        dir.x() * std::sin(turn) + dir.y() * std::cos(turn));
        const double len = base * rnd.range(2.5, 6.5);
        const QPointF tip = pt + d * len;
        // A twig whose tip has no room for a leaf is dropped before any more random numbers are
        // drawn for it.
        if (!leafFits(s, tip, base))
            continue;
        const QPointF bend = normal(d) * (len * rnd.range(-0.2, 0.2));
        twigs.push_back({sampleCubic(pt, pt + d * (len * 0.33) + bend, pt + d * (len * 0.66) + bend, tip, 20),
                         linear(std::max(4.0, limb.width(t) * 0.35), 2.5 * s.scale), limb.generation});
        // Seven leaf attempts along the outer two thirds of the twig, on alternating sides.
        for (int j = 0; j < 7; ++j) {
            const double leafSide = j % 2 ? 1 : -1;
            tryLeaf(pt + d * (len * rnd.range(0.35, 1.0)), angleOf(d) - leafSide * rnd.range(25, 70),
                    base * rnd.range(0.6, 1.05));
        }
    }
}

// The crown: soft coloured light around the ancestors.
void paintCrown(QPainter &p, const Scene &s, Random &rnd)
{
    std::vector<QRectF> ovals;
    for (const Node &n : s.layout->nodes) {
        // Only persons of generation 2 and up, the ancestors, get crown light.
        if (!n.isPerson() || generationOf(n.id) < 2)
            continue;
        const QRectF b = n.box();
        // Each ancestor box grown by 360 sideways and 300 up and down at scale 1 marks the region
        // of its light.
        ovals.push_back(b.adjusted(-360 * s.scale, -300 * s.scale, 360 * s.scale, 300 * s.scale));
    }
    if (ovals.empty())
        return;
    paintReduced(p, s, [&](QPainter &lp) {
        lp.setPen(Qt::NoPen);
        for (const QRectF &o : ovals) {
            for (int k = 0; k < 3; ++k) {
                // Three faint overlapping blobs per region: each centre is jittered within 30% of
                // the region's size, and each radius is 35–55% of its longer side.
                const QPointF c = o.center() + QPointF(rnd.range(-0.3, 0.3) * o.width(), rnd.range(-0.3, 0.3) * o.height());
                const double r = std::max(o.width(), o.height()) * rnd.range(0.35, 0.55);
                QColor tint = s.theme.leaves[rnd.below(4)];
                tint.setAlpha(22);
                QRadialGradient g(c, r);
                g.setColorAt(0, tint);
                tint.setAlpha(0);
                g.setColorAt(1, tint);
                lp.setBrush(g);
                lp.drawEllipse(c, r, r);
            }
        }
    });
}

} // namespace

void paintTree(QPainter &p, const Scene &s)
{
    // XOR with a constant gives the tree its own stream from the scene seed. Every step below
    // draws from rnd in a fixed order, so reordering the calls changes the picture.
    Random rnd(s.seed ^ 0x7EE);
    std::vector<Limb> limbs;
    const auto [foot, base] = collectTrunk(s, limbs);
    if (base > 0)
        collectRoots(s, foot, base, rnd, limbs);
    collectBranches(s, limbs);

    std::vector<Limb> twigs;
    std::vector<Leaf> leaves;
    // Only branches, generation 1 and up, bear leaves; the trunk and roots stay bare, and twigs
    // are kept apart so they are not foliated again.
    for (const Limb &limb : limbs)
        if (limb.generation >= 1)
            foliate(s, limb, rnd, twigs, leaves);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Everything after this is clipped to treeArea, so nothing shows over cards, mounts or the
    // border.
    p.setClipPath(s.treeArea());
    // The crown goes down first, beneath the limbs and leaves.
    paintCrown(p, s, rnd);
    if (base > 0)
        paintMound(p, s, foot, base);
    // Thinnest first so that thick limbs cover the joints of thin ones.
    std::stable_sort(limbs.begin(), limbs.end(),
                     [](const Limb &a, const Limb &b) { return a.width(0) < b.width(0); });
    // Twigs are painted before every limb, so each branch covers the point where its twigs start.
    for (const Limb &t : twigs)
        paintLimb(p, s, t, rnd);
    for (const Limb &limb : limbs)
        paintLimb(p, s, limb, rnd);
    // Leaves come last, fully opaque, over every twig and limb.
    for (const Leaf &leaf : leaves)
        paintLeaf(p, s, leaf, rnd, 255);
    p.restore();
}
