/*
 * Builds the person picker's table from the database. zbuduj copies each person's shown fields and
 * capitalised filter fields into rows in parallel. Wypelnij rebuilds the rows only when the
 * database, its person count, the name format or the language code differs from the last build. It
 * then lists the indexes of the rows that pass the filter, in database order or, with a sort
 * column, by a counting sort on that column's ranks. Ranks are computed per column tag on first
 * use and kept until the next build, and Tekst reads cells through the filtered order.
 */
#include "app/ListaOsob.h"

#include "model/GenTeksty.h"
#include "model/Globals.h"
#include "model/QMBaza.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <thread>

namespace {

// Sort tag of each column, used as the index into the rank cache. Tag 1, given to the first two
// columns, never sorts.
constexpr std::array<int, ListaOsob::LiczbaKolumn> TagiKolumn = {1, 1, 2, 6, 5, 3, 10, 4, 11};

QString tekstPlci(int plec)
{
    switch (plec) {
    case 0: return QStringLiteral("F");
    case 1: return QStringLiteral("M");
    default: return QStringLiteral("?");
    }
}

/// A value in capitals as the filters read it. An absent value is empty text:
/// a null string begins with no text at all, not even an empty one.
QString wielkimiDoFiltru(const QString &wartosc)
{
    return wartosc.isNull() ? QStringLiteral("") : wartosc.toUpper();
}

/// The sort key of the death date, truncated; 10 lower for the living.
int kluczZgonu(const WierszOsoby &w)
{
    // Subtracting 10 puts a living row below a dead one with the same truncated key: key 0 gives
    // -10 for the living and 0 for the dead.
    const int klucz = int(w.DataZg.KluczSortowania());
    return w.Zmarla ? klucz : klucz - 10;
}

/// How many pieces naWatkach cuts n rows into: one per processor, none
/// smaller than a few ten thousand rows.
std::size_t liczbaCzesci(std::size_t n)
{
    constexpr std::size_t NajmniejszaCzesc = 20000;
    // hardware_concurrency may report 0, hence the lower bound of 1; the upper bound caps the
    // threads at 8.
    const std::size_t procesory = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    // For example, 50000 rows on 4 processors give 50000 / 20000 = 2 pieces, and any count below
    // 40000 gives one piece, run on the calling thread alone.
    return std::clamp<std::size_t>(n / NajmniejszaCzesc, 1, procesory);
}

/// Runs `praca(czesc, od, do)` over [0, n) in liczbaCzesci(n) pieces, each on
/// a thread of its own; the pieces touch separate rows only.
template<typename Praca>
void naWatkach(std::size_t n, Praca praca)
{
    const std::size_t czesci = liczbaCzesci(n);
    // Piece length rounded up: 50000 rows in 2 pieces give 25000 each. The min(n, ...) bounds keep
    // every range inside [0, n); with n = 0 one piece runs over an empty range.
    const std::size_t dlugosc = (n + czesci - 1) / czesci;
    std::vector<std::thread> pomocnicy;
    for (std::size_t c = 1; c < czesci; ++c)
        pomocnicy.emplace_back([&, c] { praca(c, std::min(n, c * dlugosc), std::min(n, (c + 1) * dlugosc)); });
    // Piece 0 runs on the calling thread while the helpers work, and all helpers are joined before
    // returning, so the captured references stay valid throughout.
    praca(std::size_t(0), std::size_t(0), std::min(n, dlugosc));
    for (std::thread &t : pomocnicy)
        t.join();
}

/// Ranks of the rows listed in ascending order: the next rank wherever a row is above the one before.
std::vector<int> rangiWKolejnosci(const std::vector<int> &kolejnosc, auto mniejszy)
{
    std::vector<int> rangi(kolejnosc.size());
    int ranga = 0;
    for (std::size_t i = 0; i < kolejnosc.size(); ++i) {
        // Equal neighbours share a rank. Keys 3.0, 1.0, 3.0 sort as rows 1, 0, 2 and give rows 0,
        // 1, 2 the ranks 1, 0, 1.
        if (i > 0 && mniejszy(kolejnosc[i - 1], kolejnosc[i]))
            ++ranga;
        rangi[std::size_t(kolejnosc[i])] = ranga;
    }
    return rangi;
}

/// Ranks of the rows by a key: the order of the sorted distinct keys.
template<typename Klucz>
std::vector<int> rangiKluczy(const std::vector<Klucz> &klucze, auto mniejszy)
{
    const auto mniejszyWiersz = [&](int a, int b) { return mniejszy(klucze[std::size_t(a)], klucze[std::size_t(b)]); };
    std::vector<int> kolejnosc(klucze.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    // An unstable sort is enough, because tied rows receive the same rank whatever their order.
    std::sort(kolejnosc.begin(), kolejnosc.end(), mniejszyWiersz);
    return rangiWKolejnosci(kolejnosc, mniejszyWiersz);
}

} // namespace

ListaOsob::WarunekNazwy::WarunekNazwy(const QString &tekst)
    : poczatek(tekst.toUpper())
{
    // A plain beginning needs no mask: the mask of the text followed by "*"
    // matches exactly the values that begin with it.
    const bool znakiMaski = std::any_of(poczatek.begin(), poczatek.end(), [](QChar c) {
        return c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[');
    });
    if (znakiMaski)
        maska.emplace(poczatek + QLatin1Char('*'));
}

bool ListaOsob::WarunekNazwy::Przepuszcza(const QString &wartoscWielkimi) const
{
    // The value must already be in capitals, as m_polaFiltru holds it; without a mask the test is
    // a plain prefix match.
    return maska ? maska->Pasuje(wartoscWielkimi) : wartoscWielkimi.startsWith(poczatek);
}

int ListaOsob::TagKolumny(int kolumna)
{
    // An out-of-range column gives -1, which KliknijKolumne ignores.
    return kolumna >= 0 && kolumna < LiczbaKolumn ? TagiKolumn[std::size_t(kolumna)] : -1;
}

QM_OpisOsoby ListaOsob::FormatNazwisk()
{
    QM_OpisOsoby format = FormatOpisuOsoby;
    format.UstawTyp(2);
    return format;
}

void ListaOsob::zbuduj(const QMBaza *baza, const Zrodlo &zrodlo)
{
    m_zrodlo = zrodlo;
    m_wiersze.clear();
    m_polaFiltru.clear();
    for (auto &r : m_rangi)
        r.clear();
    // Both vectors are sized before the threads start, so each piece writes only its own slots and
    // nothing reallocates meanwhile.
    m_wiersze.resize(std::size_t(zrodlo.liczbaOsob));
    m_polaFiltru.resize(std::size_t(zrodlo.liczbaOsob));
    naWatkach(m_wiersze.size(), [&](std::size_t, std::size_t od, std::size_t doo) {
        // Names repeat: each distinct one is put in capitals once and shared.
        QHash<QString, QString> wielkimi;
        // The cache lives inside one piece's lambda, so each thread has its own and none needs a
        // lock.
        const auto imieWielkimi = [&](const QString &imie) {
            auto it = wielkimi.constFind(imie);
            if (it == wielkimi.constEnd())
                it = wielkimi.insert(imie, wielkimiDoFiltru(imie));
            return *it;
        };
        for (std::size_t i = od; i < doo; ++i) {
            TDaneOsoby *osoba = baza->Osoba(int(i));
            WierszOsoby &w = m_wiersze[i];
            w.Id = osoba->Id;
            w.Plec = osoba->Plec;
            w.Zmarla = osoba->Zmarla;
            w.Opis = osoba->Opis(zrodlo.format);
            w.Identyfikator = osoba->Identyfikator;
            w.MiejsceUr = osoba->Miejsceur;
            w.DataUr = osoba->Dataur;
            w.DataZg = osoba->Datazg;
            // The place of death is copied only for the dead, so a living person's cell shows
            // nothing and sorts as empty text.
            if (osoba->Zmarla)
                w.MiejsceZg = osoba->Miejscezg;
            m_polaFiltru[i] = {imieWielkimi(osoba->NazwiskoDoWyswietlenia(false)), imieWielkimi(osoba->ImiePierwsze),
                               wielkimiDoFiltru(osoba->Identyfikator)};
        }
    });
}

void ListaOsob::Zapomnij()
{
    zbuduj(nullptr, Zrodlo());
    m_kolejnosc.clear();
}

bool ListaOsob::przepuszcza(std::size_t i, const FiltrOsob &filtr, const WarunekNazwy &nazwisko,
                            const WarunekNazwy &imie, const WarunekNazwy &identyfikator) const
{
    const WierszOsoby &w = m_wiersze[i];
    if (w.Zmarla ? !filtr.Zmarle : !filtr.Zyjace)
        return false;
    // A row whose sex is neither 0 nor 1 passes whatever the two sex checkboxes say.
    if ((w.Plec == 0 && !filtr.Kobiety) || (w.Plec == 1 && !filtr.Mezczyzni))
        return false;
    const PolaFiltru &p = m_polaFiltru[i];
    return nazwisko.Przepuszcza(p.nazwisko) && imie.Przepuszcza(p.imie)
           && identyfikator.Przepuszcza(p.identyfikator);
}

void ListaOsob::Wypelnij(const QMBaza *baza, const FiltrOsob &filtr, const QM_OpisOsoby &format)
{
    // Any difference in database, person count, format or language code triggers a full rebuild,
    // which also clears the cached ranks.
    const Zrodlo zrodlo{baza, baza ? baza->LiczbaOsob() : 0, format, gTeksty.KodJezyka};
    if (!(zrodlo == m_zrodlo))
        zbuduj(baza, zrodlo);

    const WarunekNazwy nazwisko(filtr.Nazwisko), imie(filtr.Imie), identyfikator(filtr.Identyfikator);
    // A sorted list only marks the passing rows and lets ulozWedlugRang order them; an unsorted
    // list keeps database order directly.
    const bool sortowana = m_kolumnaStrzalki >= 0;
    std::vector<char> przechodzi(sortowana ? m_wiersze.size() : 0);
    m_kolejnosc.clear();
    for (std::size_t i = 0; i < m_wiersze.size(); ++i) {
        if (!przepuszcza(i, filtr, nazwisko, imie, identyfikator))
            continue;
        if (sortowana)
            przechodzi[i] = 1;
        else
            m_kolejnosc.push_back(int(i));
    }
    if (sortowana)
        ulozWedlugRang(przechodzi);
}

void ListaOsob::ulozWedlugRang(const std::vector<char> &przechodzi)
{
    // A counting sort by rank: rows of one rank come out in the database's
    // order, as a stable sort of rows listed in that order leaves them.
    const std::vector<int> &r = rangi(TagKolumny(m_kolumnaStrzalki));
    const int liczbaRang = r.empty() ? 0 : *std::max_element(r.begin(), r.end()) + 1;
    // Descending order maps rank k to liczbaRang - 1 - k, so the same ascending buckets serve both
    // directions.
    const auto klucz = [&](std::size_t i) { return m_rosnaco ? r[i] : liczbaRang - 1 - r[i]; };
    std::vector<int> poczatki(std::size_t(liczbaRang) + 1, 0);
    // Each bucket count goes one slot higher, so that the prefix sum below turns the counts into
    // bucket starts. For passing rows with ranks 1, 0, 1 ascending, the counts [0,1,2] become
    // [0,1,3], and the rows land as 1, 0, 2.
    for (std::size_t i = 0; i < przechodzi.size(); ++i) {
        if (przechodzi[i])
            ++poczatki[std::size_t(klucz(i)) + 1];
    }
    std::partial_sum(poczatki.begin(), poczatki.end(), poczatki.begin());
    m_kolejnosc.assign(std::size_t(poczatki.back()), 0);
    for (std::size_t i = 0; i < przechodzi.size(); ++i) {
        if (przechodzi[i])
            m_kolejnosc[std::size_t(poczatki[std::size_t(klucz(i))]++)] = int(i);
    }
}

void ListaOsob::KliknijKolumne(int kolumna)
{
    const int tag = TagKolumny(kolumna);
    if (tag < 0)
        return;
    const bool powtorka = m_kolumnaStrzalki >= 0 && TagKolumny(m_kolumnaStrzalki) == tag;
    m_kolumnaStrzalki = -1;
    // Clicking the arrow's column again reverses the direction, and any other column starts
    // ascending. Tag 1 only drops the arrow: the shown order stays until the next Wypelnij lists
    // rows in database order.
    m_rosnaco = !powtorka || !m_rosnaco;
    if (tag > 1) {
        m_kolumnaStrzalki = kolumna;
        sortuj();
    }
}

void ListaOsob::sortuj()
{
    // Re-sorts the current filtered order in place. Because the sort is stable, tied rows keep
    // their present relative order.
    const std::vector<int> &r = rangi(TagKolumny(m_kolumnaStrzalki));
    const auto ranga = [&](int i) { return r[std::size_t(i)]; };
    if (m_rosnaco)
        std::stable_sort(m_kolejnosc.begin(), m_kolejnosc.end(), [&](int a, int b) { return ranga(a) < ranga(b); });
    else
        std::stable_sort(m_kolejnosc.begin(), m_kolejnosc.end(), [&](int a, int b) { return ranga(b) < ranga(a); });
}

const std::vector<int> &ListaOsob::rangi(int tag)
{
    std::vector<int> &r = m_rangi[std::size_t(tag)];
    // A cached vector is reused until zbuduj clears it. With no rows the empty vector is returned,
    // and with no rows there is nothing to rank.
    if (!r.empty() || m_wiersze.empty())
        return r;
    switch (tag) {
    case 2: r = rangiTekstu(&WierszOsoby::Opis); break;
    case 5: r = rangiTekstu(&WierszOsoby::Identyfikator); break;
    case 10: r = rangiTekstu(&WierszOsoby::MiejsceUr); break;
    case 11: r = rangiTekstu(&WierszOsoby::MiejsceZg); break;
    case 3: {
        std::vector<double> klucze;
        klucze.reserve(m_wiersze.size());
        for (const WierszOsoby &w : m_wiersze)
            klucze.push_back(w.DataUr.KluczSortowania());
        r = rangiKluczy(klucze, std::less<double>());
        break;
    }
    case 4: {
        std::vector<int> klucze;
        klucze.reserve(m_wiersze.size());
        for (const WierszOsoby &w : m_wiersze)
            klucze.push_back(kluczZgonu(w));
        r = rangiKluczy(klucze, std::less<int>());
        break;
    }
    case 6: {
        // Three texts: their order is found once, each row takes its text's place.
        const QCollator porownanie(QLocale(QLocale::Polish, QLocale::Poland));
        std::vector<QString> teksty;
        for (int plec : {0, 1, 2})
            teksty.push_back(tekstPlci(plec));
        const std::vector<int> rangiTekstow = rangiKluczy(teksty, [&](const QString &a, const QString &b) {
            return porownanie.compare(a, b) < 0;
        });
        r.reserve(m_wiersze.size());
        for (const WierszOsoby &w : m_wiersze)
            r.push_back(rangiTekstow[std::size_t(std::clamp(w.Plec, 0, 2))]);
        break;
    }
    // Any other tag gives every row rank 0, so sorting by it keeps the order the rows already
    // have.
    default: r.assign(m_wiersze.size(), 0); break;
    }
    return r;
}

std::vector<int> ListaOsob::rangiTekstu(QString WierszOsoby::*pole) const
{
    // Polish collation whatever the user's locale, case-sensitive. Each piece
    // of the rows gets its keys and its order on a thread of its own (with a
    // collator of its own); the ordered pieces are then merged.
    const std::size_t n = m_wiersze.size();
    // Holds one key vector per piece. The count matches naWatkach's because both come from
    // liczbaCzesci(n).
    std::vector<std::vector<QCollatorSortKey>> czesci(liczbaCzesci(n));
    std::vector<int> kolejnosc(n);
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    std::vector<std::size_t> granice{0};
    naWatkach(n, [&](std::size_t czesc, std::size_t od, std::size_t doo) {
        const QCollator porownanie(QLocale(QLocale::Polish, QLocale::Poland));
        std::vector<QCollatorSortKey> &klucze = czesci[czesc];
        klucze.reserve(doo - od);
        for (std::size_t i = od; i < doo; ++i)
            klucze.push_back(porownanie.sortKey(m_wiersze[i].*pole));
        std::sort(kolejnosc.begin() + std::ptrdiff_t(od), kolejnosc.begin() + std::ptrdiff_t(doo), [&](int a, int b) {
            // Keys are local to the piece, hence the offset od. Each thread sorts only its own
            // slice of kolejnosc, which holds only that piece's row indexes.
            return klucze[std::size_t(a) - od].compare(klucze[std::size_t(b) - od]) < 0;
        });
    });
    std::vector<QCollatorSortKey> klucze;
    klucze.reserve(n);
    for (auto &czesc : czesci) {
        // Pieces are contiguous and appended in order, so after this loop klucze[i] is the key of
        // row i.
        std::move(czesc.begin(), czesc.end(), std::back_inserter(klucze));
        granice.push_back(klucze.size());
    }
    const auto mniejszy = [&](int a, int b) { return klucze[std::size_t(a)].compare(klucze[std::size_t(b)]) < 0; };
    // Each pass merges the next sorted piece into the sorted prefix before it. With a single piece
    // nothing is merged.
    for (std::size_t c = 2; c < granice.size(); ++c) {
        std::inplace_merge(kolejnosc.begin(), kolejnosc.begin() + std::ptrdiff_t(granice[c - 1]),
                           kolejnosc.begin() + std::ptrdiff_t(granice[c]), mniejszy);
    }
    // Rows whose collation keys compare equal share one rank.
    return rangiWKolejnosci(kolejnosc, mniejszy);
}

QString ListaOsob::Tekst(int wiersz, int kolumna) const
{
    if (wiersz < 0 || wiersz >= LiczbaWierszy())
        return QString();
    // wiersz is a position in the filtered, sorted order, and it is mapped here to the row index.
    const WierszOsoby &w = m_wiersze[std::size_t(m_kolejnosc[std::size_t(wiersz)])];
    switch (kolumna) {
    // The ordinal counts shown rows from 1, so it follows the filter and the sort rather than the
    // database.
    case KolumnaLp: return QString::number(wiersz + 1);
    case 2: return w.Opis;
    case 3: return tekstPlci(w.Plec);
    case 4: return w.Identyfikator;
    case 5: return w.DataUr.Tekst(false);
    case 6: return w.MiejsceUr;
    case 7: {
        if (!w.Zmarla)
            return QString();
        const QString tekst = w.DataZg.Tekst(false);
        // A dead person without date text still gets a "+", which sets it apart from the empty
        // cell of the living.
        return tekst.isEmpty() ? QStringLiteral("+") : tekst;
    }
    case 8: return w.MiejsceZg;
    default: return QString();
    }
}
