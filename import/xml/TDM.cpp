#include "import/xml/TDM.h"

#include "model/ConvertError.h"
#include "import/xml/CzytnikXml.h"
#include "model/DelphiStrings.h"
#include "import/xml/FormatEksportuXml.h"
#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "model/ListaAtrybutow.h"
#include "model/QMBaza.h"
#include "model/RozbijListeLiczb.h"

#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

using namespace FormatEksportuXml;

[[noreturn]] void bladAtrybutu(std::string_view nazwa, const QString &powod)
{
    throw EConvertError(QStringLiteral("%1: %2").arg(QString::fromUtf8(nazwa.data(), qsizetype(nazwa.size())), powod));
}

// "L_i": the name of item i of a counted list, in a reused buffer.
class NazwaPozycji
{
public:
    // The list names and suffixes are this file's own short literals.
    const char *operator()(const char *lista, int i, const char *przyrostek = "")
    {
        const std::size_t dlugosc = std::strlen(lista);
        std::memcpy(m_bufor, lista, dlugosc);
        m_bufor[dlugosc] = '_';
        char *const numer = std::to_chars(m_bufor + dlugosc + 1, m_bufor + sizeof m_bufor, i).ptr;
        std::memcpy(numer, przyrostek, std::strlen(przyrostek) + 1);
        return m_bufor;
    }

private:
    char m_bufor[64];
};

// The item number of an attribute named "L_i" (i in decimal without leading
// zeros, at least 1); nothing for any other name.
std::optional<int> numerPozycji(const char *nazwa, std::string_view lista)
{
    const std::string_view n(nazwa);
    if (n.size() <= lista.size() + 1 || n.substr(0, lista.size()) != lista || n[lista.size()] != '_')
        return std::nullopt;
    const std::string_view cyfry = n.substr(lista.size() + 1);
    if (cyfry.front() < '1' || cyfry.front() > '9')
        return std::nullopt;
    int numer = 0;
    const auto [koniec, blad] = std::from_chars(cyfry.data(), cyfry.data() + cyfry.size(), numer);
    if (blad != std::errc() || koniec != cyfry.data() + cyfry.size())
        return std::nullopt;
    return numer;
}

// Attribute lookups by exact name on one element. An element with many
// attributes (long counted lists) gets an index, so reading its items stays linear.
class Atrybuty
{
public:
    explicit Atrybuty(const ElementXml &element) : m_element(element) {}

    AtrybutXml Znajdz(const char *nazwa) const
    {
        if (!m_indeksSprawdzony)
            ZbudujIndeks();
        if (!m_indeks)
            return m_element.ZnajdzAtrybut(nazwa);
        const auto it = m_indeks->find(nazwa);
        return it == m_indeks->end() ? AtrybutXml() : m_element.AtrybutNr(it->second);
    }

private:
    static constexpr int ProgIndeksu = 32;

    void ZbudujIndeks() const
    {
        m_indeksSprawdzony = true;
        if (m_element.LiczbaAtrybutow() <= ProgIndeksu)
            return;
        m_indeks.emplace();
        for (int i = 0; i < m_element.LiczbaAtrybutow(); ++i)
            m_indeks->emplace(m_element.AtrybutNr(i).nazwa, i);
    }

    const ElementXml &m_element;
    mutable bool m_indeksSprawdzony = false;
    mutable std::optional<std::unordered_map<std::string_view, int>> m_indeks;
};

int liczba(const char *nazwa, const QString &wartosc)
{
    int wynik = 0;
    if (!delphi::TryStrToInt(wartosc, wynik))
        bladAtrybutu(nazwa, gJezyk.Pobierz(QStringLiteral("TXT_BLAD_LICZBY"), wartosc));
    return wynik;
}

// Plain decimal values, nearly all of them, are read straight from their
// bytes; anything else goes the way of text.
int liczba(const AtrybutXml &atrybut)
{
    const std::string_view w = atrybut.wartosc;
    const std::size_t cyfry = w.size() - (w.starts_with('-') ? 1 : 0);
    if (cyfry >= 1 && cyfry <= 9) {
        int wynik = 0;
        const auto [koniec, blad] = std::from_chars(w.data(), w.data() + w.size(), wynik);
        if (blad == std::errc() && koniec == w.data() + w.size())
            return wynik;
    }
    return liczba(atrybut.nazwa, atrybut.Tekst());
}

// Optional attributes: the target keeps its value when the attribute is missing.
void czytajTekst(const ElementXml &e, const char *nazwa, QString &cel)
{
    if (const AtrybutXml a = e.ZnajdzAtrybut(nazwa))
        cel = a.Tekst();
}

