#pragma once

#include "model/ListaRekordow.h"
#include "model/QMComment.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"
#include "model/TZdarzenie.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The in-memory database of one loaded genealogy data file: owned lists of
// records in the order the readers add them, a few header values, one id
// counter for every new id, and change flags. The readers fill it; chart
// filling, the person picker and the data-file loading only read it.
//
// Lookups by id and by place name go through indexes kept beside the lists;
// where two records share an id (or two places a name) the first in list
// order is found. A record's id, a place's name and a family's children must
// not be changed behind the database's back while the record is in it.
class QMBaza
{
public:
    QMBaza();
    ~QMBaza();
    QMBaza(const QMBaza &) = delete;
    QMBaza &operator=(const QMBaza &) = delete;

    /// Number of persons (visible ones only when asked).
    int LiczbaOsob(bool tylkoWidoczne = false) const { return m_osoby.Liczba(tylkoWidoczne); }
    /// The person at an index; with `tylkoWidoczne` the index-th visible one, or null.
    TDaneOsoby *Osoba(int i, bool tylkoWidoczne = false) const { return m_osoby.Element(i, tylkoWidoczne); }
    /// Number of families (visible ones only when asked).
    int LiczbaRodzin(bool tylkoWidoczne = false) const { return m_rodziny.Liczba(tylkoWidoczne); }
    /// The family at an index; with `tylkoWidoczne` the index-th visible one, or null.
    TRodzina *Rodzina(int i, bool tylkoWidoczne = false) const { return m_rodziny.Element(i, tylkoWidoczne); }
    /// Number of photos (visible ones only when asked).
    int LiczbaZdjec(bool tylkoWidoczne = false) const { return m_zdjecia.Liczba(tylkoWidoczne); }
    /// The photo at an index; with `tylkoWidoczne` the index-th visible one, or null.
    TZdjecie *Zdjecie(int i, bool tylkoWidoczne = false) const { return m_zdjecia.Element(i, tylkoWidoczne); }
    /// Number of sources (visible ones only when asked).
    int LiczbaZrodel(bool tylkoWidoczne = false) const { return m_zrodla.Liczba(tylkoWidoczne); }
    /// The source at an index; with `tylkoWidoczne` the index-th visible one, or null.
    TZrodlo *Zrodlo(int i, bool tylkoWidoczne = false) const { return m_zrodla.Element(i, tylkoWidoczne); }
    /// Number of grave cards (visible ones only when asked).
    int LiczbaKartGrobow(bool tylkoWidoczne = false) const { return m_kartyGrobow.Liczba(tylkoWidoczne); }
    /// The grave card at an index; with `tylkoWidoczne` the index-th visible one, or null.
    TKartaGrobu *KartaGrobu(int i, bool tylkoWidoczne = false) const { return m_kartyGrobow.Element(i, tylkoWidoczne); }
    /// Number of places (visible ones only when asked).
    int LiczbaMiejsc(bool tylkoWidoczne = false) const { return m_miejsca.Liczba(tylkoWidoczne); }
    /// The place at an index; with `tylkoWidoczne` the index-th visible one, or null.
    TMiejsce *Miejsce(int i, bool tylkoWidoczne = false) const { return m_miejsca.Element(i, tylkoWidoczne); }
    /// Number of saved views (visible ones only when asked).
    int LiczbaWidokow(bool tylkoWidoczne = false) const { return m_widoki.Liczba(tylkoWidoczne); }
    /// The view at an index; with `tylkoWidoczne` the index-th visible one, or null.
    TWidok *Widok(int i, bool tylkoWidoczne = false) const { return m_widoki.Element(i, tylkoWidoczne); }
    /// Number of group photos (visible ones only when asked).
    int LiczbaZdjecGrupowych(bool tylkoWidoczne = false) const { return m_zdjeciaGrupowe.Liczba(tylkoWidoczne); }
    /// The group photo at an index; with `tylkoWidoczne` the index-th visible one, or null.
    ZG_Zdjecie *ZdjecieGrupowe(int i, bool tylkoWidoczne = false) const
    {
        return m_zdjeciaGrupowe.Element(i, tylkoWidoczne);
    }
    /// Number of events.
    int LiczbaZdarzen() const { return m_zdarzenia.Liczba(); }
    /// The event at an index.
    TZdarzenie *Zdarzenie(int i) const { return m_zdarzenia.Element(i); }
    /// Number of source citations.
    int LiczbaOdwolan() const { return m_odwolania.Liczba(); }
    /// The citation at an index.
    TZrodloOdwolanie *Odwolanie(int i) const { return m_odwolania.Element(i); }

