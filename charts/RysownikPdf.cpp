/*
 * Turns a project's frames into PDF drawing calls. PdfDrawFrames works in two passes. First it
 * lays out every frame with UlozRamkePdf and plans each photo in zaplanujZdjecie: either the
 * file's own JPEG bytes, registered in m_obrazyJpeg and drawn as a placeholder image carrying that
 * index, or an order of a decoded picture from m_zdjecia. Then it decodes all orders at once and
 * paints each frame's texts, white background and photo in frame order. m_indeksyJpeg lets a
 * picture placed again reuse its entry. zMaska adds the key of each opaque masked picture to
 * m_maskiZdjec, and every photo left out is appended to m_pominiete with its reason.
 */
#include "charts/RysownikPdf.h"

#include "charts/CzcionkaWywodu.h"
#include "model/DelphiStrings.h"
#include "platform/KnownFolders.h"
#include "charts/PomocnikiZdjec.h"
#include "charts/PostepPdf.h"
#include "charts/UkladPdf.h"
#include "charts/ZdjecieDoRysowania.h"

#include <QCryptographicHash>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Points per inch, used to turn the device's logical DPI into pixels per point.
constexpr double PunktowNaCal = 72;

// Beyond this no text could be read on any page; it keeps a hostile size from
// asking the font engine for giant glyphs.
constexpr double NajwiekszaCzcionkaWPikselach = 100000;

// The box of a picture decoded at a pixel size follows its whole pixels,
// so that they stay square.
QRectF pikseleKwadratowe(QRectF cel, QSize piksele)
{
    // The box keeps its top-left corner and the side that matches the longer pixel side. For cel
    // 100x100 and piksele 200x100, the height becomes 100*100/200 = 50. An empty pixel size leaves
    // the box as it was.
    if (piksele.isEmpty())
        return cel;
    if (piksele.width() >= piksele.height())
        cel.setHeight(cel.width() * piksele.height() / piksele.width());
    else
        cel.setWidth(cel.height() * piksele.width() / piksele.height());
    return cel;
}

QSize rozmiarObrazu(const ObrazDoPdf &obraz)
{
    // Callers treat an empty size as a picture that could not be produced.
    return obraz.jpeg.isEmpty() ? obraz.obraz.size() : obraz.naglowek.rozmiar;
}

// Sets a clip to the ellipse inscribed in the box; every caller wraps it in save/restore so the
// clip ends with the picture.
void owal(QPainter &painter, const QRectF &cel)
{
    QPainterPath sciezka;
    sciezka.addEllipse(cel);
    painter.setClipPath(sciezka);
}

} // namespace

QByteArray KluczMaski(int szerokosc, int wysokosc, const QByteArray &alfa)
{
    QCryptographicHash skrot(QCryptographicHash::Sha1);
    // The size goes first, with separators, so equal alpha bytes at different shapes give
    // different keys; "1x23:" and "12x3:" cannot run together.
    skrot.addData(QByteArray::number(szerokosc) + 'x' + QByteArray::number(wysokosc) + ':');
    skrot.addData(alfa);
    return skrot.result();
}

// m_pikseleNaPunkt is device DPI / 72, e.g. 1200 dpi gives 16.67. m_skalaStrony is the length of
// the world transform's first row (its scale, rotation included) over that. m_maska is made one
// byte per pixel for zMaska.
RysownikPdf::RysownikPdf(QPainter &painter, double skalaPdf, const QImage &maska, PostepPdf *postep)
    : m_painter(painter),
      m_skala(skalaPdf),
      m_pikseleNaPunkt(painter.device()->logicalDpiX() / PunktowNaCal),
      m_skalaStrony(std::hypot(painter.worldTransform().m11(), painter.worldTransform().m12()) / m_pikseleNaPunkt),
      m_maska(maska.isNull() ? QImage() : maska.convertToFormat(QImage::Format_Grayscale8)),
      m_postep(postep)
{
}

