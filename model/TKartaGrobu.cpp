/*
 * Fills grave cards from attribute texts and keeps the list of persons each card names. A static
 * table maps attribute codes to the card's fields. It serves both setting a value and building the
 * catalogue, whose captions come from numbered texts.
 */
#include "model/TKartaGrobu.h"

#include "model/Globals.h"
#include "model/TabelaAtrybutow.h"

#include <algorithm>

namespace {

// Built once on first use; each entry pairs a name and a code with the field it sets.
const TabelaAtrybutow<TKartaGrobu> &tabela()
{
    static const TabelaAtrybutow<TKartaGrobu> t{
        {"Nazwa", 1, &TKartaGrobu::Nazwa},
        {"Rodzina", 3, &TKartaGrobu::Rodzina},
        {"IdDomyslne", 4, &TKartaGrobu::IdDomyslne, -1},
        {"Chara1", 11, &TKartaGrobu::Chara1},
        {"Chara2", 12, &TKartaGrobu::Chara2},
        {"Chara3", 13, &TKartaGrobu::Chara3},
        {"CmNazwa", 20, &TKartaGrobu::CmNazwa},
        {"CmAdres", 21, &TKartaGrobu::CmAdres},
        {"CmKwatera", 22, &TKartaGrobu::CmKwatera},
        {"CmKartaNr", 23, &TKartaGrobu::CmKartaNr},
        {"CmTyp1", 31, &TKartaGrobu::CmTyp1},
        {"CmTyp2", 32, &TKartaGrobu::CmTyp2},
        {"CmTyp3", 33, &TKartaGrobu::CmTyp3},
        {"Inskrypcja", 40, &TKartaGrobu::Inskrypcja},
        {"Opiekun", 50, &TKartaGrobu::Opiekun},
        {"DataOplacenia", 60, &TKartaGrobu::DataOplacenia},
        {"Uwagi", 70, &TKartaGrobu::Uwagi},
        {"Fi", 80, &TKartaGrobu::Fi},
        {"La", 90, &TKartaGrobu::La},
    };
    return t;
}

} // namespace

void TKartaGrobu::KatalogAtrybutow(ListaAtrybutow &lista, bool bezWiodacej)
{
    // The leading entry is captioned by the numbered text of the table's leading code.
    tabela().DodajDoKataloguZWiodacym(lista, bezWiodacej, NazwaAtrybutu(TabelaAtrybutow<TKartaGrobu>::KodWiodacy));
}

void TKartaGrobu::UstawAtrybut(TKartaGrobu &karta, int kod, const QString &wartosc)
{
    tabela().Ustaw(karta, kod, wartosc);
}

QString TKartaGrobu::NazwaAtrybutu(int kod)
{
    // Captions are consecutive numbered texts, so code 20 gives the text at AtrybutKartyGrobu +
    // 20.
    return gTeksty.Tekst(TekstNr::AtrybutKartyGrobu + kod);
}

bool TKartaGrobu::DotyczyOsoby(int idOsoby) const
{
    // A linear search of the card's person list.
    return std::find(Osoby.begin(), Osoby.end(), idOsoby) != Osoby.end();
}

void TKartaGrobu::UsunOsobe(int idOsoby)
{
    // Removes every occurrence; a person not on the card leaves the list unchanged.
    std::erase(Osoby, idOsoby);
}
