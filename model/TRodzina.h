#pragma once

#include "model/CzescRzadka.h"
#include "model/DelphiDateTime.h"
#include "model/QMComment.h"
#include "model/QMData.h"
#include "model/TekstyDodatkowe.h"

#include <QString>

#include <vector>

class ListaAtrybutow;
class QMBaza;
class QM_OpisOsoby;
class TDaneOsoby;

// One child link of a family.
struct TDziecko
{
    int IdDziecka = -1;
    int Kolejnosc = 0; // 1 for the first child
    int Adoptowane = 0;
    int Watpliwe = 0; // kept from the data; nothing reads it
};

// The fields of a family that few families have.
struct DaneRzadkieRodziny
{
    QMCommentList Komentarze;
    int DaneZa = 0;
    int ENGA = 0;
    int SC = 0;
    int END = 0;
    QMData ENGA_D;
    QString ENGA_P;
    QMData SC_D;
    QString SC_P;
    QMData END_D;
    QString END_P;
    QString Notatki;
    int DaneKompletne = 0;
    int BezCh = 0;
    int SwMID = -1;
    int SwZID = -1;
    std::vector<int> Zdarzenia;
};

// One family (a union): the spouses by person id, the children, the four dated
// union events and the id lists of its photos, events and citations. The
// wedding witnesses' and spouses' names as text, the description, the group
// and the custom attributes are kept by attribute code in `Dodatkowe`; the
// fields few families have apart (`Rzadkie()`).
class TRodzina : public CzescRzadka<DaneRzadkieRodziny>
{
public:
    /// Both time stamps are taken from the clock.
    TRodzina();

    /// Clears the list when asked, then appends every attribute name with its code.
    static void KatalogAtrybutow(ListaAtrybutow &lista, bool wyczysc);
    /// Stores a text under an attribute code with that code's conversion.
    static void UstawAtrybut(TRodzina &rodzina, int kod, const QString &wartosc);

    /// Appends a child link.
    void DodajDziecko(const TDziecko &dziecko);
    /// Number of child links.
    int LiczbaDzieci() const { return int(m_dzieci.size()); }
    /// The child link at an index.
    const TDziecko &Dziecko(int i) const { return m_dzieci.at(std::size_t(i)); }
    /// A child link names the person; adopted links count only when asked.
    bool JestDzieckiem(int idOsoby, bool adoptowane) const;

    /// Resolves `Maz` and `Zona` against the database.
    void PowiazMalzonkow(const QMBaza &baza);
    /// The other spouse of the person, or null.
    TDaneOsoby *Malzonek(int idOsoby) const;
    /// Gives the family the number after the largest numeric one of the database.
    void NadajUserId(QMBaza &baza);

    /// The wedding date: the church date, or with the mode the date the program is set to use.
    QMData DataZwiazku(bool wedlugTrybu) const;
    /// Computes the union's duration, the spouses' ages at the wedding and their age difference.
    void ObliczWiek() { ObliczWiek(delphi::Date()); }

    /// The husband's one-line description ("N.N." without a format, "N.N" without a husband).
    QString OpisMeza(const QM_OpisOsoby *format) const;
    /// The wife's one-line description, as for the husband.
    QString OpisZony(const QM_OpisOsoby *format) const;

    int Id = 0;
    int Maz = -1;
    int Zona = -1;
    int IdZdjecieDom = -1;
    TDaneOsoby *MazOsoba = nullptr; // not owned
    TDaneOsoby *ZonaOsoba = nullptr; // not owned
    QString USERID;
    int TYPE_F = 1;
    int SK = 0;
    QMData SK_D;
    QString SK_P;
    TekstyDodatkowe Dodatkowe;
    double DataAktualizacji = 0;
    double DataWstawienia = 0;
    int CzasTrwania = -99999;
    int WiekMeza = -99999; // at the wedding
    int WiekZony = -99999;
    int RoznicaWieku = -99999; // positive when the husband is the elder
    std::vector<int> Zdjecia;
    std::vector<int> Odwolania;
    bool Widoczny = true;

private:
    friend class QMBaza;

    // As ObliczWiek, with today given (a pass over many families reads the clock once).
    void ObliczWiek(double dzis);

    std::vector<TDziecko> m_dzieci;
    QMBaza *m_baza = nullptr; // the database holding the family, told when children change
};