void czytajLiczbe(const ElementXml &e, const char *nazwa, int &cel)
{
    if (const AtrybutXml a = e.ZnajdzAtrybut(nazwa))
        cel = liczba(a);
}

void czytajDate(const ElementXml &e, const char *nazwa, QMData &cel)
{
    if (const AtrybutXml a = e.ZnajdzAtrybut(nazwa))
        cel.UstawZZapisu(a.Tekst());
}

void czytajListe(const ElementXml &e, const char *nazwa, std::vector<int> &cel, bool posortowana = false)
{
    const AtrybutXml a = e.ZnajdzAtrybut(nazwa);
    if (!a)
        return;
    try {
        RozbijListeLiczb(a.Tekst(), cel, posortowana);
    } catch (const EConvertError &blad) {
        bladAtrybutu(nazwa, blad.message());
    }
}

// A required item of a counted list: missing is an error.
AtrybutXml pozycja(const Atrybuty &atrybuty, const char *nazwa)
{
    const AtrybutXml a = atrybuty.Znajdz(nazwa);
    if (!a)
        bladAtrybutu(nazwa, gJezyk.Pobierz(QStringLiteral("TXT_BRAK_ATRYBUTU")));
    return a;
}

// Counted list L with every item required; nothing when L is missing.
void czytajListeLiczona(const ElementXml &e, const char *lista, std::vector<int> &cel)
{
    const AtrybutXml licznik = e.ZnajdzAtrybut(lista);
    if (!licznik)
        return;
    const int n = liczba(licznik);
    const Atrybuty atrybuty(e);
    NazwaPozycji nazwa;
    for (int i = 1; i <= n; ++i)
        cel.push_back(liczba(pozycja(atrybuty, nazwa(lista, i))));
}

// A person's or family's events (ZDA), kept apart only when it has some.
template<class Rekord>
void czytajZdarzenia(const ElementXml &e, Rekord &rekord)
{
    std::vector<int> zdarzenia;
    czytajListeLiczona(e, "ZDA", zdarzenia);
    rekord.UstawRzadkie(&Rekord::DaneRzadkie::Zdarzenia, std::move(zdarzenia));
}

// A person's or family's comments (CM), kept apart only when it has some.
template<class Rekord>
void czytajKomentarze(const ElementXml &e, Rekord &rekord)
{
    QMCommentList komentarze;
    TDM::LoadKomentarze(komentarze, e);
    rekord.UstawRzadkie(&Rekord::DaneRzadkie::Komentarze, std::move(komentarze));
}

// Counted list L whose missing items are skipped: the items present, in
// number order. Only attributes that exist are visited, whatever L says.
std::vector<int> listaLiczonaObecnych(const ElementXml &e, const char *lista)
{
    std::vector<int> wynik;
    const AtrybutXml licznik = e.ZnajdzAtrybut(lista);
    if (!licznik)
        return wynik;
    const int n = liczba(licznik);
    std::vector<std::pair<int, int>> obecne;
    for (int i = 0; i < e.LiczbaAtrybutow(); ++i) {
        const std::optional<int> numer = numerPozycji(e.AtrybutNr(i).nazwa, lista);
        if (numer && *numer <= n)
            obecne.emplace_back(*numer, i);
    }
    std::sort(obecne.begin(), obecne.end());
    for (const auto &[numer, i] : obecne)
        wynik.push_back(liczba(e.AtrybutNr(i)));
    return wynik;
}

// A default photo that is not among the record's photos names none.
void sprawdzDomyslne(int &idDomyslne, const std::vector<int> &zdjecia)
{
    if (std::find(zdjecia.begin(), zdjecia.end(), idDomyslne) == zdjecia.end())
        idDomyslne = -1;
}

// a - b without overflow, held to the range of int.
int roznica(int a, int b)
{
    return int(std::clamp<long long>(static_cast<long long>(a) - b, INT_MIN, INT_MAX));
}

// Whole dots from a resolution, held to a range a box can take.
int czescRozdzielczosci(double ulamek, double rozdzielczosc)
{
    return int(std::trunc(std::clamp(ulamek * rozdzielczosc, 0.0, 1.0e6)));
}

// The same error, said of the element it was found in.
[[noreturn]] void bladElementu(const ElementXml &e, const EConvertError &blad)
{
    throw EConvertError(QStringLiteral("%1 (%2): %3")
                            .arg(QString::fromUtf8(e.Nazwa()),
                                 gJezyk.Pobierz(QStringLiteral("TXT_WIERSZ_ELEMENTU"), QString::number(e.Linia())),
                                 blad.message()));
}

using Wezel = CzytnikXml::Wezel;

