#pragma once

// Draws the frames of a chart on a PDF page: texts in embedded fonts at 0 and
// 90 degrees, measured in the font actually drawn, and photos, person photos
// softened by the mask picture. The painter's coordinates are page points.

#include "charts/PominieteZdjecie.h"
#include "charts/Q_Projekt.h"
#include "charts/Q_RamkaDane.h"
#include "charts/WykonczeniePdf.h"
#include "charts/ZdjeciaEksportuPdf.h"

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

class PostepPdf;
class QPainter;
class ZdjecieDoRysowania;

// Pixels per inch at which photos are placed in the PDF (print quality);
// larger photos are scaled down to it.
inline constexpr int RozdzielczoscZdjecPdf = 300;

// A whole JPEG photo goes in as its own bytes up to this many pixels per
// inch as printed; above it, it is scaled down to RozdzielczoscZdjecPdf.
inline constexpr int NajwiekszaRozdzielczoscJpegPdf = 450;

// Returns the key by which a soft mask is found again in the written file:
// its size and its alpha bytes row by row.
QByteArray KluczMaski(int szerokosc, int wysokosc, const QByteArray &alfa);

class RysownikPdf
{
public:
    /// Draws with `painter` (coordinates in page points, its transform set
    /// for the page) at `skalaPdf` points per template pixel. Person photos
    /// take `maska` (a grey picture, white opaque) stretched over them;
    /// without one they are clipped to an oval. Steps of the work go to `postep`.
    RysownikPdf(QPainter &painter, double skalaPdf, const QImage &maska, PostepPdf *postep = nullptr);

    /// Draws every frame of the project's template with its data. Every
    /// frame is laid out first and the photos placed decoded are decoded
    /// together (a step each); then the frames are painted in order.
    ///
    /// A photo is placed upright, fitted, centred across, at the top of its
    /// area; a person photo softened by the mask, within the picture's own
    /// transparency. A whole JPEG photo of at most NajwiekszaRozdzielczoscJpegPdf
    /// as printed goes in as its own bytes (ObrazyJpeg), turned by its
    /// placement, where a PDF can carry them; any other is decoded at
    /// RozdzielczoscZdjecPdf (at most its own size) and, without
    /// transparency, goes in as JPEG bytes encoded once. A photo that cannot
    /// be shown is left out and listed (Pominiete).
    void PdfDrawFrames(const Q_Projekt &projekt);

    /// Places the picture file stretched over an area in points (the page's
    /// background): a JPEG a PDF can carry as its own bytes whatever its
    /// resolution, any other decoded; false when it cannot be read.
    bool PdfDrawBackground(const QRectF &cel, const QString &plik);

    /// Places a text (blanks around it removed) anchored at a point, with a
    /// font size, both in template pixels, in KolorTekstu; returns the font's
    /// full height in template pixels. An empty text places nothing.
    int PdfTextOut(QPoint punkt, int rozmiar, const QString &tekst, const QString &czcionka, int styl,
                   bool wysrodkowany, bool pionowy, bool srodekNaY);

    /// Keys (KluczMaski) of the soft masks given to the person photos placed.
    const QSet<QByteArray> &MaskiZdjec() const { return m_maskiZdjec; }

    /// JPEG pictures placed by their placeholders, by the index each carries.
    const QList<ObrazJpegPdf> &ObrazyJpeg() const { return m_obrazyJpeg; }

    /// The frames' photos left out, with why.
    const PominieteZdjecia &Pominiete() const { return m_pominiete; }

    int KolorTekstu = 0; ///< Windows colour value of the texts placed

private:
    // A frame's photo as it is placed: in points, either the file's own
    // bytes (an index of ObrazyJpeg) or an order of the decoded pictures.
    struct ZdjecieRamki
    {
        int ramka = 0;
        QString plik;
        const ZdjecieDoRysowania *zdjecie = nullptr;
        QRectF cel;
        bool maska = false;
        int jpeg = -1;
        int zamowienie = -1;
    };

    QRectF naPunkty(const QRect &obszar) const;
    double naDrukowane(double punkty) const;
    std::optional<ZdjecieRamki> zaplanujZdjecie(int ramka, const QRect &obszar, const QString &plik,
                                                const std::optional<Q_Wycinek> &wycinek, bool maska);
    void umiescZdjecie(const ZdjecieRamki &z);
    void umiescZdekodowany(const ObrazDoPdf &obraz, QRectF cel, const QString &klucz, bool maska);
    int wlasneBajty(const ZdjecieDoRysowania &zdjecie, const QString &plik, bool maska);
    int dodajJpeg(const QString &klucz, const ObrazJpegPdf &obraz);
    void rysujZastepnik(int indeks, const QTransform &przeksztalcenie, const QRectF &prostokat);
    QImage zMaska(const QImage &zdjecie);
    QFont czcionka(const QString &nazwa, int styl, int rozmiar) const;

    QPainter &m_painter;
    double m_skala;
    double m_pikseleNaPunkt;
    double m_skalaStrony; // printed points per point drawn
    QImage m_maska;
    PostepPdf *m_postep;
    ZdjeciaEksportuPdf m_zdjecia;
    QSet<QByteArray> m_maskiZdjec;
    QList<ObrazJpegPdf> m_obrazyJpeg;
    QHash<QString, int> m_indeksyJpeg; // a picture placed again shares its bytes: by file or order, and mask
    PominieteZdjecia m_pominiete;
};
