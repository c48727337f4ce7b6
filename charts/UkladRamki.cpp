#include "charts/UkladRamki.h"

#include "model/DelphiStrings.h"
#include "model/Pliki.h"
#include "model/QMData.h"
#include "charts/TekstyRamki.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

constexpr int PierwszyObiekt = 100;

// A font size from a project file may be anything; beyond this no text
// could be read anyway, and glyphs that large would cost much memory.
constexpr double NajwiekszaCzcionka = 10000;

// The PDF gives person texts this share of the line height; template 10's
// row of photo frames, whose photo column the layout widens, less.
constexpr double CzescLiniiPdf = 0.8;
constexpr double CzescLiniiPdfSzerokiejKolumny = 0.6;

// Lines of a text object lie this many sizes apart, enough for the chart's
// fonts with their accents.
constexpr double OdstepWierszyObiektu = 1.2;

const QString Wielokropek = QStringLiteral("\u2026");
const QRegularExpression KoniecLinii(QStringLiteral("\r\n|\r|\n"));

// A text cut to what a frame lays out, never inside a surrogate pair.
QString doUlozenia(const QString &tekst)
{
    if (tekst.size() <= NajwiecejZnakowTekstu)
        return tekst;
    qsizetype n = NajwiecejZnakowTekstu;
    if (tekst.at(n - 1).isHighSurrogate())
        --n;
    return tekst.left(n);
}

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

// A long line keeps this much from the frame's edge (per edge it reaches).
int wciecie(int wysokoscLinii)
{
    return wysokoscLinii / 5;
}

bool przerwa(QChar c)
{
    return c.isSpace() || c == QLatin1Char('-');
}

// The two pieces of a text broken after position i (a blank goes, a hyphen
// stays on the first piece).
struct Podzial
{
    QString pierwszy, drugi;
};

Podzial podziel(const QString &tekst, qsizetype i)
{
    const qsizetype koniec = tekst.at(i) == QLatin1Char('-') ? i + 1 : i;
    return {delphi::TrimRight(tekst.left(koniec)), delphi::TrimLeft(tekst.mid(i + 1))};
}

// The places where a text may break with something left on both sides.
QList<qsizetype> miejscaPodzialu(const QString &tekst)
{
    QList<qsizetype> miejsca;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (!przerwa(tekst.at(i)))
            continue;
        const Podzial p = podziel(tekst, i);
        if (!p.pierwszy.isEmpty() && !p.drugi.isEmpty())
            miejsca.append(i);
    }
    return miejsca;
}

int rozmiarDla(const QString &tekst, int regula, double dlugosc, const SzerokoscWRozmiarze &szerokosc)
{
    return RozmiarMieszczacy(regula, dlugosc, [&](int r) { return szerokosc(tekst, r); });
}

// The break whose longer piece is shortest, found by halving: the first
// piece only grows and the second only shrinks along the text.
std::optional<DopasowanaLinia> najlepszyPodzial(const QString &tekst, const QList<qsizetype> &miejsca, int regula,
                                                double dlugosc, const SzerokoscWRozmiarze &szerokosc)
{
    qsizetype lo = 0, hi = miejsca.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi) / 2;
        const Podzial p = podziel(tekst, miejsca.at(mid));
        if (szerokosc(p.pierwszy, regula) < szerokosc(p.drugi, regula))
            lo = mid + 1;
        else
            hi = mid;
    }
    std::optional<DopasowanaLinia> najlepszy;
    for (qsizetype j : {lo - 1, lo}) {
        if (j < 0 || j >= miejsca.size())
            continue;
        const Podzial p = podziel(tekst, miejsca.at(j));
        const int r = std::min(rozmiarDla(p.pierwszy, regula, dlugosc, szerokosc),
                               rozmiarDla(p.drugi, regula, dlugosc, szerokosc));
        if (!najlepszy || r > najlepszy->rozmiar)
            najlepszy = DopasowanaLinia{{p.pierwszy, p.drugi}, r};
    }
    return najlepszy;
}

