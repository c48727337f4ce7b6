#include "tools/templatelayout/Uklady.h"

#include "charts/SzablonyWKodzie.h"

#include <QMap>
#include <QtMath>

#include <algorithm>

// Sizes are chosen so that every person frame holds four readable lines at the
// picture's scale (a line of 55 px or more where possible, never under 46) and
// a photo column of about 3:4 (W/4 x H, or H x W/3 for a turned frame; W/3 x H
// in template 10's row of Typ 2 frames). Generations stand on their own rows or
// arches with 200 px or more between them for the branches of the picture.

namespace {

constexpr int kBrak = -1;

// A horizontal frame centred on (cx, cy).
Q_Ramka pozioma(int id, int typ, double cx, double cy, int w, int h)
{
    return Q_Ramka(id, typ, qRound(cx - w / 2.0), qRound(cy - h / 2.0), w, h, kBrak, kBrak, kBrak, kBrak, false);
}

// A turned frame centred on (cx, cy): `dlugosc` along the text, `grubosc` across.
Q_Ramka pionowa(int id, int typ, double cx, double cy, int dlugosc, int grubosc)
{
    const int gora = qRound(cy - dlugosc / 2.0);
    return Q_Ramka(id, typ, qRound(cx - grubosc / 2.0), gora + dlugosc, dlugosc, grubosc, kBrak, kBrak, kBrak,
                   kBrak, true);
}

// An object: text area centred inside its second rectangle.
Q_Ramka obiekt(int id, int typ, double cx, double cy, int w, int h, int cw, int ch)
{
    Q_Ramka r = pozioma(id, typ, cx, cy, w, h);
    r.cX = qRound(cx - cw / 2.0);
    r.cY = qRound(cy - ch / 2.0);
    r.cW = cw;
    r.cH = ch;
    return r;
}

// The frame of the partner's side: mirrored across the picture, numbered -Id.
Q_Ramka lustro(const Q_Ramka &r, int szerokosc)
{
    Q_Ramka m = r;
    m.Id = -r.Id;
    m.X = szerokosc - r.X - (r.Vertical ? r.H : r.W);
    if (r.MaDrugiProstokat())
        m.cX = szerokosc - r.cX - r.cW;
    return m;
}

// Centres of `liczba` frames standing in couples between `lewo` and `prawo`:
// each couple in its own slot, its two frames `odstep` apart.
QList<double> pary(int liczba, double lewo, double prawo, double odstep)
{
    QList<double> srodki;
    const double slot = (prawo - lewo) / (liczba / 2);
    for (int p = 0; p < liczba / 2; ++p) {
        const double srodek = lewo + slot * (p + 0.5);
        srodki << srodek - odstep / 2 << srodek + odstep / 2;
    }
    return srodki;
}

// `liczba` centres evenly spread from `od` to `do_`.
QList<double> rowno(int liczba, double od, double do_)
{
    QList<double> srodki;
    for (int i = 0; i < liczba; ++i)
        srodki << od + (do_ - od) * i / (liczba - 1);
    return srodki;
}

// Ahnentafel centres: the top generation given, each lower person midway
// between the father and the mother.
QMap<int, double> drzewo(int pierwszyGorny, const QList<double> &gorne)
{
    QMap<int, double> x;
    for (int i = 0; i < gorne.size(); ++i)
        x[pierwszyGorny + i] = gorne.at(i);
    for (int n = pierwszyGorny - 1; n >= 1; --n)
        x[n] = (x.value(2 * n) + x.value(2 * n + 1)) / 2;
    return x;
}

// How far a point `dx` from the middle rises on an arch of height `wysokosc`
// that comes down to nothing `polowa` away from the middle.
double luk(double dx, double polowa, double wysokosc)
{
    const double t = dx / polowa;
    return wysokosc * std::max(0.0, 1.0 - t * t);
}

struct Pokolenie
{
    int pierwszy;   // first Ahnentafel number of the generation
    int typ;
    int w, h;       // text length and thickness
    double cy;      // centre line
    double luk = 0; // arch: positive rises in the middle, negative sinks (a bowl)
    bool pionowe = false;
};

class Projekt
{
public:
    Projekt(int id, const char *nazwa, int szer, int wys, bool family, int lastIndeksParent)
    {
        s.ID = id;
        s.Name = QString::fromLatin1(nazwa);
        s.Width = szer;
        s.Height = wys;
        s.Family = family;
        s.LastIndeksParent = lastIndeksParent;
    }

