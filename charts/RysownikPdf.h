#pragma once

// Draws the frames of a chart on a PDF page: texts in embedded fonts at 0 and
// 90 degrees, measured in the font actually drawn, and photos, person photos
// softened by the mask picture. The painter's coordinates are page points.

#include "charts/Q_Projekt.h"
#include "charts/Q_RamkaDane.h"
#include "charts/WykonczeniePdf.h"

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSet>
#include <QString>

#include <optional>

class QPainter;
class ZdjecieDoRysowania;

// Pixels per inch at which photos are placed in the PDF (print quality);
// larger photos are scaled down to it.
inline constexpr int RozdzielczoscZdjecPdf = 300;

// Returns the key by which a soft mask is found again in the written file:
// its size and its alpha bytes row by row.
QByteArray KluczMaski(int szerokosc, int wysokosc, const QByteArray &alfa);

class RysownikPdf
{
public:
    /// Draws with `painter` (coordinates in page points) at `skalaPdf` points
    /// per template pixel. Person photos take `maska` (a grey picture, white
    /// opaque) stretched over them; without one they are clipped to an oval.
    RysownikPdf(QPainter &painter, double skalaPdf, const QImage &maska);

    /// Draws every frame of the project's template with its data.
    void PdfDrawFrames(const Q_Projekt &projekt);

    /// Places the picture file stretched over an area in points (the page's
    /// background); false when it cannot be read.
    bool PdfDrawBackground(const QRectF &cel, const QString &plik);

    /// Places the picture file, or its clip, in an area in template pixels:
    /// upright, fitted, centred across, at the top; with `maska` softened by
    /// the mask, within the picture's own transparency. A missing or
    /// unreadable file places nothing. A whole JPEG picture goes in as its own
    /// bytes (ObrazyJpeg), turned by its placement, where a PDF can carry them.
    void PdfDrawPhoto(const QRect &obszar, const QString &plik, const std::optional<Q_Wycinek> &wycinek,
                      bool maska);

    /// Places a text (blanks around it removed) anchored at a point, with a
    /// font size, both in template pixels, in KolorTekstu; returns the font's
    /// full height in template pixels. An empty text places nothing.
    int PdfTextOut(QPoint punkt, int rozmiar, const QString &tekst, const QString &czcionka, int styl,
                   bool wysrodkowany, bool pionowy, bool srodekNaY);

    /// Keys (KluczMaski) of the soft masks given to the person photos placed.
    const QSet<QByteArray> &MaskiZdjec() const { return m_maskiZdjec; }

    /// JPEG pictures placed by their placeholders, by the index each carries.
    const QList<ObrazJpegPdf> &ObrazyJpeg() const { return m_obrazyJpeg; }

    int KolorTekstu = 0; ///< Windows colour value of the texts placed

private:
    QRectF naPunkty(const QRect &obszar) const;
    QImage zMaska(const QImage &zdjecie);
    bool wstawJpeg(const ZdjecieDoRysowania &zdjecie, const QRectF &cel, const QString &plik, bool maska);
    QFont czcionka(const QString &nazwa, int styl, int rozmiar) const;

    QPainter &m_painter;
    double m_skala;
    double m_pikseleNaPunkt;
    QImage m_maska;
    QSet<QByteArray> m_maskiZdjec;
    QList<ObrazJpegPdf> m_obrazyJpeg;
    QHash<QString, int> m_indeksyJpeg; // a picture placed again shares its bytes
};