    /// The person with the internal id, or null.
    TDaneOsoby *ZnajdzOsobe(int id) const { return m_osoby.Znajdz(id); }
    /// The family with the id, or null.
    TRodzina *ZnajdzRodzine(int id) const { return m_rodziny.Znajdz(id); }
    /// The photo with the id, or null.
    TZdjecie *ZnajdzZdjecie(int id) const { return m_zdjecia.Znajdz(id); }
    /// The event with the id, or null.
    TZdarzenie *ZnajdzZdarzenie(int id) const { return m_zdarzenia.Znajdz(id); }
    /// The citation with the id, or null.
    TZrodloOdwolanie *ZnajdzOdwolanie(int id) const { return m_odwolania.Znajdz(id); }
    /// The source with the id, or null.
    TZrodlo *ZnajdzZrodlo(int id) const { return m_zrodla.Znajdz(id); }
    /// The place whose name is exactly the text, or null.
    TMiejsce *ZnajdzMiejsce(const QString &nazwa) const { return m_miejscaPoNazwie.value(nazwa, nullptr); }
    /// The first grave card that names the person, or null.
    TKartaGrobu *ZnajdzKarteGrobuOsoby(int idOsoby) const;
    /// The first family that lists the person as a child (adopted too when asked), or null.
    TRodzina *ZnajdzRodzineDziecka(int idOsoby, bool adoptowane) const;

    /// Appends a person, taking ownership; returns it.
    TDaneOsoby *DodajOsobe(std::unique_ptr<TDaneOsoby> osoba);
    /// Appends a family, taking ownership; returns it.
    TRodzina *DodajRodzine(std::unique_ptr<TRodzina> rodzina);
    /// Appends a photo, taking ownership; returns it.
    TZdjecie *DodajZdjecie(std::unique_ptr<TZdjecie> zdjecie);
    /// Appends an event, taking ownership; returns it.
    TZdarzenie *DodajZdarzenie(std::unique_ptr<TZdarzenie> zdarzenie);
    /// Appends a source, taking ownership; returns it.
    TZrodlo *DodajZrodlo(std::unique_ptr<TZrodlo> zrodlo);
    /// Appends a citation, taking ownership; returns it.
    TZrodloOdwolanie *DodajOdwolanie(std::unique_ptr<TZrodloOdwolanie> odwolanie);
    /// Appends a grave card, taking ownership; returns it.
    TKartaGrobu *DodajKarteGrobu(std::unique_ptr<TKartaGrobu> karta);
    /// Appends a group photo, taking ownership; returns it.
    ZG_Zdjecie *DodajZdjecieGrupowe(std::unique_ptr<ZG_Zdjecie> zdjecie);
    /// Appends a saved view as it is (the modified flag stays), taking ownership; returns it.
    TWidok *DodajWidok(std::unique_ptr<TWidok> widok) { return m_widoki.Dodaj(std::move(widok)); }
    /// Appends a place as it is, taking ownership; returns it.
    TMiejsce *DodajMiejsce(std::unique_ptr<TMiejsce> miejsce);
    /// Records that an owner names a place, creating the place on its first mention;
    /// an empty text does nothing.
    void DodajMiejsce(const QString &nazwa, int rodzaj, int idWlasciciela, int typWlasciciela);

    /// Sets the modified flag.
    void UstawZmiany(bool zmiany) { m_zmiany = zmiany; }
    /// Marks the derived data as stale.
    void UniewaznijDaneWyliczane() { m_daneWyliczaneNieaktualne = true; }
    /// Marks the photos as changed.
    void UstawZmianyZdjec() { m_zmianyZdjec = true; }

    /// The next id of the database (10001 first in a new one). Throws
    /// EConvertError when the counter is at the top of the range: ids never wrap.
    int NoweId();
    /// The last id given out, from which new ids continue.
    int LicznikId() const { return m_licznikId; }
    /// Continues new ids after this one (the XML export carries it).
    void UstawLicznikId(int licznik) { m_licznikId = licznik; }

    /// Rebuilds every place's back-references from the persons, families and events.
    void OdbudujOdwolaniaMiejsc(bool wyczysc);
    /// Records the places a person names.
    void OdwolaniaMiejscOsoby(const TDaneOsoby &osoba);
    /// Records the places a family names.
    void OdwolaniaMiejscRodziny(const TRodzina &rodzina);
    /// Records the place an event names.
    void OdwolaniaMiejscZdarzenia(const TZdarzenie &zdarzenie);

    /// Removes a person with its photos, events and citations; with `bezZmian`
    /// the modified flag is left alone.
    void UsunOsobe(TDaneOsoby *osoba, bool bezZmian = false);
    /// Removes a family with its photos, events and citations.
    void UsunRodzine(TRodzina *rodzina);
    /// Removes an event with its photos.
    void UsunZdarzenie(TZdarzenie *zdarzenie);
    /// Removes a photo.
    void UsunZdjecie(TZdjecie *zdjecie);
    /// Removes a saved view.
    void UsunWidok(TWidok *widok);
    /// Removes a group photo; the persons it marks lose their link id.
    void UsunZdjecieGrupowe(ZG_Zdjecie *zdjecie);
    /// Removes a source.
    void UsunZrodlo(TZrodlo *zrodlo);
    /// Removes a citation.
    void UsunOdwolanie(TZrodloOdwolanie *odwolanie);
    /// Removes a grave card with its photos.
    void UsunKarteGrobu(TKartaGrobu *karta);
    /// Removes a place with its photos.
    void UsunMiejsce(TMiejsce *miejsce);
    /// Takes a citation id off a source's list.
    void UsunOdwolanieZeZrodla(int idOdwolania, int idZrodla);
    /// Frees every record and empties the lists of ids, family names and comments.
    void Wyczysc();