// The place of a section in the reading order; Sekcje.size() for any other name.
std::size_t numerSekcji(const char *nazwa)
{
    std::size_t k = 0;
    while (k < Sekcje.size() && std::strcmp(Sekcje[k].nazwa, nazwa) != 0)
        ++k;
    return k;
}

// Calls `f` with the place in the reading order of each section under the
// root where the reader stands, in file order; `f` moves past the section
// and returns where the reader then stands. A second section of a name, and
// anything else, is passed over.
template<class F>
void kazdaSekcja(CzytnikXml &c, F &&f)
{
    std::vector<bool> widziane(Sekcje.size(), false);
    c.KazdeDziecko([&](Wezel w) {
        if (w != Wezel::Element)
            return c.Nastepny();
        const std::size_t k = numerSekcji(c.Nazwa());
        if (k == Sekcje.size() || widziane[k])
            return c.Pomin();
        widziane[k] = true;
        return f(k);
    });
}

// The number of child nodes of each section, as the progress dialog shows
// them; a pass of its own, since the sections are read as they stream.
std::vector<int> policzDzieciSekcji(const QString &plik)
{
    std::vector<int> sumy(Sekcje.size(), 0);
    CzytnikXml c;
    if (!c.Otworz(plik) || !c.DoKorzenia())
        return sumy;
    kazdaSekcja(c, [&](std::size_t k) {
        return c.KazdeDziecko([&](Wezel dziecko) {
            ++sumy[k];
            return dziecko == Wezel::Element ? c.Pomin() : c.Nastepny();
        });
    });
    return sumy;
}

// Whether the section's records are read with the elements inside them (group photos: their markers).
bool zDziecmi(const OpisSekcji &opis)
{
    return opis.sekcja == Sekcja::ZdjeciaGrupowe;
}

// One read of a version-2 document, as it streams. The sections are read in
// their fixed order: one that comes before its turn is kept in a store
// until its turn, and sections that never came are passed over at the end.
class CzytnikWersji2
{
public:
    CzytnikWersji2(QMBaza &baza, const TDM::SondaRozmiaruZdjecia &sonda, CzytnikXml &czytnik,
                   PostepWczytywania *postep, std::vector<int> sumy)
        : m_baza(baza), m_sonda(sonda), m_czytnik(czytnik), m_postep(postep), m_sumy(std::move(sumy)),
          m_zachowane(Sekcje.size())
    {
    }

    /// Reads the root's attributes and everything inside the root, where the reader stands.
    void Czytaj(const ElementXml &korzen);

private:
    void Korzen(const ElementXml &korzen);
    Wezel SekcjaTeraz(const OpisSekcji &opis);
    Wezel Zachowaj(std::size_t k);
    void Odtworz(std::size_t k);
    void KoniecKolei();
    void PoczatekSekcji(const OpisSekcji &opis, const ElementXml &sekcja);
    void Dziecko(const OpisSekcji &opis, const ElementXml &e);
    void Rekord(Sekcja sekcja, const ElementXml &e);

    void Osoba(const ElementXml &e);
    void Rodzina(const ElementXml &e);
    void Zdarzenie(const ElementXml &e);
    void Zdjecie(const ElementXml &e);
    void Widok(const ElementXml &e);
    void Miejsce(const ElementXml &e);
    void Zrodlo(const ElementXml &e);
    void KartaG(const ElementXml &e);
    void ZdjecieGrupowe(const ElementXml &e);
    ZG_Element Znacznik(const ElementXml &e, const ZG_Zdjecie &zdjecie);
    std::optional<double> Rozdzielczosc(const ZG_Zdjecie &zdjecie);
    std::optional<double> RozdzielczoscPliku(const QString &plik);
    void Odwolanie(const ElementXml &e);

    /// Passes every attribute the catalogue names to the setter, in document
    /// order; the attribute of code `odlozony` is handed back instead.
    template<class R>
    std::optional<QString> AtrybutyKatalogu(const ElementXml &e, R &rekord, void (*ustaw)(R &, int, const QString &),
                                            std::optional<int> odlozony = std::nullopt);
    std::optional<int> Kod(const char *nazwa);
    int IdRekordu(const ElementXml &e);
    int IdNieWiekszeOdLicznika(const ElementXml &e);

    QMBaza &m_baza;
    const TDM::SondaRozmiaruZdjecia &m_sonda;
    CzytnikXml &m_czytnik;
    PostepWczytywania *m_postep;
    std::vector<int> m_sumy;  // child nodes of each section, when the dialog is shown

    // The section whose turn it is, and the sections that came before their turn.
    std::size_t m_kolej = 0;
    std::vector<std::unique_ptr<MagazynElementow>> m_zachowane;

