/*
 * Draws a schematic preview of a template on a plain background. Each person frame is first joined
 * by a line to each parent frame present, 2 * Id and the next number away from zero. Text
 * rectangles, and second rectangles where a frame has one, are drawn over those lines and labelled
 * with id and type. A dashed border is drawn last.
 */
#include "tools/templatelayout/Podglad.h"

#include <QPainter>

namespace {

QPointF srodek(const QRect &r, double skala)
{
    // QRect::center rounds down; the half pixel moves the point to the middle of the centre pixel
    // before scaling.
    return QPointF(r.center().x() + 0.5, r.center().y() + 0.5) * skala;
}

QRectF przeskaluj(const QRect &r, double skala)
{
    return QRectF(r.x() * skala, r.y() * skala, r.width() * skala, r.height() * skala);
}

} // namespace

QImage Podglad(const Q_Szablon &szablon, double skala)
{
    QImage obraz(qRound(szablon.Width * skala), qRound(szablon.Height * skala), QImage::Format_RGB32);
    obraz.fill(QColor(250, 244, 228));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(QPen(QColor(120, 90, 50), 1.5));
    for (const Q_Ramka &r : szablon.Items) {
        if (r.Id == 0 || qAbs(r.Id) >= 50)
            continue; // objects and the last possible generation have no parents
        // The sign is kept: frame 3 joins 6 and 7, and frame -3 joins -6 and -7.
        for (const int rodzic : {2 * r.Id, 2 * r.Id + (r.Id > 0 ? 1 : -1)}) {
            if (const Q_Ramka *o = szablon.ZnajdzRamke(rodzic))
                p.drawLine(srodek(r.ProstokatTekstu(), skala), srodek(o->ProstokatTekstu(), skala));
        }
    }

    QFont czcionka = p.font();
    // The label height follows the scale but never drops below 8 px; at scale 0.05, 90 * 0.05
    // rounds to 5, so 8 is used.
    czcionka.setPixelSize(qMax(8, qRound(90 * skala)));
    p.setFont(czcionka);
    for (const Q_Ramka &r : szablon.Items) {
        if (r.MaDrugiProstokat()) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(QColor(255, 251, 240));
            p.drawRect(przeskaluj(r.ProstokatDrugi(), skala));
        }
        // Vertical frames get a blue outline.
        p.setPen(QPen(r.Vertical ? QColor(40, 90, 160) : QColor(60, 60, 60), 1));
        p.setBrush(r.Id >= 100 ? QColor(230, 220, 180) : QColor(255, 255, 255));
        const QRectF tekst = przeskaluj(r.ProstokatTekstu(), skala);
        p.drawRect(tekst);
        p.setPen(Qt::black);
        p.drawText(tekst, Qt::AlignCenter, QStringLiteral("%1\nT%2").arg(r.Id).arg(r.Typ));
    }
    p.setPen(QPen(Qt::red, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The rectangle lies 50 template pixels inside each edge.
    p.drawRect(QRectF(50 * skala, 50 * skala, (szablon.Width - 100) * skala, (szablon.Height - 100) * skala));
    return obraz;
}