// Template pixels to page points; with skala 0.5, (10,20,100,40) becomes (5,10,50,20).
QRectF RysownikPdf::naPunkty(const QRect &obszar) const
{
    return QRectF(obszar.x() * m_skala, obszar.y() * m_skala, obszar.width() * m_skala, obszar.height() * m_skala);
}

double RysownikPdf::naDrukowane(double punkty) const
{
    return punkty * m_skalaStrony;
}

void RysownikPdf::PdfDrawFrames(const Q_Projekt &projekt)
{
    const Q_Szablon &szablon = projekt.SzablonProjektu;
    // With an empty text PdfTextOut draws nothing and only returns the font's height in template
    // pixels.
    const WysokoscTekstuPdf wysokosc = [this](const QString &czcionka, int rozmiar) {
        return PdfTextOut(QPoint(), rozmiar, QString(), czcionka, 0, false, false, false);
    };
    // Texts are measured in the font the page embeds, at the page's resolution.
    const MiaraTekstu miara = [this](const QString &tekst, const QString &nazwa, int styl, int rozmiar) {
        const QFontMetricsF miary(czcionka(nazwa, styl, rozmiar), m_painter.device());
        // Device pixels become points, then template pixels. A width of 160 px at 16.67 px/pt is
        // 9.6 pt; at skala 0.5 that is 19.2 template pixels. A non-positive scale gives 0 instead
        // of dividing by it.
        return m_skala > 0 ? miary.horizontalAdvance(tekst) / m_pikseleNaPunkt / m_skala : 0.0;
    };
    const int najmniejszeImie = NajmniejszeImieWywodu(projekt);
    QList<UkladRamkiPdf> uklady;
    QList<std::optional<ZdjecieRamki>> zdjecia;
    // All photos are planned before dekoduj runs, so every order placed here is decoded in one
    // batch.
    for (const Q_Ramka &ramka : szablon.Items) {
        uklady.append(UlozRamkePdf(szablon, ramka, projekt.DaneRamki(ramka.Id), projekt.Font, projekt.Font_Kolor,
                                   wysokosc, SzerokoscTekstu, miara, najmniejszeImie));
        const UkladRamkiPdf &u = uklady.constLast();
        zdjecia.append(u.zdjecie ? zaplanujZdjecie(ramka.Id, u.obszarZdjecia, u.plikZdjecia, u.wycinek, u.maska)
                                 : std::nullopt);
    }
    // Progress gets one step per decoding plus one per JPEG entry that holds no bytes yet.
    if (m_postep) {
        const auto zPlikow = std::count_if(m_obrazyJpeg.cbegin(), m_obrazyJpeg.cend(),
                                           [](const ObrazJpegPdf &o) { return o.jpeg.isEmpty(); });
        m_postep->dodaj(m_zdjecia.liczbaDekodowan() + int(zPlikow));
    }
    // Must run after every zamow and before m_zdjecia.obraz is read in umiescZdjecie.
    m_zdjecia.dekoduj([this] {
        if (m_postep)
            m_postep->krok();
    });
    // KolorTekstu is set per frame because PdfTextOut reads it. The white background is filled
    // even when the photo itself is then skipped.
    for (qsizetype i = 0; i < uklady.size(); ++i) {
        const UkladRamkiPdf &u = uklady.at(i);
        KolorTekstu = u.kolorTekstu;
        for (const TekstPdf &linia : u.linie)
            PdfTextOut(linia.punkt, linia.rozmiar, linia.tekst, u.czcionka, u.styl, linia.wysrodkowany, u.pionowy,
                       linia.srodekNaY);
        if (!u.zdjecie)
            continue;
        if (u.bialeTlo)
            m_painter.fillRect(naPunkty(u.obszarZdjecia), Qt::white);
        if (zdjecia.at(i))
            umiescZdjecie(*zdjecia.at(i));
    }
}

