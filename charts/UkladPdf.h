#pragma once

// The numbers of the PDF export, apart from the drawing so that they can be
// checked alone: the page set-up in PDF points (y downward from the page's
// top-left corner) and the texts and photo of each frame in template pixels.
// A frame's numbers follow the frame layout (UlozRamke), its decisions
// included, with the PDF's own font sizes and text offsets.

#include "charts/Q_Ramka.h"
#include "charts/UkladRamki.h"
#include "charts/Q_RamkaDane.h"
#include "charts/Q_Szablon.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <functional>
#include <optional>

// The page and where the chart lies on it.
struct StronaPdf
{
    QSize rozmiar;           // page size in points
    double margines = 0;     // the margin in points
    double skala = 0;        // points per template pixel (page width / template width)
    QTransform przesuniecie; // shrinks the chart into the page less the margin, centred
};

// Returns the landscape page size in points: A4 842 x 595, A3 1191 x 842.
QSize RozmiarStronyPdf(bool a4);

// Returns the margin in points of a margin in millimetres (exact, so that a
// margin asked for is never short of its millimetres).
double MarginesPdf(int milimetry);

// Returns the page set-up for a template's size: the chart scaled to fit the
// page less the margin on all four sides, whichever side limits it, and
// centred on the page, also for a margin of 0. The margin must leave room on
// the page.
StronaPdf UlozStronePdf(bool a4, int marginesMilimetry, int szerokoscSzablonu, int wysokoscSzablonu);

// One text of a frame, anchored at a point of the template picture.
struct TekstPdf
{
    QString tekst;
    QPoint punkt;            // template pixels
    int rozmiar = 0;         // font size in template pixels
    bool wysrodkowany = false; // centred along the text's run
    bool srodekNaY = false;    // centred across the text
};

// Everything PdfDrawFrames places for one frame, in template pixels.
struct UkladRamkiPdf
{
    bool obiekt = false;
    bool pionowy = false;    // texts run upward
    int kolorTekstu = 0;     // Windows colour value
    QString czcionka;
    int styl = 0;            // 0 regular, 1 bold, 2 italic, 3 both
    QList<TekstPdf> linie;

    bool zdjecie = false;
    QRect obszarZdjecia;     // on the template picture, upright
    bool maska = false;      // a person photo, softened by the mask
    bool bialeTlo = false;   // the area is filled white first
    QString plikZdjecia;
    std::optional<Q_Wycinek> wycinek;
};

// Returns the full text height, in template pixels, of a font at a size in
// template pixels (style regular).
using WysokoscTekstuPdf = std::function<int(const QString &czcionka, int rozmiar)>;

// Returns the PDF layout of one frame with its data. Person frames take the
// project's font and colour; a text object's lines are spaced by the height
// that wysokoscTekstu gives for its font. How a text too long for its frame
// is shown is decided by UlozRamke in `miara`, the measure the screen takes,
// and scaled to the PDF's sizes; `miaraStrony`, the page's own measure,
// shrinks a line further where the two differ. A smaller text is centred
// across where the rule's size would lie. `najmniejszeImie` is the chart's
// smallest name, as UlozRamke takes it.
UkladRamkiPdf UlozRamkePdf(const Q_Szablon &szablon, const Q_Ramka &ramka, const Q_RamkaDane &dane,
                           const QString &czcionkaProjektu, int kolorProjektu,
                           const WysokoscTekstuPdf &wysokoscTekstu, const MiaraTekstu &miara = SzerokoscTekstu,
                           const MiaraTekstu &miaraStrony = {}, int najmniejszeImie = 0);

// Returns where a photo of the given pixel size lands in an area in points:
// scaled by the smaller of the two ratios so that it fits, centred across,
// at the top of the area; not rounded, so that the photo keeps its aspect.
QRectF UlozZdjeciePdf(const QRectF &obszar, QSize zdjecie);

// Returns the pixel size at which a photo of the given size is drawn decoded
// into a box in points of its aspect (UlozZdjeciePdf): `pikseliNaPunkt`
// along the longer side, the other side from the photo's own aspect.
QSize PikseleZdjeciaPdf(QSizeF pudelko, QSize zdjecie, double pikseliNaPunkt);

// Returns the top-left corner, as the text reads, of a text of the given
// width and height in points anchored at a point: a horizontal text starts
// at the anchor, or is centred on it along its run and/or across; a vertical
// text runs upward from the anchor with its top toward the left.
QPointF PolozenieTekstuPdf(QPointF kotwica, double szerokosc, double wysokosc, bool wysrodkowany,
                           bool pionowy, bool srodekNaY);
