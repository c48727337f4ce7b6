/*
 * Keeps the database's record lists consistent as records come and go. Adding a record sets the
 * change flags, and for persons, families and photos also points the record back at the database.
 * Removing one takes it out of its list, then removes the photos, events and citations it lists by
 * id and clears references other records hold to it. Places are named through DodajMiejsce, which
 * finds or creates a place by name via the name index. The child-to-family index is built on the
 * first lookup after a change, and the largest-number trackers are reset whenever a removal may
 * have taken away their maximum.
 */
#include "model/QMBaza.h"

#include "model/ConvertError.h"
#include "model/DelphiStrings.h"
#include "model/Globals.h"
#include "model/Pliki.h"
#include "model/QM_OpisOsoby.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

template<class T>
int QMBaza::NajwiekszyNumer<T>::Wartosc(const ListaRekordow<T> &lista, QString T::*pole)
{
    // przeliczone remembers how far the list was scanned, so a repeat call only folds in records
    // appended since; this holds because adding appends and every removal that could lower the
    // maximum resets the whole tracker.
    for (; przeliczone < lista.Liczba(); ++przeliczone)
        Uwzglednij(lista.Element(przeliczone)->*pole);
    return wartosc;
}

template<class T>
void QMBaza::NajwiekszyNumer<T>::Uwzglednij(const QString &tekst)
{
    int numer = 0;
    // Text that is not an integer, or is not above the current value, is ignored; with the start
    // at 0 a list of only non-numeric texts gives 0.
    if (delphi::TryStrToInt(tekst, numer) && numer > wartosc)
        wartosc = numer;
}

QMBaza::QMBaza() = default;

QMBaza::~QMBaza() = default;

TKartaGrobu *QMBaza::ZnajdzKarteGrobuOsoby(int idOsoby) const
{
    for (const auto &karta : m_kartyGrobow) {
        if (karta->DotyczyOsoby(idOsoby))
            return karta.get();
    }
    return nullptr;
}

TRodzina *QMBaza::ZnajdzRodzineDziecka(int idOsoby, bool adoptowane) const
{
    if (idOsoby == -1)
        return nullptr;
    // The index is rebuilt only here, lazily, after DodajRodzine, UsunRodzine, Wyczysc or
    // ZmienionoDzieci have marked it stale.
    if (!m_indeksDzieciAktualny)
        ZbudujIndeksDzieci();
    const IndeksDzieci &indeks = m_rodzinaDziecka[adoptowane ? 1 : 0];
    const std::size_t i = PozycjaWRosnacych(indeks.ids, idOsoby);
    // The id at the found position is compared as well, so an id absent from the index gives null.
    return i < indeks.ids.size() && indeks.ids[i] == idOsoby ? indeks.rodziny[i] : nullptr;
}

void QMBaza::ZbudujIndeksDzieci() const
{
    struct Wpis
    {
        int id;
        TRodzina *rodzina;
    };
    const auto wedlugId = [](const Wpis &a, const Wpis &b) { return a.id < b.id; };
    // One index at a time, so that only one list of entries is held.
    for (int adoptowane = 0; adoptowane < 2; ++adoptowane) {
        std::vector<Wpis> w;
        for (const auto &rodzina : m_rodziny) {
            for (const TDziecko &dziecko : rodzina->m_dzieci) {
                // Pass 0 takes natural children only and pass 1 takes every child, giving the two
                // indexes.
                if (adoptowane || dziecko.Adoptowane == 0)
                    w.push_back({dziecko.IdDziecka, rodzina.get()});
            }
        }
        // Stable: of the families listing a child, the first in list order stays first.
        if (!std::is_sorted(w.begin(), w.end(), wedlugId))
            std::stable_sort(w.begin(), w.end(), wedlugId);
        IndeksDzieci &indeks = m_rodzinaDziecka[adoptowane];
        indeks = {};
        for (const Wpis &wpis : w) {
            // Only the first entry of each id is kept; example: child 7 listed by family A and
            // then by family B gives ids [7] and families [A].
            if (indeks.ids.empty() || indeks.ids.back() != wpis.id) {
                indeks.ids.push_back(wpis.id);
                indeks.rodziny.push_back(wpis.rodzina);
            }
        }
        // Both vectors grew by push_back; trimming them frees the spare capacity of an index that
        // may hold a million ids.
        indeks.ids.shrink_to_fit();
        indeks.rodziny.shrink_to_fit();
    }
    m_indeksDzieciAktualny = true;
}

