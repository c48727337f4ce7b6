#include "import/LinieGedcom.h"

#include "model/ConvertError.h"
#include "model/DelphiStrings.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>
#include <string_view>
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

// What ends the level and the tag: a blank, or a tab as some writers put.
bool separator(char16_t c)
{
    return c == u' ' || c == u'\t';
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
    while (p1 < koniec && !separator(z[p1]))
        ++p1;
    l.BezPoziomu = p1 == koniec;
    if (l.BezPoziomu)
        return;
    l.Poziom = QStringView(z + poczatek, p1 - poczatek);
    qsizetype znacznik = p1;
    while (znacznik < koniec && odstep(z[znacznik]))
        ++znacznik;
    qsizetype p2 = znacznik;
    while (p2 < koniec && !separator(z[p2]))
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

// The tags of GEDCOM 5.5, 5.5.1 and 7.0, and those without "_" of the
// program that writes "Picture" records, which the record passes read
// (ADOPT, DESCRIPTION, MIDDLE, PATH, PICTURES, PRIMARY). A word of a note
// broken across lines ("1 SYN zmarł") is none of them.
constexpr std::u16string_view znaneZnaczniki[] = {
    u"ABBR", u"ADDR", u"ADOP", u"ADOPT", u"ADR1", u"ADR2", u"ADR3", u"AFN", u"AGE", u"AGNC", u"ALIA",
    u"ANCE", u"ANCI", u"ANUL", u"ASSO", u"AUTH", u"BAPL", u"BAPM", u"BARM", u"BASM", u"BIRT", u"BLES",
    u"BLOB", u"BURI", u"CALN", u"CAST", u"CAUS", u"CENS", u"CHAN", u"CHAR", u"CHIL", u"CHR", u"CHRA",
    u"CITY", u"CONC", u"CONF", u"CONL", u"CONT", u"COPR", u"CORP", u"CREA", u"CREM", u"CROP", u"CTRY",
    u"DATA", u"DATE", u"DEAT", u"DESC", u"DESCRIPTION", u"DESI", u"DEST", u"DIV", u"DIVF", u"DSCR",
    u"EDUC", u"EMAI", u"EMAIL", u"EMIG", u"ENDL", u"ENGA", u"EVEN", u"EXID", u"FACT", u"FAM", u"FAMC",
    u"FAMF", u"FAMS", u"FAX", u"FCOM", u"FILE", u"FONE", u"FORM", u"GEDC", u"GIVN", u"GRAD", u"HEAD",
    u"HEIGHT", u"HUSB", u"IDNO", u"IMMI", u"INDI", u"INIL", u"LANG", u"LATI", u"LEFT", u"LEGA", u"LONG",
    u"MAP", u"MARB", u"MARC", u"MARL", u"MARR", u"MARS", u"MEDI", u"MIDDLE", u"MIME", u"NAME", u"NATI",
    u"NATU", u"NCHI", u"NICK", u"NMR", u"NO", u"NOTE", u"NPFX", u"NSFX", u"OBJE", u"OCCU", u"ORDI",
    u"ORDN", u"PAGE", u"PATH", u"PEDI", u"PHON", u"PHRASE", u"PICTURES", u"PLAC", u"POST", u"PRIMARY",
    u"PROB", u"PROP", u"PUBL", u"QUAY", u"REFN", u"RELA", u"RELI", u"REPO", u"RESI", u"RESN", u"RETI",
    u"RFN", u"RIN", u"ROLE", u"ROMN", u"SCHMA", u"SDATE", u"SEX", u"SLGC", u"SLGS", u"SNOTE", u"SOUR",
    u"SPFX", u"SSN", u"STAE", u"STAT", u"SUBM", u"SUBN", u"SURN", u"TAG", u"TEMP", u"TEXT", u"TIME",
    u"TITL", u"TOP", u"TRAN", u"TRLR", u"TYPE", u"UID", u"VERS", u"WIDTH", u"WIFE", u"WILL", u"WWW",
};
static_assert(std::ranges::is_sorted(znaneZnaczniki));

// The kinds of records a level-0 line with a cross-reference opens.
constexpr std::u16string_view rodzajeRekordow[] = {u"FAM",  u"INDI", u"NOTE", u"OBJE", u"REPO",
                                                   u"SNOTE", u"SOUR", u"SUBM", u"SUBN"};
static_assert(std::ranges::is_sorted(rodzajeRekordow));

// A word longer than this is none of the tags looked up.
constexpr qsizetype najdluzszyZnacznik = 16;

// A word of tag characters: its length, whether it holds a letter and a
// small one, and (up to the longest tag looked up) its capitals.
struct Slowo
{
    qsizetype dlugosc = 0;
    bool litera = false;
    bool mala = false;
    std::array<char16_t, najdluzszyZnacznik> wielkie{};

    std::u16string_view Wielkie() const
    {
        return dlugosc <= najdluzszyZnacznik ? std::u16string_view(wielkie.data(), size_t(dlugosc))
                                             : std::u16string_view();
    }
};

Slowo czytajSlowo(const char16_t *z, qsizetype i, qsizetype n)
{
    Slowo s;
    for (; i < n && z[i] < 128 && znakiZnacznika[z[i]]; ++i) {
        char16_t c = z[i];
        if (c >= u'a' && c <= u'z') {
            s.mala = true;
            c -= u'a' - u'A';
        }
        s.litera = s.litera || (c >= u'A' && c <= u'Z');
        if (s.dlugosc < najdluzszyZnacznik)
            s.wielkie[size_t(s.dlugosc)] = c;
        ++s.dlugosc;
    }
    return s;
}

// Whether nothing but blanks and control characters stands from i on.
bool resztaPusta(const char16_t *z, qsizetype i, qsizetype n)
{
    while (i < n && odstep(z[i]))
        ++i;
    return i == n;
}

// Whether the word that ends at i ends the way RozbijLinie ends a field: at
// a separator or the line's end, after control characters at most.
bool koniecSlowa(const char16_t *z, qsizetype i, qsizetype n)
{
    while (i < n && z[i] < u' ' && z[i] != u'\t')
        ++i;
    return i == n || separator(z[i]);
}

} // namespace

