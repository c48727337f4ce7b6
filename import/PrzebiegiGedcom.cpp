#include "import/PrzebiegiGedcom.h"

#include "model/ConvertError.h"
#include "import/DataGedcom.h"
#include "model/DelphiStrings.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Numbered texts naming the events a citation may stand under.
enum : int {
    TekstSlub = 499,
    TekstZareczyny = 500,
    TekstUniewaznienie = 501,
    TekstRozwod = 502,
    TekstUrodzenie = 503,
    TekstChrzest = 504,
    TekstZgon = 505,
    TekstPochowek = 506,
    TekstAdopcja = 507,
};

const QString nowaLinia = QStringLiteral("\r\n");

// Appends a CONC or CONT line to a text that takes continuations; other
// lines are passed over. CONC joins exactly what was written, so a blank at
// the split stays.
void dolaczKontynuacje(QString &tekst, const LiniaGedcom &l)
{
    if (l.Znacznik == u"CONC") {
        tekst += l.WartoscSurowa;
    } else if (l.Znacznik == u"CONT") {
        tekst += nowaLinia;
        tekst += l.WartoscSurowa;
    }
}

bool typPanienski(const QString &typ)
{
    return delphi::SameText(typ, QStringLiteral("MAIDEN")) || typ == u"3";
}

} // namespace

PrzebiegiGedcom::PrzebiegiGedcom(const LinieGedcom &linie, const TekstNumerowany &tekst) : m_linie(linie)
{
    for (int i = 0; i < int(m_nazwyZdarzen.size()); ++i)
        m_nazwyZdarzen[size_t(i)] = tekst(TekstSlub + i);
}

const QString &PrzebiegiGedcom::nazwaZdarzenia(int numer) const
{
    return m_nazwyZdarzen[size_t(numer - TekstSlub)];
}

void PrzebiegiGedcom::Wczytaj(_Gedcom &dane)
{
    dane.Wyczysc();
    for (BledyGedcom &b : m_bledy)
        b.Wyczysc();
    znajdzRekordy();
    for (const Rodzaj rodzaj : {Rodzaj::Osoba, Rodzaj::Rodzina, Rodzaj::Zrodlo, Rodzaj::Zdjecie}) {
        const size_t liczba = size_t(std::count_if(m_poczatki.begin(), m_poczatki.end(),
                                                   [rodzaj](const Poczatek &p) { return p.rodzaj == rodzaj; }));
        if (rodzaj == Rodzaj::Osoba)
            dane.RekordyOsob.reserve(liczba);
        else if (rodzaj == Rodzaj::Rodzina)
            dane.RekordyRodzin.reserve(liczba);
        for (size_t k = 0; k < m_poczatki.size(); ++k) {
            if (m_poczatki[k].rodzaj != rodzaj)
                continue;
            const qsizetype pierwsza = m_poczatki[k].indeks;
            const qsizetype koniec = k + 1 < m_poczatki.size() ? m_poczatki[k + 1].indeks : m_linie.Liczba();
            wczytaj(rodzaj, pierwsza, koniec, dane, pierwsza);
        }
    }
}

void PrzebiegiGedcom::WczytajRekord(Rodzaj rodzaj, _Gedcom &dane, qsizetype pierwszaWPliku)
{
    wczytaj(rodzaj, 0, m_linie.Liczba(), dane, pierwszaWPliku);
}

void PrzebiegiGedcom::wczytaj(Rodzaj rodzaj, qsizetype pierwsza, qsizetype koniec, _Gedcom &dane,
                              qsizetype pierwszaWPliku)
{
    switch (rodzaj) {
    case Rodzaj::Osoba:
        wczytajOsobe(pierwsza, koniec, dane, pierwszaWPliku);
        break;
    case Rodzaj::Rodzina:
        wczytajRodzine(pierwsza, koniec, dane, pierwszaWPliku);
        break;
    case Rodzaj::Zrodlo:
        wczytajZrodlo(pierwsza, koniec, dane, pierwszaWPliku);
        break;
    case Rodzaj::Zdjecie:
        wczytajZdjecie(pierwsza, koniec, dane, pierwszaWPliku);
        break;
    case Rodzaj::Inny:
        break;
    }
}

BledyGedcom PrzebiegiGedcom::Bledy() const
{
    BledyGedcom wszystkie;
    for (const BledyGedcom &b : m_bledy)
        wszystkie.Dolacz(b);
    return wszystkie;
}

