#include "charts/RysownikPdf.h"

#include "charts/CzcionkaWywodu.h"
#include "model/DelphiStrings.h"
#include "platform/KnownFolders.h"
#include "platform/TextFile.h"
#include "charts/PomocnikiZdjec.h"
#include "charts/UkladPdf.h"
#include "charts/ZdjecieDoRysowania.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double PunktowNaCal = 72;

// Beyond this no text could be read on any page; it keeps a hostile size from
// asking the font engine for giant glyphs.
constexpr double NajwiekszaCzcionkaWPikselach = 100000;

// A picture file larger than this is drawn decoded at print resolution
// rather than held whole in memory.
constexpr qint64 NajwiekszyJpeg = 256 * 1024 * 1024;

QByteArray czytajJpeg(const QString &plik)
{
    const QString sciezka = KnownFolders::localPath(plik);
    QFile f(sciezka);
    if (!isRegularFile(sciezka) || !f.open(QIODevice::ReadOnly) || f.size() > NajwiekszyJpeg)
        return {};
    return readAtMost(f, NajwiekszyJpeg);
}

} // namespace

QByteArray KluczMaski(int szerokosc, int wysokosc, const QByteArray &alfa)
{
    QCryptographicHash skrot(QCryptographicHash::Sha1);
    skrot.addData(QByteArray::number(szerokosc) + 'x' + QByteArray::number(wysokosc) + ':');
    skrot.addData(alfa);
    return skrot.result();
}

RysownikPdf::RysownikPdf(QPainter &painter, double skalaPdf, const QImage &maska)
    : m_painter(painter),
      m_skala(skalaPdf),
      m_pikseleNaPunkt(painter.device()->logicalDpiX() / PunktowNaCal),
      m_maska(maska.isNull() ? QImage() : maska.convertToFormat(QImage::Format_Grayscale8))
{
}

QRectF RysownikPdf::naPunkty(const QRect &obszar) const
{
    return QRectF(obszar.x() * m_skala, obszar.y() * m_skala, obszar.width() * m_skala, obszar.height() * m_skala);
}

void RysownikPdf::PdfDrawFrames(const Q_Projekt &projekt)
{
    const Q_Szablon &szablon = projekt.SzablonProjektu;
    const WysokoscTekstuPdf wysokosc = [this](const QString &czcionka, int rozmiar) {
        return PdfTextOut(QPoint(), rozmiar, QString(), czcionka, 0, false, false, false);
    };
    // Texts are measured in the font the page embeds, at the page's resolution.
    const MiaraTekstu miara = [this](const QString &tekst, const QString &nazwa, int styl, int rozmiar) {
        const QFontMetricsF miary(czcionka(nazwa, styl, rozmiar), m_painter.device());
        return m_skala > 0 ? miary.horizontalAdvance(tekst) / m_pikseleNaPunkt / m_skala : 0.0;
    };
    const int najmniejszeImie = NajmniejszeImieWywodu(projekt);
    for (const Q_Ramka &ramka : szablon.Items) {
        const UkladRamkiPdf u = UlozRamkePdf(szablon, ramka, projekt.DaneRamki(ramka.Id), projekt.Font,
                                             projekt.Font_Kolor, wysokosc, SzerokoscTekstu, miara, najmniejszeImie);
        KolorTekstu = u.kolorTekstu;
        for (const TekstPdf &linia : u.linie)
            PdfTextOut(linia.punkt, linia.rozmiar, linia.tekst, u.czcionka, u.styl, linia.wysrodkowany, u.pionowy,
                       linia.srodekNaY);
        if (!u.zdjecie)
            continue;
        if (u.bialeTlo)
            m_painter.fillRect(naPunkty(u.obszarZdjecia), Qt::white);
        PdfDrawPhoto(u.obszarZdjecia, u.plikZdjecia, u.wycinek, u.maska);
    }
}

QImage RysownikPdf::zMaska(const QImage &zdjecie)
{
    QImage wynik = zdjecie.convertToFormat(QImage::Format_ARGB32);
    const QImage alfa = m_maska.scaled(wynik.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int w = wynik.width(), h = wynik.height();
    QByteArray bajty(qsizetype(w) * h, Qt::Uninitialized);
    char *cel = bajty.data();
    bool przezroczyste = false;
    for (int y = 0; y < h; ++y) {
        QRgb *linia = reinterpret_cast<QRgb *>(wynik.scanLine(y));
        const uchar *a = alfa.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            // The picture's own transparency stays inside the mask.
            const uint wlasna = qAlpha(linia[x]);
            const uint nowa = (wlasna * a[x] + 127) / 255;
            przezroczyste |= wlasna < 255;
            linia[x] = (linia[x] & RGB_MASK) | (QRgb(nowa) << 24);
            *cel++ = static_cast<char>(nowa);
        }
    }
    // Only an opaque picture's mask is the mask picture itself, shared in the file.
    if (!przezroczyste)
        m_maskiZdjec.insert(KluczMaski(w, h, bajty));
    return wynik;
}

