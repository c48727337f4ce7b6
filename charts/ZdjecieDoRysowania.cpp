#include "charts/ZdjecieDoRysowania.h"

#include "platform/KnownFolders.h"

#include <QBrush>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

// JPEG decodes straight at 1/2, 1/4 or 1/8 of its size. When such a size is
// only a little larger than the one drawn, decoding at it and leaving the
// last step to the painter saves a full smoothing pass over the picture.
// The reader takes a scale only when the size asked for divides the
// picture's by at least that much, so the sizes are rounded down (a pixel
// short is left to the painter).
QSize rozmiarDekodowania(QSize zrodlo, QSize docelowy)
{
    QSize wybrany = zrodlo;
    for (int dzielnik = 2; dzielnik <= 8; dzielnik *= 2) {
        const QSize mniejszy(zrodlo.width() / dzielnik, zrodlo.height() / dzielnik);
        if (mniejszy.width() + 1 < docelowy.width() || mniejszy.height() + 1 < docelowy.height())
            break;
        wybrany = mniejszy;
    }
    const bool blisko = wybrany.width() * 4 <= docelowy.width() * 5 && wybrany.height() * 4 <= docelowy.height() * 5;
    return blisko ? wybrany : docelowy;
}

void otworz(QImageReader &czytnik, const QString &plik)
{
    czytnik.setFileName(KnownFolders::localPath(plik));
    czytnik.setAutoTransform(false);
}

} // namespace

ZdjecieDoRysowania::ZdjecieDoRysowania(const QString &plik, const std::optional<Q_Wycinek> &wycinek)
    : plik_(plik)
{
    if (plik.isEmpty())
        return;
    QImageReader czytnik;
    otworz(czytnik, plik);
    pelny_ = czytnik.size();
    if (!pelny_.isValid()) {
        calosc_ = czytnik.read();
        pelny_ = calosc_.size();
    }
    if (pelny_.isEmpty())
        return;
    if (!wycinek) {
        zrodlo_ = QRect(QPoint(0, 0), pelny_);
        return;
    }
    // Compared before any subtraction, so hostile values cannot overflow.
    const Q_Wycinek &w = *wycinek;
    if (w.Right <= w.Left || w.Bottom <= w.Top)
        return;
    const int lewo = std::max(w.Left, 0), gora = std::max(w.Top, 0);
    const int prawo = std::min(w.Right, pelny_.width()), dol = std::min(w.Bottom, pelny_.height());
    if (prawo > lewo && dol > gora)
        zrodlo_ = QRect(lewo, gora, prawo - lewo, dol - gora);
}

QImage ZdjecieDoRysowania::obraz(QSize docelowy) const
{
    if (!jest())
        return {};
    const bool pomniejsz = docelowy.isValid() && !docelowy.isEmpty()
        && docelowy.width() < zrodlo_.width() && docelowy.height() < zrodlo_.height();
    if (!calosc_.isNull()) {
        const QImage czesc = calosc_.copy(zrodlo_);
        return pomniejsz ? czesc.scaled(docelowy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : czesc;
    }
    QImageReader czytnik;
    otworz(czytnik, plik_);
    if (zrodlo_ != QRect(QPoint(0, 0), pelny_))
        czytnik.setClipRect(zrodlo_);
    if (pomniejsz)
        czytnik.setScaledSize(docelowy); // JPEG decodes straight at a reduced scale
    return czytnik.read();
}

void ZdjecieDoRysowania::rysuj(QPainter &painter, const QRectF &cel, bool elipsa) const
{
    rysujObraz(painter, cel, obrazDoRysowania(painter.deviceTransform(), cel), elipsa);
}

QImage ZdjecieDoRysowania::obrazDoRysowania(const QTransform &naUrzadzenie, const QRectF &cel) const
{
    if (!jest() || cel.isEmpty())
        return {};
    const QRectF naUrzadzeniu = naUrzadzenie.mapRect(cel);
    const QSize docelowy(static_cast<int>(std::ceil(naUrzadzeniu.width())),
                         static_cast<int>(std::ceil(naUrzadzeniu.height())));
    if (docelowy.isEmpty())
        return {};
    return obraz(rozmiarDekodowania(zrodlo_.size(), docelowy));
}

void ZdjecieDoRysowania::rysujObraz(QPainter &painter, const QRectF &cel, const QImage &img, bool elipsa)
{
    if (img.isNull() || cel.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (elipsa) {
        // A textured ellipse keeps the oval's edge anti-aliased, which a clip path would not.
        QBrush pedzel(img);
        pedzel.setTransform(QTransform::fromScale(cel.width() / img.width(), cel.height() / img.height())
                            * QTransform::fromTranslate(cel.x(), cel.y()));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(pedzel);
        painter.drawEllipse(cel);
    } else {
        painter.drawImage(cel, img);
    }
    painter.restore();
}
