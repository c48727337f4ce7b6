/*
 * Places pictures in boxes, draws them on a white mat or draws a placeholder where they cannot be
 * drawn, turns stored colour integers into QColor, writes a prepared picture to a temporary JPEG
 * and reads a picture's size and resolution from its header. Both RysujZdjecie functions go
 * through rysujNaMacie, which calls its placement function only when the picture exists; a
 * placement is relative to the box's top-left and is moved there for drawing. A stored colour
 * packs red in the low byte, green in the next and blue in the third; -1 is white and any other
 * negative value names a system colour by its low byte.
 */
#include "charts/PomocnikiZdjec.h"

#include "charts/NaglowekZdjecia.h"

#include "model/Globals.h"
#include "platform/KnownFolders.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

const QColor Szary(178, 178, 178);
const QColor SzaryPolprzezroczysty(178, 178, 178, 128);

// The palette colour that stands for a Windows system colour index.
QColor kolorSystemowy(int indeks)
{
    // The palette is read on each call. Any index not listed, 0 among them, gets the Button
    // colour.
    const QPalette paleta = QGuiApplication::palette();
    switch (indeks) {
    case 1: case 16: return paleta.color(QPalette::Dark);         // desktop, button shadow
    case 2: case 13: case 27: case 29: return paleta.color(QPalette::Highlight);
    case 3: case 12: case 28: return paleta.color(QPalette::Mid);  // inactive caption, workspace
    case 5: return paleta.color(QPalette::Base);                   // window
    case 6: case 21: return paleta.color(QPalette::Shadow);        // frame, dark shadow
    case 7: case 8: return paleta.color(QPalette::WindowText);     // menu text, window text
    case 9: case 14: return paleta.color(QPalette::HighlightedText);
    case 17: case 19: return paleta.color(QPalette::Disabled, QPalette::WindowText);
    case 18: return paleta.color(QPalette::ButtonText);
    case 20: return paleta.color(QPalette::Light);
    case 22: return paleta.color(QPalette::Midlight);
    case 23: return paleta.color(QPalette::ToolTipText);
    case 24: return paleta.color(QPalette::ToolTipBase);
    case 26: return paleta.color(QPalette::Link);
    default: return paleta.color(QPalette::Button);                // scroll bar, menus, borders, faces
    }
}

// A white mat 3 pixels wide with a grey line around a picture box (or oval).
void rysujPasparture(QPainter &painter, const QRect &pudelko, bool elipsa = false)
{
    // The mat reaches 3 pixels past the box on each side. The line is inset by half a pixel so
    // that the 1-pixel pen falls on whole pixels just inside the mat.
    const QRect mata = pudelko.adjusted(-3, -3, 3, 3);
    const QRectF linia = QRectF(mata).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Szary, 1));
    if (elipsa) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(linia);
    } else {
        painter.fillRect(mata, Qt::white);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(linia);
    }
}

// Draws the picture where uloz places it in prostokat, on its mat; for an
// unreadable picture the placeholder over zastepnik. Returns the placement,
// none for an unreadable picture.
template <typename Uloz>
std::optional<UlozenieZdjecia> rysujNaMacie(QPainter &painter, const QRect &prostokat, const QRect &zastepnik,
                                            const QString &plik, QRect *rozmiarZdjecia, Uloz uloz)
{
    const ZdjecieDoRysowania zdjecie(plik);
    // The size is given before it is known whether the picture can be drawn, so the caller gets it
    // even when false comes back.
    if (rozmiarZdjecia)
        *rozmiarZdjecia = QRect(QPoint(0, 0), zdjecie.rozmiar());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    std::optional<UlozenieZdjecia> u;
    QImage obraz;
    if (zdjecie.jest()) {
        u = uloz(zdjecie.rozmiar());
        // The placement must come first: the picture is prepared for the device transform and for
        // the box it will fill in painter coordinates.
        obraz = zdjecie.obrazDoRysowania(painter.deviceTransform(), u->prostokat.translated(prostokat.topLeft()));
    }
    // A picture whose decoding fails (its data end early) is no picture either.
    if (obraz.isNull()) {
        RysujZastepnikZdjecia(painter, zastepnik);
        // Dropping the placement makes the callers return false and leave their other outputs
        // untouched.
        u.reset();
    } else {
        const QRect pudelko = u->prostokat.translated(prostokat.topLeft());
        rysujPasparture(painter, pudelko);
        ZdjecieDoRysowania::rysujObraz(painter, pudelko, obraz, false);
    }
    painter.restore();
    return u;
}

} // namespace

