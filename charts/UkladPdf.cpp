#include "charts/UkladPdf.h"

#include "model/DelphiStrings.h"

#include <QPageSize>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Centimetres to points.
constexpr double PunktowNaCentymetr = 28.346456692913385;

// A frame-local point (along the text, across the lines) on the template
// picture: a vertical frame's texts run upward from (X, Y).
QPoint naObrazie(const Q_Ramka &ramka, int wzdluz, int wpoprzek)
{
    return ramka.Vertical ? QPoint(ramka.X + wpoprzek, ramka.Y - wzdluz) : QPoint(ramka.X + wzdluz, ramka.Y + wpoprzek);
}

// The size at which a text fits the length in the page's own measure,
// trimmed as it is placed: the layout decided in the screen's, which may
// differ by a hair.
int rozmiarNaStronie(const UkladRamkiPdf &p, const QString &tekst, int rozmiar, int dlugosc, const MiaraTekstu &miara)
{
    if (!miara)
        return rozmiar;
    const QString t = delphi::Trim(tekst);
    return RozmiarMieszczacy(rozmiar, dlugosc, [&](int r) { return miara(t, p.czcionka, p.styl, r); });
}

void ulozOsobe(UkladRamkiPdf &p, const UkladRamki &u, const Q_Ramka &ramka, const MiaraTekstu &miaraStrony)
{
    const int L = u.wysokoscLinii;
    const bool srodek = u.wyrownanie == WyrownanieSrodek;
    const int poczatek = u.kolumnaZdjecia + u.odstepPdf;
    for (const LiniaRamki &linia : u.linie) {
        const int rozmiar = rozmiarNaStronie(p, linia.tekst, linia.rozmiarPdf, u.dlugoscPdf, miaraStrony);
        // A smaller text is centred across where the rule's size would lie.
        p.linie.append({linia.tekst, naObrazie(ramka, poczatek, linia.wiersz * L + (linia.regulaPdf - rozmiar) / 2),
                        rozmiar, srodek, false});
    }
}

void ulozObiekt(UkladRamkiPdf &p, const UkladRamki &u, const Q_Ramka &ramka, const WysokoscTekstuPdf &wysokoscTekstu,
                const MiaraTekstu &miaraStrony)
{
    if (u.linie.isEmpty())
        return;
    const LiniaRamki &tekst = u.linie.constFirst();
    const QStringList linie = TwardeLinie(tekst.tekst);
    // One size for the block: the one at which its widest line fits.
    int rozmiar = tekst.rozmiarPdf;
    for (const QString &linia : linie)
        rozmiar = rozmiarNaStronie(p, linia, rozmiar, u.dlugoscPdf, miaraStrony);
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
    // Also without a margin: a chart taller than the page is fitted to its height.
    if (2 * m < W && 2 * m < H && s.skala > 0) {
        const double k = std::min((W - 2 * m) / W, (H - 2 * m) / wysokosc);
        s.przesuniecie = QTransform(k, 0, 0, k, (W - k * W) / 2, (H - k * wysokosc) / 2);
    }
    return s;
}

UkladRamkiPdf UlozRamkePdf(const Q_Szablon &szablon, const Q_Ramka &ramka, const Q_RamkaDane &dane,
                           const QString &czcionkaProjektu, int kolorProjektu,
                           const WysokoscTekstuPdf &wysokoscTekstu, const MiaraTekstu &miara,
                           const MiaraTekstu &miaraStrony, int najmniejszeImie)
{
    // The screen's decision, in the PDF's own sizes.
    const UkladRamki u = UlozRamke(szablon, ramka, dane, czcionkaProjektu, kolorProjektu, miara, najmniejszeImie);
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
        ulozObiekt(p, u, ramka, wysokoscTekstu, miaraStrony);
    else
        ulozOsobe(p, u, ramka, miaraStrony);
    return p;
}

QRectF UlozZdjeciePdf(const QRectF &obszar, QSize zdjecie)
{
    if (obszar.isEmpty() || zdjecie.isEmpty())
        return QRectF();
    const double s = std::min(obszar.width() / zdjecie.width(), obszar.height() / zdjecie.height());
    const double dw = zdjecie.width() * s, dh = zdjecie.height() * s;
    return QRectF(obszar.x() + (obszar.width() - dw) / 2, obszar.y(), dw, dh);
}

QSize PikseleZdjeciaPdf(QSizeF pudelko, QSize zdjecie, double pikseliNaPunkt)
{
    if (zdjecie.isEmpty() || pudelko.isEmpty())
        return QSize(1, 1);
    // The longer side sets the count, the aspect the other side.
    const bool wszerz = zdjecie.width() >= zdjecie.height();
    const double dluzszy = wszerz ? pudelko.width() : pudelko.height();
    const int n = std::max(1, static_cast<int>(std::ceil(dluzszy * pikseliNaPunkt)));
    const double proporcja = wszerz ? static_cast<double>(zdjecie.height()) / zdjecie.width()
                                    : static_cast<double>(zdjecie.width()) / zdjecie.height();
    const int m = std::max(1, static_cast<int>(std::lround(n * proporcja)));
    return wszerz ? QSize(n, m) : QSize(m, n);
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