// At the floor: the longest first piece that fits whole, the rest after it
// with an ellipsis.
std::optional<DopasowanaLinia> podzialZWielokropkiem(const QString &tekst, const QList<qsizetype> &miejsca,
                                                     int podloga, double dlugosc,
                                                     const SzerokoscWRozmiarze &szerokosc)
{
    qsizetype lo = 0, hi = miejsca.size(); // the first break whose first piece is too long
    while (lo < hi) {
        const qsizetype mid = (lo + hi) / 2;
        if (szerokosc(podziel(tekst, miejsca.at(mid)).pierwszy, podloga) <= dlugosc)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo == 0)
        return std::nullopt;
    const Podzial p = podziel(tekst, miejsca.at(lo - 1));
    return DopasowanaLinia{{p.pierwszy, ZWielokropkiem(p.drugi, podloga, dlugosc, szerokosc)}, podloga, true};
}

// Into the free band below: the break that allows the larger size when it
// keeps the floor, else at the floor the longest first piece that fits
// whole with the rest cut.
std::optional<DopasowanaLinia> podzialDoPaska(const QString &tekst, const QList<qsizetype> &miejsca, int regula,
                                              int podloga, double dlugosc, const SzerokoscWRozmiarze &szerokosc)
{
    if (miejsca.isEmpty())
        return std::nullopt;
    const auto podzial = najlepszyPodzial(tekst, miejsca, regula, dlugosc, szerokosc);
    if (podzial && podzial->rozmiar >= podloga)
        return podzial;
    return podzialZWielokropkiem(tekst, miejsca, podloga, dlugosc, szerokosc);
}

bool maCyfre(QStringView slowo)
{
    return std::any_of(slowo.begin(), slowo.end(), [](QChar c) { return c.isDigit(); });
}

bool maLitere(QStringView slowo)
{
    return std::any_of(slowo.begin(), slowo.end(), [](QChar c) { return c.isLetter(); });
}

QString slowoDaty(QStringView slowo)
{
    return slowo.toString().toLower().remove(QLatin1Char('.')).remove(QLatin1Char(','));
}

// Capitalised words a date may hold: month and day names, long and short,
// in the user's locale and in the program's two languages, and the unknown
// date's text; in lower case without dots and commas.
const QSet<QString> &slowaDat()
{
    static const QSet<QString> slowa = [] {
        QSet<QString> s{slowoDaty(QMData::TekstNieznanej)};
        for (const QLocale &l : {QLocale::system(), QLocale(QLocale::Polish), QLocale(QLocale::English)}) {
            for (QLocale::FormatType f : {QLocale::LongFormat, QLocale::ShortFormat}) {
                for (int m = 1; m <= 12; ++m) {
                    s.insert(slowoDaty(l.monthName(m, f)));
                    s.insert(slowoDaty(l.standaloneMonthName(m, f)));
                }
                for (int d = 1; d <= 7; ++d) {
                    s.insert(slowoDaty(l.dayName(d, f)));
                    s.insert(slowoDaty(l.standaloneDayName(d, f)));
                }
            }
        }
        return s;
    }();
    return slowa;
}

// A word that starts a place: capitalised, with no digit, no word of a date.
bool slowoMiejsca(QStringView slowo)
{
    const auto litera = std::find_if(slowo.begin(), slowo.end(), [](QChar c) { return c.isLetter(); });
    return litera != slowo.end() && litera->isUpper() && !maCyfre(slowo) && !slowaDat().contains(slowoDaty(slowo));
}

// The text of birth and death texts with each place cut to at most `znaki`
// characters (ending in "…"), left out where fewer than three would stay.
QString zMiejscami(const QList<std::pair<QString, QString>> &opisy, qsizetype znaki)
{
    constexpr qsizetype NajkrotszeMiejsce = 3;
    QStringList czesci;
    for (const auto &[data, miejsce] : opisy) {
        QString opis = data;
        if (!miejsce.isEmpty() && (miejsce.size() <= znaki || znaki >= NajkrotszeMiejsce)) {
            QString m = miejsce.size() <= znaki ? miejsce : delphi::TrimRight(miejsce.left(znaki)) + Wielokropek;
            opis = opis.isEmpty() ? m : opis + QLatin1Char(' ') + m;
        }
        if (!opis.isEmpty())
            czesci.append(opis);
    }
    return czesci.join(QLatin1Char(' '));
}

