#pragma once

// Geometry of the chart window's view: where the fitted picture sits in the
// chart area, how a point of it maps to template pixels, and which part of
// the three-times bitmap the magnifier shows. Float-to-int conversions
// truncate toward zero.

#include <QPoint>
#include <QRect>
#include <QSize>

class Q_Szablon;

/// How many times larger than the shown chart the magnifier's bitmap is.
inline constexpr int PowiekszenieLupy = 3;

/// Returns where the chart is shown in an area of the given size when the
/// picture was drawn at its top-left corner with the drawn size: centred
/// across (the odd pixel goes right), at the top, exactly the drawn size.
QRect PolePodgladu(QSize obszar, QSize narysowany);

/// Returns the magnifier's scale: shown width / width of the large bitmap,
/// 1.0 when the large bitmap is narrower than one pixel.
double SkalaLupy(int szerokoscPola, int szerokoscDuzej);

/// Returns the template pixel under a point of the shown chart, whose width
/// is szerokoscPola for a template szerokoscSzablonu wide; nothing sensible
/// for a template without width, so callers check that first.
QPoint PunktSzablonu(QPoint punkt, int szerokoscPola, double szerokoscSzablonu);

/// Returns the position in the template's frame list of the frame under a
/// point of the shown chart, or -1 (also for a template without width).
int RamkaPodPunktem(const Q_Szablon &szablon, QPoint punkt, int szerokoscPola);

/// Returns the rectangle of the large bitmap that the magnifier copies for a
/// point of the shown chart: the lupa's size centred on the point's place,
/// held at the left and top edges but not at the right and bottom ones.
QRect ObszarLupy(QPoint punkt, double skalaLupy, QSize lupa);
