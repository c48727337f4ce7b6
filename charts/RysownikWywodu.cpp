#include "charts/RysownikWywodu.h"

#include "charts/PomocnikiZdjec.h"
#include "charts/ZdjecieDoRysowania.h"

#include <QFont>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>

namespace {

// A text is anchored at a point through a huge box that starts at the point,
// ends at it or is centred on it, the text aligned likewise within.
constexpr double ZasiegKotwicy = 1e6;

struct KrawedzKotwicy
{
    double poczatek;
    int flaga;
};

KrawedzKotwicy kotwica(int wyrownanie, int punkt, int bliska, int daleka, int srodek)
{
    if (wyrownanie == WyrownanieBliskie)
        return {static_cast<double>(punkt), bliska};
    if (wyrownanie == WyrownanieDalekie)
        return {punkt - 2 * ZasiegKotwicy, daleka};
    return {punkt - ZasiegKotwicy, srodek};
}

} // namespace

QTransform TransformacjaRamki(const Q_Ramka &ramka, double skala, bool obrot)
{
    QTransform t;
    if (ramka.Vertical && obrot)
        t.rotate(-90);
    return t * QTransform::fromTranslate(ramka.X, ramka.Y) * QTransform::fromScale(skala, skala);
}

QRect UlozZdjecieWRamce(const QRect &obszar, QSize zrodlo, bool centruj)
{
    const int w = obszar.width(), h = obszar.height();
    const int dostepna = static_cast<int>(w - w * 0.1);
    double s = static_cast<double>(dostepna) / zrodlo.width();
    const double sPion = static_cast<double>(h) / zrodlo.height();
    if (sPion < s)
        s = sPion;
    const int dw = static_cast<int>(zrodlo.width() * s), dh = static_cast<int>(zrodlo.height() * s);
    return QRect(obszar.x() + (w - dw) / 2, centruj ? obszar.y() + (h - dh) / 2 : obszar.y(), dw, dh);
}

void DrawTextLine(QPainter &painter, int x, int y, int rozmiar, const QString &tekst, const QString &czcionka,
                  int styl, int wyrownanie, int wyrownaniePionowe, int kolorTekstu)
{
    if (rozmiar <= 0 || tekst.isEmpty())
        return;
    const QFont font = CzcionkaWywodu(czcionka, styl, rozmiar);

    const KrawedzKotwicy poziomo = kotwica(wyrownanie, x, Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter);
    const KrawedzKotwicy pionowo = kotwica(wyrownaniePionowe, y, Qt::AlignTop, Qt::AlignBottom, Qt::AlignVCenter);
    const QRectF pudelko(poziomo.poczatek, pionowo.poczatek, 2 * ZasiegKotwicy, 2 * ZasiegKotwicy);
    const int flagi = Qt::TextDontClip | poziomo.flaga | pionowo.flaga;
    QString wiersze = tekst;
    wiersze.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(KolorARGB(kolorTekstu, 255));
    painter.drawText(pudelko, flagi, wiersze);
    painter.restore();
}

RamkiDoRysowania::RamkiDoRysowania(const Q_Projekt &projekt, double skala, const QTransform &bazowa,
                                   const QTransform &naUrzadzenie)
    : naUrzadzenie_(naUrzadzenie)
{
    const Q_Szablon &szablon = projekt.SzablonProjektu;
    ramki_.reserve(szablon.Items.size());
    const int najmniejszeImie = NajmniejszeImieWywodu(projekt);
    for (const Q_Ramka &ramka : szablon.Items) {
        Ramka r;
        r.u = UlozRamke(szablon, ramka, projekt.DaneRamki(ramka.Id), projekt.Font, projekt.Font_Kolor,
                        SzerokoscTekstu, najmniejszeImie);
        r.tekst = TransformacjaRamki(ramka, skala) * bazowa;
        // The photo stands upright in a turned frame.
        r.zdjecie = r.u.zdjeciePionowe ? TransformacjaRamki(ramka, skala, false) * bazowa : r.tekst;
        ramki_.append(r);
    }
    // Photos are decoded side by side, each at the size it is drawn on the
    // device: decoding is most of the cost of a chart with many photos.
    for (Ramka &r : ramki_) {
        if (!r.u.zdjecie || r.u.obszarZdjecia.isEmpty())
            continue;
        pula_.start([&r, this] {
            const ZdjecieDoRysowania zdjecie(r.u.plikZdjecia, r.u.wycinek);
            if (!zdjecie.jest())
                return;
            r.cel = UlozZdjecieWRamce(r.u.obszarZdjecia, zdjecie.rozmiar(), r.u.centrujZdjecie);
            r.obraz = zdjecie.obrazDoRysowania(r.zdjecie * naUrzadzenie_, r.cel);
        });
    }
}

void RamkiDoRysowania::rysuj(QPainter &painter)
{
    pula_.waitForDone();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Ramka &r : ramki_) {
        const UkladRamki &u = r.u;
        painter.setTransform(r.tekst);
        const int wyrownanie = u.obiekt ? WyrownanieSrodek : u.wyrownanie;
        for (const LiniaRamki &linia : u.linie)
            DrawTextLine(painter, linia.x, linia.y, linia.rozmiar, linia.tekst, u.czcionka, u.styl, wyrownanie,
                         WyrownanieSrodek, u.kolorTekstu);
        if (!u.zdjecie)
            continue;
        painter.setTransform(r.zdjecie);
        if (u.bialeTlo)
            painter.fillRect(u.obszarZdjecia, Qt::white);
        ZdjecieDoRysowania::rysujObraz(painter, r.cel, r.obraz, u.elipsa);
    }
    painter.restore();
}

void DrawFrames(QPainter &painter, const Q_Projekt &projekt, double skala)
{
    const QTransform bazowa = painter.transform();
    // What the device adds to the painter's transform (a window's scaling).
    RamkiDoRysowania ramki(projekt, skala, bazowa, bazowa.inverted() * painter.deviceTransform());
    ramki.rysuj(painter);
}