std::optional<RysownikPdf::ZdjecieRamki> RysownikPdf::zaplanujZdjecie(int ramka, const QRect &obszar,
                                                                      const QString &plik,
                                                                      const std::optional<Q_Wycinek> &wycinek,
                                                                      bool maska)
{
    const ZdjecieDoRysowania *zdjecie = m_zdjecia.otworz(plik, wycinek);
    if (!zdjecie) {
        m_pominiete.append({ramka, plik, m_zdjecia.powod(plik)});
        return std::nullopt;
    }
    // An unreadable file has already been listed as skipped. A readable one gets its fitted box in
    // points, computed from the reader's size.
    ZdjecieRamki z{ramka, plik, zdjecie, UlozZdjeciePdf(naPunkty(obszar), zdjecie->rozmiar()), maska};
    // A clip beside the picture shows nothing, as on screen.
    if (!zdjecie->jest() || z.cel.isEmpty())
        return std::nullopt;
    // Pixels per inch as printed. A 3000 px wide picture printed 720 pt wide (10 in) gives 300, so
    // it goes in as its own bytes. Printed 360 pt wide it gives 600, above 450, so it is decoded
    // and scaled down.
    const double naCal = zdjecie->rozmiar().width() * PunktowNaCal / naDrukowane(z.cel.width());
    if (zdjecie->calyObraz() && naCal <= NajwiekszaRozdzielczoscJpegPdf)
        z.jpeg = wlasneBajty(*zdjecie, plik, maska && !m_maska.isNull());
    // Reached when the picture is cropped, too dense, or refused by wlasneBajty. It orders a
    // decoding at the printed size at 300 ppi.
    if (z.jpeg < 0)
        z.zamowienie = m_zdjecia.zamow(plik, zdjecie,
                                       PikseleZdjeciaPdf(z.cel.size() * m_skalaStrony, zdjecie->rozmiar(),
                                                         RozdzielczoscZdjecPdf / PunktowNaCal));
    return z;
}

void RysownikPdf::umiescZdjecie(const ZdjecieRamki &z)
{
    if (z.jpeg >= 0) {
        // save/restore bounds the oval clip to this photo.
        m_painter.save();
        if (z.maska && m_maska.isNull())
            owal(m_painter, z.cel);
        // A reader draws the bytes as stored: the placement turns them upright.
        rysujZastepnik(z.jpeg, z.zdjecie->naCel(z.cel), QRectF(QPointF(0, 0), z.zdjecie->rozmiarPliku()));
        m_painter.restore();
        return;
    }
    const ObrazDoPdf &obraz = m_zdjecia.obraz(z.zamowienie);
    // A decoding that produced nothing is listed with the reason the photo store gives for the
    // file.
    if (rozmiarObrazu(obraz).isEmpty()) {
        m_pominiete.append({z.ramka, z.plik, m_zdjecia.powod(z.plik)});
        return;
    }
    // The order number is the key, so the same order placed twice shares one JPEG entry.
    umiescZdekodowany(obraz, pikseleKwadratowe(z.cel, rozmiarObrazu(obraz)), QString::number(z.zamowienie), z.maska);
}

void RysownikPdf::umiescZdekodowany(const ObrazDoPdf &obraz, QRectF cel, const QString &klucz, bool maska)
{
    // The shared mask applies only when a mask picture exists; otherwise a person photo is clipped
    // to an oval.
    const bool wspolnaMaska = maska && !m_maska.isNull();
    m_painter.save();
    if (maska && !wspolnaMaska)
        owal(m_painter, cel);
    if (!obraz.jpeg.isEmpty()) {
        // The mask flag is part of the key, e.g. "zdekodowany:1:5" for order 5 with the mask, so
        // masked and unmasked uses of one picture stay apart.
        const QString kluczJpeg = QStringLiteral("zdekodowany:%1:").arg(int(wspolnaMaska)) + klucz;
        int indeks = m_indeksyJpeg.value(kluczJpeg, -1);
        if (indeks < 0)
            indeks = dodajJpeg(kluczJpeg, ObrazJpegPdf{obraz.jpeg, {}, obraz.naglowek, wspolnaMaska});
        rysujZastepnik(indeks, QTransform(), cel);
    } else {
        // Pictures without JPEG bytes are drawn as pixels, with the mask multiplied into their
        // alpha.
        m_painter.drawImage(cel, wspolnaMaska ? zMaska(obraz.obraz) : obraz.obraz);
    }
    m_painter.restore();
}