// Greedy lines of a text at a size: hard line breaks kept, a line broken
// after a blank or hyphen where it would pass `dlugosc`; at most `najwiecej`
// lines, `reszta` set when text is left over.
QStringList zawin(const QString &tekst, int rozmiar, double dlugosc, int najwiecej,
                  const SzerokoscWRozmiarze &szerokosc, bool *reszta)
{
    QStringList wynik;
    *reszta = false;
    for (const QString &twarda : TwardeLinie(tekst)) {
        QString linia;
        qsizetype poczatek = 0;
        for (qsizetype i = 0; i <= twarda.size(); ++i) {
            if (i < twarda.size() && !przerwa(twarda.at(i)))
                continue;
            const QString slowo = twarda.mid(poczatek, i - poczatek + (i < twarda.size() ? 1 : 0));
            poczatek = i + 1;
            const QString dluzsza = linia + slowo;
            if (linia.isEmpty() || szerokosc(delphi::Trim(dluzsza), rozmiar) <= dlugosc) {
                linia = dluzsza;
                continue;
            }
            wynik.append(delphi::Trim(linia));
            linia = slowo;
            if (wynik.size() >= najwiecej) {
                *reszta = true;
                return wynik;
            }
        }
        wynik.append(delphi::Trim(linia));
        if (wynik.size() > najwiecej) {
            wynik.removeLast();
            *reszta = true;
            return wynik;
        }
    }
    return wynik;
}

double najszerszy(const QStringList &linie, int rozmiar, const SzerokoscWRozmiarze &szerokosc)
{
    double w = 0;
    for (const QString &l : linie)
        w = std::max(w, szerokosc(l, rozmiar));
    return w;
}

int mieszczaSieWiersze(double wysokosc, int rozmiar)
{
    return rozmiar > 0 ? static_cast<int>(wysokosc / (OdstepWierszyObiektu * rozmiar)) : 0;
}

// The text of an object, its lines and its size: the rule's size when its
// own lines fit the outline, else as large as they fit down to the floor;
// then broken at blanks and hyphens; at the floor the rest ends in "…".
void dopasujObiekt(LiniaRamki &linia, double szerokosc, double wysokosc, const SzerokoscWRozmiarze &miara)
{
    const int regula = linia.rozmiar;
    const int podloga = NajmniejszyRozmiar(regula);
    const QStringList twarde = TwardeLinie(linia.tekst);
    const auto szerokoscCala = [&](int r) {
        if (twarde.size() > mieszczaSieWiersze(wysokosc, r))
            return std::numeric_limits<double>::infinity();
        return najszerszy(twarde, r, miara);
    };
    const int cala = RozmiarMieszczacy(regula, szerokosc, szerokoscCala);
    if (cala >= podloga && szerokoscCala(cala) <= szerokosc) {
        linia.rozmiar = cala;
        return;
    }
    const auto szerokoscZawinieta = [&](int r) {
        bool reszta = false;
        const QStringList linie = zawin(linia.tekst, r, szerokosc, std::max(1, mieszczaSieWiersze(wysokosc, r)), miara,
                                        &reszta);
        return reszta || mieszczaSieWiersze(wysokosc, r) < 1 ? std::numeric_limits<double>::infinity()
                                                              : najszerszy(linie, r, miara);
    };
    const int zawinieta = RozmiarMieszczacy(regula, szerokosc, szerokoscZawinieta);
    const int rozmiar = zawinieta >= podloga && szerokoscZawinieta(zawinieta) <= szerokosc ? zawinieta : podloga;
    if (mieszczaSieWiersze(wysokosc, rozmiar) < 1 || miara(Wielokropek, rozmiar) > szerokosc) {
        // Not even one line fits at the floor: only shrinking keeps it inside.
        linia.rozmiar = cala;
        return;
    }
    linia.tekst = ZawinTekst(linia.tekst, rozmiar, szerokosc, std::max(1, mieszczaSieWiersze(wysokosc, rozmiar)), miara)
                      .join(QLatin1Char('\n'));
    linia.rozmiar = rozmiar;
}

// A band of a person frame: a name, or the birth and death texts it shows.
struct PasekOsoby
{
    QStringList teksty;
    int regula = 0;
    int regulaPdf = 0;
    double dlugosc = 0; // the tighter of the screen's and the PDF's lengths, in screen sizes
};