    // The section being read: its progress and catalogue.
    int m_dziecko = 0;
    int m_suma = 0;
    ListaAtrybutow m_katalog;
    // Names come interned from the reader, so one lookup per distinct name
    // and section serves every record.
    std::unordered_map<const char *, std::optional<int>> m_kodyNazw;
    std::optional<int> m_kodPrzyczynyZgonu;

    // Pictures of group photos probed so far: the resolution, or none when
    // the picture could not be read. Each file is probed once, however many
    // ways its path is spelled (doubled slashes, "..", links): by the path's
    // text, then by the file's canonical path.
    std::unordered_map<QString, std::optional<double>> m_rozdzielczosci;
    std::unordered_map<QString, std::optional<double>> m_rozdzielczosciPlikow;
};

void CzytnikWersji2::Czytaj(const ElementXml &korzen)
{
    try {
        Korzen(korzen);
    } catch (const EConvertError &blad) {
        bladElementu(korzen, blad);
    }
    kazdaSekcja(m_czytnik, [&](std::size_t k) {
        if (k != m_kolej)
            return Zachowaj(k);
        const Wezel dalej = SekcjaTeraz(Sekcje[k]);
        KoniecKolei();
        while (!m_czytnik.Zepsuty() && m_kolej < Sekcje.size() && m_zachowane[m_kolej]) {
            Odtworz(m_kolej);
            KoniecKolei();
        }
        return dalej;
    });
    if (m_czytnik.Zepsuty())
        return;
    // The root is over: a section that has not come is not there.
    for (; m_kolej < Sekcje.size(); KoniecKolei()) {
        if (m_zachowane[m_kolej])
            Odtworz(m_kolej);
    }
    if (m_baza.Historia.empty()) {
        for (int i = 0; i < m_baza.LiczbaZdarzen(); ++i) {
            if (m_baza.Zdarzenie(i)->Dotyczy == -1)
                m_baza.Historia.push_back(m_baza.Zdarzenie(i)->Id);
        }
    }
}

void CzytnikWersji2::KoniecKolei()
{
    // The dialog starts counting once the history is read.
    if (Sekcje[m_kolej].sekcja == Sekcja::Historia && m_postep)
        m_postep->ResetCounters();
    ++m_kolej;
}

Wezel CzytnikWersji2::SekcjaTeraz(const OpisSekcji &opis)
{
    PoczatekSekcji(opis, m_czytnik.Zapisz());
    if (!opis.rekord)
        return m_czytnik.Pomin();
    return m_czytnik.KazdeDziecko([&](Wezel w) {
        if (w != Wezel::Element) {
            Dziecko(opis, ElementXml());
            return m_czytnik.Nastepny();
        }
        Dziecko(opis, m_czytnik.JestElementem(opis.rekord) ? m_czytnik.Zapisz(zDziecmi(opis)) : ElementXml());
        return m_czytnik.Pomin();
    });
}

Wezel CzytnikWersji2::Zachowaj(std::size_t k)
{
    const OpisSekcji &opis = Sekcje[k];
    m_zachowane[k] = std::make_unique<MagazynElementow>();
    MagazynElementow &magazyn = *m_zachowane[k];
    magazyn.Dodaj(m_czytnik.Zapisz());
    if (!opis.rekord)
        return m_czytnik.Pomin();
    return m_czytnik.KazdeDziecko([&](Wezel w) {
        if (w == Wezel::Element && m_czytnik.JestElementem(opis.rekord))
            magazyn.Dodaj(m_czytnik.Zapisz(zDziecmi(opis)));
        else
            magazyn.DodajZnak();
        return w == Wezel::Element ? m_czytnik.Pomin() : m_czytnik.Nastepny();
    });
}

void CzytnikWersji2::Odtworz(std::size_t k)
{
    const OpisSekcji &opis = Sekcje[k];
    bool sekcja = true;
    m_zachowane[k]->Oproznij([&](const ElementXml &e) {
        if (sekcja)
            PoczatekSekcji(opis, e);
        else
            Dziecko(opis, e);
        sekcja = false;
    });
    m_zachowane[k].reset();
}

