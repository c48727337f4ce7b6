/*
 * Turns a list of left-out photos into user text. Entries are grouped by file name through a map
 * from name to position in the list, which keeps the order in which files are first met. At most
 * PokazywanePliki files get a line each, and one more line counts the rest. A caller's message
 * gets the list under a heading only when the list is not empty.
 */
#include "app/ZdjeciaPominiete.h"

#include "app/Komunikaty.h"

#include <QStringList>

#include <map>

namespace {

// Files named in full before the rest are only counted.
constexpr int PokazywanePliki = 10;

struct Plik
{
    QString nazwa;
    QStringList ramki;
    Wynik powod;
};

// Each file once, in the order first met, with every frame that shows it.
QList<Plik> wedlugPlikow(const PominieteZdjecia &pominiete)
{
    QList<Plik> pliki;
    std::map<QString, qsizetype> indeksy;
    for (const PominieteZdjecie &z : pominiete) {
        // emplace inserts only an unseen name, so a repeated file keeps its first entry's reason;
        // every entry still adds its frame number, repeats included.
        const auto [it, nowy] = indeksy.emplace(z.plik, pliki.size());
        if (nowy)
            pliki.append({z.plik, {}, z.powod});
        pliki[it->second].ramki << QString::number(z.ramka);
    }
    return pliki;
}

} // namespace

QString TekstPominietychZdjec(const PominieteZdjecia &pominiete)
{
    const QList<Plik> pliki = wedlugPlikow(pominiete);
    QStringList wiersze;
    for (qsizetype i = 0; i < pliki.size() && i < PokazywanePliki; ++i) {
        const Plik &p = pliki[i];
        QString powod = TekstWyniku(p.powod);
        // A reason spanning lines would break the one-line-per-file layout.
        powod.replace(u'\n', u' ');
        wiersze << QStringLiteral("%1 (%2): %3")
                       .arg(p.nazwa, TekstKomunikatu(QStringLiteral("TXT_ZDJECIE_RAMKI"), p.ramki.join(QStringLiteral(", "))),
                            powod);
    }
    // Example: 13 files give 10 lines and a line counting 3 more.
    if (pliki.size() > PokazywanePliki)
        wiersze << TekstKomunikatu(QStringLiteral("TXT_ZDJECIA_POMINIETE_INNE"),
                                   QString::number(pliki.size() - PokazywanePliki));
    return wiersze.join(u'\n');
}

QString TekstZPominietymiZdjeciami(const QString &klucz, const PominieteZdjecia &pominiete)
{
    const QString tekst = TekstKomunikatu(klucz);
    // With nothing left out, no heading or empty list is added.
    if (pominiete.isEmpty())
        return tekst;
    return tekst + QStringLiteral("\n\n") + TekstKomunikatu(QStringLiteral("TXT_ZDJECIA_POMINIETE")) + u'\n'
        + TekstPominietychZdjec(pominiete);
}
