/*
 * Geometry helpers for organic lines: Bezier and spiral curves sampled to polylines, outlines of
 * strokes whose width varies, and leaf shapes. taperedStroke offsets each sampled point by half
 * the width along the local normal, so it works on any polyline that sampleCubic or sampleSpiral
 * returns. unit and normal supply the directions they share.
 */
#include "tools/templatepictures/Shapes.h"

#include <cmath>

QPointF unit(QPointF v)
{
    const double len = std::hypot(v.x(), v.y());
    // Near-zero vectors map to straight up rather than dividing by almost nothing.
    return len > 1e-9 ? v / len : QPointF(0, -1);
}

QPolygonF sampleCubic(QPointF a, QPointF b, QPointF c, QPointF d, int steps)
{
    QPolygonF out;
    out.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        // Bernstein form of the cubic; 48 steps give 49 points, and at t = 0.5 the weights are
        // 1/8, 3/8, 3/8 and 1/8.
        const double t = static_cast<double>(i) / steps, u = 1 - t;
        out << a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
    }
    return out;
}

QPolygonF sampleSpiral(QPointF start, QPointF direction, double radius, double turns, double shrink,
                       double turn, int steps)
{
    const QPointF dir = unit(direction);
    // The sign of turn picks the side of the centre; zero counts as negative.
    const double side = turn > 0 ? 1.0 : -1.0;
    // The centre lies a radius away across the heading; the angle runs from
    // the start point around it, the radius decaying geometrically.
    const QPointF toCentre = normal(dir) * side;
    const QPointF centre = start + toCentre * radius;
    const double a0 = std::atan2(start.y() - centre.y(), start.x() - centre.x());
    const double total = turns * 2 * M_PI;
    QPolygonF out;
    out.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // The radius decays geometrically: with shrink 0.25 it is halved at t = 0.5.
        const double r = radius * std::pow(shrink, t);
        // The angle sweeps away from the start by side times the full sweep, so two turns cover
        // 4π.
        const double a = a0 - side * total * t;
        out << centre + QPointF(std::cos(a), std::sin(a)) * r;
    }
    return out;
}

QPainterPath taperedStroke(const QPolygonF &points, double startWidth, double endWidth)
{
    return taperedStroke(points, [=](double t) { return startWidth + (endWidth - startWidth) * t; });
}

QPainterPath taperedStroke(const QPolygonF &points, const std::function<double(double)> &width)
{
    QPainterPath path;
    const int n = points.size();
    // Fewer than two points give no direction, so an empty path is returned.
    if (n < 2)
        return path;
    QPolygonF left, right;
    left.reserve(n);
    right.reserve(n);
    for (int i = 0; i < n; ++i) {
        // The tangent comes from the neighbours on both sides, one-sided at the two ends.
        const QPointF tangent = unit(points[std::min(i + 1, n - 1)] - points[std::max(i - 1, 0)]);
        const double t = static_cast<double>(i) / (n - 1);
        const double half = width(t) / 2;
        left << points[i] + normal(tangent) * half;
        right << points[i] - normal(tangent) * half;
    }
    path.moveTo(left.first());
    for (int i = 1; i < n; ++i)
        path.lineTo(left[i]);
    const QPointF endDir = unit(points[n - 1] - points[n - 2]);
    // Rounded end: a quadratic curve bulging half the end width past the last point joins the left
    // side to the right.
    path.quadTo(points[n - 1] + endDir * (width(1) / 2), right[n - 1]);
    for (int i = n - 2; i >= 0; --i)
        path.lineTo(right[i]);
    const QPointF startDir = unit(points[0] - points[1]);
    // The same round cap at the start closes the outline back onto the left side.
    path.quadTo(points[0] + startDir * (width(0) / 2), left.first());
    path.closeSubpath();
    return path;
}

QPainterPath leafShape(double length, int shape)
{
    // Shape 1 is 0.62 as wide as it is long and shape 2 is 0.22; any other value gives the ovate
    // 0.40. widest sets where along the leaf the control points put the bulge.
    const double width = length * (shape == 1 ? 0.62 : shape == 2 ? 0.22 : 0.40);
    const double widest = shape == 1 ? 0.45 : shape == 2 ? 0.40 : 0.35;
    QPainterPath leaf(QPointF(0, 0));
    leaf.cubicTo(QPointF(length * widest * 0.5, -width * 0.9), QPointF(length * (widest + 0.3), -width * 0.7),
                 QPointF(length, 0));
    leaf.cubicTo(QPointF(length * (widest + 0.3), width * 0.7), QPointF(length * widest * 0.5, width * 0.9),
                 QPointF(0, 0));
    leaf.closeSubpath();
    return leaf;
}