// Every line of a file is checked on every walk: only its level and tag are
// looked at, as RozbijLinie would split them.
RodzajLinii KontrolaLinii::Sprawdz(QStringView linia)
{
    m_maleLitery = m_doPoprawy = false;
    m_ostatniPoziom = -1;
    const char16_t *z = linia.utf16();
    const qsizetype n = linia.size();
    qsizetype i = 0;
    while (i < n && odstep(z[i]))
        ++i;
    const qsizetype poczatekPoziomu = i;
    while (i < n && z[i] >= u'0' && z[i] <= u'9')
        ++i;
    // The level ends at a separator: "1x" is no level.
    if (i == poczatekPoziomu || (i < n && !separator(z[i]) && !resztaPusta(z, i, n)))
        return m_poziomPominietej >= 0 ? RodzajLinii::PodPominieta : RodzajLinii::BezPoziomu;
    // Nine digits at most fit; more can only be a jump.
    int poziom = std::numeric_limits<int>::max() / 2;
    if (i - poczatekPoziomu <= 9) {
        poziom = 0;
        for (qsizetype k = poczatekPoziomu; k < i; ++k)
            poziom = poziom * 10 + (z[k] - u'0');
    }
    m_ostatniPoziom = poziom;
    if (m_poziomPominietej >= 0) {
        if (poziom > m_poziomPominietej)
            return RodzajLinii::PodPominieta;
        m_poziomPominietej = -1;
    }
    const RodzajLinii rodzaj = ocen(z, i, n, poziom);
    if (rodzaj != RodzajLinii::Gedcom) {
        m_maleLitery = false;
        m_poziomPominietej = poziom;
        return rodzaj;
    }
    m_poziom = poziom;
    // The passes compare levels as written: "01" is read as "1".
    m_doPoprawy = m_maleLitery || (i - poczatekPoziomu > 1 && z[poczatekPoziomu] == u'0');
    return rodzaj;
}

