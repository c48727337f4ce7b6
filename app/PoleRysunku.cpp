/*
 * Hands a widget's painting to the Rysuj function and turns its mouse presses, moves and releases
 * into signals carrying the point in widget coordinates.
 */
#include "app/PoleRysunku.h"

#include <QMouseEvent>
#include <QPainter>

PoleRysunku::PoleRysunku(QWidget *rodzic)
    : QWidget(rodzic)
{
}

void PoleRysunku::paintEvent(QPaintEvent *)
{
    if (!Rysuj)
        return;
    QPainter painter(this);
    Rysuj(painter);
}

void PoleRysunku::mousePressEvent(QMouseEvent *zdarzenie)
{
    Q_EMIT Nacisniecie(zdarzenie->position().toPoint(), zdarzenie->button());
}

void PoleRysunku::mouseMoveEvent(QMouseEvent *zdarzenie)
{
    Q_EMIT Ruch(zdarzenie->position().toPoint());
}

void PoleRysunku::mouseReleaseEvent(QMouseEvent *zdarzenie)
{
    const QPoint punkt = zdarzenie->position().toPoint();
    Q_EMIT Zwolnienie(punkt);
    // Klikniecie needs only the release to land inside the surface; where the press happened is
    // not checked.
    if (rect().contains(punkt))
        Q_EMIT Klikniecie();
}
