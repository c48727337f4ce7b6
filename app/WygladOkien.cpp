/*
 * Gives windows their shared look and paints the program's picture. The picture is drawn on a
 * fixed 240 x 168 design canvas that the painter scales evenly and centres in the widget. The
 * generations are painted from the bottom row upward. Each row's box centres are kept so the next
 * row can link every lower box to the two boxes above it with curves.
 */
#include "app/WygladOkien.h"

#include <QPainter>
#include <QPainterPath>

void UstawWygladOkna(QWidget *okno, QSize rozmiar)
{
    QPalette paleta = okno->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    okno->setPalette(paleta);
    // The palette's white Window colour is painted only when the widget fills its own background.
    okno->setAutoFillBackground(true);
    okno->setFont(QFont(QStringLiteral("Tahoma"), 8));
    okno->setFixedSize(rozmiar);
}

ObrazProgramu::ObrazProgramu(QWidget *rodzic)
    : QWidget(rodzic)
{
    setMinimumSize(120, 84);
}

void ObrazProgramu::paintEvent(QPaintEvent *)
{
    // Drawn on a 240 x 168 canvas, scaled proportionally and centred.
    constexpr double Szerokosc = 240;
    constexpr double Wysokosc = 168;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The smaller ratio keeps the proportions: a 480 x 168 widget gives skala 1 and a shift of
    // (480 - 240) / 2 = 120 across.
    const double skala = std::min(width() / Szerokosc, height() / Wysokosc);
    p.translate((width() - Szerokosc * skala) / 2, (height() - Wysokosc * skala) / 2);
    p.scale(skala, skala);

    const QColor tlo(0xF6, 0xEF, 0xDF);
    const QColor ramka(0x8A, 0x6A, 0x3C);
    p.setPen(QPen(ramka, 2));
    p.setBrush(tlo);
    p.drawRoundedRect(QRectF(2, 2, Szerokosc - 4, Wysokosc - 4), 10, 10);

    // Generations from the proband at the bottom to the grandparents at the top.
    const double wiersze[] = {130, 82, 34};
    const double szerokosci[] = {64, 52, 44};
    QList<QPointF> poprzednie;
    for (int pokolenie = 0; pokolenie < 3; ++pokolenie) {
        // 1, 2 and 4 boxes in the three rows.
        const int liczba = 1 << pokolenie;
        const double w = szerokosci[pokolenie];
        QList<QPointF> srodki;
        for (int i = 0; i < liczba; ++i) {
            // Centre of the i-th of liczba equal columns: with two boxes, x is 60 and 180.
            const double x = Szerokosc * (2 * i + 1) / (2.0 * liczba);
            srodki.append(QPointF(x, wiersze[pokolenie]));
        }
        p.setPen(QPen(ramka, 1.5));
        for (int i = 0; i < poprzednie.size(); ++i) {
            // Lower box i links to upper boxes 2i and 2i + 1, from the lower box's top edge (y -
            // 12) to the upper box's bottom edge (y + 12).
            for (int j : {2 * i, 2 * i + 1}) {
                QPainterPath linia(poprzednie.at(i) - QPointF(0, 12));
                linia.cubicTo(poprzednie.at(i) - QPointF(0, 30), srodki.at(j) + QPointF(0, 30), srodki.at(j) + QPointF(0, 12));
                // Without this the curve would be filled with the brush left by the previous row's
                // boxes.
                p.setBrush(Qt::NoBrush);
                p.drawPath(linia);
            }
        }
        for (const QPointF &s : srodki) {
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(s.x() - w / 2, s.y() - 12, w, 24), 4, 4);
            p.setPen(QPen(ramka.lighter(140), 1));
            p.drawLine(QPointF(s.x() - w / 2 + 6, s.y() - 3), QPointF(s.x() + w / 2 - 6, s.y() - 3));
            p.drawLine(QPointF(s.x() - w / 2 + 6, s.y() + 4), QPointF(s.x() + w / 4, s.y() + 4));
            // Restores the border pen after the lighter text lines, for the next box.
            p.setPen(QPen(ramka, 1.5));
        }
        poprzednie = srodki;
    }
}