    explicit Projekt(int idWKodzie)
        : s(SzablonZKodu(idWKodzie))
    {
        s.ID = idWKodzie;
        s.UsunRamki();
    }

    // Lays out one generation of the proband's side on the centres `x`; an
    // arch comes down to nothing `polowaLuku` away from the middle.
    void pokolenie(const Pokolenie &p, const QMap<int, double> &x, double polowaLuku = 1)
    {
        const double srodek = s.Width / 2.0;
        for (int n = p.pierwszy; n < 2 * p.pierwszy; ++n) {
            if (!x.contains(n))
                continue;
            const double cy = p.cy - luk(x.value(n) - srodek, polowaLuku, p.luk);
            dodaj(p.pionowe ? pionowa(n, p.typ, x.value(n), cy, p.w, p.h) : pozioma(n, p.typ, x.value(n), cy, p.w, p.h));
        }
    }

    void dodaj(const Q_Ramka &r) { s.DodajRamke(r); }

    // Appends the partner's side: every person frame mirrored.
    void dodajLustro()
    {
        const QList<Q_Ramka> ramki = s.Items;
        for (const Q_Ramka &r : ramki) {
            if (r.Id >= 1 && r.Id < 100)
                dodaj(lustro(r, s.Width));
        }
    }

    // Puts the frames in the order of their numbers: the proband's side, the
    // partner's side from -1 on, then the objects.
    void uporzadkuj()
    {
        const auto klucz = [](const Q_Ramka &r) {
            return r.Id >= 100 ? 1000 + r.Id : r.Id > 0 ? r.Id : 500 - r.Id;
        };
        std::stable_sort(s.Items.begin(), s.Items.end(),
                         [&](const Q_Ramka &a, const Q_Ramka &b) { return klucz(a) < klucz(b); });
    }

    // Reorders the frames by a list of numbers.
    void kolejnosc(const QList<int> &numery)
    {
        QList<Q_Ramka> nowe;
        for (int n : numery)
            nowe << *s.ZnajdzRamke(n);
        s.Items = nowe;
    }

