/*
 * Maps between a chart shown scaled in a preview field and the chart's own coordinates, for
 * centring, frame picking and the magnifier.
 */
#include "app/WidokWywodu.h"

#include "charts/Q_Szablon.h"

#include <algorithm>

QRect PolePodgladu(QSize obszar, QSize narysowany)
{
    // An area 800 wide and a picture 600 wide leave 200, so the picture starts at 100.
    const int wolne = obszar.width() - narysowany.width();
    return QRect(wolne / 2, 0, narysowany.width(), narysowany.height());
}

double SkalaLupy(int szerokoscPola, int szerokoscDuzej)
{
    // Guards against dividing by a zero or negative width.
    return szerokoscDuzej >= 1 ? static_cast<double>(szerokoscPola) / szerokoscDuzej : 1.0;
}

QPoint PunktSzablonu(QPoint punkt, int szerokoscPola, double szerokoscSzablonu)
{
    // A field 400 wide for a chart 1600 wide gives 0.25, so (100, 50) maps to (400, 200).
    const double skala = szerokoscPola / szerokoscSzablonu;
    return QPoint(static_cast<int>(punkt.x() / skala), static_cast<int>(punkt.y() / skala));
}

int RamkaPodPunktem(const Q_Szablon &szablon, QPoint punkt, int szerokoscPola)
{
    // A chart shrunk to nothing (unreadable picture) has no frames to point at.
    if (szablon.Width <= 0 || szerokoscPola <= 0)
        return -1;
    const QPoint p = PunktSzablonu(punkt, szerokoscPola, szablon.Width);
    return szablon.RamkaWPunkcie(p.x(), p.y());
}

QRect ObszarLupy(QPoint punkt, double skalaLupy, QSize lupa)
{
    const int cx = static_cast<int>(punkt.x() / skalaLupy);
    const int cy = static_cast<int>(punkt.y() / skalaLupy);
    const int lewo = std::max(cx - lupa.width() / 2, 0);
    const int gora = std::max(cy - lupa.height() / 2, 0);
    return QRect(QPoint(lewo, gora), lupa);
}