// What follows the level of a line (from i) makes it a GEDCOM line or not.
RodzajLinii KontrolaLinii::ocen(const char16_t *z, qsizetype i, qsizetype n, int poziom)
{
    while (i < n && odstep(z[i]))
        ++i;
    if (i < n && z[i] == u'@') {
        // Only a record opens with a cross-reference: "@", something, "@",
        // then the kind of record.
        if (poziom != 0)
            return RodzajLinii::BezZnacznika;
        const qsizetype poczatek = i++;
        while (i < n && z[i] != u'@' && !separator(z[i]))
            ++i;
        if (i == n || z[i] != u'@' || i == poczatek + 1 || !koniecSlowa(z, i + 1, n))
            return RodzajLinii::ZlyOdnosnik;
        ++i;
        while (i < n && odstep(z[i]))
            ++i;
        const Slowo rekord = czytajSlowo(z, i, n);
        if (rekord.dlugosc == 0 || !koniecSlowa(z, i + rekord.dlugosc, n))
            return RodzajLinii::ZlyOdnosnik;
        if (z[i] == u'_' || QStringView(z + i, rekord.dlugosc) == u"Picture")
            return RodzajLinii::Gedcom;
        if (!std::ranges::binary_search(rodzajeRekordow, rekord.Wielkie()))
            return RodzajLinii::ZnacznikSpozaGedcom;
        m_maleLitery = rekord.mala;
        return RodzajLinii::Gedcom;
    }
    const Slowo znacznik = czytajSlowo(z, i, n);
    const bool wlasny = znacznik.dlugosc > 0 && z[i] == u'_';
    // A number, or a word with letters other than ASCII, is text, not a tag.
    if (znacznik.dlugosc == 0 || !koniecSlowa(z, i + znacznik.dlugosc, n) || (!wlasny && !znacznik.litera))
        return RodzajLinii::BezZnacznika;
    if (poziom > m_poziom + 1)
        return RodzajLinii::SkokPoziomu;
    if (wlasny)
        return RodzajLinii::Gedcom;
    const std::u16string_view wielkie = znacznik.Wielkie();
    if (poziom == 0 && wielkie != u"HEAD" && wielkie != u"TRLR")
        return RodzajLinii::BezRekordu;
    if (!std::ranges::binary_search(znaneZnaczniki, wielkie))
        return RodzajLinii::ZnacznikSpozaGedcom;
    m_maleLitery = znacznik.mala;
    return RodzajLinii::Gedcom;
}

namespace {

// A tag as it is read: in capitals, but for a program's own tags and the
// "Picture" record, whose letters are as that program writes them.
void dodajZnacznik(QString &cel, QStringView znacznik)
{
    if (znacznik.startsWith(u'_') || znacznik == u"Picture") {
        cel += znacznik;
        return;
    }
    for (const QChar c : znacznik)
        cel += c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
}

} // namespace

void PoprawLinie(QStringView linia, QString &cel)
{
    LiniaGedcom l;
    RozbijLinie(linia, l);
    cel.resize(0);
    cel += QString::number(CzytajPoziom(l.Poziom));
    cel += u' ';
    QStringView reszta = l.WartoscSurowa;
    if (l.Znacznik.startsWith(u'@')) {
        // A record line: the kind of record is the first word after the
        // cross-reference.
        cel += l.Znacznik;
        cel += u' ';
        const QStringView wartosc = delphi::TrimLeft(l.WartoscSurowa);
        qsizetype k = 0;
        while (k < wartosc.size() && !separator(wartosc[k].unicode()))
            ++k;
        dodajZnacznik(cel, delphi::TrimRight(wartosc.first(k)));
        reszta = k < wartosc.size() ? wartosc.sliced(k + 1) : QStringView();
    } else {
        dodajZnacznik(cel, l.Znacznik);
    }
    if (!reszta.isEmpty()) {
        cel += u' ';
        cel += reszta;
    }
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
