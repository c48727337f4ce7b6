/*
 * Turns the other program's view properties from text into TWidok fields through one static table,
 * and turns some fields back into display text. The table drives both the catalogue and the
 * setter. Four helper setters cover the properties that need a lower bound, a range, rounding or
 * another property. `OpisZwLiczbaLinii` with an empty value reads `IDZestaw`, so it must be set
 * after the set id.
 */
#include "model/TWidok.h"

#include "model/Globals.h"
#include "model/Pomocnicze.h"
#include "model/TabelaAtrybutow.h"

#include <algorithm>
#include <climits>
#include <cmath>

// Parses an integer, or takes the lower bound when the text is not one, and raises it to at least
// `Najmniej`; it then copies it into the in-use field. With a bound of 30, "12" and "x" both give
// 30 in each field, while "45" gives 45.
template<int TWidok::*Org, int TWidok::*WUzyciu, int Najmniej>
void TWidok::UstawZKopia(TWidok &w, const QString &v)
{
    w.*Org = std::max(StrToIntDefault(v, Najmniej), Najmniej);
    w.*WUzyciu = w.*Org;
}

void TWidok::UstawSkale(TWidok &w, const QString &v)
{
    // The fraction is dropped before the range check, so "75.9" gives 75. "300" or "20" give 100,
    // and so does a text that is not a number.
    const double skala = std::trunc(StrToFloatDefault(v, 100));
    w.Skala = skala >= 25 && skala <= 200 ? int(skala) : 100;
}

void TWidok::UstawSzerokosc(TWidok &w, const QString &v)
{
    // An odd width is rounded up to the next even number: "251" keeps 251 as the original and 252
    // in use. INT_MAX stays odd, since adding one would overflow.
    w.SzerokoscOrg = StrToIntDefault(v, 250);
    w.Szerokosc = w.SzerokoscOrg % 2 != 0 && w.SzerokoscOrg < INT_MAX ? w.SzerokoscOrg + 1 : w.SzerokoscOrg;
}

void TWidok::UstawOpisZwLiczbaLinii(TWidok &w, const QString &v)
{
    // A given value wins, with 1 when it is not an integer. An empty one is taken from the view's
    // parameter set, so `IDZestaw` must already hold its final value.
    if (!v.isEmpty()) {
        w.OpisZwLiczbaLinii = StrToIntDefault(v, 1);
        return;
    }
    const ZestawParametrow *z = ZnajdzZestawLubDomyslny(gZestawyParametrow, w.IDZestaw);
    // A set that shows the union description gives 2, and so does finding no set at all; only a
    // set that hides it gives 0.
    w.OpisZwLiczbaLinii = z && !z->PokazOpisZwiazku ? 0 : 2;
}

const TabelaAtrybutow<TWidok> &TWidok::Tabela()
{
    using W = TWidok;
    // An entry's default applies only when the text is not an integer, and it can differ from the
    // member's initial value: `OrientacjaGrafuDrzewa` starts at 5, but a bad text gives 1. Entries
    // without a default use 0. The `monostate` rows appear in the catalogue, but their values are
    // dropped.
    static const TabelaAtrybutow<TWidok> t{
        {"Nazwa", 1, &W::Nazwa},
        {"Rodzina", 160, &W::Rodzina},
        {"Skala", 6, &W::UstawSkale},
        {"cIdOsoby", 9, &W::cIdOsoby, -1},
        {"IDZestaw", 10, &W::IDZestaw, -1},
        {"Oznaczenie", 162, &W::Oznaczenie},
        {"MarginesDrzewaXOrg", 11, &W::UstawZKopia<&W::MarginesDrzewaXOrg, &W::MarginesDrzewaX, 30>},
        {"MarginesDrzewaYOrgTop", 12, &W::UstawZKopia<&W::MarginesDrzewaYOrgTop, &W::MarginesDrzewaYTop, 30>},
        {"MarginesDrzewaYOrgBot", 12001, &W::UstawZKopia<&W::MarginesDrzewaYOrgBot, &W::MarginesDrzewaYBot, 30>},
        {"OrientacjaGrafuDrzewa", 13, &W::OrientacjaGrafuDrzewa, 1},
        {"Tryb", 14, &W::Tryb, 1},
        {"TrybDolaczWspl", 141, &W::TrybDolaczWspl, 0},
        {"OdstepOsobyOrg", 15, &W::UstawZKopia<&W::OdstepOsobyOrg, &W::OdstepOsoby, 40>},
        {"OdstepPokoleniaOrg", 16, &W::UstawZKopia<&W::OdstepPokoleniaOrg, &W::OdstepPokolenia, 80>},
        {"WysNagOrg", 17, std::monostate()},
        {"WysWierszOrg", 18, std::monostate()},
        {"SzerokoscOrg", 19, &W::UstawSzerokosc},
        {"RysujGraniceStron", 20, &W::RysujGraniceStron, 0},
        {"SzerokoscLini", 21, &W::SzerokoscLini, 1000},
        {"NaglowekR", 30, &W::NaglowekR, 0},
        {"NaglowekT", 31, &W::NaglowekT},
        {"NaglowekFN", 32, &W::NaglowekFN},
        {"NaglowekFS", 33, &W::NaglowekFS, 1},
        {"NaglowekFK", 34, &W::NaglowekFK, 0},
        {"NaglowekWY", 35, &W::NaglowekWY, 0},
        {"StopkaR", 36, &W::StopkaR, 0},
        {"StopkaT", 37, &W::StopkaT},
        {"StopkaFN", 38, &W::StopkaFN},
        {"StopkaFS", 39, &W::StopkaFS, 1},
        {"StopkaFK", 40, &W::StopkaFK, 0},
        {"StopkaDa", 41, &W::StopkaDa, 0},
        {"StopkaWY", 42, &W::StopkaWY, 0},
        {"StopkaSize", 43, &W::StopkaSize, 12},
        {"NagSize", 44, &W::NagSize, 14},
        {"Ukryte", 50, &W::Ukryte},
        {"WidokZdjec", 110, &W::WidokZdjec, 0},
        {"PokazRodzenstwo", 120, &W::PokazRodzenstwo, 0},
        {"RozwijajAdopcje", 130, &W::RozwijajAdopcje, 0},
        {"LiczbaOsob", 140, &W::LiczbaOsob, -1},
        {"LiczbaOsobV", 145, &W::LiczbaOsobV, -1},
        {"LiczbaOsobZ", 146, &W::LiczbaOsobZ, -1},
        {"LiczbaLinii", 150, &W::LiczbaLinii, 4},
        {"OpisZwLiczbaLinii", KodOpisZwLiczbaLinii, &W::UstawOpisZwLiczbaLinii},
        {"RodzOsoby", 170, &W::RodzOsoby, 0},
        {"Zdjecia", 180, &W::Zdjecia, 1},
        {"UkryjNN", 190, &W::UkryjNN, 0},
        {"PowielajZw", 191, &W::PowielajZw, 0},
        {"WidokLustrzany", 200, &W::WidokLustrzany, 0},
        {"CentrujOpisy", 210, &W::CentrujOpisy, 1},
        {"SkalaDruk", 220, &W::SkalaDruk, 0},
        {"DataAkt", 240, &W::DataAkt},
        {"TypZob", 250, &W::TypZob, 1},
        {"UkladPionowoPoziomy", 260, &W::UkladPionowoPoziomy, 0},
        {"UkladPionowoPoziomySingle", 261, &W::UkladPionowoPoziomySingle, 0},
        {"PokazLinieZycia", 270, &W::PokazLinieZycia, 1},
    };
    return t;
}

