#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

#include <functional>

// Building blocks of organic lines: curves sampled to polylines and outlines
// of strokes whose width changes along them.

// Points of the cubic Bezier a, b, c, d, evenly in the parameter.
QPolygonF sampleCubic(QPointF a, QPointF b, QPointF c, QPointF d, int steps = 48);

// Points of a spiral that starts at start heading along direction and winds
// toward its centre on the left (turn > 0) or right (turn < 0), shrinking
// from radius to radius * shrink over the given number of turns.
QPolygonF sampleSpiral(QPointF start, QPointF direction, double radius, double turns, double shrink,
                       double turn, int steps = 64);

// Outline of a line along points whose width at a share t (0 to 1) of the way
// is width(t); ends rounded.
QPainterPath taperedStroke(const QPolygonF &points, const std::function<double(double)> &width);

// Outline of a line along points whose width goes evenly from startWidth to endWidth.
QPainterPath taperedStroke(const QPolygonF &points, double startWidth, double endWidth);

// A leaf of the given length with its stem at the origin pointing along +x:
// shape 0 ovate, 1 round, 2 slender.
QPainterPath leafShape(double length, int shape);

// Unit vector along a direction; (0, -1) for a zero vector.
QPointF unit(QPointF v);

// The vector turned a quarter to the left in screen coordinates.
inline QPointF normal(QPointF v) { return QPointF(v.y(), -v.x()); }