void RysujZastepnikZdjecia(QPainter &painter, const QRect &pudelko, bool elipsa)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow reaches 4 pixels past the box, one pixel beyond the mat drawn over it.
    const QRect cien = pudelko.adjusted(-4, -4, 4, 4);
    if (elipsa) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(SzaryPolprzezroczysty);
        painter.drawEllipse(cien);
    } else {
        painter.fillRect(cien, SzaryPolprzezroczysty);
    }
    rysujPasparture(painter, pudelko, elipsa);
    painter.restore();
}

SkladoweKoloru RozlozKolor(int kolor)
{
    if (kolor == -1)
        return {255, 255, 255};
    if (kolor < 0) {
        // For example, 0x80000005 has the low byte 5 and gives the palette's Base colour.
        const QColor c = kolorSystemowy(kolor & 0xFF);
        return {c.red(), c.green(), c.blue()};
    }
    // For example, 0x0000FF gives pure red and 0xFF0000 pure blue.
    return {kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF};
}

QColor KolorRGB(int kolor)
{
    return KolorARGB(kolor, 255);
}

int WartoscKoloru(const QColor &kolor)
{
    // The inverse of the non-negative case in RozlozKolor. Alpha is dropped, and the result is
    // never negative.
    return kolor.red() | (kolor.green() << 8) | (kolor.blue() << 16);
}

QColor KolorARGB(int kolor, int alfa)
{
    const SkladoweKoloru s = RozlozKolor(kolor);
    return QColor(s.czerwony, s.zielony, s.niebieski, alfa);
}

// Scales by the smaller of the two ratios so the whole picture fits, and centres it on the axis
// with room to spare. For example, 200x100 in 100x100 gives rx 0.5 and ry 1, so s is 0.5 and oy is
// (100 - 50) * 0.5 = 25, which gives the rectangle (0, 25, 100, 50). The flags pin the picture to
// the top or left edge instead.
UlozenieZdjecia UlozDopasowane(QSize zdjecie, QSize obszar, bool zostawGore, bool zostawLewo)
{
    const double w = zdjecie.width(), h = zdjecie.height();
    const double rx = obszar.width() / w, ry = obszar.height() / h;
    double s;
    int ox = 0, oy = 0;
    if (ry < rx) {
        s = ry;
        ox = static_cast<int>((obszar.width() - w * s) * 0.5);
    } else {
        s = rx;
        oy = static_cast<int>((obszar.height() - h * s) * 0.5);
    }
    if (zostawLewo)
        ox = 0;
    if (zostawGore)
        oy = 0;
    return {QRect(ox, oy, static_cast<int>(w * s), static_cast<int>(h * s)), s};
}

// Fits the picture inside the margins but centres it only across, so it always starts at the top
// margin. For example, 100x200 in 120x120 with margin 10 gives aw and ah of 100 and s = 0.5, so ox
// is 25 and the rectangle is (35, 10, 50, 100). When the ratios are equal, the width decides.
UlozenieZdjecia UlozSkalowane(QSize zdjecie, QSize obszar, int margines)
{
    const double w = zdjecie.width(), h = zdjecie.height();
    const int aw = obszar.width() - 2 * margines, ah = obszar.height() - 2 * margines;
    double s;
    int ox = 0;
    if (ah / h >= aw / w) {
        s = aw / w;
    } else {
        s = ah / h;
        ox = static_cast<int>((aw - w * s) * 0.5);
    }
    return {QRect(ox + margines, margines, static_cast<int>(w * s), static_cast<int>(h * s)), s};
}

