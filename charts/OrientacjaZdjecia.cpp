/*
 * Converts between stored and upright picture coordinates for EXIF orientations.
 * PrzeksztalcenieOrientacji builds one affine transform from the mirror, flip and quarter-turn
 * flags. WycinekPionowy applies that transform to a clip and WycinekWPliku applies its inverse;
 * both go through przeniesWycinek, which first clamps the clip to the picture. ObrocPionowo turns
 * the pixels themselves with QImage in the same order. RozmiarPionowy swaps the sides whenever a
 * quarter turn is set.
 */
#include "charts/OrientacjaZdjecia.h"

#include <QRectF>

#include <algorithm>

namespace {

bool obrocona(OrientacjaZdjecia o)
{
    return o.testFlag(QImageIOHandler::TransformationRotate90);
}

bool ustawiony(const Q_Wycinek &w)
{
    // A -1 on any side means no clip; such a clip passes through unchanged.
    return w.Left != -1 && w.Top != -1 && w.Right != -1 && w.Bottom != -1;
}

// The clip held to a picture of the given size, mapped by t.
Q_Wycinek przeniesWycinek(const Q_Wycinek &w, QSize rozmiar, const QTransform &t)
{
    // Clamping to [0, size] keeps the clip on the picture: with width 100, a Left of -5 and a
    // Right of 120 become 0 and 100.
    const auto naZdjeciu = [](int v, int granica) { return static_cast<double>(std::clamp(v, 0, granica)); };
    const QPointF lewyGorny(naZdjeciu(w.Left, rozmiar.width()), naZdjeciu(w.Top, rozmiar.height()));
    const QPointF prawyDolny(naZdjeciu(w.Right, rozmiar.width()), naZdjeciu(w.Bottom, rozmiar.height()));
    // normalized() swaps reversed corners, so mapRect gets a rectangle of positive size.
    const QRectF prostokat = t.mapRect(QRectF(lewyGorny, prawyDolny).normalized());
    // Exact: the transform maps whole numbers to whole numbers.
    return {qRound(prostokat.left()), qRound(prostokat.top()), qRound(prostokat.right()), qRound(prostokat.bottom())};
}

} // namespace

QSize RozmiarPionowy(QSize rozmiarPliku, OrientacjaZdjecia orientacja)
{
    return obrocona(orientacja) ? rozmiarPliku.transposed() : rozmiarPliku;
}

QTransform PrzeksztalcenieOrientacji(QSize rozmiarPliku, OrientacjaZdjecia o)
{
    const bool lustro = o.testFlag(QImageIOHandler::TransformationMirror);
    const bool odwrot = o.testFlag(QImageIOHandler::TransformationFlip);
    // Mirrored and flipped first, then turned a quarter clockwise, as Qt's reader does.
    QTransform t(lustro ? -1 : 1, 0, 0, odwrot ? -1 : 1, lustro ? rozmiarPliku.width() : 0,
                 odwrot ? rozmiarPliku.height() : 0);
    if (obrocona(o))
        t *= QTransform(0, 1, -1, 0, rozmiarPliku.height(), 0);
    return t;
}

QImage ObrocPionowo(const QImage &obraz, OrientacjaZdjecia o)
{
    if (o == QImageIOHandler::TransformationNone || obraz.isNull())
        return obraz;
    const QImage odbity = obraz.mirrored(o.testFlag(QImageIOHandler::TransformationMirror),
                                         o.testFlag(QImageIOHandler::TransformationFlip));
    // Mirroring before turning matches the order of PrzeksztalcenieOrientacji, so the pixels land
    // where the clips are mapped.
    return obrocona(o) ? odbity.transformed(QTransform().rotate(90)) : odbity;
}

Q_Wycinek WycinekPionowy(const Q_Wycinek &wycinek, QSize rozmiarPliku, OrientacjaZdjecia o)
{
    if (o == QImageIOHandler::TransformationNone || !ustawiony(wycinek))
        return wycinek;
    return przeniesWycinek(wycinek, rozmiarPliku, PrzeksztalcenieOrientacji(rozmiarPliku, o));
}

Q_Wycinek WycinekWPliku(const Q_Wycinek &wycinek, QSize rozmiarPliku, OrientacjaZdjecia o)
{
    if (o == QImageIOHandler::TransformationNone || !ustawiony(wycinek))
        return wycinek;
    // The inverse takes upright coordinates, so the clip is clamped to the upright size rather
    // than to the file's size.
    return przeniesWycinek(wycinek, RozmiarPionowy(rozmiarPliku, o),
                           PrzeksztalcenieOrientacji(rozmiarPliku, o).inverted());
}
