/*
 * Loads the Polish and English numbered texts from resource tables into hashes keyed by number,
 * each once on first use, and serves them in the language that KodJezyka selects. NumeryTekstow
 * gathers every number the program asks for, once: the fixed numbers plus base-plus-code ranges.
 * NazwaRodzaju builds religion names on top of Tekst.
 */
#include "model/GenTeksty.h"

#include "model/DelphiStrings.h"
#include "model/TabelaTekstow.h"

#include <QHash>

namespace {

QHash<int, QString> wczytaj(const QString &zasob)
{
    QHash<int, QString> teksty;
    for (const auto &[numer, tekst] : CzytajTabeleTekstow(zasob)) {
        int id = 0;
        // Rows whose number is not an integer are skipped. For a repeated number the first row
        // wins, because later rows are not inserted.
        if (delphi::TryStrToInt(numer, id) && !teksty.contains(id))
            teksty.insert(id, tekst);
    }
    return teksty;
}

const QHash<int, QString> &tekstyPolskie()
{
    // A function-local static is built on the first call only, so a language's table is read from
    // the resource only when that language is first used.
    static const QHash<int, QString> teksty = wczytaj(QStringLiteral(":/texts/pl.txt"));
    return teksty;
}

const QHash<int, QString> &tekstyAngielskie()
{
    static const QHash<int, QString> teksty = wczytaj(QStringLiteral(":/texts/en.txt"));
    return teksty;
}

QList<int> zbierzNumery()
{
    using namespace TekstNr;
    QList<int> numery = {
        GedcomBrakPliku,    GedcomKoniecImportu,   KopiaMediowPytanie,   KopiaMediowBlad,
        KopiaMediowInnyPlik, PodpisZdarzenia,      PodpisOsoby,          PodpisRodziny,
        PodpisMiejsca,      PodpisKartyGrobu,      TytulBleduPodgladu,   TrybPrzodkowie,
        TrybPotomkowie,     TrybZMalzonkami,       TrybWachlarz,         NazwaZestawuDomyslna,
        NazwaWidokuDomyslna, OsobaZastrzezona,
    };
    // The event numbers run without gaps from 499 to 507, so this adds all nine.
    for (int id = ZdarzenieSlub; id <= ZdarzenieAdopcja; ++id)
        numery << id;
    // Cause codes 0 to 11 give 440 to 451. The religion loop below starts at code 1 and gives 511
    // to 516.
    for (int kod = 0; kod <= OstatniKodPrzyczynyZgonu; ++kod)
        numery << PrzyczynaZgonu + kod;
    for (int kod = 1; kod <= OstatniKodWyznania; ++kod)
        numery << Wyznanie + kod;
    // The leading catalogue entry -2 gives 6998 here and 7198 for grave cards.
    for (int kod : KodyAtrybutowZrodla)
        numery << AtrybutZrodla + kod;
    for (int kod : KodyAtrybutowKartyGrobu)
        numery << AtrybutKartyGrobu + kod;
    return numery;
}

} // namespace

const QList<int> &NumeryTekstow()
{
    static const QList<int> numery = zbierzNumery();
    return numery;
}

QString GenTeksty::Tekst(int id) const
{
    // QHash::value returns an empty QString for an id that is not in the table.
    return (JestPolski() ? tekstyPolskie() : tekstyAngielskie()).value(id);
}

QString GenTeksty::NazwaRodzaju(int typ, int kod) const
{
    if (typ != 1)
        return QString();
    // Code 0 is answered here, in the language's own word, because Wyznanie + 0 is not among the
    // collected numbers.
    if (kod == 0)
        return JestPolski() ? QStringLiteral("nieznany") : QStringLiteral("unknown");
    if (kod >= 1 && kod <= TekstNr::OstatniKodWyznania)
        return Tekst(TekstNr::Wyznanie + kod);
    return QString();
}
