#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

#include "charts/ZdjecieDoRysowania.h"

class QPainter;

// Colours arrive as Windows colour values (red in the lowest byte; negative
// values name system colours); these helpers are where they become RGB.

// Red, green and blue of a colour value, 0 to 255 each.
struct SkladoweKoloru
{
    int czerwony = 0;
    int zielony = 0;
    int niebieski = 0;
};

// Returns the components of a colour value: -1 is white, a system colour
// takes the current palette's colour for it.
SkladoweKoloru RozlozKolor(int kolor);

// Returns the colour value as an opaque QColor.
QColor KolorRGB(int kolor);

// Returns the Windows colour value (red in the lowest byte) of a colour.
int WartoscKoloru(const QColor &kolor);

// Returns the colour value with the given alpha (0 to 255).
QColor KolorARGB(int kolor, int alfa);

// Where a picture lands inside a target area, relative to the area's corner.
struct UlozenieZdjecia
{
    QRect prostokat;
    double skala = 0;
};

// Returns the fitted placement of RysujZdjecieDopasowane: aspect kept, centred
// in the direction with room unless kept at the top or left edge.
UlozenieZdjecia UlozDopasowane(QSize zdjecie, QSize obszar, bool zostawGore, bool zostawLewo);

// Returns the placement of RysujZdjecieSkalowane: inside a margin, centred
// across, always at the top.
UlozenieZdjecia UlozSkalowane(QSize zdjecie, QSize obszar, int margines);

// Draws the box shown in place of a picture that cannot be read: a white mat
// with a grey line 3 pixels beyond pudelko over a faint grey edge 4 pixels
// beyond it; with elipsa the same as ovals.
void RysujZastepnikZdjecia(QPainter &painter, const QRect &pudelko, bool elipsa = false);

// Draws the picture file as large as fits into prostokat, aspect kept, on a
// white mat with a grey outline; false and a placeholder box when the file
// cannot be read. rozmiarZdjecia receives (0, 0, width, height) of the
// picture (empty for an unreadable one); rozmiarRysunku the drawn size.
bool RysujZdjecieDopasowane(QPainter &painter, const QRect &prostokat, const QString &plik,
                            bool zostawGore, bool zostawLewo,
                            QRect *rozmiarZdjecia = nullptr, QRect *rozmiarRysunku = nullptr);

// Photo viewer variant: a margin inside prostokat, the background filled with
// kolorTla unless it is -1, the picture centred across and at the top. Hands
// back the picture size, the scale and the picture's offset in prostokat.
bool RysujZdjecieSkalowane(QPainter &painter, const QRect &prostokat, int margines, const QString &plik,
                           int kolorTla, QRect *rozmiarZdjecia = nullptr, double *skala = nullptr,
                           QPoint *przesuniecie = nullptr);

// Writes the photo, or the part of it inside wycinek, as a JPEG (quality 90)
// to "tempfile.jpg" in the per-user folder, replacing the previous one, and
// returns that path; rozmiar receives (0, 0, width, height) of what was
// written. An empty text on any failure.
QString PrzygotujZdjecie(const QString &plik, const std::optional<Q_Wycinek> &wycinek = std::nullopt,
                         QRect *rozmiar = nullptr);

// Reads a picture's width and height in pixels and its vertical resolution in
// dots per inch from its header alone; true when both sizes are greater than
// 0 and the picture is one the program draws.
bool OdczytajRozmiarZdjecia(const QString &plik, double &szerokosc, double &wysokosc,
                            double &rozdzielczoscPionowa);