bool RysownikPdf::wstawJpeg(const ZdjecieDoRysowania &zdjecie, const QRectF &cel, const QString &plik, bool maska)
{
    const QString klucz = (maska ? QStringLiteral("1") : QStringLiteral("0")) + plik;
    int indeks = m_indeksyJpeg.value(klucz, -1);
    if (indeks < 0) {
        ObrazJpegPdf obraz;
        obraz.jpeg = czytajJpeg(plik);
        const auto naglowek = CzytajNaglowekJpeg(obraz.jpeg);
        // The placement is computed on the reader's size: a header that says otherwise is drawn decoded.
        if (!naglowek || naglowek->rozmiar != zdjecie.rozmiarPliku())
            return false;
        obraz.naglowek = *naglowek;
        obraz.maska = maska;
        indeks = int(m_obrazyJpeg.size());
        m_obrazyJpeg.append(obraz);
        m_indeksyJpeg.insert(klucz, indeks);
    }
    // A reader draws the bytes as stored: the placement turns them upright.
    m_painter.save();
    m_painter.setRenderHint(QPainter::LosslessImageRendering);
    m_painter.setTransform(zdjecie.naCel(cel), true);
    m_painter.drawImage(QRectF(QPointF(0, 0), zdjecie.rozmiarPliku()), ZastepnikJpeg(indeks));
    m_painter.restore();
    return true;
}

bool RysownikPdf::PdfDrawBackground(const QRectF &cel, const QString &plik)
{
    const ZdjecieDoRysowania zdjecie(plik);
    if (!zdjecie.jest())
        return false;
    if (wstawJpeg(zdjecie, cel, plik, false))
        return true;
    // Any other picture at the photos' print resolution, not its own size.
    const QImage obraz = zdjecie.obraz(PikseleZdjeciaPdf(cel.size(), zdjecie.rozmiar(), RozdzielczoscZdjecPdf / PunktowNaCal));
    if (obraz.isNull())
        return false;
    m_painter.drawImage(cel, obraz);
    return true;
}

void RysownikPdf::PdfDrawPhoto(const QRect &obszar, const QString &plik, const std::optional<Q_Wycinek> &wycinek,
                               bool maska)
{
    const ZdjecieDoRysowania zdjecie(plik, wycinek);
    if (!zdjecie.jest())
        return;
    QRectF cel = UlozZdjeciePdf(naPunkty(obszar), zdjecie.rozmiar());
    if (cel.isEmpty())
        return;
    if (zdjecie.calyObraz()) {
        m_painter.save();
        const bool wspolnaMaska = maska && !m_maska.isNull();
        if (maska && !wspolnaMaska) {
            QPainterPath owal;
            owal.addEllipse(cel);
            m_painter.setClipPath(owal);
        }
        const bool wstawiony = wstawJpeg(zdjecie, cel, plik, wspolnaMaska);
        m_painter.restore();
        if (wstawiony)
            return;
    }
    const QSize piksele = PikseleZdjeciaPdf(cel.size(), zdjecie.rozmiar(), RozdzielczoscZdjecPdf / PunktowNaCal);
    // The box follows the whole pixels, so that they stay square.
    if (piksele.width() >= piksele.height())
        cel.setHeight(cel.width() * piksele.height() / piksele.width());
    else
        cel.setWidth(cel.height() * piksele.width() / piksele.height());
    QImage obraz = zdjecie.obraz(piksele);
    if (obraz.isNull())
        return;
    m_painter.save();
    if (maska && !m_maska.isNull()) {
        obraz = zMaska(obraz);
    } else if (maska) {
        QPainterPath owal;
        owal.addEllipse(cel);
        m_painter.setClipPath(owal);
    }
    m_painter.drawImage(cel, obraz);
    m_painter.restore();
}

QFont RysownikPdf::czcionka(const QString &nazwa, int styl, int rozmiar) const
{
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
    const int wysokoscSzablonu = m_skala > 0 ? static_cast<int>(wysokosc / m_skala) : 0;

    const QString t = delphi::Trim(tekst);
    if (t.isEmpty() || rozmiar <= 0)
        return wysokoscSzablonu;
    const QPointF kotwica(static_cast<int>(punkt.x() * m_skala), static_cast<int>(punkt.y() * m_skala));
    const QPointF start =
        PolozenieTekstuPdf(kotwica, miary.horizontalAdvance(t) / k, wysokosc, wysrodkowany, pionowy, srodekNaY);

    m_painter.save();
    m_painter.translate(start);
    if (pionowy)
        m_painter.rotate(-90);
    m_painter.scale(1 / k, 1 / k);
    m_painter.setFont(font);
    m_painter.setPen(KolorARGB(KolorTekstu, 255));
    m_painter.drawText(QPointF(0, miary.ascent()), t);
    m_painter.restore();
    return wysokoscSzablonu;
}
