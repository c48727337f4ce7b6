#pragma once

// The chart renderer: draws the texts and photos of every frame of a project
// over a template picture already drawn, on any QPainter (window, bitmap,
// PDF page) at any scale. The layout numbers of a frame come from
// UlozRamke (charts/UkladRamki); this file only paints them.

#include "charts/Q_Projekt.h"
#include "charts/UkladRamki.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <QTransform>

class QPainter;

// Returns the map from frame-local template pixels to target pixels: turned
// a quarter for a vertical frame, moved to (X, Y), scaled.
QTransform TransformacjaRamki(const Q_Ramka &ramka, double skala, bool obrot = true);

// Returns where a frame's photo of the given size goes in the area:
// a tenth of the width kept free, aspect kept, centred across, at the top or
// centred down.
QRect UlozZdjecieWRamce(const QRect &obszar, QSize zrodlo, bool centruj);

// Draws every frame of the project at the scale (target pixels per template pixel).
void DrawFrames(QPainter &painter, const Q_Projekt &projekt, double skala);

// DrawFrames in two steps: the frames are laid out and their photos start
// decoding in other threads, so that the caller can meanwhile prepare what
// lies under them (the picture export decodes the template picture).
class RamkiDoRysowania
{
public:
    // Lays out every frame at the scale and starts decoding the photos at the
    // size they take on the device: bazowa is the painter's transform that
    // rysuj will find, naUrzadzenie what the device adds to it.
    RamkiDoRysowania(const Q_Projekt &projekt, double skala, const QTransform &bazowa = {},
                     const QTransform &naUrzadzenie = {});

    // Waits for the photos and draws every frame.
    void rysuj(QPainter &painter);

private:
    // One frame ready to paint: its layout, the painter's transforms for its
    // texts and its photo, and the photo decoded.
    struct Ramka
    {
        UkladRamki u;
        QTransform tekst;
        QTransform zdjecie;
        QRect cel;
        QImage obraz;
    };

    QList<Ramka> ramki_;
    QTransform naUrzadzenie_;
    QThreadPool pula_; // last: waits for the decoding before the frames go
};

// Draws one text anchored at (x, y) in the painter's coordinates with a font
// of `rozmiar` pixels, in a Windows colour value; line breaks start new lines.
void DrawTextLine(QPainter &painter, int x, int y, int rozmiar, const QString &tekst, const QString &czcionka,
                  int styl, int wyrownanie, int wyrownaniePionowe, int kolorTekstu);