// Record keywords are compared exactly, case included.
PrzebiegiGedcom::Rodzaj PrzebiegiGedcom::RodzajRekordu(QStringView linia)
{
    LiniaGedcom l;
    RozbijLinie(linia, l);
    if (l.BezPoziomu || l.Poziom != u"0")
        return Rodzaj::Inny;
    if (l.Wartosc == u"INDI")
        return Rodzaj::Osoba;
    if (l.Wartosc == u"FAM")
        return Rodzaj::Rodzina;
    if (l.Wartosc == u"SOUR")
        return Rodzaj::Zrodlo;
    if (l.Wartosc == u"Picture")
        return Rodzaj::Zdjecie;
    return Rodzaj::Inny;
}

// One walk over all lines finds every level-0 line; the passes then visit
// only the records of their kind.
void PrzebiegiGedcom::znajdzRekordy()
{
    m_poczatki.clear();
    LiniaGedcom l;
    for (qsizetype i = 0; i < m_linie.Liczba(); ++i) {
        RozbijLinie(m_linie.Linia(i), l);
        if (!l.BezPoziomu && l.Poziom == u"0")
            m_poczatki.push_back({std::uint32_t(i), RodzajRekordu(m_linie.Linia(i))});
    }
    m_poczatki.shrink_to_fit();
}

// Reads one record. The lines after its level-0 line go to linia(), then
// koniec() finishes the record and it is appended. An error inside the
// record drops it and is recorded with nazwa(), the name the record had so
// far. Lines without a level belong to no tag and are passed over.
template <class Rekord, class Linia, class Koniec, class Nazwa>
void PrzebiegiGedcom::przejdz(Rodzaj rodzaj, qsizetype pierwsza, qsizetype koniecRekordu, qsizetype pierwszaWPliku,
                              std::vector<Rekord> &cel, Linia linia, Koniec koniec, Nazwa nazwa)
{
    Rekord rekord;
    rozbijRekord(pierwsza, koniecRekordu);
    LiniaGedcom miejsce;
    rekord.Odnosnik = rozbita(pierwsza, miejsce).Znacznik.toString();
    rekord.PierwszaLinia = int(pierwszaWPliku + 1);
    rekord.OstatniaLinia = int(pierwszaWPliku + (koniecRekordu - pierwsza) - 1);
    try {
        for (qsizetype j = pierwsza + 1; j < koniecRekordu; ++j) {
            const LiniaGedcom &l = rozbita(j, miejsce);
            if (!l.BezPoziomu)
                linia(rekord, j, l);
        }
        koniec(rekord);
        cel.push_back(std::move(rekord));
    } catch (const EConvertError &) {
        m_bledy[size_t(rodzaj)].Dodaj(QStringLiteral("Error GEDCOM! %1 line: %2")
                                          .arg(nazwa(rekord), QString::number(m_linie.NumerLinii(pierwsza))));
    }
}

// The lines below the one at indeks (deeper than it), each given to
// obsluga with its depth below that line and its index; the scan stops at the first line
// that is not deeper, which is not part of the structure, and at the end of
// the record. Lines without a level are passed over.
template <class Obsluga>
void PrzebiegiGedcom::przejdzPodstrukture(qsizetype indeks, const LiniaGedcom &naglowek, Obsluga obsluga) const
{
    const int poziomNaglowka = CzytajPoziom(naglowek.Poziom);
    LiniaGedcom miejsce;
    for (qsizetype j = indeks + 1; j < m_koniecRekordu; ++j) {
        const LiniaGedcom &l = rozbita(j, miejsce);
        if (l.BezPoziomu)
            continue;
        const qint64 roznica = qint64(CzytajPoziom(l.Poziom)) - poziomNaglowka;
        if (roznica <= 0)
            break;
        obsluga(l, int(std::min<qint64>(roznica, std::numeric_limits<int>::max())), j);
    }
}

// A record's lines are split once, as the passes and the sub-tag scans
// read most of them more than once. Only its first lines, as many as a
// person's record has: a split line takes many times the bytes of a short
// line, and a record of millions of lines (only a broken file has one) has
// the rest split again as they are read.
void PrzebiegiGedcom::rozbijRekord(qsizetype pierwsza, qsizetype koniec)
{
    constexpr qsizetype najwiecejRozbitych = 4096;
    m_rozbite.clear();
    m_pierwszaRozbita = pierwsza;
    m_koniecRekordu = koniec;
    LiniaGedcom l;
    for (qsizetype j = pierwsza; j < std::min(koniec, pierwsza + najwiecejRozbitych); ++j) {
        RozbijLinie(m_linie.Linia(j), l);
        m_rozbite.push_back(l);
    }
}