// What free bands save the lines that take them, the better first: cuts
// avoided, then lines that only show more of themselves, then the
// surname's. A line breaks only where it would be cut at its floor
// otherwise, as it shrinks first: a band never saves a mere shrink.
struct ZyskPaskow
{
    int ciecia = 0;
    int dluzsze = 0;
    bool nazwisko = false;

    auto klucz() const { return std::tie(ciecia, dluzsze, nazwisko); }
};

// How the texts of a person frame lie in its bands.
struct RozkladPaskow
{
    bool wykonalny = false;
    QList<DopasowanaLinia> dopasowane; // per band; no pieces for an empty band whose row went to a line above
    QList<int> wiersze;                // the row of each band's first piece
    int najmniejszeImie = INT_MAX;     // names (the first two lines) never end up smaller than the lines below
    ZyskPaskow zysk;
};

// The bands of a person frame and the free bands below them: a line that
// breaks takes the nearest empty band below it, the lines between moving
// down a row. Where more lines would break than there are free bands, the
// bands go where they save most.
class PaskiOsoby
{
public:
    PaskiOsoby(QList<PasekOsoby> paski, const SzerokoscWRozmiarze &miara)
        : paski_(std::move(paski))
        , miara_(miara)
    {
        for (const PasekOsoby &p : paski_)
            puste_.append(delphi::Trim(p.teksty.join(QString())).isEmpty());
    }

    RozkladPaskow Uloz(int najmniejszeImieWywodu) const
    {
        return rozloz(najlepszePaski(najmniejszeImieWywodu), najmniejszeImieWywodu);
    }

private:
    bool pusty(qsizetype i) const { return puste_.at(i); }

    DopasowanaLinia dopasuj(qsizetype i, int regula, int podloga, bool wolnyPasek) const
    {
        for (const Dopasowanie &d : pamiec_) {
            if (d.pasek == i && d.regula == regula && d.podloga == podloga && d.wolnyPasek == wolnyPasek)
                return d.wynik;
        }
        const PasekOsoby &p = paski_.at(i);
        const DopasowanaLinia wynik = i < 2 ? DopasujLinie(p.teksty.constFirst(), regula, podloga, p.dlugosc,
                                                           wolnyPasek, miara_)
                                            : DopasujOpisy(p.teksty, regula, podloga, p.dlugosc, wolnyPasek, miara_);
        pamiec_.append({i, regula, podloga, wolnyPasek, wynik});
        return wynik;
    }

    // A name that would end in "…" at its own floor shrinks further, to
    // the chart's smallest name, before it is cut.
    DopasowanaLinia ratuj(const DopasowanaLinia &d, qsizetype i, int regula, int podloga, bool wolnyPasek,
                          int najmniejszeImieWywodu) const
    {
        if (i < 2 && d.uciety && najmniejszeImieWywodu > 0 && najmniejszeImieWywodu < podloga)
            return dopasuj(i, regula, najmniejszeImieWywodu, wolnyPasek);
        return d;
    }

    // The texts with the lines of `zPaskiem` (a bit a band) broken into a
    // free band below, and what that saves them; not `wykonalny` when one
    // of them has no free band left or would not break.
    RozkladPaskow rozloz(unsigned zPaskiem, int najmniejszeImieWywodu) const
    {
        RozkladPaskow r;
        qsizetype wolne = puste_.count(true); // empty bands from here down
        int przesuniecie = 0;                 // rows taken by lines above whose empty band is still to come
        for (qsizetype i = 0; i < paski_.size(); ++i) {
            const PasekOsoby &p = paski_.at(i);
            if (pusty(i)) {
                --wolne;
                if (przesuniecie > 0) {
                    --przesuniecie; // its row went to a line above
                    r.dopasowane.append(DopasowanaLinia());
                    r.wiersze.append(-1);
                    continue;
                }
            }
            const bool zPaskiemTa = zPaskiem & (1u << i);
            if (zPaskiemTa && wolne <= przesuniecie)
                return {};
            const bool imie = i < 2;
            const int regula = imie ? p.regula : std::min(p.regula, r.najmniejszeImie);
            const int podloga = std::min(NajmniejszyRozmiar(p.regula), regula);
            const DopasowanaLinia wlasna = dopasuj(i, regula, podloga, zPaskiemTa);
            const DopasowanaLinia dopasowana = ratuj(wlasna, i, regula, podloga, zPaskiemTa, najmniejszeImieWywodu);
            if (zPaskiemTa) {
                if (dopasowana.kawalki.size() < 2)
                    return {}; // it does not break
                const DopasowanaLinia bez = dopasuj(i, regula, podloga, false);
                const DopasowanaLinia bezRatowana = ratuj(bez, i, regula, podloga, false, najmniejszeImieWywodu);
                // A cut avoided at the frame's own floor or at the chart's smallest name.
                if ((bez.uciety && !wlasna.uciety) || (bezRatowana.uciety && !dopasowana.uciety))
                    ++r.zysk.ciecia;
                else
                    ++r.zysk.dluzsze;
                r.zysk.nazwisko = r.zysk.nazwisko || i == 1;
            }
            if (imie && !pusty(i))
                r.najmniejszeImie = std::min(r.najmniejszeImie, dopasowana.rozmiar);
            r.wiersze.append(static_cast<int>(i + przesuniecie));
            przesuniecie += static_cast<int>(dopasowana.kawalki.size()) - 1;
            r.dopasowane.append(dopasowana);
        }
        r.wykonalny = true;
        return r;
    }

