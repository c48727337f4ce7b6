/*
 * Fills places from attribute texts through one static table of names, codes and fields, which
 * also supplies the attribute catalogue.
 */
#include "model/TMiejsce.h"

#include "model/TabelaAtrybutow.h"

namespace {

const TabelaAtrybutow<TMiejsce> &tabela()
{
    // Entries are found by code when a value is set, so the unnamed last entry still stores code
    // 55 in Inny.
    static const TabelaAtrybutow<TMiejsce> t{
        {"NAZ", 5, &TMiejsce::NAZ},
        {"KAT", 10, &TMiejsce::KAT},
        {"OPIS", 15, &TMiejsce::OPIS},
        {"UL", 20, &TMiejsce::UL},
        {"NR", 21, &TMiejsce::NR},
        {"MSC", 25, &TMiejsce::MSC},
        {"KOD", 30, &TMiejsce::KOD},
        {"WOJ", 35, &TMiejsce::WOJ},
        {"PN", 40, &TMiejsce::PN},
        {"SZ", 45, &TMiejsce::SZ},
        {"DL", 50, &TMiejsce::DL},
        {"ZDJ_DOM", 60, &TMiejsce::ZDJ_DOM, -1},
        {nullptr, 55, &TMiejsce::Inny},
    };
    return t;
}

} // namespace

void TMiejsce::KatalogAtrybutow(ListaAtrybutow &lista, bool wyczysc)
{
    tabela().DodajDoKatalogu(lista, wyczysc);
}

void TMiejsce::UstawAtrybut(TMiejsce &miejsce, int kod, const QString &wartosc)
{
    tabela().Ustaw(miejsce, kod, wartosc);
}
