#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

#include <optional>

#include "charts/NaglowekZdjecia.h"
#include "charts/OrientacjaZdjecia.h"
#include "charts/Q_RamkaDane.h"
#include "platform/Wynik.h"

class QPainter;

// A picture file opened for drawing: the region of it to show (the whole picture
// or a clip rectangle in the file's own pixels), turned upright by its EXIF
// orientation. Only the header is read (OcenZdjecie: the path made local, the
// file parsed once) until a drawing asks for pixels, which are then decoded
// near the size drawn by the header's plan (see DekoderZdjec). A picture
// decoded is kept (up to a bound on their memory) at up to three times the
// size asked for, so that a resize or the magnifier scales it down instead of
// decoding the file again while it is unchanged; a failed decode is kept too.
class ZdjecieDoRysowania
{
public:
    // Opens the file; a clip is intersected with the picture, and a clip whose
    // right is left of its left or whose bottom is above its top shows nothing.
    explicit ZdjecieDoRysowania(const QString &plik, const std::optional<Q_Wycinek> &wycinek = std::nullopt);

    // Returns the upright size of the region to show; empty when there is nothing to draw.
    QSize rozmiar() const { return RozmiarPionowy(zrodlo_.size(), orientacja_); }

    // Returns the size of the whole picture as the file stores it.
    QSize rozmiarPliku() const { return pelny_; }

    // Returns the local path of the file (the stored path made local once).
    const QString &sciezka() const { return sciezka_; }

    // Returns what the file's header says (format, size, resolution, identity).
    const NaglowekZdjecia &naglowek() const { return naglowek_; }

    // Returns how the file's pixels turn upright.
    OrientacjaZdjecia orientacja() const { return orientacja_; }

    // Returns the transform that lays the whole picture's file pixels
    // (0, 0 to rozmiarPliku) upright into cel.
    QTransform naCel(const QRectF &cel) const;

    // Returns whether there is something to draw.
    bool jest() const { return !zrodlo_.isEmpty(); }

    // Returns why the file's picture is not drawn (a language-table key and
    // its placeholder's text); success when it is, also for a clip beside it.
    // A decode that failed, here or for an earlier object on the same file,
    // tells its reason too.
    const Wynik &powod() const { return powod_; }

    // Returns whether the region to show is the whole picture.
    bool calyObraz() const { return jest() && zrodlo_ == QRect(QPoint(0, 0), pelny_); }

    // Returns the region to show upright, decoded at the given size (its own
    // size when that is empty or larger); a null image when decoding fails.
    QImage obraz(QSize docelowy = {}) const;

    // Draws the region to show stretched into cel, decoded at the resolution of
    // the painter's device; with elipsa only inside the inscribed ellipse.
    void rysuj(QPainter &painter, const QRectF &cel, bool elipsa = false) const;

    // Returns the region to show decoded for drawing into cel under a device
    // transform (as rysuj decodes it); null when there is nothing to draw.
    QImage obrazDoRysowania(const QTransform &naUrzadzenie, const QRectF &cel) const;

    // Draws a picture from obrazDoRysowania stretched into cel, as rysuj does.
    static void rysujObraz(QPainter &painter, const QRectF &cel, const QImage &obraz, bool elipsa);

private:
    // Returns the region decoded upright at `wynikowy` (file orientation), from
    // the kept picture when it is at least that large.
    QImage zdekodowany(QSize wynikowy) const;

    QString sciezka_;
    mutable Wynik powod_;
    NaglowekZdjecia naglowek_;
    QSize pelny_;
    QRect zrodlo_; // in file pixels
    OrientacjaZdjecia orientacja_ = QImageIOHandler::TransformationNone;
};
