#pragma once

// The chart renderer: draws the texts and photos of every frame of a project
// over a template picture already drawn, on any QPainter (window, bitmap,
// PDF page) at any scale. The layout numbers of a frame come from
// UlozRamke, apart from the painting, so that they can be checked alone.

#include "charts/CzcionkaWywodu.h"
#include "charts/Q_Projekt.h"
#include "charts/Q_Ramka.h"
#include "charts/Q_RamkaDane.h"
#include "charts/Q_Szablon.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <QTransform>

#include <functional>
#include <optional>

class QPainter;

// Horizontal alignment codes of DrawTextLine: near (left), far (right); any
// other value centres.
inline constexpr int WyrownanieBliskie = 0;
inline constexpr int WyrownanieSrodek = 1;
inline constexpr int WyrownanieDalekie = 2;

// One text of a frame, in frame-local template pixels.
struct LiniaRamki
{
    QString tekst;
    int x = 0;
    int y = 0;
    int rozmiar = 0; // font size in pixels, smaller than the rule's where the text would not fit
};

// Everything DrawFrames draws for one frame, in frame-local template pixels.
struct UkladRamki
{
    bool obiekt = false;
    int kolorTekstu = 0;      // Windows colour value
    QString czcionka;
    int styl = 0;             // 0 regular, 1 bold, 2 italic, 3 both
    int wyrownanie = WyrownanieSrodek;
    int liczbaLinii = 0;      // person frames
    int wysokoscLinii = 0;
    int kolumnaZdjecia = 0;   // x of the texts of a left-aligned frame; W/2 when centred
    QList<LiniaRamki> linie;

    bool zdjecie = false;     // a photo or picture is to be drawn
    QRect obszarZdjecia;      // where (for a vertical person frame: in the unturned frame)
    bool zdjeciePionowe = false; // the photo stands upright in a turned frame
    bool bialeTlo = false;    // the area is filled white first (picture object in its outline)
    QString plikZdjecia;
    std::optional<Q_Wycinek> wycinek;
    bool elipsa = false;
    bool centrujZdjecie = false;
};

// Returns the number of text lines: 4 for Typ 2 and 5 and for Typ 1 with a
// photo, otherwise 3.
int LiczbaLinii(const Q_Ramka &ramka, bool maZdjecie);

// Returns the width of the photo column at the start of the text: 0 for Typ 4
// and 5 and for frames with a second rectangle or without a photo; else W/3
// for a vertical frame and W/4 for another.
int SzerokoscZdjecia(const Q_Ramka &ramka, bool maZdjecie);

// Returns whether the frame shows the photo: not for Typ 4 and 5, else when
// the path is not empty.
bool MaZdjecie(const Q_Ramka &ramka, const QString &plik);

// Returns the width of a text in a font (stored name and style) at a size,
// the size and the width in one unit.
using MiaraTekstu = std::function<double(const QString &tekst, const QString &czcionka, int styl, int rozmiar)>;

// Returns the size at which a text fits a length along its run: `rozmiar`
// itself when it fits, else the largest smaller size that fits, at least 1
// so that no text is dropped. An empty measure keeps `rozmiar`.
int RozmiarMieszczacy(int rozmiar, double dostepna, const std::function<double(int rozmiar)> &szerokosc);

// Returns the length a frame's texts may take along their run: the frame's
// W less the photo column and `odstep` for a left-aligned text, all of W for
// a centred one.
int DlugoscTekstu(const Q_Ramka &ramka, int wyrownanie, int kolumna, int odstep = 0);

// Returns the layout of one frame of a template with its data; person frames
// take the project's font and text colour. A line that would not fit its
// length (DlugoscTekstu) in `miara` gets the largest smaller size that fits.
UkladRamki UlozRamke(const Q_Szablon &szablon, const Q_Ramka &ramka, const Q_RamkaDane &dane,
                     const QString &czcionkaProjektu, int kolorProjektu, const MiaraTekstu &miara = SzerokoscTekstu);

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