TDaneOsoby *QMBaza::DodajOsobe(std::unique_ptr<TDaneOsoby> osoba)
{
    // A new person changes what the derived data are computed from; a new family may also list
    // children, so DodajRodzine drops the child index as well.
    m_daneWyliczaneNieaktualne = true;
    m_zmiany = true;
    TDaneOsoby *o = m_osoby.Dodaj(std::move(osoba));
    // The back-pointer is set only when the list handed back a record.
    if (o)
        o->m_baza = this;
    return o;
}

TRodzina *QMBaza::DodajRodzine(std::unique_ptr<TRodzina> rodzina)
{
    m_daneWyliczaneNieaktualne = true;
    m_zmiany = true;
    m_indeksDzieciAktualny = false;
    TRodzina *r = m_rodziny.Dodaj(std::move(rodzina));
    if (r)
        r->m_baza = this;
    return r;
}

TZdjecie *QMBaza::DodajZdjecie(std::unique_ptr<TZdjecie> zdjecie)
{
    m_zmiany = true;
    TZdjecie *z = m_zdjecia.Dodaj(std::move(zdjecie));
    if (z)
        z->m_baza = this;
    return z;
}

TZdarzenie *QMBaza::DodajZdarzenie(std::unique_ptr<TZdarzenie> zdarzenie)
{
    m_zmiany = true;
    // Events, sources, citations, grave cards and group photos get no back-pointer, and they leave
    // the derived data flag alone.
    return m_zdarzenia.Dodaj(std::move(zdarzenie));
}

TZrodlo *QMBaza::DodajZrodlo(std::unique_ptr<TZrodlo> zrodlo)
{
    m_zmiany = true;
    return m_zrodla.Dodaj(std::move(zrodlo));
}

TZrodloOdwolanie *QMBaza::DodajOdwolanie(std::unique_ptr<TZrodloOdwolanie> odwolanie)
{
    m_zmiany = true;
    return m_odwolania.Dodaj(std::move(odwolanie));
}

TKartaGrobu *QMBaza::DodajKarteGrobu(std::unique_ptr<TKartaGrobu> karta)
{
    m_zmiany = true;
    return m_kartyGrobow.Dodaj(std::move(karta));
}

ZG_Zdjecie *QMBaza::DodajZdjecieGrupowe(std::unique_ptr<ZG_Zdjecie> zdjecie)
{
    m_zmiany = true;
    return m_zdjeciaGrupowe.Dodaj(std::move(zdjecie));
}

TMiejsce *QMBaza::DodajMiejsce(std::unique_ptr<TMiejsce> miejsce)
{
    TMiejsce *m = m_miejsca.Dodaj(std::move(miejsce));
    // The name index keeps the first place of a name; a later place with the same name is not
    // reachable by name until the first is removed. This overload does not set the modified flag.
    if (m && !m_miejscaPoNazwie.contains(m->NAZ))
        m_miejscaPoNazwie.insert(m->NAZ, m);
    return m;
}

int QMBaza::NoweId()
{
    // A file may set the counter to any integer; the next id must not overflow.
    if (m_licznikId == std::numeric_limits<int>::max())
        throw EConvertError(gJezyk.Pobierz(QStringLiteral("TXT_ZA_DUZO_IDENTYFIKATOROW")));
    // Pre-increment: the counter starts at 10000, so the first id is 10001 and the counter then
    // equals the last id given.
    return ++m_licznikId;
}

