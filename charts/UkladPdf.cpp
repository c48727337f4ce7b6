#include "charts/UkladPdf.h"

#include "model/DelphiStrings.h"
#include "charts/RysownikWywodu.h"

#include <QPageSize>
#include <QStringList>

#include <algorithm>

namespace {

// Centimetres to points.
constexpr double PunktowNaCentymetr = 28.346456692913385;

// Person texts take this share of the line height; template 10's row of
// photo frames, whose photo column the layout widens, takes less.
constexpr double CzescLinii = 0.8;
constexpr double CzescLiniiSzerokiejKolumny = 0.6;

// A frame-local point (along the text, across the lines) on the template
// picture: a vertical frame's texts run upward from (X, Y).
QPoint naObrazie(const Q_Ramka &ramka, int wzdluz, int wpoprzek)
{
    return ramka.Vertical ? QPoint(ramka.X + wpoprzek, ramka.Y - wzdluz) : QPoint(ramka.X + wzdluz, ramka.Y + wpoprzek);
}

QStringList wiersze(QString tekst)
{
    tekst.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return tekst.split(QLatin1Char('\n'));
}

// The size at which a text fits the length, trimmed as it is placed.
int rozmiarMieszczacy(const UkladRamkiPdf &p, const QString &tekst, int rozmiar, int dlugosc, const MiaraTekstu &miara)
{
    if (!miara)
        return rozmiar;
    const QString t = delphi::Trim(tekst);
    return RozmiarMieszczacy(rozmiar, dlugosc, [&](int r) { return miara(t, p.czcionka, p.styl, r); });
}

void ulozOsobe(UkladRamkiPdf &p, const UkladRamki &u, const Q_Ramka &ramka, const Q_RamkaDane &dane,
               const MiaraTekstu &miara)
{
    const int L = u.wysokoscLinii;
    const bool srodek = u.wyrownanie == WyrownanieSrodek;
    // A left-aligned text keeps a third of a line from the photo column.
    const int odstep = srodek ? 0 : L / 3;
    const int poczatek = u.kolumnaZdjecia + odstep;
    const int dlugosc = DlugoscTekstu(ramka, u.wyrownanie, u.kolumnaZdjecia, odstep);
    const bool szerokaKolumna = !srodek && u.kolumnaZdjecia != SzerokoscZdjecia(ramka, !dane.Picture.isEmpty());
    const double czesc = szerokaKolumna && !ramka.Vertical ? CzescLiniiSzerokiejKolumny : CzescLinii;
    for (int k = 1; k <= u.liczbaLinii && k <= u.linie.size(); ++k) {
        const LiniaRamki &linia = u.linie.at(k - 1);
        // The third of three lines is smaller, by the screen's own factor.
        const int regula = k == 3 && u.liczbaLinii == 3 ? linia.rozmiar : static_cast<int>(L * czesc);
        const int rozmiar = rozmiarMieszczacy(p, linia.tekst, regula, dlugosc, miara);
        p.linie.append({linia.tekst, naObrazie(ramka, poczatek, (k - 1) * L + (regula - rozmiar) / 2), rozmiar,
                        srodek, false});
    }
}

void ulozObiekt(UkladRamkiPdf &p, const UkladRamki &u, const Q_Ramka &ramka, const WysokoscTekstuPdf &wysokoscTekstu,
                const MiaraTekstu &miara)
{
    if (u.linie.isEmpty())
        return;
    const LiniaRamki &tekst = u.linie.constFirst();
    const QStringList linie = wiersze(tekst.tekst);
    // One size for the block: the one at which its widest line fits.
    int rozmiar = tekst.rozmiar;
    for (const QString &linia : linie)
        rozmiar = rozmiarMieszczacy(p, linia, rozmiar, ramka.W, miara);
    const int LH = wysokoscTekstu ? wysokoscTekstu(u.czcionka, rozmiar) : 0;
    const int gora = ramka.H / 2 - static_cast<int>(linie.size()) * LH / 2;
    for (int i = 0; i < linie.size(); ++i)
        p.linie.append({linie.at(i), naObrazie(ramka, ramka.W / 2, gora + i * LH + LH / 2), rozmiar, true, true});
}

} // namespace