const LiniaGedcom &PrzebiegiGedcom::rozbita(qsizetype j, LiniaGedcom &miejsce) const
{
    const qsizetype k = j - m_pierwszaRozbita;
    if (k < qsizetype(m_rozbite.size()))
        return m_rozbite[size_t(k)];
    RozbijLinie(m_linie.Linia(j), miejsce);
    return miejsce;
}

QString PrzebiegiGedcom::znajdzPodtag(qsizetype indeks, QStringView znacznik, bool tylkoDzieci) const
{
    QStringView wartosc;
    ZnajdzPodtagi(m_linie, m_rozbite, m_pierwszaRozbita, indeks + 1, {&znacznik, 1}, 1, tylkoDzieci,
                  {&wartosc, 1});
    return wartosc.toString();
}

QString PrzebiegiGedcom::podtag(qsizetype indeks, QStringView znacznik) const
{
    return znajdzPodtag(indeks, znacznik, false);
}

// Only the direct children of the line: an event's own DATE or PLAC, never
// one deeper down (under a citation of the event, say), and a NAME's own
// TYPE, never that of a phonetic variant under it.
QString PrzebiegiGedcom::podtagBezposredni(qsizetype indeks, QStringView znacznik) const
{
    return znajdzPodtag(indeks, znacznik, true);
}

// Several tags looked up in one scan, each value into its field: with
// tylkoDzieci from the direct children only, like podtagBezposredni.
void PrzebiegiGedcom::podtagi(qsizetype indeks, bool tylkoDzieci,
                              std::initializer_list<std::pair<QStringView, QString *>> pola) const
{
    std::array<QStringView, 8> znaczniki;
    std::array<QStringView, 8> wartosci;
    size_t n = 0;
    for (const auto &pole : pola)
        znaczniki.at(n++) = pole.first;
    ZnajdzPodtagi(m_linie, m_rozbite, m_pierwszaRozbita, indeks + 1, {znaczniki.data(), n}, 1, tylkoDzieci,
                  {wartosci.data(), n});
    // A date reaches the database parsed: its text is not worth holding
    // once. It is converted as it is read, which gives what converting the
    // field's last value at the record's end gives.
    n = 0;
    for (const auto &pole : pola) {
        *pole.second = pole.first == u"DATE" ? KonwertujDate(wartosci[n]) : m_wspolne.Tekst(wartosci[n]);
        ++n;
    }
}

_Multimedia PrzebiegiGedcom::czytajMultimedia(qsizetype indeks, const LiniaGedcom &obje) const
{
    _Multimedia m;
    przejdzPodstrukture(indeks, obje, [&m, this](const LiniaGedcom &l, int glebokosc, qsizetype) {
        if (l.Znacznik == u"FORM")
            m.Forma = m_wspolne.Tekst(l.Wartosc);
        else if (l.Znacznik == u"FILE")
            m.Plik = l.Wartosc.toString();
        else if (l.Znacznik == u"TITL")
            m.Tytul = m_wspolne.Tekst(l.Wartosc);
        else if (l.Znacznik == u"NOTE" && glebokosc == 1)
            m.Notatka = l.WartoscSurowa.toString();
        else if (glebokosc == 2)
            dolaczKontynuacje(m.Notatka, l);
    });
    return m;
}

_ODWOLANIE PrzebiegiGedcom::czytajOdwolanie(qsizetype indeks, const LiniaGedcom &sour, const QString &zdarzenie) const
{
    _ODWOLANIE o;
    // Citations of one source often follow each other: they share its
    // reference, which costs a comparison where a look-up would cost more.
    if (m_odnosnikZrodla != sour.Wartosc)
        m_odnosnikZrodla = sour.Wartosc.toString();
    o.OdnosnikZrodla = m_odnosnikZrodla;
    o.Wiersz = m_linie.NumerLinii(indeks);
    using P = _ODWOLANIE::Szczegoly;
    o.Ustaw(&P::Typ, zdarzenie);
    przejdzPodstrukture(indeks, sour, [&o, this](const LiniaGedcom &l, int glebokosc, qsizetype) {
        if (l.Znacznik == u"PAGE")
            o.Ustaw(&P::Strona, m_wspolne.Tekst(l.Wartosc));
        else if (l.Znacznik == u"EVEN")
            o.Ustaw(&P::Typ, m_wspolne.Tekst(l.Wartosc));
        else if (l.Znacznik == u"QUAY")
            o.Wiarygodnosc = delphi::StrToIntDef(l.Wartosc.toString(), o.Wiarygodnosc);
        else if (l.Znacznik == u"DATE" && glebokosc == 2)
            o.Ustaw(&P::WpisData, KonwertujDate(l.Wartosc));
        else if (l.Znacznik == u"TEXT" && glebokosc == 2)
            o.Ustaw(&P::WpisTekst, l.WartoscSurowa.toString());
        else if (glebokosc == 3)
            dolaczKontynuacje(o.DoDopisania(&P::WpisTekst), l);
    });
    return o;
}