    /// Recomputes family ages, and persons' zodiac signs and parents' names.
    void UzupelnijDaneWyliczane(bool wiek, bool imionaRodzicow);
    /// Gives every photo its owner and captions.
    void PrzypiszWlascicieliZdjec();

    /// The path of a media file as the database keeps it: copied into the
    /// data folder when one exists, else unchanged.
    QString KopiujPlikMultimediow(const QString &sciezka, bool plasko, int rodzaj,
                                  const QString &nowaNazwa) const;

    /// The largest numeric `Identyfikator` of the persons, 0 when none.
    int NajwiekszyIdentyfikatorOsoby();
    /// Takes a new `Identyfikator` of a person of the database into account.
    void UwzglednijIdentyfikator(const TDaneOsoby *osoba);
    /// The largest numeric `USERID` of the families, 0 when none.
    int NajwiekszyUserIdRodziny();
    /// Takes a new `USERID` of a family of the database into account.
    void UwzglednijUserId(const TRodzina *rodzina);

    /// The clan surnames of the database, sorted without regard to letter case.
    const QStringList &NazwyRodzin() const { return m_nazwyRodzin; }
    /// Adds a clan surname in its sorted place; one equal to a present one
    /// without regard to letter case is ignored.
    void DodajNazweRodziny(const QString &nazwa);

    /// Whether anything was added or removed.
    bool Zmiany() const { return m_zmiany; }
    /// Whether a photo was removed or had its file or name set.
    bool ZmianyZdjec() const { return m_zmianyZdjec; }
    /// Whether persons, families, children or unions changed since the data were derived.
    bool DaneWyliczaneNieaktualne() const { return m_daneWyliczaneNieaktualne; }

    std::vector<int> Historia; // event ids
    std::vector<int> MonografiePrywatne;
    QMCommentList Komentarze;
    QString Data;
    QString Nazwa;
    QString Autor;
    QString Kontakt;
    QString Uwagi;
    QString GUID;

private:
    friend class TRodzina;
    friend class TDaneOsoby;

    // The largest numeric text of a field over a list, folded in as records
    // are added so that giving out numbers one by one stays linear.
    template<class T>
    struct NajwiekszyNumer
    {
        int wartosc = 0;
        int przeliczone = 0; // records of the list folded in so far
        int Wartosc(const ListaRekordow<T> &lista, QString T::*pole);
        void Uwzglednij(const QString &tekst);
    };

    void ZmienionoDzieci() { m_indeksDzieciAktualny = false; }
    void ZbudujIndeksDzieci() const;
    void UsunZdjeciaPoId(const std::vector<int> &ids);
    void UsunZdarzeniaPoId(const std::vector<int> &ids);
    void UsunOdwolaniaPoId(const std::vector<int> &ids);
    void OdlaczOsobe(const TDaneOsoby *osoba);
    void UsunWszystko();

    ListaRekordow<TDaneOsoby> m_osoby;
    ListaRekordow<TRodzina> m_rodziny;
    ListaRekordow<TZdjecie> m_zdjecia;
    ListaRekordow<TZdarzenie> m_zdarzenia;
    ListaRekordow<TWidok> m_widoki;
    ListaRekordow<ZG_Zdjecie> m_zdjeciaGrupowe;
    ListaRekordow<TZrodlo> m_zrodla;
    ListaRekordow<TZrodloOdwolanie> m_odwolania;
    ListaRekordow<TKartaGrobu> m_kartyGrobow;
    ListaRekordow<TMiejsce> m_miejsca;
    QHash<QString, TMiejsce *> m_miejscaPoNazwie;
    QStringList m_nazwyRodzin;

    bool m_zmiany = false;
    bool m_zmianyZdjec = false;
    bool m_daneWyliczaneNieaktualne = false;
    int m_licznikId = 10000;

    NajwiekszyNumer<TDaneOsoby> m_najwiekszyIdentyfikator;
    NajwiekszyNumer<TRodzina> m_najwiekszyUserId;

    // Child id -> first family listing it, by ascending child id: a lookup of
    // ids in turn walks memory in turn, which a hash of a million ids does not.
    struct IndeksDzieci
    {
        std::vector<int> ids;
        std::vector<TRodzina *> rodziny;
    };
    // [0] natural children only, [1] adopted too.
    mutable IndeksDzieci m_rodzinaDziecka[2];
    mutable bool m_indeksDzieciAktualny = false;
};