    // The lines that break into free bands: of every set that can, the one
    // that saves most; on a full tie the one with the upper lines.
    unsigned najlepszePaski(int najmniejszeImieWywodu) const
    {
        qsizetype ostatniPusty = -1;
        for (qsizetype i = 0; i < paski_.size(); ++i) {
            if (pusty(i))
                ostatniPusty = i;
        }
        unsigned chetne = 0; // lines with an empty band below them
        for (qsizetype i = 0; i < ostatniPusty; ++i) {
            if (!pusty(i))
                chetne |= 1u << i;
        }
        unsigned najlepsze = 0; // none breaks: nothing saved
        ZyskPaskow najlepszy;
        for (unsigned zPaskiem = chetne; zPaskiem != 0; zPaskiem = (zPaskiem - 1) & chetne) {
            const RozkladPaskow r = rozloz(zPaskiem, najmniejszeImieWywodu);
            if (!r.wykonalny)
                continue;
            if (r.zysk.klucz() > najlepszy.klucz()
                || (r.zysk.klucz() == najlepszy.klucz() && wyzej(zPaskiem, najlepsze))) {
                najlepsze = zPaskiem;
                najlepszy = r.zysk;
            }
        }
        return najlepsze;
    }

    // Whether the first band in which two sets differ is in `a`.
    static bool wyzej(unsigned a, unsigned b)
    {
        const unsigned rozne = a ^ b;
        return (a & rozne & (~rozne + 1)) != 0;
    }

    struct Dopasowanie
    {
        qsizetype pasek;
        int regula, podloga;
        bool wolnyPasek;
        DopasowanaLinia wynik;
    };

    QList<PasekOsoby> paski_;
    QList<bool> puste_;
    const SzerokoscWRozmiarze &miara_;
    mutable QList<Dopasowanie> pamiec_;
};

