#pragma once

#include "model/CzescRzadka.h"
#include "model/QMComment.h"
#include "model/QMData.h"
#include "model/TekstyDodatkowe.h"

#include <QString>

#include <cstdint>
#include <vector>

class ListaAtrybutow;
class QMBaza;
class QM_OpisOsoby;
class TDaneOsoby;

// The parents' names of a person, derived by QMBaza::UzupelnijDaneWyliczane
// (an XML export's persons have them; a GEDCOM import's do not).
struct ImionaRodzicow
{
    QString ImieOjca;
    QString ImieMatki;
    QString RodoweMatki;
};

// The fields of a person that few persons have.
struct DaneRzadkieOsoby
{
    QString Publikacja;
    int IdMatkaCh = -1;
    int IdOjciecCh = -1;
    TDaneOsoby *MatkaChrzestna = nullptr;  // not owned
    TDaneOsoby *OjciecChrzestny = nullptr; // not owned
    int Danekompletne = 0;
    int BezCh = 0;
    int BezWsp = 0;
    int Rocznice = 0;
    int FormaPoch = 0;
    int IdPowiazania = -1; // reset when a grave card or group photo naming the person goes
    QString Przyczynazgonu;
    QString Miejscepog;
    QMData Datapog;
    QString Miejscowosc;
    QMCommentList Komentarze;
    std::vector<int> Zdarzenia;
};

// One person of the genealogy database. The readers fill it; the person texts,
// the person picker and chart filling read it. Texts that the readers store
// and nothing in the program shows (address, contacts, occupations, custom and
// free fields) are kept by attribute code in `Dodatkowe`, and the fields few
// persons have apart (`Rzadkie()`), so that the many persons without them stay
// small.
class TDaneOsoby : public CzescRzadka<DaneRzadkieOsoby>
{
public:
    /// Age, or age difference, that cannot be computed.
    static constexpr int BrakWieku = -99999;

    /// Codes of the kept-by-code texts that the GEDCOM conversion writes by name.
    enum TekstDodatkowy : int {
        Zawodwykonywany = 20,
        Panstwo = 34,
        Kod = 39,
        Ulica = 40,
        Woj = 43,
        Notatki = 80,
        Nar = 250,
        Rel = 306,
        RelC = 307,
        Tytul = 330,
        Sufiks = 331,
        UlicaNumer = 440,
    };

    TDaneOsoby();

    /// Clears the list when asked, then appends every attribute name with its code.
    static void KatalogAtrybutow(ListaAtrybutow &lista, bool wyczysc);
    /// Stores a text under an attribute code with that code's conversion.
    static void UstawAtrybut(TDaneOsoby &osoba, int kod, const QString &wartosc);

    /// Sets the surname.
    void UstawNazwisko(const QString &nazwisko) { Nazwisko = nazwisko; }
    /// Kind 1 sets the street, kind 2 the house number; returns the stored text.
    QString UstawUlice(int rodzaj, const QString &tekst);
    /// Appends a family in which the person is a spouse.
    void DodajZwiazek(int idRodziny);
    /// Gives the person the number after the largest numeric one of the database.
    void NadajIdentyfikator(QMBaza &baza);

    /// Sex 1.
    bool JestMezczyzna() const { return Plec == 1; }
    /// Sex 0.
    bool JestKobieta() const { return Plec == 0; }

    /// The birth date, or the baptism date where the program is set to show it instead.
    QMData DataUrodzeniaLubChrztu() const;
    /// Whole years of life until today or death; BrakWieku when unknown.
    int Wiek() const;
    /// Age at a moment, in whole years or by years alone; BrakWieku when unknown.
    int WiekWDniu(double chwila, bool tylkoLata) const;
    /// The cause of death as text: a numbered text for a known code.
    QString PrzyczynaZgonuTekst() const;
    /// The zodiac sign of a complete birth date ("" otherwise); also kept for `Zodiak`.
    QString ZnakZodiaku(bool poPolsku);
    /// The sign the last ZnakZodiaku found ("" when none).
    QString Zodiak() const;

    /// The given names, first and second.
    QString Imiona() const;
    /// The surname, in capitals where the program is set to show them so.
    QString NazwiskoDoWyswietlenia(bool wielkieLiteryDozwolone) const;
    /// The birth part of a description, e.g. "*12-05-1850 Kraków".
    QString OpisUrodzenia(int trybZyjacych, int trybZmarlych, bool miejsce, bool ukryjZastrzezone,
                          const QString &znacznik) const;
    /// The death part of a description; "" for a living person.
    QString OpisZgonu(int tryb, bool miejsce, bool miejscePochowku, bool ukryjZastrzezone,
                      const QString &znacznik) const;
    /// The one-line description in the format; sets `OpisUkryty`.
    QString Opis(const QM_OpisOsoby &format);

    /// A text kept by attribute code ("" when not set).
    QString Tekst(int kod) const { return Dodatkowe.Tekst(kod); }
    /// Keeps a text by attribute code.
    void UstawTekst(int kod, const QString &tekst) { Dodatkowe.Ustaw(kod, tekst); }

    /// The person's data are restricted.
    bool JestZastrzezona() const { return !Rzadkie().Publikacja.isEmpty(); }

    QString Nazwisko;
    QString Identyfikator;
    QString Rodowe;
    QString ImiePierwsze;
    QString ImieDrugie;
    QMData Dataur;
    QString Miejsceur;
    QMData DataChrztu;
    QString MiejsceChrztu;
    QMData Datazg;
    QString Miejscezg;
    QMData Datapoc;
    QString Miejscepochowku;
    double Datawstawienia = 0;
    double Dataaktualizacji = 0;
    TekstyDodatkowe Dodatkowe;
    std::vector<int> Zdjecia;
    std::vector<int> Odwolania;
    std::vector<int> Zwiazki;

    /// The father's first name, derived.
    const QString &ImieOjca() const { return m_rodzice.Rzadkie().ImieOjca; }
    /// The mother's first name, derived.
    const QString &ImieMatki() const { return m_rodzice.Rzadkie().ImieMatki; }
    /// The mother's maiden name, derived.
    const QString &RodoweMatki() const { return m_rodzice.Rzadkie().RodoweMatki; }
    /// Sets the three derived names; empty names cost nothing.
    void UstawImionaRodzicow(ImionaRodzicow imiona);

    int Id = 0;
    int IdZdjecieDomyslne = -1;
    int Plec = 0;
    bool Zmarla = false;
    bool OpisUkryty = false; // the last description hid a restricted person
    bool Widoczny = true;

private:
    friend class QMBaza;
    friend class TRodzina;

    // Whole years from a birth to a death, or to today for the living.
    static int WiekMiedzy(const QMData &urodzenie, const QMData &zgon, bool zmarly, double dzis);
    // Whole years between two moments, counted by calendar.
    static int PelneLata(double od, double doChwili);
    // The difference of the two moments' years.
    static int RoznicaLat(double od, double doChwili);

    std::int8_t m_znakZodiaku = -1; // the Polish signs, then the English ones; -1 none
    CzescRzadka<ImionaRodzicow> m_rodzice; // apart: most persons have none
    QMBaza *m_baza = nullptr; // the database holding the person, told when its unions change
};