void QMBaza::DodajMiejsce(const QString &nazwa, int rodzaj, int idWlasciciela, int typWlasciciela)
{
    if (nazwa.isEmpty())
        return;
    // A missing place is created with NAZ and MSC both set to the name and a fresh id, so NoweId
    // may throw here.
    TMiejsce *miejsce = ZnajdzMiejsce(nazwa);
    if (!miejsce) {
        auto nowe = std::make_unique<TMiejsce>();
        nowe->NAZ = nazwa;
        nowe->MSC = nazwa;
        nowe->Id = NoweId();
        miejsce = DodajMiejsce(std::move(nowe));
    }
    // Nothing checks for an entry already present, so two calls for the same owner and kind leave
    // two back-references.
    miejsce->MiejsceOdw.emplace_back(rodzaj, idWlasciciela, typWlasciciela);
    m_zmiany = true;
}

void QMBaza::OdbudujOdwolaniaMiejsc(bool wyczysc)
{
    // Without clearing, the back-references found below are appended to those the places already
    // hold.
    if (wyczysc) {
        for (const auto &miejsce : m_miejsca)
            miejsce->MiejsceOdw.clear();
    }
    // Places named for the first time are appended; the owners' lists are not.
    for (const auto &osoba : m_osoby)
        OdwolaniaMiejscOsoby(*osoba);
    for (const auto &rodzina : m_rodziny)
        OdwolaniaMiejscRodziny(*rodzina);
    for (const auto &zdarzenie : m_zdarzenia)
        OdwolaniaMiejscZdarzenia(*zdarzenie);
}

void QMBaza::OdwolaniaMiejscOsoby(const TDaneOsoby &osoba)
{
    // Owner type -1 marks a person and -2 a family; the kinds are 1 to 6 for persons, 11 to 14 for
    // families and 21 to 23 for events.
    const int osobaWlasciciel = -1;
    DodajMiejsce(osoba.Miejsceur, 1, osoba.Id, osobaWlasciciel);
    DodajMiejsce(osoba.Miejscezg, 2, osoba.Id, osobaWlasciciel);
    DodajMiejsce(osoba.Miejscepochowku, 3, osoba.Id, osobaWlasciciel);
    DodajMiejsce(osoba.Rzadkie().Miejscepog, 4, osoba.Id, osobaWlasciciel);
    DodajMiejsce(osoba.MiejsceChrztu, 5, osoba.Id, osobaWlasciciel);
    DodajMiejsce(osoba.Rzadkie().Miejscowosc, 6, osoba.Id, osobaWlasciciel);
}

void QMBaza::OdwolaniaMiejscRodziny(const TRodzina &rodzina)
{
    const int rodzinaWlasciciel = -2;
    DodajMiejsce(rodzina.SK_P, 11, rodzina.Id, rodzinaWlasciciel);
    DodajMiejsce(rodzina.Rzadkie().SC_P, 12, rodzina.Id, rodzinaWlasciciel);
    DodajMiejsce(rodzina.Rzadkie().ENGA_P, 13, rodzina.Id, rodzinaWlasciciel);
    DodajMiejsce(rodzina.Rzadkie().END_P, 14, rodzina.Id, rodzinaWlasciciel);
}

void QMBaza::OdwolaniaMiejscZdarzenia(const TZdarzenie &zdarzenie)
{
    // An event with Dotyczy -1 is its own owner; for 1 and 2 the owner is IDDotyczy; any other
    // value records no place.
    switch (zdarzenie.Dotyczy) {
    case -1:
        DodajMiejsce(zdarzenie.Miejsce, 23, zdarzenie.Id, zdarzenie.Id);
        break;
    case 1:
        DodajMiejsce(zdarzenie.Miejsce, 21, zdarzenie.Id, zdarzenie.IDDotyczy);
        break;
    case 2:
        DodajMiejsce(zdarzenie.Miejsce, 22, zdarzenie.Id, zdarzenie.IDDotyczy);
        break;
    default:
        break;
    }
}

void QMBaza::UsunZdjeciaPoId(const std::vector<int> &ids)
{
    for (const int id : ids)
        UsunZdjecie(ZnajdzZdjecie(id));
}

