/*
 * Builds a whole family tree in memory first and only then writes it out as GEDCOM text.
 * Generator::uruchom grows persons and families with budujRodowody until the target count is
 * reached. It then emits the header, every INDI record, every FAM record, the SOUR records and the
 * trailer, in that order. Every random choice comes from the one Losowanie seeded from the
 * options, so the tree's shape and every drawn name, date and event follow from the seed and from
 * the order of the draws. Text collects in m_bufor, and wypisz passes it to the stream in large
 * chunks.
 */
#include "tools/gedcomgen/GeneratorGedcom.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// splitmix64: small, fast and the same on every platform.
class Losowanie
{
public:
    explicit Losowanie(std::uint64_t ziarno) : m_stan(ziarno) {}

    std::uint64_t nastepna()
    {
        // Each call adds a fixed step to the state and scrambles a copy of the result with
        // xor-shifts and multiplies. The state itself only ever grows by that step, so the
        // sequence depends on the seed alone.
        std::uint64_t z = (m_stan += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// 0 .. n-1
    int ponizej(int n) { return int(nastepna() % std::uint64_t(n)); }
    /// true with the chance of procent in 100
    bool szansa(int procent) { return ponizej(100) < procent; }
    // Picks one element of a real array, since N is deduced from the array type. It relies on
    // ponizej taking a remainder modulo n, so n must be positive; every call in this file passes
    // at least 3.
    template <class T, size_t N>
    const T &z(const T (&tablica)[N]) { return tablica[ponizej(int(N))]; }

private:
    std::uint64_t m_stan;
};

const char *const imionaMeskie[] = {"Jan", "Józef", "Stanisław", "Andrzej", "Tomasz", "Łukasz", "Michał",
                                    "Paweł", "Wojciech", "Grzegorz", "Zdzisław", "Mieczysław", "Jędrzej",
                                    "Ścibor", "Władysław", "Bożydar", "Kazimierz", "Żelisław"};
const char *const imionaZenskie[] = {"Anna", "Maria", "Zofia", "Jadwiga", "Małgorzata", "Agnieszka", "Żaneta",
                                     "Bożena", "Halina", "Łucja", "Urszula", "Krystyna", "Grażyna", "Dorota",
                                     "Teresa", "Elżbieta", "Świętosława", "Józefa"};
const char *const nazwiska[] = {"Kowalski", "Wiśniewski", "Wójcik", "Kamiński", "Lewandowski", "Zieliński",
                                "Szymański", "Woźniak", "Dąbrowski", "Kozłowski", "Jankowski", "Mazur",
                                "Kwiatkowski", "Krawczyk", "Piotrowski", "Grabowski", "Nowak", "Pawłowski",
                                "Michalski", "Król", "Żak", "Śliwa", "Łęcki", "Gołąb", "Źdźbło", "Ćwikliński"};
const char *const miejsca[] = {"Kraków", "Łódź", "Gdańsk", "Poznań", "Wrocław", "Częstochowa", "Zielona Góra",
                               "Białystok", "Bielsko-Biała", "Świętochłowice", "Żyrardów", "Łańcut",
                               "Sandomierz", "Przemyśl", "Kórnik", "Oświęcim", "Ząbkowice Śląskie"};
const char *const zawody[] = {"rolnik", "kowal", "młynarz", "cieśla", "nauczyciel", "szewc", "krawcowa",
                              "akuszerka", "organista", "kupiec", "górnik", "tkaczka"};
const char *const miesiace[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char *const zdaniaNotatek[] = {
    "Wzmianka w księdze parafialnej, zapis nieczytelny w części.",
    "Według relacji rodzinnej wyjechał(a) za chlebem do Ameryki. ",
    "Świadkami byli sąsiedzi z tej samej wsi.",
    "Dokument zniszczony podczas pożaru archiwum; dane z odpisu.",
    "Żył(a) długo i doczekał(a) się licznych wnuków.",
};

struct Osoba
{
    int rokUrodzenia;
    bool mezczyzna;
    // Children take this index from their father, and it passes through formaNazwiska when
    // written.
    int nazwisko; // index into nazwiska
    // Stays -1 for founders and for spouses who marry in; otherwise it is an index into m_rodziny
    // and is written as FAMC.
    int rodzinaRodzicow = -1;
    // Holds the families where this person is a spouse. budujRodowody gives each person at most
    // one, and each entry is written as FAMS.
    std::vector<int> rodziny;
};

struct Rodzina
{
    // Both maz and zona are indices into m_osoby.
    int maz;
    int zona;
    int rokSlubu;
    std::vector<int> dzieci;
};

// Women carry the feminine form of -ski and -cki surnames.
std::string formaNazwiska(const char *nazwisko, bool mezczyzna)
{
    std::string n(nazwisko);
    const auto konczySie = [&n](const std::string &koncowka) {
        // The size check comes first so the offset n.size() - koncowka.size() cannot wrap around
        // for short names.
        return n.size() >= koncowka.size() && n.compare(n.size() - koncowka.size(), koncowka.size(), koncowka) == 0;
    };
    if (!mezczyzna && (konczySie("ski") || konczySie("cki")))
        n.back() = 'a';
    return n;
}

class Generator
{
public:
    Generator(std::ostream &wyjscie, const OpcjeGeneratora &opcje)
        : m_wy(wyjscie), m_los(opcje.ziarno), m_cel(opcje.liczbaOsob)
    {
    }

    StatystykaGeneratora uruchom()
    {
        budujRodowody();
        // One source per hundred persons, and never fewer than 10: 5000 persons give 50 sources,
        // 300 give 10. It must be set before the person records, because cytowanie draws source
        // numbers below m_zrodla.
        m_zrodla = std::max(10, m_cel / 100);
        naglowek();
        for (size_t i = 0; i < m_osoby.size(); ++i)
            osoba(int(i));
        for (size_t i = 0; i < m_rodziny.size(); ++i)
            rodzina(int(i));
        for (int i = 0; i < m_zrodla; ++i)
            zrodlo(i);
        m_bufor += "0 TRLR\r\n";
        // Forces out whatever is left after the trailer, however small.
        wypisz(true);
        return {int(m_osoby.size()), int(m_rodziny.size()), m_zrodla};
    }

private:
    bool pelno() const { return int(m_osoby.size()) >= m_cel; }

    int nowaOsoba(int rok, bool mezczyzna, int nazwisko, int rodzinaRodzicow)
    {
        m_osoby.push_back({rok, mezczyzna, nazwisko, rodzinaRodzicow, {}});
        return int(m_osoby.size()) - 1;
    }

    int nowaRodzina(int maz, int zona, int rokSlubu)
    {
        m_rodziny.push_back({maz, zona, rokSlubu, {}});
        const int r = int(m_rodziny.size()) - 1;
        // Both spouses record the family index, which later becomes their FAMS line.
        m_osoby[size_t(maz)].rodziny.push_back(r);
        m_osoby[size_t(zona)].rodziny.push_back(r);
        return r;
    }

    int losoweNazwisko() { return m_los.ponizej(int(std::size(nazwiska))); }

    // Founding couples, then generation after generation: children of every
    // family, most of whom marry a spouse from outside and found a family.
    void budujRodowody()
    {
        std::vector<int> pokolenie;
        // One founding couple per 2000 target persons, with at least one: 1000 gives 1 and 10000
        // gives 5.
        const int zalozyciele = std::max(1, m_cel / 2000);
        int rokPoczatku = 1550;
        while (!pelno()) {
            if (pokolenie.empty()) {
                // A couple needs room for two persons, so the loop stops before it would pass the
                // target.
                for (int i = 0; i < zalozyciele && int(m_osoby.size()) + 2 <= m_cel; ++i) {
                    const int rok = rokPoczatku + m_los.ponizej(20);
                    const int maz = nowaOsoba(rok, true, losoweNazwisko(), -1);
                    const int zona = nowaOsoba(rok + m_los.ponizej(5), false, losoweNazwisko(), -1);
                    pokolenie.push_back(nowaRodzina(maz, zona, rok + 20 + m_los.ponizej(10)));
                }
                // A new wave of founders starts 30 years after the previous one. This only happens
                // when a generation left no married children.
                rokPoczatku += 30;
                // With m_cel of 1 (or an odd remainder), no couple fits; one lone man fills the
                // last place and generation stops at exactly m_cel persons.
                if (pokolenie.empty()) { // room for one more person only
                    nowaOsoba(rokPoczatku, true, losoweNazwisko(), -1);
                    break;
                }
            }
            std::vector<int> nastepne;
            for (const int r : pokolenie) {
                // Each family gets 1 to 4 children, each born 1 to 18 years after the wedding. The
                // loop stops early once the target is reached.
                const int liczbaDzieci = 1 + m_los.ponizej(4);
                for (int d = 0; d < liczbaDzieci && !pelno(); ++d) {
                    const Rodzina &rodzina = m_rodziny[size_t(r)];
                    const int rok = rodzina.rokSlubu + 1 + m_los.ponizej(18);
                    const bool mezczyzna = m_los.szansa(50);
                    const int dziecko = nowaOsoba(rok, mezczyzna, m_osoby[size_t(rodzina.maz)].nazwisko, r);
                    m_rodziny[size_t(r)].dzieci.push_back(dziecko);
                    // A child gets a spouse only if there is room left and a 70% draw succeeds.
                    // Otherwise the child stays single and founds no family.
                    if (pelno() || !m_los.szansa(70))
                        continue;
                    // The spouse is born within 3 years either side of the child. The wedding
                    // falls 19 to 30 years after the child's birth.
                    const int malzonek = nowaOsoba(rok - 3 + m_los.ponizej(7), !mezczyzna, losoweNazwisko(), -1);
                    const int slub = rok + 19 + m_los.ponizej(12);
                    // nowaRodzina always takes the husband first, so the child's sex decides which
                    // argument it fills.
                    nastepne.push_back(mezczyzna ? nowaRodzina(dziecko, malzonek, slub)
                                                 : nowaRodzina(malzonek, dziecko, slub));
                }
            }
            // Once no child marries, the next pass finds pokolenie empty and adds founders again.
            // This keeps the loop moving toward the target.
            pokolenie = std::move(nastepne);
        }
    }

    void linia(const std::string &tekst)
    {
        m_bufor += tekst;
        m_bufor += "\r\n";
    }

    void wypisz(bool wszystko)
    {
        // Writes only after the buffer passes 1 MiB (1u << 20), unless wszystko forces it.
        if (wszystko || m_bufor.size() > (1u << 20)) {
            m_wy.write(m_bufor.data(), std::streamsize(m_bufor.size()));
            m_bufor.clear();
        }
    }

    // Numbers are 1-based in the file: ref('I', 0) gives "@I1@".
    static std::string ref(char rodzaj, int numer) { return "@" + std::string(1, rodzaj) + std::to_string(numer + 1) + "@"; }

    std::string dzienMiesiac()
    {
        // Days run only from 1 to 28, so every month is valid.
        return std::to_string(1 + m_los.ponizej(28)) + " " + m_los.z(miesiace) + " ";
    }

    // The usual GEDCOM date forms, most often an exact day.
    std::string data(int rok)
    {
        const std::string r = std::to_string(rok);
        // Out of 0–99: below 60 gives an exact day, 60–71 a month and year, 72–81 the year only,
        // 82–89 ABT, 90–94 BEF with a day, and 95–99 a BET range. For example, 1700 with a draw of
        // 97 and a second draw of 1 gives "BET 1700 AND 1702".
        const int forma = m_los.ponizej(100);
        if (forma < 60)
            return dzienMiesiac() + r;
        if (forma < 72)
            return std::string(m_los.z(miesiace)) + " " + r;
        if (forma < 82)
            return r;
        if (forma < 90)
            return "ABT " + r;
        if (forma < 95)
            return "BEF " + dzienMiesiac() + r;
        return "BET " + r + " AND " + std::to_string(rok + 1 + m_los.ponizej(3));
    }

    void cytowanie(int poziom)
    {
        const std::string p = std::to_string(poziom);
        // The source number is drawn below m_zrodla, so it always names a SOUR record that zrodlo
        // writes later.
        linia(p + " SOUR " + ref('S', m_los.ponizej(m_zrodla)));
        linia(std::to_string(poziom + 1) + " PAGE s. " + std::to_string(1 + m_los.ponizej(400)) + ", poz. "
              + std::to_string(1 + m_los.ponizej(60)));
        linia(std::to_string(poziom + 1) + " QUAY " + std::to_string(m_los.ponizej(4)));
    }

    void zdarzenie(const char *znacznik, int rok)
    {
        linia(std::string("1 ") + znacznik);
        linia("2 DATE " + data(rok));
        linia(std::string("2 PLAC ") + m_los.z(miejsca));
        if (m_los.szansa(50))
            cytowanie(2);
    }

    void notatka()
    {
        linia(std::string("1 NOTE ") + m_los.z(zdaniaNotatek));
        // After the first line come 1 to 3 continuation lines. CONC appends text to the previous
        // line, while CONT starts a new line.
        const int ciag = 1 + m_los.ponizej(3);
        for (int i = 0; i < ciag; ++i)
            linia(std::string(m_los.szansa(50) ? "2 CONC " : "2 CONT ") + m_los.z(zdaniaNotatek));
    }

    void naglowek()
    {
        linia("0 HEAD");
        linia("1 SOUR GEDCOMGEN");
        linia("2 NAME Synthetic GEDCOM generator");
        linia("1 GEDC");
        linia("2 VERS 5.5.1");
        linia("2 FORM LINEAGE-LINKED");
        linia("1 CHAR UTF-8");
        linia("1 LANG Polish");
    }

    void osoba(int i)
    {
        const Osoba &o = m_osoby[size_t(i)];
        // The order of these draws is part of the output: reordering them changes every later
        // value for the same seed.
        const std::string imie = o.mezczyzna ? m_los.z(imionaMeskie) : m_los.z(imionaZenskie);
        const std::string drugie = m_los.szansa(40) ? std::string(" ") + (o.mezczyzna ? m_los.z(imionaMeskie)
                                                                                        : m_los.z(imionaZenskie))
                                                    : std::string();
        const std::string nazwisko = formaNazwiska(nazwiska[o.nazwisko], o.mezczyzna);
        linia("0 " + ref('I', i) + " INDI");
        linia("1 NAME " + imie + drugie + " /" + nazwisko + "/");
        linia("2 GIVN " + imie + drugie);
        linia("2 SURN " + nazwisko);
        // The married name comes from the husband of the first family, always in the feminine
        // form.
        if (!o.mezczyzna && !o.rodziny.empty() && m_los.szansa(30)) {
            const Osoba &maz = m_osoby[size_t(m_rodziny[size_t(o.rodziny.front())].maz)];
            linia("2 _MARNM " + formaNazwiska(nazwiska[maz.nazwisko], false));
        }
        linia(o.mezczyzna ? "1 SEX M" : "1 SEX F");
        zdarzenie("BIRT", o.rokUrodzenia);
        if (m_los.szansa(30))
            zdarzenie("BAPM", o.rokUrodzenia);
        // Death comes 40 to 89 years after birth. When that year would be 2020 or later, no DEAT
        // or BURI is written.
        const int rokZgonu = o.rokUrodzenia + 40 + m_los.ponizej(50);
        if (rokZgonu < 2020) {
            zdarzenie("DEAT", rokZgonu);
            if (m_los.szansa(40))
                zdarzenie("BURI", rokZgonu);
        }
        if (m_los.szansa(50))
            linia(std::string("1 OCCU ") + m_los.z(zawody));
        if (m_los.szansa(25))
            notatka();
        if (m_los.szansa(10)) {
            linia("1 OBJE");
            linia("2 FILE zdjecia/I" + std::to_string(i + 1) + ".jpg");
            linia("2 FORM jpg");
            linia("2 TITL Portret " + imie);
        }
        for (const int r : o.rodziny)
            linia("1 FAMS " + ref('F', r));
        if (o.rodzinaRodzicow >= 0)
            linia("1 FAMC " + ref('F', o.rodzinaRodzicow));
        // Flushing after each record keeps the buffer near 1 MiB plus one record.
        wypisz(false);
    }

    void rodzina(int i)
    {
        const Rodzina &r = m_rodziny[size_t(i)];
        linia("0 " + ref('F', i) + " FAM");
        linia("1 HUSB " + ref('I', r.maz));
        linia("1 WIFE " + ref('I', r.zona));
        for (const int d : r.dzieci)
            linia("1 CHIL " + ref('I', d));
        zdarzenie("MARR", r.rokSlubu);
        if (m_los.szansa(5))
            zdarzenie("DIV", r.rokSlubu + 5 + m_los.ponizej(20));
        wypisz(false);
    }

    void zrodlo(int i)
    {
        const std::string miejsce = m_los.z(miejsca);
        linia("0 " + ref('S', i) + " SOUR");
        linia("1 TITL Księga metrykalna parafii w miejscowości " + miejsce + ", tom " + std::to_string(i + 1));
        linia("1 AUTH Parafia rzymskokatolicka " + miejsce);
        linia("1 ABBR KM " + std::to_string(i + 1));
        linia("1 REPO @R1@");
        // The call numbers start at 1000 and follow the source's index.
        linia("2 CALN sygn. " + std::to_string(1000 + i));
        linia("3 MEDI book");
        linia(std::string("1 TEXT ") + m_los.z(zdaniaNotatek));
        linia(std::string("2 CONC ") + m_los.z(zdaniaNotatek));
        wypisz(false);
    }

    std::ostream &m_wy;
    Losowanie m_los;
    int m_cel;
    int m_zrodla = 0;
    std::vector<Osoba> m_osoby;
    std::vector<Rodzina> m_rodziny;
    std::string m_bufor;
};

} // namespace

// One Generator per call: the same count and seed give the same bytes.
StatystykaGeneratora GenerujGedcom(std::ostream &wyjscie, const OpcjeGeneratora &opcje)
{
    return Generator(wyjscie, opcje).uruchom();
}
