#include "import/LinieGedcom.h"

#include "model/ConvertError.h"
#include "model/DelphiStrings.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>
#include <utility>

namespace {

// Empties the list; room above `zachowane` elements is given back.
template <class T>
void wyczysc(std::vector<T> &lista, size_t zachowane)
{
    if (lista.capacity() > zachowane)
        std::vector<T>().swap(lista);
    else
        lista.clear();
}

} // namespace

LinieGedcom::LinieGedcom(QString tekst) : m_tekst(std::move(tekst))
{
    // Positions are kept in 32 bits; the loader refuses files that could
    // decode to more.
    assert(m_tekst.size() <= qsizetype(std::numeric_limits<std::uint32_t>::max()));
    // Counted first: a table grown on the way would, for a large file, be
    // copied while half as large again as it ends.
    size_t liczba = 0;
    DzielnikLinii().Dodaj(m_tekst, true, [&](QStringView, std::uint32_t) { ++liczba; });
    m_linie.reserve(liczba);
    DzielnikLinii().Dodaj(m_tekst, true, [&](QStringView linia, std::uint32_t numer) {
        dodajZakres(linia.data() - m_tekst.constData(), linia.size(), numer);
    });
    m_skoki.shrink_to_fit();
}

void LinieGedcom::Dodaj(QStringView linia, std::uint32_t numer)
{
    const qsizetype poczatek = m_tekst.size();
    m_tekst.append(linia);
    dodajZakres(poczatek, linia.size(), numer);
}

void LinieGedcom::Wyczysc()
{
    // The room of an ordinary record serves the next; that of a giant one
    // would sit beside everything the import makes after it.
    constexpr qsizetype ZachowaneZnaki = qsizetype(1) << 20;
    constexpr size_t ZachowaneLinie = size_t(1) << 16;
    if (m_tekst.capacity() > ZachowaneZnaki)
        m_tekst = QString();
    else
        m_tekst.resize(0);
    wyczysc(m_linie, ZachowaneLinie);
    wyczysc(m_skoki, ZachowaneLinie);
    m_nastepnyNumer = 1;
}

void LinieGedcom::dodajZakres(qsizetype poczatek, qsizetype dlugosc, std::uint32_t numer)
{
    if (numer != m_nastepnyNumer)
        m_skoki.push_back({std::uint32_t(m_linie.size()), numer});
    m_nastepnyNumer = numer + 1;
    m_linie.push_back({std::uint32_t(poczatek), std::uint32_t(dlugosc)});
}

int LinieGedcom::NumerLinii(qsizetype i) const
{
    const auto za = std::upper_bound(m_skoki.begin(), m_skoki.end(), std::uint32_t(i),
                                     [](std::uint32_t indeks, const Skok &s) { return indeks < s.indeks; });
    if (za == m_skoki.begin())
        return int(i + 1);
    const Skok &s = *(za - 1);
    return int(s.numer + (std::uint32_t(i) - s.indeks));
}

namespace {

// Blanks and control characters, which Trim takes off.
bool odstep(char16_t c)
{
    return c <= u' ';
}

} // namespace

// Every line of a file is split at least once, and the passes split some
// again: one scan over the characters, without calls per field.
void RozbijLinie(QStringView linia, LiniaGedcom &l)
{
    l.Wartosc = {};
    l.WartoscSurowa = {};
    const char16_t *z = linia.utf16();
    qsizetype poczatek = 0;
    qsizetype koniec = linia.size();
    while (poczatek < koniec && odstep(z[poczatek]))
        ++poczatek;
    while (koniec > poczatek && odstep(z[koniec - 1]))
        --koniec;
    qsizetype p1 = poczatek;
    while (p1 < koniec && z[p1] != u' ')
        ++p1;
    l.BezPoziomu = p1 == koniec;
    if (l.BezPoziomu)
        return;
    l.Poziom = QStringView(z + poczatek, p1 - poczatek);
    qsizetype znacznik = p1;
    while (znacznik < koniec && odstep(z[znacznik]))
        ++znacznik;
    qsizetype p2 = znacznik;
    while (p2 < koniec && z[p2] != u' ')
        ++p2;
    if (p2 == koniec) {
        l.Znacznik = QStringView(z + znacznik, koniec - znacznik);
        return;
    }
    qsizetype koniecZnacznika = p2;
    while (koniecZnacznika > znacznik && odstep(z[koniecZnacznika - 1]))
        --koniecZnacznika;
    l.Znacznik = QStringView(z + znacznik, koniecZnacznika - znacznik);
    qsizetype wartosc = p2;
    while (wartosc < koniec && odstep(z[wartosc]))
        ++wartosc;
    l.Wartosc = QStringView(z + wartosc, koniec - wartosc);
    l.WartoscSurowa = linia.sliced(p2 + 1);
}

namespace {

// The characters of a tag: ASCII letters, digits and "_".
constexpr std::array<bool, 128> znakiZnacznika = [] {
    std::array<bool, 128> t{};
    for (char16_t c = u'0'; c <= u'9'; ++c)
        t[c] = true;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        t[c] = t[c + (u'a' - u'A')] = true;
    t[u'_'] = true;
    return t;
}();

// Standard tags are capitals (and digits); a program's own begin with "_".
// A word of a note broken across lines ("2 razy był", "12 marca") is neither.
bool znacznikGedcom(QStringView znacznik)
{
    if (znacznik.startsWith(u'_'))
        return true;
    bool wielka = false;
    for (const QChar c : znacznik) {
        if (c >= u'a' && c <= u'z')
            return false;
        wielka = wielka || (c >= u'A' && c <= u'Z');
    }
    return wielka;
}

// Whether nothing but blanks and control characters stands from i on.
bool resztaPusta(const char16_t *z, qsizetype i, qsizetype n)
{
    while (i < n && odstep(z[i]))
        ++i;
    return i == n;
}

// Whether the word that ends at i ends the way RozbijLinie ends a field: at
// a blank or the line's end, after control characters at most.
bool koniecSlowa(const char16_t *z, qsizetype i, qsizetype n)
{
    while (i < n && z[i] < u' ')
        ++i;
    return i == n || z[i] == u' ';
}

} // namespace

