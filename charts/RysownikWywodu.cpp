#include "charts/RysownikWywodu.h"

#include "model/Pliki.h"
#include "charts/PomocnikiZdjec.h"
#include "charts/TekstyRamki.h"
#include "charts/ZdjecieDoRysowania.h"

#include <QFont>
#include <QPainter>
#include <QThreadPool>

#include <algorithm>

namespace {

constexpr int PierwszyObiekt = 100;

// A font size from a project file may be anything; beyond this no text
// could be read anyway, and glyphs that large would cost much memory.
constexpr double NajwiekszaCzcionka = 10000;

// The inset of a person's photo area: a twentieth on every side.
QRect wcietyObszar(const QRect &r)
{
    return QRect(static_cast<int>(r.width() * 0.05 + r.x()), static_cast<int>(r.height() * 0.05 + r.y()),
                 static_cast<int>(r.width() - r.width() * 0.1), static_cast<int>(r.height() - r.height() * 0.1));
}

QRect drugiWzgledem(const Q_Ramka &ramka)
{
    return QRect(ramka.cX - ramka.X, ramka.cY - ramka.Y, ramka.cW, ramka.cH);
}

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

std::optional<Q_Wycinek> wycinekDanych(const Q_RamkaDane &dane)
{
    return dane.MaWycinek() ? std::optional(dane.Wycinek()) : std::nullopt;
}

// Template 10's row of photo frames gets a wider photo column and a smaller
// first font; the rule holds for its frames 8 to 15 only.
bool szczegolnaRamka(const Q_Szablon &szablon, const Q_Ramka &ramka)
{
    return szablon.ID == 10 && ramka.Id >= 8 && ramka.Id <= 15;
}

// Gives every line the size at which it fits the frame's text length.
void dopasuj(UkladRamki &u, const Q_Ramka &ramka, const MiaraTekstu &miara)
{
    if (!miara)
        return;
    const int dlugosc = DlugoscTekstu(ramka, u.wyrownanie, u.kolumnaZdjecia);
    for (LiniaRamki &linia : u.linie)
        linia.rozmiar = RozmiarMieszczacy(linia.rozmiar, dlugosc, [&](int rozmiar) {
            return miara(linia.tekst, u.czcionka, u.styl, rozmiar);
        });
}

void ulozOsobe(UkladRamki &u, const Q_Szablon &szablon, const Q_Ramka &ramka, const Q_RamkaDane &dane)
{
    const bool maZdjecie = !dane.Picture.isEmpty();
    u.liczbaLinii = LiczbaLinii(ramka, maZdjecie);
    u.wysokoscLinii = WysokoscLinii(ramka, u.liczbaLinii);
    int kolumna = SzerokoscZdjecia(ramka, maZdjecie);
    double wspolczynnik = 0.9;
    if (kolumna != 0 && szczegolnaRamka(szablon, ramka)) {
        kolumna = ramka.W / 3;
        wspolczynnik = 0.6;
    }
    u.wyrownanie = kolumna == 0 ? WyrownanieSrodek : WyrownanieBliskie;
    if (kolumna == 0)
        kolumna = ramka.W / 2;
    u.kolumnaZdjecia = kolumna;

    const int L = u.wysokoscLinii;
    for (int k = 1; k <= u.liczbaLinii; ++k) {
        if (k == 3 && u.liczbaLinii == 3)
            wspolczynnik = ramka.Id == 1 && szablon.ID == 1 ? 0.55 : 0.6;
        u.linie.append({TekstLinii(dane, k, u.liczbaLinii), kolumna, L / 2 + (k - 1) * L,
                        static_cast<int>(L * wspolczynnik)});
    }

    QRect obszar = ramka.Vertical ? QRect(0, -kolumna, ramka.H, kolumna) : QRect(0, 0, kolumna, ramka.H);
    if (ramka.MaDrugiProstokat())
        obszar = drugiWzgledem(ramka);
    u.obszarZdjecia = wcietyObszar(obszar);
    u.zdjecie = MaZdjecie(ramka, dane.Picture);
    u.zdjeciePionowe = ramka.Vertical;
    u.elipsa = true;
    u.centrujZdjecie = szablon.CentrujZdjecia;
}

void ulozObiekt(UkladRamki &u, const Q_Szablon &szablon, const Q_Ramka &ramka, const Q_RamkaDane &dane)
{
    if (!dane.Line1.isEmpty() || dane.Picture.isEmpty()) {
        const int rozmiar = static_cast<int>(std::min(dane.FontSize * 0.35 * szablon.Height / 297, NajwiekszaCzcionka));
        u.linie.append({dane.Line1, ramka.W / 2, ramka.H / 2, rozmiar});
        return;
    }
    u.zdjecie = true;
    u.obszarZdjecia = QRect(0, 0, ramka.W, ramka.H);
    if (dane.Obrys && ramka.MaDrugiProstokat() && PlikIstnieje(dane.Picture)) {
        u.obszarZdjecia = drugiWzgledem(ramka);
        u.bialeTlo = true;
    }
}

} // namespace