void ulozOsobe(UkladRamki &u, const Q_Szablon &szablon, const Q_Ramka &ramka, const Q_RamkaDane &dane,
               const SzerokoscWRozmiarze &miara, int najmniejszeImieWywodu)
{
    const bool maZdjecie = !dane.Picture.isEmpty();
    u.liczbaLinii = LiczbaLinii(ramka, maZdjecie);
    u.wysokoscLinii = WysokoscLinii(ramka, u.liczbaLinii);
    int kolumna = SzerokoscZdjecia(ramka, maZdjecie);
    double wspolczynnik = 0.9;
    double czescPdf = CzescLiniiPdf;
    if (kolumna != 0 && szczegolnaRamka(szablon, ramka)) {
        kolumna = ramka.W / 3;
        wspolczynnik = 0.6;
        if (!ramka.Vertical)
            czescPdf = CzescLiniiPdfSzerokiejKolumny;
    }
    u.wyrownanie = kolumna == 0 ? WyrownanieSrodek : WyrownanieBliskie;
    if (kolumna == 0)
        kolumna = ramka.W / 2;
    u.kolumnaZdjecia = kolumna;

    const int L = u.wysokoscLinii;
    const bool srodek = u.wyrownanie == WyrownanieSrodek;
    // A left-aligned PDF text keeps a third of a line from the photo column.
    u.odstepPdf = srodek ? 0 : L / 3;
    const int wciecia = (srodek ? 2 : 1) * wciecie(L);
    const double dlugosc = DlugoscTekstu(ramka, u.wyrownanie, kolumna) - wciecia;
    u.dlugoscPdf = DlugoscTekstu(ramka, u.wyrownanie, kolumna, u.odstepPdf) - wciecia;

    QList<PasekOsoby> paski;
    for (int k = 1; k <= u.liczbaLinii; ++k) {
        const bool trzeciaZTrzech = k == 3 && u.liczbaLinii == 3;
        if (trzeciaZTrzech)
            wspolczynnik = ramka.Id == 1 && szablon.ID == 1 ? 0.55 : 0.6;
        const int regula = static_cast<int>(L * wspolczynnik);
        // The third of three lines is smaller in the PDF by the screen's own factor.
        const int regulaPdf = trzeciaZTrzech ? regula : static_cast<int>(L * czescPdf);
        // One decision for the screen and the PDF: the tighter of their
        // lengths, in screen sizes.
        double d = dlugosc;
        if (regulaPdf > 0)
            d = std::min(d, static_cast<double>(u.dlugoscPdf) * regula / regulaPdf);
        paski.append({trzeciaZTrzech ? QStringList{doUlozenia(dane.Line3), doUlozenia(dane.Line4)}
                                     : QStringList{doUlozenia(TekstLinii(dane, k, u.liczbaLinii))},
                      regula, regulaPdf, d});
    }

    const PaskiOsoby osoba(paski, miara);
    const RozkladPaskow rozklad = osoba.Uloz(najmniejszeImieWywodu);
    for (qsizetype i = 0; i < paski.size(); ++i) {
        const PasekOsoby &p = paski.at(i);
        const DopasowanaLinia &dopasowana = rozklad.dopasowane.at(i);
        const int rozmiarPdf = p.regula > 0 ? static_cast<int>(static_cast<qint64>(p.regulaPdf) * dopasowana.rozmiar / p.regula) : 0;
        for (qsizetype j = 0; j < dopasowana.kawalki.size(); ++j) {
            const int wiersz = rozklad.wiersze.at(i) + static_cast<int>(j);
            u.linie.append({dopasowana.kawalki.at(j), kolumna, L / 2 + wiersz * L, dopasowana.rozmiar, wiersz,
                            p.regulaPdf, rozmiarPdf});
        }
    }
    u.rozmiarImienia = rozklad.najmniejszeImie == INT_MAX ? 0 : rozklad.najmniejszeImie;

    QRect obszar = ramka.Vertical ? QRect(0, -kolumna, ramka.H, kolumna) : QRect(0, 0, kolumna, ramka.H);
    if (ramka.MaDrugiProstokat())
        obszar = drugiWzgledem(ramka);
    u.obszarZdjecia = wcietyObszar(obszar);
    u.zdjecie = MaZdjecie(ramka, dane.Picture);
    u.zdjeciePionowe = ramka.Vertical;
    u.elipsa = true;
    u.centrujZdjecie = szablon.CentrujZdjecia;
}

