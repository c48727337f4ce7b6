/*
 * Supplies the settings dialog's logic: the recommended and installed font lists, the list the
 * font box shows with the entry to select, the folder form with one trailing slash, and the margin
 * and file-name checks run before the dialog saves. Font names are compared without regard to
 * letter case everywhere, and installed families are reduced to one entry each by dropping a
 * trailing foundry tag.
 */
#include "app/OpcjeUstawien.h"

#include "model/DelphiStrings.h"
#include "platform/FontFamilies.h"

#include <QFontDatabase>

#include <algorithm>

namespace {

// Linear search for the first entry equal to `nazwa` ignoring case; -1 when absent, which the
// callers use as "not listed".
int indeksBezWielkosciLiter(const QStringList &lista, const QString &nazwa)
{
    for (qsizetype i = 0; i < lista.size(); ++i) {
        if (lista.at(i).compare(nazwa, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// Whether a family is installed; a family that more than one foundry
// supplies is listed as "Family [foundry]".
bool rodzinaZainstalowana(const QStringList &zainstalowane, const QString &rodzina)
{
    // With rodzina "Sans", both "sans" and "Sans [Foundry]" count, but "Sans Bold" does not,
    // because only a space and "[" may follow the family name.
    const QString zOdlewnia = rodzina + QLatin1String(" [");
    return std::any_of(zainstalowane.begin(), zainstalowane.end(), [&](const QString &nazwa) {
        return nazwa.compare(rodzina, Qt::CaseInsensitive) == 0 || nazwa.startsWith(zOdlewnia, Qt::CaseInsensitive);
    });
}

} // namespace

const QStringList &PolecaneCzcionki()
{
    // Built on the first call and then kept, from the Windows names of the recommended mappings in
    // their order.
    static const QStringList czcionki = [] {
        QStringList nazwy;
        for (const FontFamilyMapping &m : recommendedFontFamilies())
            nazwy.append(m.windows);
        return nazwy;
    }();
    return czcionki;
}

QStringList ZainstalowaneCzcionki()
{
    QStringList czcionki;
    for (const QString &rodzina : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(rodzina))
            continue;
        // A family that two foundries supply comes as "Family [foundry]" twice; the family draws either way.
        const qsizetype odlewnia = rodzina.indexOf(QLatin1String(" ["));
        // "Serif [Acme]" becomes "Serif"; a name starting with " [" or not ending in "]" is kept
        // whole.
        const QString nazwa = odlewnia > 0 && rodzina.endsWith(u']') ? rodzina.left(odlewnia) : rodzina;
        if (indeksBezWielkosciLiter(czcionki, nazwa) < 0)
            czcionki.append(nazwa);
    }
    return czcionki;
}

ListaCzcionek ZbudujListeCzcionek(bool wszystkie, const QStringList &zainstalowane, const QString &nazwaCzcionki)
{
    ListaCzcionek lista;
    if (wszystkie) {
        lista.nazwy = zainstalowane;
    } else {
        // A recommended name is listed when it or the family drawing it is installed.
        for (const QString &polecana : PolecaneCzcionki()) {
            // A recommended name that is installed is listed in its installed spelling; otherwise
            // it is listed as written only when the family that draws it is installed.
            const int i = indeksBezWielkosciLiter(zainstalowane, polecana);
            if (i >= 0)
                lista.nazwy.append(zainstalowane.at(i));
            else if (rodzinaZainstalowana(zainstalowane, drawnFontFamily(polecana)))
                lista.nazwy.append(polecana);
        }
    }
    // The current font is appended only when it is missing. A name that is not installed needs a
    // different, installed drawing family, so an unknown or empty name never appears.
    if (indeksBezWielkosciLiter(lista.nazwy, nazwaCzcionki) < 0) {
        const int zainstalowana = indeksBezWielkosciLiter(zainstalowane, nazwaCzcionki);
        if (zainstalowana >= 0)
            lista.nazwy.append(zainstalowane.at(zainstalowana));
        else if (!nazwaCzcionki.isEmpty() && drawnFontFamily(nazwaCzcionki) != nazwaCzcionki
                 && rodzinaZainstalowana(zainstalowane, drawnFontFamily(nazwaCzcionki)))
            lista.nazwy.append(nazwaCzcionki);  // a recommended name, drawn by an installed family
    }
    // Falls back from the current font to Tahoma, then Verdana; when none is listed, wybrana keeps
    // the -1 from the last search.
    for (const QString &nazwa : {nazwaCzcionki, QStringLiteral("Tahoma"), QStringLiteral("Verdana")}) {
        lista.wybrana = indeksBezWielkosciLiter(lista.nazwy, nazwa);
        if (lista.wybrana >= 0)
            break;
    }
    return lista;
}

QString FolderZSeparatorem(const QString &folder)
{
    QString wynik = folder;
    // Every trailing slash goes before one is added: "a//" and "a" both give "a/", and an empty
    // folder gives "/".
    while (wynik.endsWith(QLatin1Char('/')))
        wynik.chop(1);
    return wynik + QLatin1Char('/');
}

int NajwiekszyMargines(bool a4)
{
    // Integer division: A4 gives 70 mm, A3 gives 99 mm.
    return (a4 ? 210 : 297) / 3;
}

std::optional<int> CzytajMargines(const QString &tekst, bool a4)
{
    int margines = 0;
    // Fails on text TryStrToInt cannot read and on values outside 0 to the limit: 70 passes on A4,
    // 71 does not.
    if (!delphi::TryStrToInt(tekst, margines) || margines < 0 || margines > NajwiekszyMargines(a4))
        return std::nullopt;
    return margines;
}

std::optional<BladOpcji> SprawdzOpcje(int strona, const QString &plik, const QString &margines, bool a4)
{
    // Only pages 2 and 3 are checked; any other page number yields no problem.
    if (strona != 2 && strona != 3)
        return std::nullopt;
    if (delphi::Trim(plik).isEmpty())
        return BladOpcji{QStringLiteral("TXT_BRAK_NAZWY_PLIKU"), QString()};
    // Only page 2 checks the margin; the placeholder carries the limit, such as "70" for A4.
    if (strona == 2 && !CzytajMargines(margines, a4))
        return BladOpcji{QStringLiteral("TXT_MARGINES_ZAKRES"), QString::number(NajwiekszyMargines(a4))};
    return std::nullopt;
}