void PrzebiegiGedcom::wczytajOsobe(qsizetype pierwsza, qsizetype koniecRekordu, _Gedcom &dane,
                                   qsizetype pierwszaWPliku)
{
    QString typNazwy;
    QString zdarzenie;
    bool notatka = false;
    const auto linia = [&](_Osoba &rekord, qsizetype j, const LiniaGedcom &l) {
        _OsobaTresc &r = *rekord.Tresc;
        if (notatka && l.Poziom != u"2")
            notatka = false;
        const bool poziom1 = l.Poziom == u"1";
        const bool poziom2 = l.Poziom == u"2";
        if (poziom1)
            zdarzenie.clear();
        const SlowoGedcom z = l.Znacznik;
        const auto wartosc = [&] { return m_wspolne.Tekst(l.Wartosc); };
        if (poziom1 && z == u"NAME") {
            typNazwy = delphi::Trim(podtagBezposredni(j, u"TYPE"));
            if (typNazwy.isEmpty())
                r.Nazwa = l.Wartosc.toString();
            else if (typPanienski(typNazwy))
                r.NazwiskoRodowe = l.Wartosc.toString().remove(u'/');
        } else if (poziom2 && z == u"GIVN") {
            if (typNazwy.isEmpty())
                r.Imiona = wartosc();
        } else if (poziom2 && z == u"NPFX") {
            if (typNazwy.isEmpty())
                r.RzadkieDoZapisu().Tytul = wartosc();
        } else if (poziom2 && z == u"NSFX") {
            if (typNazwy.isEmpty())
                r.RzadkieDoZapisu().Sufiks = wartosc();
        } else if (poziom2 && z == u"MIDDLE") {
            if (typNazwy.isEmpty())
                r.Imiona += u' ' + wartosc();
        } else if (poziom2 && z == u"SURN") {
            if (typPanienski(typNazwy))
                r.NazwiskoRodowe = wartosc();
            else if (typNazwy.isEmpty())
                r.Nazwisko = wartosc();
        } else if (poziom2 && (z == u"_MARNM" || z == u"_MAR")) {
            if (typNazwy.isEmpty())
                r.RzadkieDoZapisu().NazwiskoPoSlubie = wartosc();
        } else if (poziom1 && z == u"SEX") {
            r.Plec = wartosc();
        } else if (poziom1 && z == u"BIRT") {
            zdarzenie = nazwaZdarzenia(TekstUrodzenie);
            podtagi(j, true, {{u"DATE", &r.DataUrodzenia}, {u"PLAC", &r.MiejsceUrodzenia}});
        } else if (poziom1 && z == u"BAPM") {
            zdarzenie = nazwaZdarzenia(TekstChrzest);
            podtagi(j, true, {{u"DATE", &r.DataChrztu}, {u"PLAC", &r.MiejsceChrztu}});
        } else if (poziom1 && z == u"DEAT") {
            zdarzenie = nazwaZdarzenia(TekstZgon);
            r.Zmarla = true;
            QString przyczyna;
            podtagi(j, true, {{u"DATE", &r.DataZgonu}, {u"PLAC", &r.MiejsceZgonu}, {u"CAUS", &przyczyna}});
            if (!przyczyna.isEmpty() || r.MaRzadkie())
                r.RzadkieDoZapisu().PrzyczynaZgonu = std::move(przyczyna);
        } else if (poziom1 && z == u"BURI") {
            zdarzenie = nazwaZdarzenia(TekstPochowek);
            podtagi(j, true, {{u"DATE", &r.DataPochowku}, {u"PLAC", &r.MiejscePochowku}});
        } else if (poziom1 && z == u"OCCU") {
            r.Zawod = wartosc();
        } else if (poziom1 && z == u"NATI") {
            r.RzadkieDoZapisu().Narodowosc = wartosc();
        } else if (poziom1 && z == u"RELI") {
            r.RzadkieDoZapisu().Religia = wartosc();
        } else if (poziom1 && z == u"RESI") {
            // The address parts may sit under ADDR, one level deeper.
            _Adres &a = r.RzadkieDoZapisu().Adres;
            QString adr1;
            podtagi(j, false,
                    {{u"CITY", &a.Miejscowosc}, {u"ADDR", &a.Ulica}, {u"ADR1", &adr1}, {u"STAE", &a.Woj},
                     {u"POST", &a.Kod}, {u"CTRY", &a.Panstwo}});
            if (!adr1.isEmpty())
                a.Ulica = std::move(adr1);
            if (a.Miejscowosc.isEmpty())
                a.Miejscowosc = podtag(j, u"PLAC");
        } else if (poziom1 && (z == u"ADOPT" || z == u"ADOP")) {
            zdarzenie = nazwaZdarzenia(TekstAdopcja);
            // The adoptive family: the first FAMC directly under the line.
            rekord.RodzinaAdopcyjna.clear();
            przejdzPodstrukture(j, l, [&](const LiniaGedcom &p, int glebokosc, qsizetype k) {
                if (glebokosc == 1 && p.Znacznik == u"FAMC" && rekord.RodzinaAdopcyjna.isEmpty()) {
                    rekord.RodzinaAdopcyjna = p.Wartosc.toString();
                    r.RzadkieDoZapisu().WierszAdopcji = m_linie.NumerLinii(k);
                }
            });
        } else if (poziom1 && z == u"NOTE") {
            r.Notatki = l.WartoscSurowa.toString();
            notatka = true;
        } else if (poziom1 && z == u"OBJE") {
            r.RzadkieDoZapisu().ListaMultimediow.push_back(czytajMultimedia(j, l));
        } else if (poziom1 && z == u"PICTURES") {
            r.RzadkieDoZapisu().OdnosnikiZdjec = wartosc();
            r.RzadkieDoZapisu().WierszZdjec = m_linie.NumerLinii(j);
            przejdzPodstrukture(j, l, [&r](const LiniaGedcom &p, int, qsizetype) {
                if (p.Znacznik == u"CONC")
                    r.RzadkieDoZapisu().OdnosnikiZdjec += p.Wartosc;
                else if (p.Znacznik == u"PRIMARY")
                    r.RzadkieDoZapisu().ZdjecieGlowne = p.Wartosc.toString();
            });
        } else if ((poziom1 || poziom2) && z == u"SOUR") {
            r.ListaOdwolan.push_back(czytajOdwolanie(j, l, zdarzenie));
        } else if (poziom2 && notatka) {
            dolaczKontynuacje(r.Notatki, l);
        }
    };
    const auto koniec = [](_Osoba &rekord) {
        _OsobaTresc &r = *rekord.Tresc;
        r.RozdzielImieNazwisko();
        // Held until the conversion (and the note in the database): the
        // room a grown text keeps spare would add up over a large file.
        r.Notatki.squeeze();
    };
    przejdz(Rodzaj::Osoba, pierwsza, koniecRekordu, pierwszaWPliku, dane.RekordyOsob, linia, koniec,
            [](const _Osoba &r) { return r.Tresc->Nazwa; });
}