void ulozObiekt(UkladRamki &u, const Q_Szablon &szablon, const Q_Ramka &ramka, const Q_RamkaDane &dane,
                const SzerokoscWRozmiarze &miara)
{
    if (!dane.Line1.isEmpty() || dane.Picture.isEmpty()) {
        const int rozmiar = static_cast<int>(std::min(dane.FontSize * 0.35 * szablon.Height / 297, NajwiekszaCzcionka));
        LiniaRamki linia{doUlozenia(dane.Line1), ramka.W / 2, ramka.H / 2, rozmiar, 0, rozmiar, rozmiar};
        // The text may take the object's whole outline (with its second
        // rectangle), as far on each side of its centre as on the other.
        QRect obrys(0, 0, ramka.W, ramka.H);
        if (ramka.MaDrugiProstokat())
            obrys = obrys.united(drugiWzgledem(ramka));
        const int polowaW = std::min(linia.x - obrys.left(), obrys.left() + obrys.width() - linia.x);
        const int polowaH = std::min(linia.y - obrys.top(), obrys.top() + obrys.height() - linia.y);
        const int margines = std::clamp(std::min({rozmiar, polowaW, polowaH}), 0, INT_MAX) / 4;
        u.dlugoscPdf = std::max(0, 2 * (polowaW - margines));
        if (miara && rozmiar > 0)
            dopasujObiekt(linia, u.dlugoscPdf, std::max(0, 2 * (polowaH - margines)), miara);
        linia.rozmiarPdf = linia.rozmiar;
        u.linie.append(linia);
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

QStringList TwardeLinie(const QString &tekst)
{
    return tekst.split(KoniecLinii);
}

int NajmniejszyRozmiar(int regula)
{
    return std::max(1, static_cast<int>(std::ceil(regula * NajmniejszaCzescRozmiaru)));
}

int DlugoscTekstu(const Q_Ramka &ramka, int wyrownanie, int kolumna, int odstep)
{
    return wyrownanie == WyrownanieSrodek ? ramka.W : ramka.W - kolumna - odstep;
}

QString ZWielokropkiem(const QString &tekst, int rozmiar, double dlugosc, const SzerokoscWRozmiarze &szerokosc)
{
    // The longest start that fits, by halving over its length.
    qsizetype lo = 0, hi = tekst.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (szerokosc(delphi::TrimRight(tekst.left(mid)) + Wielokropek, rozmiar) <= dlugosc)
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo > 0 && lo < tekst.size() && tekst.at(lo - 1).isHighSurrogate())
        --lo; // never half a character
    return delphi::TrimRight(tekst.left(lo)) + Wielokropek;
}

QStringList ZawinTekst(const QString &tekst, int rozmiar, double dlugosc, int najwiecej,
                       const SzerokoscWRozmiarze &szerokosc)
{
    bool reszta = false;
    QStringList linie = zawin(tekst, rozmiar, dlugosc, std::max(1, najwiecej), szerokosc, &reszta);
    for (QString &linia : linie) {
        if (szerokosc(linia, rozmiar) > dlugosc)
            linia = ZWielokropkiem(linia, rozmiar, dlugosc, szerokosc);
    }
    if (reszta && !linie.isEmpty()) {
        QString &ostatnia = linie.last();
        const QString zOdstepem = ostatnia + QLatin1Char(' ') + Wielokropek;
        if (szerokosc(zOdstepem, rozmiar) <= dlugosc)
            ostatnia = zOdstepem;
        else if (!ostatnia.endsWith(Wielokropek))
            ostatnia = ZWielokropkiem(ostatnia, rozmiar, dlugosc, szerokosc);
    }
    return linie;
}

DopasowanaLinia DopasujLinie(const QString &tekst, int regula, int podloga, double dlugosc, bool wolnyPasek,
                             const SzerokoscWRozmiarze &szerokosc)
{
    if (!szerokosc || regula <= 0 || delphi::Trim(tekst).isEmpty())
        return {{tekst}, regula};
    const int cala = rozmiarDla(tekst, regula, dlugosc, szerokosc);
    if (cala >= podloga && szerokosc(tekst, cala) <= dlugosc)
        return {{tekst}, cala};
    const QString t = delphi::Trim(tekst);
    if (const auto podzial = podzialDoPaska(t, wolnyPasek ? miejscaPodzialu(t) : QList<qsizetype>(), regula, podloga,
                                            dlugosc, szerokosc))
        return *podzial;
    if (szerokosc(Wielokropek, podloga) > dlugosc)
        return {{tekst}, cala}; // not even the ellipsis fits at the floor: only shrinking keeps it inside
    return {{ZWielokropkiem(t, podloga, dlugosc, szerokosc)}, podloga, true};
}

qsizetype KoniecDaty(const QString &opis)
{
    qsizetype koniec = 0;
    bool zaDataBezPrzerwy = true; // nothing but the date so far since `koniec`
    bool poLiczbie = false;
    for (qsizetype i = 0; i < opis.size();) {
        if (opis.at(i).isSpace()) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < opis.size() && !opis.at(j).isSpace())
            ++j;
        const QStringView slowo = QStringView(opis).mid(i, j - i);
        const bool liczba = maCyfre(slowo);
        const bool czescDaty = !maLitere(slowo) || slowaDat().contains(slowoDaty(slowo)) || (poLiczbie && slowo == u"r.");
        if (liczba || (zaDataBezPrzerwy && czescDaty)) {
            koniec = j;
            zaDataBezPrzerwy = true;
        } else if (slowoMiejsca(slowo)) {
            break;
        } else {
            zaDataBezPrzerwy = false;
        }
        poLiczbie = liczba;
        i = j;
    }
    return koniec;
}