    Q_Szablon s;
};

// Four generations over a full-width row of great-grandparents; object 110 as
// in the three-generation template 1.
Q_Szablon szablon2()
{
    Projekt t(2);
    const QMap<int, double> x = drzewo(8, pary(8, 250, t.s.Width - 250, 810));
    t.pokolenie({8, 5, 740, 280, 480}, x);
    t.pokolenie({4, 3, 940, 320, 1450}, x);
    t.pokolenie({2, 3, 1240, 400, 2480}, x);
    t.pokolenie({1, 3, 1480, 460, 3700}, x);
    t.dodaj(Q_Ramka(110, 1, 5783, 3511, 688, 528, 5460, 3160, 1320, 1252, false));
    t.uporzadkuj();
    return t.s;
}

// The couple side by side; each one's parents and grandparents above on their
// half, the partner's side mirrored; a title under the couple.
Q_Szablon szablon3()
{
    Projekt t(3);
    const QMap<int, double> x = drzewo(4, pary(4, 260, t.s.Width / 2.0 - 80, 793.5));
    t.pokolenie({4, 5, 680, 280, 720}, x);
    t.pokolenie({2, 5, 900, 300, 1900}, x);
    t.dodajLustro();
    t.dodaj(Q_Ramka(1, 2, 2130, 3390, 900, 330, kBrak, kBrak, kBrak, kBrak, false));
    t.dodaj(Q_Ramka(-1, 2, 4080, 3400, 900, 330, kBrak, kBrak, kBrak, kBrak, false));
    t.dodaj(pozioma(100, 1, t.s.Width / 2.0, 4375, 2000, 450));
    t.uporzadkuj();
    return t.s;
}

// A bowl: the great-grandparents' row sinks towards the middle under a title.
Q_Szablon szablon5()
{
    Projekt t(5);
    const double polowa = t.s.Width / 2.0 - 640;
    const QMap<int, double> x = drzewo(8, pary(8, 230, t.s.Width - 230, (t.s.Width - 460) / 8.0));
    t.pokolenie({1, 3, 1450, 450, 3900}, x, polowa);
    t.pokolenie({2, 3, 1200, 380, 2820}, x, polowa);
    t.pokolenie({4, 3, 1000, 330, 1820, -260}, x, polowa);
    t.pokolenie({8, 1, 780, 260, 630, -560}, x, polowa);
    t.dodaj(pozioma(100, 1, t.s.Width / 2.0, 380, 2200, 400));
    t.uporzadkuj();
    return t.s;
}

// Five generations; the fifth turned, standing in couples along the top; a
// crest object on the trunk between the parents and the proband.
Q_Szablon szablon6()
{
    Projekt t(6);
    QList<double> gorne;
    for (int k = 0; k < 16; ++k)
        gorne << 420 + 784 * (k / 2) + 340 * (k % 2) + 120; // X 420 ... 6248, 240 thick
    const QMap<int, double> x = drzewo(16, gorne);
    t.dodaj(pozioma(1, 3, x.value(1), 4050, 1400, 440));
    t.pokolenie({2, 2, 1200, 380, 2700}, x);
    t.pokolenie({4, 1, 1000, 320, 2100}, x);
    t.pokolenie({8, 2, 700, 250, 1560}, x);
    t.pokolenie({16, 3, 942, 240, 1216 - 471.0, 0, true}, x);
    t.dodaj(Q_Ramka(100, 1, 5050, 3750, 1400, 560, kBrak, kBrak, kBrak, kBrak, false));
    t.dodaj(Q_Ramka(101, 1, 3165, 3202, 310, 273, 2762, 2878, 1150, 734, false));
    t.uporzadkuj();
    return t.s;
}

// Two trees with their grandparents turned, standing in couples along the top;
// the couple at the roots, a plaque between them.
Q_Szablon szablon7()
{
    Projekt t(7, "A3_M_R_D_2", 6982, 4863, true, 7);
    const QMap<int, double> x = drzewo(4, pary(4, 300, t.s.Width / 2.0 - 100, 420));
    t.pokolenie({1, 2, 1260, 420, 3650}, x);
    t.pokolenie({2, 1, 1080, 360, 2350}, x);
    t.pokolenie({4, 1, 1120, 280, 1250, 0, true}, x);
    t.dodajLustro();
    t.dodaj(pozioma(100, 1, t.s.Width / 2.0, 3650, 1500, 640));
    t.uporzadkuj();
    return t.s;
}

// A fan: the grandparents turned on a wide arch around the couple, the parents
// on an inner one; a title under the couple.
Q_Szablon szablon8()
{
    Projekt t(8, "A3_M_R_D_3", 6982, 4863, true, 7);
    const double cx = t.s.Width / 2.0;
    const double cy = 3500;
    const auto naLuku = [&](double stopnie, double rx, double ry) {
        const double f = qDegreesToRadians(stopnie);
        return std::pair(cx - rx * std::cos(f), cy - ry * std::sin(f));
    };
    const double katy[] = {17, 37.7, 58.4, 79.1}; // grandparents 4-7 from the outside in
    for (int i = 0; i < 4; ++i) {
        const auto [px, py] = naLuku(katy[i], 3000, 2700);
        t.dodaj(pionowa(4 + i, 1, px, py, 1040, 260));
    }
    for (int i = 0; i < 2; ++i) {
        const auto [px, py] = naLuku((katy[2 * i] + katy[2 * i + 1]) / 2, 1900, 1600);
        t.dodaj(pozioma(2 + i, 2, px, py, 900, 300));
    }
    t.dodaj(pozioma(1, 2, cx - 640, 3550, 1100, 380));
    t.dodajLustro();
    t.dodaj(pozioma(100, 1, cx, 4375, 2400, 450));
    t.uporzadkuj();
    return t.s;
}

// Six generations: the fifth and sixth turned, the sixth in couples across
// the whole top; two text panels flanking the proband.
Q_Szablon szablon9()
{
    Projekt t(9, "A3_P_6P", 7028, 4954, true, 63); // the catalogue sets Family false
    QList<double> gorne;
    for (int k = 0; k < 32; ++k)
        gorne << 126 + 426 * (k / 2) + 199 * (k % 2) + 93.5; // 187 thick, couples 12 apart
    const QMap<int, double> x = drzewo(32, gorne);
    t.pokolenie({1, 1, 1320, 440, 3780}, x);
    t.pokolenie({2, 1, 1160, 380, 3150}, x);
    t.pokolenie({4, 1, 1000, 320, 2580}, x);
    t.pokolenie({8, 1, 780, 260, 2050}, x);
    t.pokolenie({16, 1, 880, 220, 1270, 0, true}, x);
    t.pokolenie({32, 1, 570, 187, 629 - 285.0, 0, true}, x);
    t.dodaj(pozioma(100, 1, 1250, 4150, 1800, 900));
    t.dodaj(pozioma(101, 1, t.s.Width - 1250, 4150, 1800, 900));
    t.uporzadkuj();
    return t.s;
}

// Five generations under an arch: the fifth turned in couples, every row
// rising towards the middle; the title under the proband.
Q_Szablon szablon10()
{
    Projekt t(10, "A3_X11_P_R_P_D_D", 6982, 4863, false, 31);
    const QMap<int, double> x = drzewo(16, pary(16, 200, t.s.Width - 200, 300));
    const double polowa = x.value(31) - t.s.Width / 2.0 + 200;
    t.pokolenie({1, 3, 1340, 440, 3950}, x, polowa);
    t.pokolenie({2, 3, 1160, 380, 3250, 60}, x, polowa);
    t.pokolenie({4, 3, 960, 320, 2600, 200}, x, polowa);
    t.pokolenie({8, 2, 680, 300, 1850, 300}, x, polowa);
    t.pokolenie({16, 3, 920, 230, 1000, 350, true}, x, polowa);
    t.dodaj(pozioma(100, 1, t.s.Width / 2.0, 4480, 2600, 380));
    t.uporzadkuj();
    return t.s;
}

// The grandparents' grandparents of both trees on one arch across the top,
// the outermost couple member of each side lying at the arch's foot.
QMap<int, double> podkowa(double foot, double od, double do_)
{
    QList<double> gorne{foot};
    gorne << rowno(7, od, do_);
    return drzewo(8, gorne);
}

// Two trees under one arch; the couple at the roots, a picture and a title
// between them.
Q_Szablon szablon11()
{
    Projekt t(11, "A3_X11_M_R_D_P", 6982, 4863, true, 15);
    const QMap<int, double> x = podkowa(400, 900, 3300);
    const double polowa = t.s.Width / 2.0 - 900;
    t.pokolenie({1, 2, 1150, 400, 3500}, x, polowa);
    t.pokolenie({2, 2, 1000, 340, 2750}, x, polowa);
    t.pokolenie({4, 1, 660, 240, 2150, 120}, x, polowa);
    t.dodaj(pozioma(8, 1, x.value(8), 1650, 600, 210));
    t.pokolenie({8, 1, 840, 210, 1100, 350, true}, x, polowa);
    t.s.Items.removeIf([](const Q_Ramka &r) { return r.Id == 8 && r.Vertical; });
    t.dodajLustro();
    t.dodaj(obiekt(101, 0, t.s.Width / 2.0, 3650, 800, 300, 1400, 1000));
    t.dodaj(obiekt(102, 0, t.s.Width / 2.0, 4500, 2100, 340, 2300, 440));
    t.kolejnosc({1, -1, 2, 3, -2, -3, 4, 5, 6, 7, -4, -5, -6, -7, 8, 9, 10, 11, 12, 13, 14, 15,
                 -8, -9, -10, -11, -12, -13, -14, -15, 101, 102});
    return t.s;
}

// Five generations under an arch whose outermost ancestors lie at its feet;
// a picture with its caption in the lower right corner.
Q_Szablon szablon12()
{
    Projekt t(12, "A3_X11_P_R_D_P_P", 6982, 4863, false, 31);
    QList<double> gorne{420};
    gorne << rowno(14, 900, t.s.Width - 900) << t.s.Width - 420;
    const QMap<int, double> x = drzewo(16, gorne);
    const double polowa = t.s.Width / 2.0 - 900;
    t.pokolenie({1, 2, 1400, 440, 4000}, x, polowa);
    t.pokolenie({2, 2, 1200, 380, 3300}, x, polowa);
    t.pokolenie({4, 2, 1000, 320, 2650, 120}, x, polowa);
    t.pokolenie({8, 1, 680, 240, 2050, 200}, x, polowa);
    t.pokolenie({16, 1, 800, 200, 1000, 300, true}, x, polowa);
    for (int n : {16, 31}) {
        t.s.Items.removeIf([n](const Q_Ramka &r) { return r.Id == n; });
        t.dodaj(pozioma(n, 1, x.value(n), 1600, 600, 210));
    }
    t.dodaj(obiekt(101, 1, 5900, 4100, 900, 300, 1200, 900));
    t.uporzadkuj();
    return t.s;
}

// Four generations, the fourth turned and standing in couples.
Q_Szablon szablon13()
{
    Projekt t(13, "2011_X12_1", 6982, 4863, false, 15);
    const QMap<int, double> x = drzewo(8, pary(8, 300, t.s.Width - 300, 420));
    t.pokolenie({1, 2, 1500, 500, 3750}, x);
    t.pokolenie({2, 2, 1320, 440, 2950}, x);
    t.pokolenie({4, 2, 1140, 380, 2250}, x);
    t.pokolenie({8, 1, 1280, 320, 1150, 0, true}, x);
    t.uporzadkuj();
    return t.s;
}

// Two trees on straight rows, the outermost great-grandparent of each side
// lying below the row; the couple side by side in the middle, a picture and
// a text in the lower corners.
Q_Szablon szablon14()
{
    Projekt t(14, "2011_X12_2", 6982, 4863, true, 15);
    const QMap<int, double> x = podkowa(440, 940, 3230);
    t.dodaj(pozioma(1, 2, t.s.Width / 2.0 - 650, 3450, 1100, 380));
    t.pokolenie({2, 1, 1000, 340, 2650}, x);
    t.pokolenie({4, 1, 680, 240, 2000}, x);
    t.dodaj(pozioma(8, 3, x.value(8), 1500, 600, 210));
    t.pokolenie({8, 3, 840, 210, 880, 0, true}, x);
    t.s.Items.removeIf([](const Q_Ramka &r) { return r.Id == 8 && r.Vertical; });
    t.dodajLustro();
    t.dodaj(obiekt(101, 0, 950, 3750, 900, 300, 1300, 1000));
    t.dodaj(obiekt(102, 0, t.s.Width - 950, 3750, 900, 300, 1300, 1000));
    t.uporzadkuj();
    return t.s;
}

} // namespace

QList<Q_Szablon> ZaprojektowaneSzablony()
{
    return {szablon2(), szablon3(), szablon5(), szablon6(), szablon7(), szablon8(), szablon9(),
            szablon10(), szablon11(), szablon12(), szablon13(), szablon14()};
}