QSize RozmiarStronyPdf(bool a4)
{
    return QPageSize(a4 ? QPageSize::A4 : QPageSize::A3).sizePoints().transposed();
}

double MarginesPdf(int milimetry)
{
    return milimetry * 0.1 * PunktowNaCentymetr;
}

StronaPdf UlozStronePdf(bool a4, int marginesMilimetry, int szerokoscSzablonu, int wysokoscSzablonu)
{
    StronaPdf s;
    s.rozmiar = RozmiarStronyPdf(a4);
    s.margines = MarginesPdf(marginesMilimetry);
    const double W = s.rozmiar.width(), H = s.rozmiar.height();
    s.skala = szerokoscSzablonu > 0 ? W / szerokoscSzablonu : 0;
    const double wysokosc = std::max(wysokoscSzablonu, 1) * s.skala;
    const double m = s.margines;
    if (m > 0 && 2 * m < W && 2 * m < H && s.skala > 0) {
        const double k = std::min((W - 2 * m) / W, (H - 2 * m) / wysokosc);
        s.przesuniecie = QTransform(k, 0, 0, k, (W - k * W) / 2, (H - k * wysokosc) / 2);
    }
    return s;
}

UkladRamkiPdf UlozRamkePdf(const Q_Szablon &szablon, const Q_Ramka &ramka, const Q_RamkaDane &dane,
                           const QString &czcionkaProjektu, int kolorProjektu,
                           const WysokoscTekstuPdf &wysokoscTekstu, const MiaraTekstu &miara)
{
    // The rule's sizes: the PDF fits its own sizes to its own lengths.
    const UkladRamki u = UlozRamke(szablon, ramka, dane, czcionkaProjektu, kolorProjektu, MiaraTekstu());
    UkladRamkiPdf p;
    p.obiekt = u.obiekt;
    p.pionowy = ramka.Vertical;
    p.kolorTekstu = u.kolorTekstu;
    p.czcionka = u.czcionka;
    p.styl = u.styl;
    p.zdjecie = u.zdjecie;
    p.obszarZdjecia = u.obszarZdjecia.translated(ramka.X, ramka.Y);
    p.maska = u.elipsa;
    p.bialeTlo = u.bialeTlo;
    p.plikZdjecia = u.plikZdjecia;
    p.wycinek = u.wycinek;
    if (u.obiekt)
        ulozObiekt(p, u, ramka, wysokoscTekstu, miara);
    else
        ulozOsobe(p, u, ramka, dane, miara);
    return p;
}

QRect UlozZdjeciePdf(const QRect &obszar, QSize zdjecie)
{
    if (obszar.isEmpty() || zdjecie.isEmpty())
        return QRect();
    const int ws = obszar.width(), hs = obszar.height();
    const double rx = static_cast<double>(ws) / zdjecie.width();
    const double ry = static_cast<double>(hs) / zdjecie.height();
    int dw = ws, dh = hs;
    if (rx < ry)
        dh = static_cast<int>(zdjecie.height() * rx);
    else
        dw = static_cast<int>(zdjecie.width() * ry);
    const int ox = dw < ws ? (ws - dw) / 2 : 0;
    return QRect(obszar.x() + ox, obszar.y(), dw, dh);
}

QPointF PolozenieTekstuPdf(QPointF kotwica, double szerokosc, double wysokosc, bool wysrodkowany,
                           bool pionowy, bool srodekNaY)
{
    const double wzdluz = wysrodkowany ? szerokosc / 2 : 0;
    const double wpoprzek = srodekNaY ? wysokosc / 2 : 0;
    if (pionowy)
        return QPointF(kotwica.x() - wpoprzek, kotwica.y() + wzdluz);
    return QPointF(kotwica.x() - wzdluz, kotwica.y() - wpoprzek);
}
