#pragma once

#include "model/DelphiDateTime.h"
#include "model/StanRysunkuWidoku.h"
#include "model/ZestawParametrow.h"

#include <QSize>
#include <QString>

#include <array>
#include <vector>

class ListaAtrybutow;
template<class R>
class TabelaAtrybutow;

// A saved tree view of the other program, read from its XML export so that
// the database mirrors the other program's. Nothing in this program draws,
// shows or writes a view; what matters is its property vocabulary: the
// catalogue of names and codes and the setter with its defaults and limits.
// Properties marked "in use" also keep the value the other program's tree
// drawing works with. The view also carries that drawing's state, built with
// its defaults and freed with the view; nothing here reads it.
class TWidok
{
public:
    /// Code of `OpisZwLiczbaLinii`, which the reader settles after the other properties.
    static constexpr int KodOpisZwLiczbaLinii = 151;

    /// The values of a new view in the other program, named after its mode.
    TWidok();

    /// Clears the list when asked, then appends the 55 property names with their codes.
    static void KatalogWlasciwosci(ListaAtrybutow &lista, bool wyczysc);
    /// Stores a text under a property code with that code's conversion,
    /// default and limits; an unknown code does nothing.
    static void UstawWlasciwosc(TWidok &widok, int kod, const QString &wartosc);

    /// A property as the other program lists it: name, scale, person and set
    /// ids, mode, person counts ("?" when unknown), family, mark, date of the
    /// last change and set name; "" for every other code.
    QString Wlasciwosc(int kod) const;
    /// The name of the view's parameter set (else of the set with id -1) in the list, or "?".
    QString NazwaZestawu(const ListaZestawowParametrow &zestawy) const;
    /// The mode's name from TypZob and Tryb ("" for an unknown pair).
    QString NazwaTrybu() const;

    int Id = -1;
    bool Widoczny = true;

    QString Nazwa;
    QString Rodzina;
    int Skala = 75;
    int cIdOsoby = -1;
    int IDZestaw = -1;
    QString Oznaczenie;
    int MarginesDrzewaXOrg = 40;
    int MarginesDrzewaX = 40;          // in use
    int MarginesDrzewaYOrgTop = 30;
    int MarginesDrzewaYTop = 30;       // in use
    int MarginesDrzewaYOrgBot = 30;
    int MarginesDrzewaYBot = 30;       // in use
    int OrientacjaGrafuDrzewa = 5;
    int Tryb = 3;
    int TrybDolaczWspl = 0;
    int OdstepOsobyOrg = 40;
    int OdstepOsoby = 40;              // in use
    int OdstepPokoleniaOrg = 80;
    int OdstepPokolenia = 80;          // in use
    int SzerokoscOrg = 250;
    int Szerokosc = 250;               // in use: the width rounded up to an even number
    bool RysujGraniceStron = false;
    int SzerokoscLini = 1000;
    bool NaglowekR = false;
    QString NaglowekT;
    QString NaglowekFN = QStringLiteral("Tahoma");
    int NaglowekFS = 1;
    int NaglowekFK = 0;
    int NaglowekWY = 0;
    bool StopkaR = false;
    QString StopkaT;
    QString StopkaFN = QStringLiteral("Tahoma");
    int StopkaFS = 1;
    int StopkaFK = 0;
    bool StopkaDa = true;
    int StopkaWY = 0;
    int StopkaSize = 12;
    int NagSize = 14;
    QString Ukryte;
    bool WidokZdjec = false;
    int PokazRodzenstwo = 0;
    int RozwijajAdopcje = 0;
    int LiczbaOsob = -1;
    int LiczbaOsobV = -1;
    int LiczbaOsobZ = -1;
    int LiczbaLinii = 4;
    int OpisZwLiczbaLinii = 1;
    int RodzOsoby = 0;
    int Zdjecia = 1;
    int UkryjNN = 0;
    int PowielajZw = 0;
    int WidokLustrzany = 0;
    bool CentrujOpisy = true;
    int SkalaDruk = 0;
    delphi::TDateTime DataAkt = -1;
    int TypZob = 1;
    int UkladPionowoPoziomy = 0;
    int UkladPionowoPoziomySingle = 0;
    int PokazLinieZycia = 1;

    static constexpr int LiczbaRozmiarowElementow = 5;
    std::array<QSize, LiczbaRozmiarowElementow> RozmiaryElementow;
    TObiektGraf Graf;
    TElement Korzen;
    std::vector<int> IdElementow;
    TUstawiniaWidoku UstawieniaWidoku;

private:
    static const TabelaAtrybutow<TWidok> &Tabela();
    static void UstawSkale(TWidok &w, const QString &v);
    static void UstawSzerokosc(TWidok &w, const QString &v);
    static void UstawOpisZwLiczbaLinii(TWidok &w, const QString &v);
    template<int TWidok::*Org, int TWidok::*WUzyciu, int Najmniej>
    static void UstawZKopia(TWidok &w, const QString &v);
};
