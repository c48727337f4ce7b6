/*
 * Gives events their attribute vocabulary: one static table from which both the catalogue of names
 * and codes and the text setter are built.
 */
#include "model/TZdarzenie.h"

#include "model/TabelaAtrybutow.h"

namespace {

const TabelaAtrybutow<TZdarzenie> &tabela()
{
    // Kategoria and Wynik appear in the catalogue, but their values are dropped. When the text is
    // not an integer, Prywatne falls back to 0, and Dotyczy and IDDotyczy fall back to -1.
    static const TabelaAtrybutow<TZdarzenie> t{
        {"Nazwa", 1, &TZdarzenie::Nazwa},
        {"Miejsce", 2, &TZdarzenie::Miejsce},
        {"Grupa", 3, &TZdarzenie::Grupa},
        {"Kategoria", 4, std::monostate()},
        {"Data", 5, &TZdarzenie::Data},
        {"Wynik", 6, std::monostate()},
        {"Opis", 7, &TZdarzenie::Opis},
        {"Prywatne", 8, &TZdarzenie::Prywatne, 0},
        {"Dotyczy", 100, &TZdarzenie::Dotyczy, -1},
        {"IDDotyczy", 101, &TZdarzenie::IDDotyczy, -1},
        {"Rodzina", 110, &TZdarzenie::Rodzina},
    };
    return t;
}

} // namespace

void TZdarzenie::KatalogAtrybutow(ListaAtrybutow &lista, bool wyczysc)
{
    tabela().DodajDoKatalogu(lista, wyczysc);
}

void TZdarzenie::UstawAtrybut(TZdarzenie &zdarzenie, int kod, const QString &wartosc)
{
    tabela().Ustaw(zdarzenie, kod, wartosc);
}