bool RysujZdjecieDopasowane(QPainter &painter, const QRect &prostokat, const QString &plik,
                            bool zostawGore, bool zostawLewo, QRect *rozmiarZdjecia, QRect *rozmiarRysunku)
{
    // Here the placeholder covers the whole box.
    const auto u = rysujNaMacie(painter, prostokat, prostokat, plik, rozmiarZdjecia, [&](QSize zdjecie) {
        return UlozDopasowane(zdjecie, prostokat.size(), zostawGore, zostawLewo);
    });
    if (u && rozmiarRysunku)
        *rozmiarRysunku = QRect(QPoint(0, 0), u->prostokat.size());
    return u.has_value();
}

bool RysujZdjecieSkalowane(QPainter &painter, const QRect &prostokat, int margines, const QString &plik,
                           int kolorTla, QRect *rozmiarZdjecia, double *skala, QPoint *przesuniecie)
{
    // With -1 no background is painted at all.
    if (kolorTla != -1)
        painter.fillRect(prostokat, KolorRGB(kolorTla));
    const QRect dostepny = prostokat.adjusted(margines, margines, -margines, -margines);
    // The placeholder covers only the area inside the margins, while the placement includes the
    // margins in its own offsets.
    const auto u = rysujNaMacie(painter, prostokat, dostepny, plik, rozmiarZdjecia, [&](QSize zdjecie) {
        return UlozSkalowane(zdjecie, prostokat.size(), margines);
    });
    if (u && skala)
        *skala = u->skala;
    if (u && przesuniecie)
        *przesuniecie = u->prostokat.topLeft();
    return u.has_value();
}

QString PrzygotujZdjecie(const QString &plik, const std::optional<Q_Wycinek> &wycinek, QRect *rozmiar)
{
    // The picture is decoded with its crop applied, if there is one.
    const QImage obraz = ZdjecieDoRysowania(plik, wycinek).obraz();
    if (obraz.isNull())
        return {};
    if (rozmiar)
        *rozmiar = QRect(QPoint(0, 0), obraz.size());
    const QString cel = KnownFolders::joinPath(gFolderDanychProgramu, QStringLiteral("tempfile.jpg"));
    // Every call writes to the same file name. QSaveFile replaces the file only on commit, so a
    // failed write leaves any earlier file as it was.
    QSaveFile plikWyjsciowy(KnownFolders::localPath(cel));
    if (!plikWyjsciowy.open(QIODevice::WriteOnly))
        return {};
    QImageWriter zapis(&plikWyjsciowy, "jpeg");
    zapis.setQuality(90);
    if (!zapis.write(obraz) || !plikWyjsciowy.commit())
        return {};
    return cel;
}

bool OdczytajRozmiarZdjecia(const QString &plik, double &szerokosc, double &wysokosc,
                            double &rozdzielczoscPionowa)
{
    // Only the header is read: each format keeps its size and resolution
    // there. A picture not drawn gives no size, except a JPEG, which is
    // drawn scaled.
    const OcenaZdjecia ocena = OcenZdjecie(plik);
    // Without a header nothing is known. A non-JPEG picture must also be drawable.
    if (!ocena.naglowek || (!ocena.naglowek->jpeg && !ocena.wynik))
        return false;
    const NaglowekZdjecia &naglowek = *ocena.naglowek;
    szerokosc = naglowek.rozmiar.width();
    wysokosc = naglowek.rozmiar.height();
    // What a decoded picture without a resolution of its own holds.
    const double dpm = naglowek.dpiPionowe ? *naglowek.dpiPionowe / 0.0254
                                           : QImage(1, 1, QImage::Format_RGB32).dotsPerMeterY();
    rozdzielczoscPionowa = std::round(dpm * 0.0254); // JPEG and PNG keep whole dots per inch
    return true;
}