void CzytnikWersji2::Korzen(const ElementXml &korzen)
{
    czytajTekst(korzen, "Nazwa", m_baza.Nazwa);
    czytajTekst(korzen, "Autor", m_baza.Autor);
    czytajTekst(korzen, "Kontakt", m_baza.Kontakt);
    czytajTekst(korzen, "Uwagi", m_baza.Uwagi);
    czytajTekst(korzen, "Data", m_baza.Data);
    if (const std::optional<QString> guid = korzen.Wartosc("GUID"))
        m_baza.GUID = *guid;
    else
        m_baza.GUID = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    if (const std::optional<QString> rodziny = korzen.Wartosc("Rodziny")) {
        // Added in their sorted order, each lands at the end of the list.
        QStringList nazwy = RozbijTekstPrzecinkowy(*rodziny);
        std::stable_sort(nazwy.begin(), nazwy.end(),
                         [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        for (const QString &nazwa : std::as_const(nazwy))
            m_baza.DodajNazweRodziny(nazwa);
    }
    czytajListe(korzen, "MonografiePrywatne", m_baza.MonografiePrywatne, true);
    TDM::LoadKomentarze(m_baza.Komentarze, korzen);
}

void CzytnikWersji2::PoczatekSekcji(const OpisSekcji &opis, const ElementXml &sekcja)
{
    if (opis.sekcja == Sekcja::Historia) {
        try {
            czytajListeLiczona(sekcja, "ZDA", m_baza.Historia);
        } catch (const EConvertError &blad) {
            bladElementu(sekcja, blad);
        }
        return;
    }
    if (opis.katalog)
        opis.katalog(m_katalog);
    m_kodyNazw.clear();
    m_kodPrzyczynyZgonu = opis.sekcja == Sekcja::Osoby ? m_katalog.ZnajdzKod(QStringLiteral("Przyczynazgonu"))
                                                       : std::nullopt;
    m_dziecko = 0;
    m_suma = 0;
    if (m_postep && opis.rodzajPostepu != 0) {
        // The event total only drives the bar; a bad one counts as none.
        m_suma = opis.suma == Suma::AtrybutLiczba
                     ? delphi::StrToIntDef(sekcja.Wartosc(LiczbaZdarzen).value_or(QString()), 0)
                     : m_sumy[std::size_t(&opis - Sekcje.data())];
        m_postep->UpdateCounter(opis.rodzajPostepu, 0, m_suma);
    }
}

void CzytnikWersji2::Dziecko(const OpisSekcji &opis, const ElementXml &e)
{
    if (m_postep && opis.rodzajPostepu != 0)
        m_postep->UpdateCounter(opis.rodzajPostepu, ++m_dziecko, m_suma);
    if (e.JestElementem(opis.rekord) && (opis.bezIdNoweId || e.MaAtrybut("ID"))) {
        try {
            Rekord(opis.sekcja, e);
        } catch (const EConvertError &blad) {
            bladElementu(e, blad);
        }
    }
}

void CzytnikWersji2::Rekord(Sekcja sekcja, const ElementXml &e)
{
    switch (sekcja) {
    case Sekcja::Osoby: return Osoba(e);
    case Sekcja::Rodziny: return Rodzina(e);
    case Sekcja::Zdarzenia: return Zdarzenie(e);
    case Sekcja::Zdjecia: return Zdjecie(e);
    case Sekcja::Widoki: return Widok(e);
    case Sekcja::Miejsca: return Miejsce(e);
    case Sekcja::Zrodla: return Zrodlo(e);
    case Sekcja::KartyG: return KartaG(e);
    case Sekcja::ZdjeciaGrupowe: return ZdjecieGrupowe(e);
    case Sekcja::Odwolania: return Odwolanie(e);
    case Sekcja::Historia: return;
    }
}

std::optional<int> CzytnikWersji2::Kod(const char *nazwa)
{
    const auto [it, nowy] = m_kodyNazw.try_emplace(nazwa);
    if (nowy)
        it->second = m_katalog.ZnajdzKod(QString::fromUtf8(nazwa));
    return it->second;
}

template<class R>
std::optional<QString> CzytnikWersji2::AtrybutyKatalogu(const ElementXml &e, R &rekord,
                                                        void (*ustaw)(R &, int, const QString &),
                                                        std::optional<int> odlozony)
{
    std::optional<QString> wartoscOdlozona;
    for (int i = 0; i < e.LiczbaAtrybutow(); ++i) {
        const AtrybutXml a = e.AtrybutNr(i);
        const std::optional<int> kod = Kod(a.nazwa);
        if (!kod)
            continue;
        if (kod == odlozony)
            wartoscOdlozona = a.Tekst();
        else
            ustaw(rekord, *kod, a.Tekst());
    }
    return wartoscOdlozona;
}

int CzytnikWersji2::IdRekordu(const ElementXml &e)
{
    return liczba(e.ZnajdzAtrybut("ID"));
}

int CzytnikWersji2::IdNieWiekszeOdLicznika(const ElementXml &e)
{
    const int id = IdRekordu(e);
    return id > m_baza.LicznikId() ? m_baza.NoweId() : id;
}

void CzytnikWersji2::Osoba(const ElementXml &e)
{
    auto o = std::make_unique<TDaneOsoby>();
    o->Id = IdRekordu(e);
    // The cause of death depends on the deceased flag, wherever that stands.
    if (const std::optional<QString> przyczyna =
            AtrybutyKatalogu(e, *o, &TDaneOsoby::UstawAtrybut, m_kodPrzyczynyZgonu))
        TDaneOsoby::UstawAtrybut(*o, *m_kodPrzyczynyZgonu, *przyczyna);
    czytajListe(e, "Odwolania", o->Odwolania);
    czytajZdarzenia(e, *o);
    czytajListeLiczona(e, "ZDJ", o->Zdjecia);
    for (const int idRodziny : listaLiczonaObecnych(e, "ROD"))
        o->DodajZwiazek(idRodziny);
    czytajKomentarze(e, *o);
    sprawdzDomyslne(o->IdZdjecieDomyslne, o->Zdjecia);
    m_baza.DodajOsobe(std::move(o));
}

void CzytnikWersji2::Rodzina(const ElementXml &e)
{
    auto r = std::make_unique<TRodzina>();
    r->Id = IdRekordu(e);
    AtrybutyKatalogu(e, *r, &TRodzina::UstawAtrybut);
    if (!e.MaAtrybut("TYPE_F")) {
        // Older exports: the church wedding comes as MARRY, and counts when it has a date or a place.
        czytajLiczbe(e, "MARRY", r->TYPE_F);
        czytajDate(e, "MARRY_D", r->SK_D);
        czytajTekst(e, "MARRY_P", r->SK_P);
        r->SK = r->SK_D.JestPusta() && r->SK_P.isEmpty() ? 0 : 1;
    }
    czytajListe(e, "Odwolania", r->Odwolania);
    czytajZdarzenia(e, *r);
    czytajListeLiczona(e, "ZDJ", r->Zdjecia);
    if (const AtrybutXml licznik = e.ZnajdzAtrybut("DZI")) {
        const int n = liczba(licznik);
        const Atrybuty atrybuty(e);
        NazwaPozycji nazwa;
        for (int i = 1; i <= n; ++i) {
            TDziecko d;
            d.IdDziecka = liczba(pozycja(atrybuty, nazwa("DZI", i)));
            d.Kolejnosc = i;
            d.Adoptowane = atrybuty.Znajdz(nazwa("DZI", i, PrzyrostekAdopcji)) ? 1 : 0;
            d.Watpliwe = atrybuty.Znajdz(nazwa("DZI", i, PrzyrostekWatpliwosci)) ? 1 : 0;
            r->DodajDziecko(d);
        }
    }
    czytajKomentarze(e, *r);
    sprawdzDomyslne(r->IdZdjecieDom, r->Zdjecia);
    r->PowiazMalzonkow(m_baza);
    m_baza.DodajRodzine(std::move(r));
}

void CzytnikWersji2::Zdarzenie(const ElementXml &e)
{
    auto z = std::make_unique<TZdarzenie>();
    z->Id = IdRekordu(e);
    AtrybutyKatalogu(e, *z, &TZdarzenie::UstawAtrybut);
    czytajListeLiczona(e, "ZDJ", z->Zdjecia);
    m_baza.DodajZdarzenie(std::move(z));
}

void CzytnikWersji2::Zdjecie(const ElementXml &e)
{
    auto z = std::make_unique<TZdjecie>();
    z->Id = IdRekordu(e);
    AtrybutyKatalogu(e, *z, &TZdjecie::UstawAtrybut);
    m_baza.DodajZdjecie(std::move(z));
}

void CzytnikWersji2::Widok(const ElementXml &e)
{
    auto w = std::make_unique<TWidok>();
    w->Id = IdNieWiekszeOdLicznika(e);
    w->OpisZwLiczbaLinii = -1;
    AtrybutyKatalogu(e, *w, &TWidok::UstawWlasciwosc);
    if (w->OpisZwLiczbaLinii == -1)
        TWidok::UstawWlasciwosc(*w, TWidok::KodOpisZwLiczbaLinii, QString());
    m_baza.DodajWidok(std::move(w));
}

void CzytnikWersji2::Miejsce(const ElementXml &e)
{
    auto m = std::make_unique<TMiejsce>();
    m->Id = e.MaAtrybut("ID") ? IdRekordu(e) : m_baza.NoweId();
    AtrybutyKatalogu(e, *m, &TMiejsce::UstawAtrybut);
    czytajListe(e, "Zdjecia", m->Zdjecia);
    if (!e.MaAtrybut("ZDJ_DOM") && !m->Zdjecia.empty())
        m->ZDJ_DOM = m->Zdjecia.front();
    m_baza.DodajMiejsce(std::move(m));
}

void CzytnikWersji2::Zrodlo(const ElementXml &e)
{
    auto z = std::make_unique<TZrodlo>();
    z->Id = IdNieWiekszeOdLicznika(e);
    AtrybutyKatalogu(e, *z, &TZrodlo::UstawAtrybut);
    czytajListe(e, "Odwolania", z->Odwolania);
    m_baza.DodajZrodlo(std::move(z));
}

void CzytnikWersji2::KartaG(const ElementXml &e)
{
    auto k = std::make_unique<TKartaGrobu>();
    k->Id = IdRekordu(e);
    AtrybutyKatalogu(e, *k, &TKartaGrobu::UstawAtrybut);
    czytajListe(e, "Zdjecia", k->Zdjecia);
    czytajListe(e, "Dotyczy", k->Osoby);
    m_baza.DodajKarteGrobu(std::move(k));
}

void CzytnikWersji2::ZdjecieGrupowe(const ElementXml &e)
{
    auto z = std::make_unique<ZG_Zdjecie>();
    z->Id = IdRekordu(e);
    czytajTekst(e, "Nazwa", z->Nazwa);
    czytajTekst(e, "Rodzina", z->Rodzina);
    czytajTekst(e, "Kategoria", z->Kategoria);
    if (const std::optional<QString> plik = e.Wartosc("Plik"))
        z->UstawPlik(*plik);
    czytajLiczbe(e, "Prywatne", z->Prywatne);
    czytajTekst(e, "Opis", z->Opis);
    czytajLiczbe(e, "Szerokosc", z->Szerokosc);
    czytajLiczbe(e, "Wysokosc", z->Wysokosc);
    czytajDate(e, "Data", z->Data);
    czytajLiczbe(e, "SzerokoscEksport", z->SzerokoscEksport);
    czytajLiczbe(e, "KolorLinii", z->KolorLinii);

    // Only elements are markers; comments and text between them are not.
    if (const ElementXml znaczniki = e.PierwszyElement(Znaczniki))
        znaczniki.KazdeDziecko([&](const ElementXml &m) { z->DodajElement(Znacznik(m, *z)); });
    z->Przenumeruj();
    m_baza.DodajZdjecieGrupowe(std::move(z));
}

ZG_Element CzytnikWersji2::Znacznik(const ElementXml &e, const ZG_Zdjecie &zdjecie)
{
    ZG_Element m;
    czytajTekst(e, "Kod", m.Kod);
    czytajTekst(e, "Tytul", m.Tytul);
    czytajLiczbe(e, "IdOsoby", m.IdOsoby);
    czytajLiczbe(e, "X", m.X);
    czytajLiczbe(e, "Y", m.Y);
    czytajTekst(e, "Opis", m.Opis);
    if (e.Wartosc("VER") == QLatin1String(WersjaZnacznika2)) {
        czytajLiczbe(e, "X2", m.X);
        czytajLiczbe(e, "Y2", m.Y);
        czytajLiczbe(e, "W", m.W);
        czytajLiczbe(e, "H", m.H);
        czytajLiczbe(e, "AttachTo", m.AttachTo);
        czytajLiczbe(e, "AttachAlign", m.AttachAlign);
        return m;
    }
    // The first form stores the box's centre; its size follows the picture's resolution.
    const std::optional<double> rozdzielczosc = Rozdzielczosc(zdjecie);
    m.W = rozdzielczosc ? czescRozdzielczosci(0.4, *rozdzielczosc) : 40;
    m.H = rozdzielczosc ? czescRozdzielczosci(0.5, *rozdzielczosc) : 50;
    m.X = roznica(m.X, m.W / 2);
    m.Y = roznica(m.Y, m.H / 2);
    m.AttachAlign = 2;
    m.AttachTo = zdjecie.Wysokosc / 2 > m.Y ? 1 : 2;
    return m;
}

std::optional<double> CzytnikWersji2::Rozdzielczosc(const ZG_Zdjecie &zdjecie)
{
    if (!m_sonda)
        return std::nullopt;
    const QString plik = KnownFolders::localPath(zdjecie.Plik(false));
    const auto [it, nowy] = m_rozdzielczosci.try_emplace(plik);
    if (nowy)
        it->second = RozdzielczoscPliku(plik);
    return it->second;
}

std::optional<double> CzytnikWersji2::RozdzielczoscPliku(const QString &plik)
{
    const QString kanoniczna = QFileInfo(plik).canonicalFilePath();
    const auto [it, nowy] = m_rozdzielczosciPlikow.try_emplace(kanoniczna.isEmpty() ? plik : kanoniczna);
    double szerokosc = 0, wysokosc = 0, rozdzielczosc = 0;
    if (nowy && m_sonda(plik, szerokosc, wysokosc, rozdzielczosc) && szerokosc > 0 && wysokosc > 0)
        it->second = rozdzielczosc;
    return it->second;
}

void CzytnikWersji2::Odwolanie(const ElementXml &e)
{
    auto o = std::make_unique<TZrodloOdwolanie>();
    o->Id = IdRekordu(e);
    czytajLiczbe(e, "IdObiektu", o->IdObiektu);
    czytajLiczbe(e, "IdZrodla", o->IdZrodla);
    if (const std::optional<QString> strona = e.Wartosc("Strona"))
        o->UstawStrone(*strona);
    if (const std::optional<QString> typ = e.Wartosc("Typ"))
        o->UstawTyp(*typ);
    czytajLiczbe(e, "TypObiektu", o->TypObiektu);
    czytajLiczbe(e, "Wiarygodnosc", o->Wiarygodnosc);
    QMData wpisData;
    czytajDate(e, "WpisData", wpisData);
    o->UstawWpisData(wpisData);
    if (const std::optional<QString> tekst = e.Wartosc("WpisTekst"))
        o->UstawWpisTekst(*tekst);
    if (const std::optional<QString> uwagi = e.Wartosc("WpisUwagi"))
        o->UstawWpisUwagi(*uwagi);
    if (const std::optional<QString> plik = e.Wartosc("Plik"))
        o->UstawPlik(1, *plik);
    if (const std::optional<QString> plik = e.Wartosc("Plik2"))
        o->UstawPlik(2, *plik);
    czytajLiczbe(e, "Prywatne", o->Prywatne);
    m_baza.DodajOdwolanie(std::move(o));
}

} // namespace

void TDM::LoadKomentarze(QMCommentList &lista, const ElementXml &element)
{
    lista.clear();
    const AtrybutXml licznik = element.ZnajdzAtrybut("CM");
    if (!licznik)
        return;
    const int n = liczba(licznik);
    const Atrybuty atrybuty(element);
    NazwaPozycji nazwa;
    for (int i = 1; i <= n; ++i) {
        QMComment komentarz;
        komentarz.Nazwa = pozycja(atrybuty, nazwa("CM_N", i)).Tekst();
        komentarz.Wartosc = pozycja(atrybuty, nazwa("CM_V", i)).Tekst();
        lista.push_back(std::move(komentarz));
    }
}

bool TDM::LoadBazaXML(QMBaza &baza, const QString &plik)
{
    CzytnikXml czytnik;
    if (!czytnik.Otworz(plik))
        throw EBladPlikuXml(czytnik.Blad());
    // The root must bear one of the two names; a document with another root
    // is still read to its end, so that a broken one says so.
    if (!czytnik.DoKorzenia() || (!czytnik.JestElementem(KorzenQM8) && !czytnik.JestElementem(KorzenQMGeno))) {
        if (!czytnik.Dokoncz())
            throw EBladPlikuXml(czytnik.Blad());
        return false;
    }
    MagazynElementow magazynKorzenia;
    const ElementXml glowny = magazynKorzenia.Dodaj(czytnik.Zapisz());

    baza.Wyczysc();
    bool wynik = false;
    try {
        const std::optional<QString> id = glowny.Wartosc("ID");
        baza.UstawLicznikId(id ? liczba("ID", *id) : LicznikIdBezId);
        const std::optional<QString> wersja = glowny.Wartosc("Wersja");
        const int numerWersji = wersja ? liczba("Wersja", *wersja) : 1;
        baza.Nazwa.clear();
        baza.Autor.clear();
        baza.Kontakt.clear();
        baza.Uwagi.clear();
        if (numerWersji == 1) {
            wynik = true;
        } else if (numerWersji == Wersja) {
            // The dialog closes when the read ends, however it ends.
            const std::unique_ptr<PostepWczytywania> postep =
                !gCicheWczytywanie && m_tworcaOkna ? m_tworcaOkna() : nullptr;
            std::vector<int> sumy = postep ? policzDzieciSekcji(plik) : std::vector<int>();
            CzytnikWersji2(baza, m_sonda, czytnik, postep.get(), std::move(sumy)).Czytaj(glowny);
            wynik = true;
        }
        if (!czytnik.Dokoncz())
            throw EBladPlikuXml(czytnik.Blad());
    } catch (const EConvertError &) {
        // A file that is broken as well says that first, as a file read
        // whole before any value is converted would.
        baza.Wyczysc();
        if (!czytnik.Dokoncz())
            throw EBladPlikuXml(czytnik.Blad());
        throw;
    } catch (const EBladPlikuXml &) {
        baza.Wyczysc();
        throw;
    }
    baza.UzupelnijDaneWyliczane(true, true);
    baza.OdbudujOdwolaniaMiejsc(true);
    baza.PrzypiszWlascicieliZdjec();
    return wynik;
}