int RysownikPdf::wlasneBajty(const ZdjecieDoRysowania &zdjecie, const QString &plik, bool maska)
{
    // "plik:" keys never collide with "zdekodowany:" keys; the mask flag again splits masked from
    // unmasked uses.
    const QString klucz = QStringLiteral("plik:%1:").arg(int(maska)) + KnownFolders::localPath(plik);
    if (const auto znany = m_indeksyJpeg.constFind(klucz); znany != m_indeksyJpeg.cend())
        return *znany;
    // Returns -1 when the file's bytes are not available as JPEG, or when their header size
    // differs from the reader's. The caller then falls back to decoding.
    std::optional<ObrazJpegPdf> jpeg = m_zdjecia.jpeg(plik);
    // The placement is computed on the reader's size: a header that says otherwise is drawn decoded.
    if (!jpeg || jpeg->naglowek.rozmiar != zdjecie.rozmiarPliku())
        return -1;
    jpeg->maska = maska;
    return dodajJpeg(klucz, *jpeg);
}

int RysownikPdf::dodajJpeg(const QString &klucz, const ObrazJpegPdf &obraz)
{
    // Entries are only appended, so an index handed out stays valid for the whole page.
    const int indeks = int(m_obrazyJpeg.size());
    m_obrazyJpeg.append(obraz);
    m_indeksyJpeg.insert(klucz, indeks);
    return indeks;
}

void RysownikPdf::rysujZastepnik(int indeks, const QTransform &przeksztalcenie, const QRectF &prostokat)
{
    m_painter.save();
    // The placeholder's pixels stand for the index it carries, so it must not be resampled; the
    // transform is combined with the current one.
    m_painter.setRenderHint(QPainter::LosslessImageRendering);
    m_painter.setTransform(przeksztalcenie, true);
    m_painter.drawImage(prostokat, ZastepnikJpeg(indeks));
    m_painter.restore();
}

QImage RysownikPdf::zMaska(const QImage &zdjecie)
{
    // Format_ARGB32 is not premultiplied, so the alpha byte can be replaced without touching the
    // colour bits.
    QImage wynik = zdjecie.convertToFormat(QImage::Format_ARGB32);
    const QImage alfa = m_maska.scaled(wynik.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int w = wynik.width(), h = wynik.height();
    // One alpha byte per pixel, row by row, the same layout KluczMaski expects.
    QByteArray bajty(qsizetype(w) * h, Qt::Uninitialized);
    char *cel = bajty.data();
    bool przezroczyste = false;
    for (int y = 0; y < h; ++y) {
        QRgb *linia = reinterpret_cast<QRgb *>(wynik.scanLine(y));
        const uchar *a = alfa.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            // The picture's own transparency stays inside the mask.
            const uint wlasna = qAlpha(linia[x]);
            // Own alpha times mask, rounded: 255 and 128 give 128; 128 and 128 give
            // (16384+127)/255 = 64.
            const uint nowa = (wlasna * a[x] + 127) / 255;
            przezroczyste |= wlasna < 255;
            linia[x] = (linia[x] & RGB_MASK) | (QRgb(nowa) << 24);
            *cel++ = static_cast<char>(nowa);
        }
    }
    // Only an opaque picture's mask is the mask picture itself, shared in the file.
    if (!przezroczyste)
        m_maskiZdjec.insert(KluczMaski(w, h, bajty));
    // Reached only when a mask picture exists, since the caller checks for one, so alfa is never
    // scaled from a null image.
    return wynik;
}