DopasowanaLinia DopasujOpisy(const QStringList &opisy, int regula, int podloga, double dlugosc, bool wolnyPasek,
                             const SzerokoscWRozmiarze &szerokosc)
{
    const QString tekst = opisy.join(QLatin1Char(' '));
    if (!szerokosc || regula <= 0 || delphi::Trim(tekst).isEmpty())
        return {{tekst}, regula};
    const int cala = rozmiarDla(tekst, regula, dlugosc, szerokosc);
    if (cala >= podloga && szerokosc(tekst, cala) <= dlugosc)
        return {{tekst}, cala};

    QList<std::pair<QString, QString>> czesci;
    qsizetype najdluzszeMiejsce = 0;
    for (const QString &opis : opisy) {
        const QString t = delphi::Trim(opis);
        const qsizetype koniec = KoniecDaty(t);
        czesci.append({t.left(koniec), delphi::Trim(t.mid(koniec))});
        najdluzszeMiejsce = std::max(najdluzszeMiejsce, czesci.last().second.size());
    }
    const QString t = zMiejscami(czesci, najdluzszeMiejsce);
    if (wolnyPasek) {
        // Only after the last date, so that the pieces are a date and a place.
        const qsizetype poDacie = t.size() - czesci.last().second.size();
        QList<qsizetype> miejsca = miejscaPodzialu(t);
        miejsca.removeIf([poDacie](qsizetype i) { return i < poDacie - 1; });
        if (const auto podzial = podzialDoPaska(t, miejsca, regula, podloga, dlugosc, szerokosc))
            return *podzial;
    }
    const QString daty = zMiejscami(czesci, 0);
    if (szerokosc(daty, podloga) > dlugosc)
        return {{daty}, rozmiarDla(daty, podloga, dlugosc, szerokosc), daty != t};
    // The most characters of every place that fits, by halving.
    qsizetype lo = 0, hi = najdluzszeMiejsce;
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (szerokosc(zMiejscami(czesci, mid), podloga) <= dlugosc)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QString wynik = zMiejscami(czesci, lo);
    return {{wynik}, podloga, wynik != t};
}

UkladRamki UlozRamke(const Q_Szablon &szablon, const Q_Ramka &ramka, const Q_RamkaDane &dane,
                     const QString &czcionkaProjektu, int kolorProjektu, const MiaraTekstu &miara, int najmniejszeImie)
{
    UkladRamki u;
    u.obiekt = ramka.Id >= PierwszyObiekt;
    u.styl = dane.StylCzcionki();
    u.plikZdjecia = dane.Picture;
    u.wycinek = wycinekDanych(dane);
    u.kolorTekstu = u.obiekt ? dane.FontColor : kolorProjektu;
    u.czcionka = u.obiekt ? dane.FontName : czcionkaProjektu;
    SzerokoscWRozmiarze szerokosc;
    if (miara)
        szerokosc = [&miara, &u](const QString &tekst, int rozmiar) { return miara(tekst, u.czcionka, u.styl, rozmiar); };
    if (u.obiekt)
        ulozObiekt(u, szablon, ramka, dane, szerokosc);
    else
        ulozOsobe(u, szablon, ramka, dane, szerokosc, najmniejszeImie);
    return u;
}

int NajmniejszeImieWywodu(const Q_Projekt &projekt, const MiaraTekstu &miara)
{
    int najmniejsze = 0;
    for (const Q_Ramka &ramka : projekt.SzablonProjektu.Items) {
        if (ramka.Id >= PierwszyObiekt)
            continue;
        const int r = UlozRamke(projekt.SzablonProjektu, ramka, projekt.DaneRamki(ramka.Id), projekt.Font, 0, miara)
                          .rozmiarImienia;
        if (r > 0 && (najmniejsze == 0 || r < najmniejsze))
            najmniejsze = r;
    }
    return najmniejsze;
}
