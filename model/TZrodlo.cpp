/*
 * Gives sources their attribute vocabulary, with all eight attributes as plain texts, and captions
 * attribute codes from the numbered texts.
 */
#include "model/TZrodlo.h"

#include "model/Globals.h"
#include "model/TabelaAtrybutow.h"

namespace {

const TabelaAtrybutow<TZrodlo> &tabela()
{
    // The catalogue keeps this order, so Autor (code 8) comes third.
    static const TabelaAtrybutow<TZrodlo> t{
        {"Nazwa", 1, &TZrodlo::Nazwa},
        {"Tytul", 2, &TZrodlo::Tytul},
        {"Autor", 8, &TZrodlo::Autor},
        {"Typ", 3, &TZrodlo::Typ},
        {"Publikacja", 4, &TZrodlo::Publikacja},
        {"Numer", 5, &TZrodlo::Numer},
        {"Tekst", 6, &TZrodlo::Tekst},
        {"Uwagi", 7, &TZrodlo::Uwagi},
    };
    return t;
}

} // namespace

void TZrodlo::KatalogAtrybutow(ListaAtrybutow &lista, bool bezWiodacej)
{
    // The list is always cleared, and the leading entry's caption is the numbered text for code
    // -2.
    tabela().DodajDoKataloguZWiodacym(lista, bezWiodacej, NazwaAtrybutu(TabelaAtrybutow<TZrodlo>::KodWiodacy));
}

void TZrodlo::UstawAtrybut(TZrodlo &zrodlo, int kod, const QString &wartosc)
{
    tabela().Ustaw(zrodlo, kod, wartosc);
}

QString TZrodlo::NazwaAtrybutu(int kod)
{
    return gTeksty.Tekst(TekstNr::AtrybutZrodla + kod);
}
