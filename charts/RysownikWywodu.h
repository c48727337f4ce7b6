#pragma once

// The chart renderer: draws the texts and photos of every frame of a project
// over a template picture already drawn, on any QPainter (window, bitmap,
// PDF page) at any scale. The layout numbers of a frame come from
// UlozRamke (charts/UkladRamki); this file only paints them.

#include "charts/PominieteZdjecie.h"
#include "charts/Q_Projekt.h"
#include "charts/UkladRamki.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>

class QPainter;

// Returns the map from frame-local template pixels to target pixels: turned
// a quarter for a vertical frame, moved to (X, Y), scaled.
QTransform TransformacjaRamki(const Q_Ramka &ramka, double skala, bool obrot = true);

// Returns where a frame's photo of the given size goes in the area:
// a tenth of the width kept free, aspect kept, centred across, at the top or
// centred down.
QRect UlozZdjecieWRamce(const QRect &obszar, QSize zrodlo, bool centruj);

// Draws every frame of the project at the scale (target pixels per template
// pixel), waiting for every photo.
void DrawFrames(QPainter &painter, const Q_Projekt &projekt, double skala);

// DrawFrames in two steps: the frames are laid out and their photos start
// decoding in other threads. An export meanwhile prepares what lies under
// them and then waits for every photo (rysuj); the chart window draws what
// is ready (rysujGotowe) and draws again as photos come. The decoding
// threads hold copies of what they need, never the project nor this object:
// dropping it while photos decode waits for nothing, and the photos not yet
// started are skipped.
class RamkiDoRysowania
{
public:
    // Lays out every frame at the scale and starts decoding the photos at the
    // size they take on the device, in the pool (the global one by default):
    // bazowa is the painter's transform that the drawing will find,
    // naUrzadzenie what the device adds to it. A photo that poprzednie showed
    // at the same place and size is drawn as it showed it until it is ready.
    RamkiDoRysowania(const Q_Projekt &projekt, double skala, const QTransform &bazowa = {},
                     const QTransform &naUrzadzenie = {}, QThreadPool *pula = nullptr,
                     const RamkiDoRysowania *poprzednie = nullptr);
    ~RamkiDoRysowania();
    RamkiDoRysowania(const RamkiDoRysowania &) = delete;
    RamkiDoRysowania &operator=(const RamkiDoRysowania &) = delete;

    // Waits for every photo and draws every frame; a photo that cannot be
    // shown is left out (pominiete lists it). postep hears, on this thread,
    // how many photos are done while it waits.
    void rysuj(QPainter &painter, const std::function<void(int zrobione, int wszystkie)> &postep = {});

    // Draws every frame without waiting: the photos ready, the placeholder
    // where a photo cannot be shown, nothing yet for a photo still decoding.
    void rysujGotowe(QPainter &painter);

    // Brings a drawing of rysujGotowe up to date: where photos came since it
    // (or this) last drew, draws podklad (what lies under the frames, at the
    // painter's origin) and the frames again. Returns where it drew, in the
    // painter's coordinates; empty when no photo came.
    QRegion dorysujNowe(QPainter &painter, const QImage &podklad);

    // Returns whether every photo (or its placeholder) has been drawn.
    bool wszystkiePokazane() const;

    // Returns the photos found so far that cannot be shown (after rysuj: all
    // of them), in the frames' order.
    PominieteZdjecia pominiete() const;

private:
    // What a decoding thread takes along for one photo, and what it gives back.
    struct ZadanieZdjecia
    {
        QString plik;
        std::optional<Q_Wycinek> wycinek;
        QRect obszar;
        bool centruj = false;
        QTransform naUrzadzenie; // frame-local template pixels to device pixels
    };
    struct GotoweZdjecie
    {
        QRect cel;
        QImage obraz;
        Wynik powod;
    };
    struct Ramka
    {
        int id = 0;
        UkladRamki u;
        QTransform tekst;
        QTransform zdjecie;
        int zadanie = -1; // index of its photo in zadania_, -1 without one
    };
    // The snapshot of the photos decoded so far, by zadanie.
    QList<std::optional<GotoweZdjecie>> zdjeciaGotowe() const;
    // The photos to draw now (those still decoding as an earlier drawing
    // showed them), marked as shown; nowe receives where the new ones lie.
    QList<std::optional<GotoweZdjecie>> doPokazania(QRegion *nowe = nullptr);
    struct Dekodowanie; // shared with the decoding threads

    // Draws every frame with the photos given (by zadanie); with zastepniki
    // the placeholder where a photo cannot be shown.
    void rysujRamki(QPainter &painter, const QList<std::optional<GotoweZdjecie>> &zdjecia, bool zastepniki) const;

    QList<Ramka> ramki_;
    QList<ZadanieZdjecia> zadania_;
    QList<std::optional<GotoweZdjecie>> poprzednie_; // by zadanie: what an earlier drawing showed there
    QList<QRect> miejsca_;  // by zadanie: its photo area in the painter's coordinates
    QList<bool> pokazane_;  // by zadanie: drawn decoded
    std::shared_ptr<Dekodowanie> dekodowanie_;
};

// Draws one text anchored at (x, y) in the painter's coordinates with a font
// of `rozmiar` pixels, in a Windows colour value; line breaks start new lines.
void DrawTextLine(QPainter &painter, int x, int y, int rozmiar, const QString &tekst, const QString &czcionka,
                  int styl, int wyrownanie, int wyrownaniePionowe, int kolorTekstu);