void QMBaza::UsunZdarzeniaPoId(const std::vector<int> &ids)
{
    for (const int id : ids)
        UsunZdarzenie(ZnajdzZdarzenie(id));
}

void QMBaza::UsunOdwolaniaPoId(const std::vector<int> &ids)
{
    for (const int id : ids) {
        if (TZrodloOdwolanie *odwolanie = ZnajdzOdwolanie(id)) {
            // The citation's id comes off its source's list while the citation still exists, since
            // its IdZrodla is read from it.
            UsunOdwolanieZeZrodla(id, odwolanie->IdZrodla);
            UsunOdwolanie(odwolanie);
        }
    }
}

// Other records that point at a person going away stop doing so: godparent
// links by id and pointer, spouse pointers of families (their ids stay).
void QMBaza::OdlaczOsobe(const TDaneOsoby *osoba)
{
    using R = TDaneOsoby::DaneRzadkie;
    for (const auto &inna : m_osoby) {
        // The ids are cleared together with the matching pointers, so id and pointer of a
        // godparent never disagree afterwards.
        if (inna->Rzadkie().IdMatkaCh == osoba->Id) {
            inna->UstawRzadkie(&R::IdMatkaCh, -1);
            inna->UstawRzadkie(&R::MatkaChrzestna, nullptr);
        }
        if (inna->Rzadkie().IdOjciecCh == osoba->Id) {
            inna->UstawRzadkie(&R::IdOjciecCh, -1);
            inna->UstawRzadkie(&R::OjciecChrzestny, nullptr);
        }
    }
    for (const auto &rodzina : m_rodziny) {
        if (rodzina->MazOsoba == osoba)
            rodzina->MazOsoba = nullptr;
        if (rodzina->ZonaOsoba == osoba)
            rodzina->ZonaOsoba = nullptr;
    }
}

void QMBaza::UsunOsobe(TDaneOsoby *osoba, bool bezZmian)
{
    // Wyjmij hands ownership back, so the record lives until the end of this method: the cascades
    // below read its lists and OdlaczOsobe compares its address. A record not in the list gives
    // null and nothing changes.
    const std::unique_ptr<TDaneOsoby> usuwana = m_osoby.Wyjmij(osoba);
    if (!usuwana)
        return;
    m_daneWyliczaneNieaktualne = true;
    // The removed person may have held the largest Identyfikator, so the next query rescans the
    // whole list.
    m_najwiekszyIdentyfikator = {};
    UsunZdjeciaPoId(usuwana->Zdjecia);
    UsunZdarzeniaPoId(usuwana->Rzadkie().Zdarzenia);
    // Only the first grave card naming the person is updated.
    if (TKartaGrobu *karta = ZnajdzKarteGrobuOsoby(usuwana->Id))
        karta->UsunOsobe(usuwana->Id);
    UsunOdwolaniaPoId(usuwana->Odwolania);
    // The person is already out of m_osoby, so the loop in OdlaczOsobe does not visit it.
    OdlaczOsobe(usuwana.get());
    if (!bezZmian)
        m_zmiany = true;
}

void QMBaza::UsunRodzine(TRodzina *rodzina)
{
    const std::unique_ptr<TRodzina> usuwana = m_rodziny.Wyjmij(rodzina);
    if (!usuwana)
        return;
    m_daneWyliczaneNieaktualne = true;
    // The child index may point at this family, which is freed on return.
    m_indeksDzieciAktualny = false;
    m_najwiekszyUserId = {};
    UsunZdjeciaPoId(usuwana->Zdjecia);
    UsunZdarzeniaPoId(usuwana->Rzadkie().Zdarzenia);
    UsunOdwolaniaPoId(usuwana->Odwolania);
    m_zmiany = true;
}

void QMBaza::UsunZdarzenie(TZdarzenie *zdarzenie)
{
    const std::unique_ptr<TZdarzenie> usuwane = m_zdarzenia.Wyjmij(zdarzenie);
    if (!usuwane)
        return;
    UsunZdjeciaPoId(usuwane->Zdjecia);
    m_zmiany = true;
}