void PrzebiegiGedcom::wczytajRodzine(qsizetype pierwsza, qsizetype koniecRekordu, _Gedcom &dane,
                                     qsizetype pierwszaWPliku)
{
    QString zdarzenie;
    bool notatka = false;
    const auto linia = [&](_Fam &r, qsizetype j, const LiniaGedcom &l) {
        if (notatka && l.Poziom != u"2")
            notatka = false;
        const bool poziom1 = l.Poziom == u"1";
        const bool poziom2 = l.Poziom == u"2";
        const SlowoGedcom z = l.Znacznik;
        if (poziom1) {
            if (z == u"HUSB") {
                r.Maz = l.Wartosc.toString();
                r.WierszMeza = m_linie.NumerLinii(j);
            } else if (z == u"WIFE") {
                r.Zona = l.Wartosc.toString();
                r.WierszZony = m_linie.NumerLinii(j);
            } else if (z == u"CHIL") {
                r.ListaDzieci.push_back(l.Wartosc.toString());
                r.WierszeDzieci.push_back(m_linie.NumerLinii(j));
            }
            zdarzenie.clear();
        }
        // Marriage, engagement and the end of the union: the event's name,
        // its date and its place.
        const auto zdarzenieRodziny = [&](int numer, QString &data, QString &miejsce) {
            zdarzenie = nazwaZdarzenia(numer);
            podtagi(j, true, {{u"DATE", &data}, {u"PLAC", &miejsce}});
        };
        if (poziom1 && z == u"MARR") {
            r.Slub = 1;
            zdarzenieRodziny(TekstSlub, r.SlubData, r.SlubMiejsce);
        } else if (poziom1 && z == u"ENGA") {
            r.Zareczyny = 1;
            zdarzenieRodziny(TekstZareczyny, r.ZareczynyData, r.ZareczynyMiejsce);
        } else if (poziom1 && z == u"ANUL") {
            r.Koniec = 1;
            zdarzenieRodziny(TekstUniewaznienie, r.KoniecData, r.KoniecMiejsce);
        } else if (poziom1 && z == u"DIV") {
            r.Koniec = 2;
            zdarzenieRodziny(TekstRozwod, r.KoniecData, r.KoniecMiejsce);
        } else if (poziom1 && z == u"NOTE") {
            r.Notatki = l.WartoscSurowa.toString();
            notatka = true;
        } else if (poziom1 && z == u"OBJE") {
            r.ListaMultimediow.push_back(czytajMultimedia(j, l));
        } else if ((poziom1 || poziom2) && z == u"SOUR") {
            r.ListaOdwolan.push_back(czytajOdwolanie(j, l, zdarzenie));
        } else if (poziom2 && notatka) {
            dolaczKontynuacje(r.Notatki, l);
        }
    };
    const auto koniec = [](_Fam &r) { r.Notatki.squeeze(); };
    przejdz(Rodzaj::Rodzina, pierwsza, koniecRekordu, pierwszaWPliku, dane.RekordyRodzin, linia, koniec,
            [](const _Fam &) { return QString(); });
}

