#pragma once

// The numbers of the PDF export, apart from the drawing so that they can be
// checked alone: the page set-up in PDF points (y downward from the page's
// top-left corner) and the texts and photo of each frame in template pixels.
// A frame's numbers follow the screen renderer's layout (UlozRamke) with the
// PDF's own font sizes and text offsets.

#include "charts/Q_Ramka.h"
#include "charts/RysownikWywodu.h"
#include "charts/Q_RamkaDane.h"
#include "charts/Q_Szablon.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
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
// page less the margin on all four sides and centred on the page; no
// transformation for a margin of 0 points (the chart fills the page's width
// from the top). The margin must leave room on the page.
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
// that wysokoscTekstu gives for its font. A line that would not fit its
// length (DlugoscTekstu from where it starts) in `miara` gets the largest
// smaller size that fits, centred across where the rule's size would lie.
UkladRamkiPdf UlozRamkePdf(const Q_Szablon &szablon, const Q_Ramka &ramka, const Q_RamkaDane &dane,
                           const QString &czcionkaProjektu, int kolorProjektu,
                           const WysokoscTekstuPdf &wysokoscTekstu, const MiaraTekstu &miara = SzerokoscTekstu);

// Returns where a photo of the given pixel size lands in an area in points:
// scaled by the smaller of the two ratios so that it fits, centred across,
// at the top of the area.
QRect UlozZdjeciePdf(const QRect &obszar, QSize zdjecie);

// Returns the top-left corner, as the text reads, of a text of the given
// width and height in points anchored at a point: a horizontal text starts
// at the anchor, or is centred on it along its run and/or across; a vertical
// text runs upward from the anchor with its top toward the left.
QPointF PolozenieTekstuPdf(QPointF kotwica, double szerokosc, double wysokosc, bool wysrodkowany,
                           bool pionowy, bool srodekNaY);