void QMBaza::UsunZdjecie(TZdjecie *zdjecie)
{
    if (!m_zdjecia.Wyjmij(zdjecie))
        return;
    // The photo flag is set only when a photo really left the list.
    m_zmianyZdjec = true;
    m_zmiany = true;
}

void QMBaza::UsunZrodlo(TZrodlo *zrodlo)
{
    if (m_zrodla.Wyjmij(zrodlo))
        m_zmiany = true;
}

void QMBaza::UsunOdwolanie(TZrodloOdwolanie *odwolanie)
{
    if (m_odwolania.Wyjmij(odwolanie))
        m_zmiany = true;
}

void QMBaza::UsunKarteGrobu(TKartaGrobu *karta)
{
    const std::unique_ptr<TKartaGrobu> usuwana = m_kartyGrobow.Wyjmij(karta);
    if (!usuwana)
        return;
    UsunZdjeciaPoId(usuwana->Zdjecia);
    for (const int idOsoby : usuwana->Osoby) {
        if (TDaneOsoby *osoba = ZnajdzOsobe(idOsoby))
            osoba->UstawRzadkie(&TDaneOsoby::DaneRzadkie::IdPowiazania, -1);
    }
    m_zmiany = true;
}

void QMBaza::UsunWidok(TWidok *widok)
{
    if (m_widoki.Wyjmij(widok))
        m_zmiany = true;
}

void QMBaza::UsunZdjecieGrupowe(ZG_Zdjecie *zdjecie)
{
    const std::unique_ptr<ZG_Zdjecie> usuwane = m_zdjeciaGrupowe.Wyjmij(zdjecie);
    if (!usuwane)
        return;
    for (int i = 0; i < usuwane->LiczbaElementow(); ++i) {
        if (TDaneOsoby *osoba = ZnajdzOsobe(usuwane->Element(i).IdOsoby))
            osoba->UstawRzadkie(&TDaneOsoby::DaneRzadkie::IdPowiazania, -1);
    }
    m_zmiany = true;
}

void QMBaza::UsunMiejsce(TMiejsce *miejsce)
{
    const std::unique_ptr<TMiejsce> usuwane = m_miejsca.Wyjmij(miejsce);
    if (!usuwane)
        return;
    // If the name index pointed at this place, it is handed to the first remaining place of the
    // same name in list order, or the name drops out when none is left; an index pointing at
    // another place stays.
    if (m_miejscaPoNazwie.value(usuwane->NAZ) == usuwane.get()) {
        m_miejscaPoNazwie.remove(usuwane->NAZ);
        for (const auto &inne : m_miejsca) {
            if (inne->NAZ == usuwane->NAZ) {
                m_miejscaPoNazwie.insert(inne->NAZ, inne.get());
                break;
            }
        }
    }
    UsunZdjeciaPoId(usuwane->Zdjecia);
    m_zmiany = true;
}

void QMBaza::UsunOdwolanieZeZrodla(int idOdwolania, int idZrodla)
{
    if (TZrodlo *zrodlo = ZnajdzZrodlo(idZrodla))
        std::erase(zrodlo->Odwolania, idOdwolania);
}

void QMBaza::Wyczysc()
{
    // Removing the records one by one would leave the flags as below; freeing
    // them at once keeps clearing a large database linear.
    if (m_rodziny.Liczba() > 0 || m_osoby.Liczba() > 0)
        m_daneWyliczaneNieaktualne = true;
    if (m_zdjecia.Liczba() > 0)
        m_zmianyZdjec = true;
    // The modified flag is set only when some list held a record, so clearing an empty database
    // leaves it as it was.
    if (m_rodziny.Liczba() > 0 || m_osoby.Liczba() > 0 || m_zdarzenia.Liczba() > 0
        || m_zdjecia.Liczba() > 0 || m_zrodla.Liczba() > 0 || m_odwolania.Liczba() > 0
        || m_kartyGrobow.Liczba() > 0 || m_miejsca.Liczba() > 0 || m_widoki.Liczba() > 0
        || m_zdjeciaGrupowe.Liczba() > 0) {
        m_zmiany = true;
    }
    m_rodziny.Wyczysc();
    m_osoby.Wyczysc();
    m_zdarzenia.Wyczysc();
    m_zdjecia.Wyczysc();
    m_widoki.Wyczysc();
    m_zdjeciaGrupowe.Wyczysc();
    m_zrodla.Wyczysc();
    m_odwolania.Wyczysc();
    m_kartyGrobow.Wyczysc();
    m_miejsca.Wyczysc();
    // The name index and child index hold pointers into the freed records, so they go with them.
    m_miejscaPoNazwie.clear();
    m_indeksDzieciAktualny = false;
    m_najwiekszyIdentyfikator = {};
    m_najwiekszyUserId = {};
    // The header texts and the id counter are not reset here.
    Historia.clear();
    m_nazwyRodzin.clear();
    MonografiePrywatne.clear();
    Komentarze.clear();
}