void PrzebiegiGedcom::wczytajZrodlo(qsizetype pierwsza, qsizetype koniecRekordu, _Gedcom &dane,
                                    qsizetype pierwszaWPliku)
{
    bool tekst = false;
    const auto linia = [&](_SOURCE &r, qsizetype j, const LiniaGedcom &l) {
        if (tekst && l.Poziom != u"2")
            tekst = false;
        const SlowoGedcom z = l.Znacznik;
        if (l.Poziom == u"1") {
            if (z == u"TITL") {
                r.Tytul = l.Wartosc.toString();
            } else if (z == u"AUTH") {
                r.Autor = l.Wartosc.toString();
            } else if (z == u"PUBL") {
                r.Publikacja = l.Wartosc.toString();
            } else if (z == u"ABBR") {
                r.Skrot = l.Wartosc.toString();
            } else if (z == u"REPO") {
                // MEDI stands under CALN in the standard.
                podtagi(j, false, {{u"CALN", &r.Sygnatura}, {u"MEDI", &r.Nosnik}});
            } else if (z == u"TEXT") {
                r.Tekst = l.WartoscSurowa.toString();
                tekst = true;
            }
        } else if (tekst) {
            dolaczKontynuacje(r.Tekst, l);
        }
    };
    przejdz(Rodzaj::Zrodlo, pierwsza, koniecRekordu, pierwszaWPliku, dane.RekordyZrodel, linia, [](_SOURCE &) {},
            [](const _SOURCE &r) { return r.Tytul; });
}

void PrzebiegiGedcom::wczytajZdjecie(qsizetype pierwsza, qsizetype koniecRekordu, _Gedcom &dane,
                                     qsizetype pierwszaWPliku)
{
    const auto linia = [](_PICTURE &r, qsizetype, const LiniaGedcom &l) {
        if (l.Poziom != u"1")
            return;
        if (l.Znacznik == u"PATH")
            r.Sciezka = l.Wartosc.toString();
        else if (l.Znacznik == u"NAME")
            r.Nazwa = l.Wartosc.toString();
        else if (l.Znacznik == u"DESCRIPTION")
            r.Opis = l.Wartosc.toString();
    };
    przejdz(Rodzaj::Zdjecie, pierwsza, koniecRekordu, pierwszaWPliku, dane.RekordyZdjec, linia, [](_PICTURE &) {},
            [](const _PICTURE &r) { return r.Nazwa; });
}