int LiczbaLinii(const Q_Ramka &ramka, bool maZdjecie)
{
    if (ramka.Typ == 2 || ramka.Typ == 5 || (ramka.Typ == 1 && maZdjecie))
        return 4;
    return 3;
}

int SzerokoscZdjecia(const Q_Ramka &ramka, bool maZdjecie)
{
    if (ramka.Typ == 4 || ramka.Typ == 5 || !maZdjecie || ramka.MaDrugiProstokat())
        return 0;
    return ramka.Vertical ? ramka.W / 3 : ramka.W / 4;
}

bool MaZdjecie(const Q_Ramka &ramka, const QString &plik)
{
    return ramka.Typ != 4 && ramka.Typ != 5 && !plik.isEmpty();
}

int RozmiarMieszczacy(int rozmiar, double dostepna, const std::function<double(int rozmiar)> &szerokosc)
{
    if (!szerokosc || rozmiar <= 1 || szerokosc(rozmiar) <= dostepna)
        return rozmiar;
    // Widths grow with the size: the largest size that fits, by halving.
    int mieszczacy = 1, zaDuzy = rozmiar;
    while (zaDuzy - mieszczacy > 1) {
        const int srodek = mieszczacy + (zaDuzy - mieszczacy) / 2;
        (szerokosc(srodek) <= dostepna ? mieszczacy : zaDuzy) = srodek;
    }
    return mieszczacy;
}

int DlugoscTekstu(const Q_Ramka &ramka, int wyrownanie, int kolumna, int odstep)
{
    return wyrownanie == WyrownanieSrodek ? ramka.W : ramka.W - kolumna - odstep;
}

UkladRamki UlozRamke(const Q_Szablon &szablon, const Q_Ramka &ramka, const Q_RamkaDane &dane,
                     const QString &czcionkaProjektu, int kolorProjektu, const MiaraTekstu &miara)
{
    UkladRamki u;
    u.obiekt = ramka.Id >= PierwszyObiekt;
    u.styl = dane.StylCzcionki();
    u.plikZdjecia = dane.Picture;
    u.wycinek = wycinekDanych(dane);
    if (u.obiekt) {
        u.kolorTekstu = dane.FontColor;
        u.czcionka = dane.FontName;
        ulozObiekt(u, szablon, ramka, dane);
    } else {
        u.kolorTekstu = kolorProjektu;
        u.czcionka = czcionkaProjektu;
        ulozOsobe(u, szablon, ramka, dane);
    }
    dopasuj(u, ramka, miara);
    return u;
}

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
    for (const Q_Ramka &ramka : szablon.Items) {
        Ramka r;
        r.u = UlozRamke(szablon, ramka, projekt.DaneRamki(ramka.Id), projekt.Font, projekt.Font_Kolor);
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