TWidok::TWidok()
{
    RozmiaryElementow.fill(QSize(120, 70));
    // This runs after the member initialisers, so the mode name comes from the default `TypZob` 1
    // and `Tryb` 3: the ancestors text, a slash, then the descendants text.
    Nazwa = gTeksty.Tekst(TekstNr::NazwaWidokuDomyslna) + u' ' + NazwaTrybu();
}

void TWidok::KatalogWlasciwosci(ListaAtrybutow &lista, bool wyczysc)
{
    Tabela().DodajDoKatalogu(lista, wyczysc);
}

void TWidok::UstawWlasciwosc(TWidok &widok, int kod, const QString &wartosc)
{
    Tabela().Ustaw(widok, kod, wartosc);
}

QString TWidok::NazwaTrybu() const
{
    const auto t = [](int numer) { return gTeksty.Tekst(numer); };
    const auto wNawiasie = [&](int numer, int dopisek) { return t(numer) + QStringLiteral(" [") + t(dopisek) + u']'; };
    // Type 1 knows modes 1 to 4; mode 4 is the descendants text followed by the with-spouses text
    // in brackets.
    if (TypZob == 1) {
        switch (Tryb) {
        case 1: return t(TekstNr::TrybPrzodkowie);
        case 2: return t(TekstNr::TrybPotomkowie);
        case 3: return t(TekstNr::TrybPrzodkowie) + u'/' + t(TekstNr::TrybPotomkowie);
        case 4: return wNawiasie(TekstNr::TrybPotomkowie, TekstNr::TrybZMalzonkami);
        }
        return QString();
    }
    // Any other type knows only modes 1 and 2, each followed by the fan text in brackets.
    switch (Tryb) {
    case 1: return wNawiasie(TekstNr::TrybPrzodkowie, TekstNr::TrybWachlarz);
    case 2: return wNawiasie(TekstNr::TrybPotomkowie, TekstNr::TrybWachlarz);
    }
    return QString();
}

QString TWidok::NazwaZestawu(const ListaZestawowParametrow &zestawy) const
{
    const ZestawParametrow *z = ZnajdzZestawLubDomyslny(zestawy, IDZestaw);
    return z ? z->Nazwa : QStringLiteral("?");
}

QString TWidok::Wlasciwosc(int kod) const
{
    // -1 marks a count that has not been worked out, and it is shown as "?".
    const auto liczbaLubPytajnik = [](int n) { return n == -1 ? QStringLiteral("?") : QString::number(n); };
    switch (kod) {
    case 1: return Nazwa;
    case 6: return QString::number(Skala);
    case 9: return QString::number(cIdOsoby);
    case 10: return QString::number(IDZestaw);
    // Code 14 gives the mode's name, not the stored number.
    case 14: return NazwaTrybu();
    case 140: return liczbaLubPytajnik(LiczbaOsob);
    case 145: return liczbaLubPytajnik(LiczbaOsobV);
    case 146: return liczbaLubPytajnik(LiczbaOsobZ);
    case 160: return Rodzina;
    case 162: return Oznaczenie;
    case 240: return ZnacznikCzasuNaTekst(DataAkt, QStringLiteral("dd-mm-yyyy"));
    case 270: return NazwaZestawu(gZestawyParametrow);
    }
    return QString();
}
