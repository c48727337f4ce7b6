/*
 * Looks up texts by key in a table that is built from the language resource on the first lookup.
 */
#include "model/VX_Lang.h"

#include "model/DelphiStrings.h"
#include "model/TabelaTekstow.h"

QString VX_Lang::Pobierz(const QString &klucz)
{
    if (!Tabela)
        ZbudujTabele();
    return Tabela->value(delphi::UpperCase(klucz));
}

void VX_Lang::ZbudujTabele()
{
    const QString zasob = KodJezyka == QLatin1String("EN") ? QStringLiteral(":/lang/en.txt")
                                                           : QStringLiteral(":/lang/pl.txt");
    Tabela.emplace();
    for (const auto &[klucz, tekst] : CzytajTabeleTekstow(zasob)) {
        const QString k = delphi::UpperCase(klucz);
        // When a key appears twice, letter case aside, the first line of the table wins.
        if (!Tabela->contains(k))
            Tabela->insert(k, tekst);
    }
}