void QMBaza::DodajNazweRodziny(const QString &nazwa)
{
    const auto mniejsza = [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    const auto miejsce = std::lower_bound(m_nazwyRodzin.begin(), m_nazwyRodzin.end(), nazwa, mniejsza);
    // The list must already be sorted ignoring case for lower_bound to work; example: with "Nowak"
    // present, "NOWAK" is ignored.
    if (miejsce == m_nazwyRodzin.end() || mniejsza(nazwa, *miejsce))
        m_nazwyRodzin.insert(miejsce, nazwa);
}

void QMBaza::UzupelnijDaneWyliczane(bool wiek, bool imionaRodzicow)
{
    if (imionaRodzicow) {
        const bool poPolsku = gTeksty.JestPolski();
        for (const auto &osoba : m_osoby) {
            // Every person's parents' names are emptied first, so a person no family lists as a
            // natural child ends with none.
            osoba->UstawImionaRodzicow({});
            osoba->ZnakZodiaku(poPolsku);
        }
    }
    // One date is taken for every family, so all ages are measured against the same day.
    const double dzis = delphi::Date();
    for (const auto &rodzina : m_rodziny) {
        if (wiek)
            rodzina->ObliczWiek(dzis);
        // With imionaRodzicow false only the ages are recomputed.
        if (!imionaRodzicow)
            continue;
        for (const TDziecko &dziecko : rodzina->m_dzieci) {
            // Adopted children get no parents' names from the family.
            TDaneOsoby *osoba = dziecko.Adoptowane == 0 ? ZnajdzOsobe(dziecko.IdDziecka) : nullptr;
            if (!osoba)
                continue;
            // The current names are the start, so for a child listed by two families the second
            // overwrites only what it has; a second family without a wife keeps the mother's names
            // from the first.
            ImionaRodzicow imiona = osoba->m_rodzice.Rzadkie();
            if (rodzina->ZonaOsoba) {
                imiona.ImieMatki = rodzina->ZonaOsoba->ImiePierwsze;
                imiona.RodoweMatki = rodzina->ZonaOsoba->Rodowe;
            }
            if (rodzina->MazOsoba)
                imiona.ImieOjca = rodzina->MazOsoba->ImiePierwsze;
            osoba->UstawImionaRodzicow(std::move(imiona));
        }
    }
}

void QMBaza::PrzypiszWlascicieliZdjec()
{
    // Every photo is reset first, so a photo no owner lists ends with owner type -1 and no
    // captions.
    for (const auto &zdjecie : m_zdjecia) {
        zdjecie->TypWlasciciela = -1;
        zdjecie->Domyslne = false;
        zdjecie->TypWlasciciela2 = -1;
        zdjecie->IdWlasciciela = -1;
        zdjecie->UstawPodpisWlasciciela(QString(), QString());
    }

    // A photo listed by several owners keeps what the last one gives it.
    const auto przypisz = [this](const std::vector<int> &ids, int typ, int nrNazwyTypu,
                                 int idWlasciciela, const int *idDomyslnego, const QString &opis) {
        const QString nazwaTypu = gTeksty.Tekst(nrNazwyTypu);
        for (const int id : ids) {
            TZdjecie *zdjecie = ZnajdzZdjecie(id);
            if (!zdjecie)
                continue;
            zdjecie->TypWlasciciela = typ;
            zdjecie->TypWlasciciela2 = typ;
            // Events and places pass no default id, so Domyslne keeps whatever the reset or an
            // earlier owner left.
            if (idDomyslnego)
                zdjecie->Domyslne = id == *idDomyslnego;
            zdjecie->IdWlasciciela = idWlasciciela;
            zdjecie->UstawPodpisWlasciciela(opis, nazwaTypu);
        }
    };

    // Owners are taken as events, persons, families, grave cards, places; with the last one
    // winning, a photo listed by a person and a place ends owned by the place.
    for (const auto &zdarzenie : m_zdarzenia) {
        if (zdarzenie->Zdjecia.empty())
            continue;
        const QString opis = zdarzenie->Grupa.isEmpty()
                                 ? zdarzenie->Nazwa
                                 : zdarzenie->Nazwa + QStringLiteral(" /") + zdarzenie->Grupa + u'/';
        przypisz(zdarzenie->Zdjecia, 3, TekstNr::PodpisZdarzenia, zdarzenie->Id, nullptr, opis);
    }
    for (const auto &osoba : m_osoby) {
        if (!osoba->Zdjecia.empty())
            przypisz(osoba->Zdjecia, 1, TekstNr::PodpisOsoby, osoba->Id, &osoba->IdZdjecieDomyslne, osoba->Opis(FormatOpisuOsoby));
    }
    for (const auto &rodzina : m_rodziny) {
        if (!rodzina->Zdjecia.empty()) {
            przypisz(rodzina->Zdjecia, 2, TekstNr::PodpisRodziny, rodzina->Id, &rodzina->IdZdjecieDom,
                     rodzina->OpisMeza(&FormatOpisuOsoby) + u' ' + rodzina->OpisZony(&FormatOpisuOsoby));
        }
    }
    for (const auto &karta : m_kartyGrobow) {
        if (!karta->Zdjecia.empty())
            przypisz(karta->Zdjecia, 4, TekstNr::PodpisKartyGrobu, karta->Id, &karta->IdDomyslne, karta->Nazwa);
    }
    for (const auto &miejsce : m_miejsca) {
        if (!miejsce->Zdjecia.empty())
            przypisz(miejsce->Zdjecia, 5, TekstNr::PodpisMiejsca, miejsce->Id, nullptr, miejsce->NAZ);
    }
}

QString QMBaza::KopiujPlikMultimediow(const QString &sciezka, bool plasko, int rodzaj,
                                      const QString &nowaNazwa) const
{
    // Without a data folder that exists as a directory the path is kept as given and nothing is
    // copied.
    if (gFolderDanych.isEmpty() || !QFileInfo(gFolderDanych).isDir())
        return sciezka;
    return KopiujDoFolderuDanych(sciezka, plasko, nowaNazwa, rodzaj);
}

int QMBaza::NajwiekszyIdentyfikatorOsoby()
{
    return m_najwiekszyIdentyfikator.Wartosc(m_osoby, &TDaneOsoby::Identyfikator);
}

void QMBaza::UwzglednijIdentyfikator(const TDaneOsoby *osoba)
{
    // Only a person found under its id as this very object counts, so a record outside the list,
    // or one behind an earlier record with the same id, does not raise the maximum.
    if (ZnajdzOsobe(osoba->Id) == osoba)
        m_najwiekszyIdentyfikator.Uwzglednij(osoba->Identyfikator);
}

int QMBaza::NajwiekszyUserIdRodziny()
{
    return m_najwiekszyUserId.Wartosc(m_rodziny, &TRodzina::USERID);
}

void QMBaza::UwzglednijUserId(const TRodzina *rodzina)
{
    // The same rule as for persons: only the family found under its id as this object is folded
    // in.
    if (ZnajdzRodzine(rodzina->Id) == rodzina)
        m_najwiekszyUserId.Uwzglednij(rodzina->USERID);
}
