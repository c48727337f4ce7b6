/*
 * Splits comma-separated text into items and turns them into integers. kazdaPozycja walks the text
 * once and hands each item to a callback, reading quoted items through cytat.
 * RozbijTekstPrzecinkowy collects the items as strings. RozbijListeLiczb either converts each item
 * as it comes or first sorts the items as text and drops duplicates.
 */
#include "model/RozbijListeLiczb.h"

#include "model/DelphiStrings.h"

#include <algorithm>

namespace {

// A NUL ends the text, as it ends the stored strings this format comes from.
bool jestOdstepem(QChar c) { return c.unicode() >= 1 && c.unicode() <= 0x20; }

// Starts at the opening quote and leaves `i` just past the closing quote. An unclosed quote takes
// the rest of the text.
QString cytat(const QString &tekst, qsizetype &i)
{
    QString wynik;
    ++i; // opening quote
    while (i < tekst.size()) {
        if (tekst.at(i) == u'"') {
            if (i + 1 < tekst.size() && tekst.at(i + 1) == u'"') {
                wynik += u'"';
                i += 2;
                continue;
            }
            ++i; // closing quote
            break;
        }
        wynik += tekst.at(i++);
    }
    return wynik;
}

// Calls `f` with each item of a comma text, in order.
template <class F>
void kazdaPozycja(const QString &tekst, F &&f)
{
    const qsizetype nul = tekst.indexOf(QChar(0));
    const QString t = nul < 0 ? tekst : tekst.left(nul);
    qsizetype i = 0;
    while (i < t.size() && jestOdstepem(t.at(i)))
        ++i;
    while (i < t.size()) {
        if (t.at(i) == u'"') {
            // Text right after a closing quote starts a new item, so `"a"b` gives "a" and then
            // "b".
            f(cytat(t, i));
        } else {
            const qsizetype poczatek = i;
            while (i < t.size() && t.at(i).unicode() > 0x20 && t.at(i) != u',')
                ++i;
            f(t.mid(poczatek, i - poczatek));
        }
        while (i < t.size() && jestOdstepem(t.at(i)))
            ++i;
        // A blank run between two commas yields an empty item, because the next pass stops at once
        // on the second comma. A comma followed only by blanks gives no trailing empty item.
        if (i < t.size() && t.at(i) == u',') {
            if (i == t.size() - 1)
                f(QString());
            ++i;
            while (i < t.size() && jestOdstepem(t.at(i)))
                ++i;
        }
    }
}

} // namespace

QStringList RozbijTekstPrzecinkowy(const QString &tekst)
{
    QStringList wynik;
    kazdaPozycja(tekst, [&wynik](QString pozycja) { wynik.append(std::move(pozycja)); });
    return wynik;
}

void RozbijListeLiczb(const QString &tekst, std::vector<int> &liczby, bool posortowane)
{
    if (!posortowane) {
        // Converted as they come: a long list costs its integers, not a text per item.
        kazdaPozycja(tekst, [&liczby](const QString &pozycja) { liczby.push_back(delphi::StrToInt(pozycja)); });
        return;
    }
    QStringList pozycje = RozbijTekstPrzecinkowy(tekst);
    const auto mniejszy = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    const auto rowny = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    // The stable sort keeps the first of case-equal items in front, and unique then drops the
    // later ones. Items equal only as numbers both stay, so "10,010" sorts to "010","10" and
    // appends 10 twice.
    std::stable_sort(pozycje.begin(), pozycje.end(), mniejszy);
    pozycje.erase(std::unique(pozycje.begin(), pozycje.end(), rowny), pozycje.end());
    for (const QString &pozycja : std::as_const(pozycje))
        liczby.push_back(delphi::StrToInt(pozycja));
}