bool RysownikPdf::PdfDrawBackground(const QRectF &cel, const QString &plik)
{
    const ZdjecieDoRysowania *zdjecie = m_zdjecia.otworz(plik, std::nullopt);
    if (!zdjecie || !zdjecie->jest())
        return false;
    // The template picture goes in as its own bytes, whatever its resolution.
    if (const int indeks = wlasneBajty(*zdjecie, plik, false); indeks >= 0) {
        // The file's own bytes are stretched over the area regardless of their resolution.
        rysujZastepnik(indeks, zdjecie->naCel(cel), QRectF(QPointF(0, 0), zdjecie->rozmiarPliku()));
        return true;
    }
    // Any other picture at the photos' print resolution, not its own size.
    const int zamowienie = m_zdjecia.zamow(
        plik, zdjecie, PikseleZdjeciaPdf(cel.size() * m_skalaStrony, zdjecie->rozmiar(), RozdzielczoscZdjecPdf / PunktowNaCal));
    // Decoded at once and without progress, because the background is placed by its own call and
    // not batched with the frames.
    m_zdjecia.dekoduj();
    const ObrazDoPdf &obraz = m_zdjecia.obraz(zamowienie);
    if (rozmiarObrazu(obraz).isEmpty())
        return false;
    umiescZdekodowany(obraz, cel, QString::number(zamowienie), false);
    return true;
}

QFont RysownikPdf::czcionka(const QString &nazwa, int styl, int rozmiar) const
{
    // Template size to device pixels, e.g. 12 at skala 0.5 and 16.67 px/pt gives 100 px. It is
    // clamped to 1..100000 so a zero or huge size still yields a valid font.
    const double piksele = std::clamp(std::round(rozmiar * m_skala * m_pikseleNaPunkt), 1.0, NajwiekszaCzcionkaWPikselach);
    return CzcionkaWywodu(nazwa, styl, static_cast<int>(piksele));
}

int RysownikPdf::PdfTextOut(QPoint punkt, int rozmiar, const QString &tekst, const QString &czcionka, int styl,
                            bool wysrodkowany, bool pionowy, bool srodekNaY)
{
    // Glyphs are measured and drawn at the device's resolution: in points,
    // advances of small fonts would be coarse.
    const double k = m_pikseleNaPunkt;
    const QFont font = this->czcionka(czcionka, styl, rozmiar);
    const QFontMetricsF miary(font, m_painter.device());
    const double wysokosc = (miary.ascent() + miary.descent()) / k;
    // The height is computed before the empty-text check, so measuring calls with an empty text
    // still get it; it is 0 when the scale is not positive.
    const int wysokoscSzablonu = m_skala > 0 ? static_cast<int>(wysokosc / m_skala) : 0;

    const QString t = delphi::Trim(tekst);
    if (t.isEmpty() || rozmiar <= 0)
        return wysokoscSzablonu;
    // The anchor is cut to whole points before placement.
    const QPointF kotwica(static_cast<int>(punkt.x() * m_skala), static_cast<int>(punkt.y() * m_skala));
    const QPointF start =
        PolozenieTekstuPdf(kotwica, miary.horizontalAdvance(t) / k, wysokosc, wysrodkowany, pionowy, srodekNaY);

    m_painter.save();
    m_painter.translate(start);
    // Rotating before scaling turns vertical text -90 degrees around its start point.
    if (pionowy)
        m_painter.rotate(-90);
    // The font is sized in device pixels; scaling by 1/k brings it back to points.
    m_painter.scale(1 / k, 1 / k);
    m_painter.setFont(font);
    m_painter.setPen(KolorARGB(KolorTekstu, 255));
    // The baseline sits at the ascent, so the start point is the text's top edge.
    m_painter.drawText(QPointF(0, miary.ascent()), t);
    m_painter.restore();
    return wysokoscSzablonu;
}
