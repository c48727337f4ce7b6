#pragma once

// The layout of one frame as plain numbers, shared by the screen, the
// magnifier, the picture export and the PDF: which lines, where, at which
// sizes, and where the photo goes. The fit rule lives here, so that every
// output takes one decision for a text too long for its frame and the
// renderers only paint.

#include "charts/CzcionkaWywodu.h"
#include "charts/Q_Projekt.h"
#include "charts/Q_Ramka.h"
#include "charts/Q_RamkaDane.h"
#include "charts/Q_Szablon.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Horizontal alignment codes of DrawTextLine: near (left), far (right); any
// other value centres.
inline constexpr int WyrownanieBliskie = 0;
inline constexpr int WyrownanieSrodek = 1;
inline constexpr int WyrownanieDalekie = 2;

// A line too long for its frame shrinks to this share of its own size at
// most; past it, it breaks or ends in an ellipsis.
inline constexpr double NajmniejszaCzescRozmiaru = 0.75;

// The most characters of one text that a frame lays out: far more than a
// frame can show at any size that can still be read, so that a project
// holding a text of millions of characters is not measured and laid out
// whole at every redraw.
inline constexpr qsizetype NajwiecejZnakowTekstu = 4000;

// One text of a frame, in frame-local template pixels.
struct LiniaRamki
{
    QString tekst;
    int x = 0;
    int y = 0;
    int rozmiar = 0;   // font size in pixels, smaller than the rule's where the text would not fit
    int wiersz = 0;    // person frames: the line band it takes, from 0
    int regulaPdf = 0; // the PDF's own size for the band and its size after the fit rule
    int rozmiarPdf = 0;
};

// Everything a renderer draws for one frame, in frame-local template pixels.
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
    int odstepPdf = 0;        // the PDF's gap between the photo column and a left-aligned text
    int dlugoscPdf = 0;       // the length a PDF line may take from where it starts
    int rozmiarImienia = 0;   // person frames: the size of the smallest name shown, 0 when none is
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

// Returns the width of a text at a size, the font already chosen.
using SzerokoscWRozmiarze = std::function<double(const QString &tekst, int rozmiar)>;

// Returns the size at which a text fits a length along its run: `rozmiar`
// itself when it fits, else the largest smaller size that fits, at least 1
// so that no text is dropped. An empty measure keeps `rozmiar`.
int RozmiarMieszczacy(int rozmiar, double dostepna, const std::function<double(int rozmiar)> &szerokosc);

// Returns the smallest size a line of the rule's size may shrink to.
int NajmniejszyRozmiar(int regula);

// Returns the length a frame's texts may take along their run: the frame's
// W less the photo column and `odstep` for a left-aligned text, all of W for
// a centred one.
int DlugoscTekstu(const Q_Ramka &ramka, int wyrownanie, int kolumna, int odstep = 0);

// How one line of a person frame is shown: one piece, or two when it breaks
// into the free band below, at one size.
struct DopasowanaLinia
{
    QStringList kawalki;
    int rozmiar = 0;
    bool uciety = false; // the text ends in "…" where it went on
};

// Returns how a text fits a length: at the rule's size when it fits, else at
// the largest smaller size down to `podloga`; past that, broken at a blank
// or hyphen into two pieces when `wolnyPasek` (the hyphen stays on the
// first), the break that allows the larger size; only when that will not do
// either, at `podloga` ending in "…" (the second piece when a break leaves
// the first whole). Where not even "…" fits at `podloga` the text shrinks as
// far as it must. No measure keeps the text whole at the rule's size.
DopasowanaLinia DopasujLinie(const QString &tekst, int regula, int podloga, double dlugosc, bool wolnyPasek,
                             const SzerokoscWRozmiarze &szerokosc);

// Returns where the date of a birth or death text ends: after its sign, the
// words and numbers of the date and the year ending " r.", before the first
// word of a place (a capitalised word that names no month or day and is not
// the unknown date "N.N."). Without a number it ends after the leading signs.
qsizetype KoniecDaty(const QString &opis);

// Returns how birth and death texts sharing one line (or one of them alone)
// fit a length, joined with a blank. As DopasujLinie, except that no date is
// ever cut: a break is taken only after the last date, and past the floor
// the places give way, each cut to as many characters as fits (ending in
// "…") or left out; when the dates alone do not fit at the floor they
// shrink further.
DopasowanaLinia DopasujOpisy(const QStringList &opisy, int regula, int podloga, double dlugosc, bool wolnyPasek,
                             const SzerokoscWRozmiarze &szerokosc);

// Returns the longest start of a text that fits a length with "…" after it,
// the ellipsis alone when nothing does.
QString ZWielokropkiem(const QString &tekst, int rozmiar, double dlugosc, const SzerokoscWRozmiarze &szerokosc);

// The lines of a text as written, split at CR LF, CR and LF.
QStringList TwardeLinie(const QString &tekst);

// Returns the lines of a text object at a size: its own lines, each broken
// at blanks and hyphens where it would be longer than `dlugosc`, at most
// `najwiecej` of them, the last ending in " …" when text is left over (in
// "…" when the blank does not fit, or the line alone is too long).
QStringList ZawinTekst(const QString &tekst, int rozmiar, double dlugosc, int najwiecej,
                       const SzerokoscWRozmiarze &szerokosc);

// Returns the layout of one frame of a template with its data; person frames
// take the project's font and text colour. Lines that would not fit their
// frame (with a small inset from its edge) follow DopasujLinie (names) and
// DopasujOpisy (birth and death texts) measured in `miara`, in a way that
// holds on screen and in the PDF alike; a line that breaks takes the
// nearest empty band below it, the lines between moving down a row, so that
// no line is cut while a band below it stays empty. Where more lines would
// break than there are free bands, a band goes where it avoids a cut (at
// the frame's own floor or at the chart's smallest name), then where it
// shows more of a line, then to the surname, then to the upper line.
// Names never end up smaller than the lines below them. A name that would
// end in "…" at its own floor shrinks further, down to `najmniejszeImie`
// (the chart's smallest name, 0 for none), before it is cut. An object's
// text fits the object's whole outline, its lines broken where needed. An
// empty measure keeps the rule's sizes.
UkladRamki UlozRamke(const Q_Szablon &szablon, const Q_Ramka &ramka, const Q_RamkaDane &dane,
                     const QString &czcionkaProjektu, int kolorProjektu, const MiaraTekstu &miara = SzerokoscTekstu,
                     int najmniejszeImie = 0);

// Returns the size of the smallest name the chart shows when every frame
// keeps its own floor, 0 when it shows none: the size down to which the
// names of larger frames shrink before they are cut.
int NajmniejszeImieWywodu(const Q_Projekt &projekt, const MiaraTekstu &miara = SzerokoscTekstu);