// Every line of a file is checked on every walk: only its level and tag are
// looked at, as RozbijLinie would split them.
RodzajLinii KontrolaLinii::Sprawdz(QStringView linia)
{
    const char16_t *z = linia.utf16();
    const qsizetype n = linia.size();
    qsizetype i = 0;
    while (i < n && odstep(z[i]))
        ++i;
    const qsizetype poczatekPoziomu = i;
    while (i < n && z[i] >= u'0' && z[i] <= u'9')
        ++i;
    // The level ends at the blank itself: "1\t" is no level.
    if (i == poczatekPoziomu || (i < n && z[i] != u' ' && !resztaPusta(z, i, n)))
        return RodzajLinii::BezPoziomu;
    // Nine digits at most fit; more can only be a jump.
    int poziom = std::numeric_limits<int>::max() / 2;
    if (i - poczatekPoziomu <= 9) {
        poziom = 0;
        for (qsizetype k = poczatekPoziomu; k < i; ++k)
            poziom = poziom * 10 + (z[k] - u'0');
    }
    while (i < n && odstep(z[i]))
        ++i;
    const qsizetype poczatekZnacznika = i;
    if (i < n && z[i] == u'@') {
        // A cross-reference: "@", something, "@".
        ++i;
        while (i < n && z[i] != u'@' && z[i] != u' ')
            ++i;
        if (i == n || z[i] != u'@' || i == poczatekZnacznika + 1)
            return RodzajLinii::BezZnacznika;
        ++i;
    } else {
        while (i < n && z[i] < 128 && znakiZnacznika[z[i]])
            ++i;
        if (!znacznikGedcom(QStringView(z + poczatekZnacznika, i - poczatekZnacznika)))
            return RodzajLinii::BezZnacznika;
    }
    if (i == poczatekZnacznika || !koniecSlowa(z, i, n))
        return RodzajLinii::BezZnacznika;
    if (poziom > m_poziom + 1)
        return RodzajLinii::SkokPoziomu;
    m_poziom = poziom;
    return RodzajLinii::Gedcom;
}

int CzytajPoziom(QStringView poziom)
{
    if (!poziom.isEmpty() && poziom.size() <= 4) {
        int wartosc = 0;
        for (const QChar c : poziom) {
            if (c < u'0' || c > u'9')
                return delphi::StrToInt(poziom.toString());
            wartosc = wartosc * 10 + (c.unicode() - u'0');
        }
        return wartosc;
    }
    return delphi::StrToInt(poziom.toString());
}

QString ZnajdzPodtag(const LinieGedcom &linie, qsizetype od, QStringView znacznik, int granica,
                     bool tylkoDzieci)
{
    QStringView wartosc;
    ZnajdzPodtagi(linie, od, {&znacznik, 1}, granica, tylkoDzieci, {&wartosc, 1});
    return wartosc.toString();
}

void ZnajdzPodtagi(const LinieGedcom &linie, qsizetype od, std::span<const QStringView> znaczniki, int granica,
                   bool tylkoDzieci, std::span<QStringView> wartosci)
{
    ZnajdzPodtagi(linie, {}, 0, od, znaczniki, granica, tylkoDzieci, wartosci);
}

void ZnajdzPodtagi(const LinieGedcom &linie, std::span<const LiniaGedcom> rozbite, qsizetype pierwszaRozbita,
                   qsizetype od, std::span<const QStringView> znaczniki, int granica, bool tylkoDzieci,
                   std::span<QStringView> wartosci)
{
    assert(znaczniki.size() == wartosci.size());
    constexpr size_t najwiecej = 8;
    assert(znaczniki.size() <= najwiecej);
    std::array<bool, najwiecej> znalezione{};
    size_t brakuje = znaczniki.size();
    for (QStringView &w : wartosci)
        w = {};
    // A line without a level is passed over, so the level and tag it keeps
    // from the line split before it never count.
    LiniaGedcom rozbita;
    for (qsizetype j = od; j < linie.Liczba() && brakuje > 0; ++j) {
        const qsizetype k = j - pierwszaRozbita;
        if (k < 0 || size_t(k) >= rozbite.size())
            RozbijLinie(linie.Linia(j), rozbita);
        const LiniaGedcom &l = k < 0 || size_t(k) >= rozbite.size() ? rozbita : rozbite[size_t(k)];
        if (l.BezPoziomu)
            continue;
        for (size_t k = 0; k < znaczniki.size(); ++k) {
            if (!znalezione[k] && l.Znacznik == znaczniki[k]
                && (!tylkoDzieci || CzytajPoziom(l.Poziom) == granica + 1)) {
                znalezione[k] = true;
                wartosci[k] = l.Wartosc;
                --brakuje;
            }
        }
        if (brakuje > 0 && granica >= CzytajPoziom(l.Poziom))
            return;
    }
}
