/*
 * Writes a tab-separated survey of how person frames lay out their lines in every template, and
 * compares two such surveys. ZapiszPrzeglad builds a fixed test project per template with
 * przypadek. It lays out each person frame, labels its lines with role and writes one row per
 * line: template, frame, role, row, PDF size in points and text. PorownajPrzeglady reads two
 * surveys with wczytaj into maps keyed by (template, frame). For frames whose lines differ, it
 * sorts given-name and surname changes into cut, uncut, shrunk and grown groups and prints them.
 */
#include "tools/templatelayout/Przeglad.h"

#include "charts/SzablonyWKodzie.h"
#include "charts/UkladPdf.h"
#include "charts/UkladRamki.h"
#include "tools/samplechart/PrzykladowyProjekt.h"
#include "tools/templatelayout/Uklady.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

// The character that marks a cut line.
const QString Wielokropek = QStringLiteral("\u2026");

// Templates 1 and 4 come from code and get their ids set here. Sorting by id keeps the row order
// the same between surveys.
QList<Q_Szablon> wszystkieSzablony()
{
    QList<Q_Szablon> wszystkie = ZaprojektowaneSzablony();
    for (int id : {1, 4}) {
        Q_Szablon s = SzablonZKodu(id);
        s.ID = id;
        wszystkie << s;
    }
    std::sort(wszystkie.begin(), wszystkie.end(), [](const Q_Szablon &a, const Q_Szablon &b) { return a.ID < b.ID; });
    return wszystkie;
}

// Every person loses the photo and gets a death line, so lines are measured on text alone. Four
// frames, where present, then get the longest names with no dates.
Q_Projekt przypadek(const Q_Szablon &szablon, const QString &folderZdjec)
{
    Q_Projekt projekt = PrzykladowyProjekt(szablon, folderZdjec);
    for (Q_RamkaDane &d : projekt.Items) {
        if (d.ID >= 100)
            continue;
        d.Picture.clear();
        if (d.Line4.isEmpty())
            d.Line4 = QStringLiteral("+ 1921");
        d.Dead = true;
    }
    for (int id : {3, -6, 24, 51}) {
        Q_RamkaDane *d = projekt.ZnajdzRamkeDane(id);
        if (!d)
            continue;
        // C++ keeps the sign of %, so -6 % 2 is 0 and frame -6 gets the male names; 3 and 51 get
        // the female ones.
        const bool mezczyzna = id % 2 == 0;
        d->Line1 = mezczyzna ? QStringLiteral("Konstanty Bonifacy Maksymilian Władysław")
                             : QStringLiteral("Bronisława Józefa Małgorzata Franciszka");
        d->Line2 = mezczyzna ? QStringLiteral("Michalski-Szczepankiewicz-Wierzbowski")
                             : QStringLiteral("Świętochowska-Przybyszewska");
        d->Line3.clear();
        d->Line4.clear();
        d->Dead = false;
    }
    return projekt;
}

// Which text each line of a person frame shows: the lines follow the
// given names, the surname and the dates in order, a name taking a second
// line when its first is a proper start of it.
QStringList role(const Q_RamkaDane &dane, const QList<LiniaRamki> &linie)
{
    // A role takes one line, or two when its first line is a proper prefix of the text that does
    // not end in the ellipsis. For given names "Jan Maria" shown as "Jan" then "Maria", both lines
    // become imiona.
    const QString imiona = dane.Line1.trimmed(), nazwisko = dane.Line2.trimmed();
    QStringList wynik;
    qsizetype i = 0;
    for (const auto &[rola, tekst] :
         {std::pair(QStringLiteral("imiona"), imiona), std::pair(QStringLiteral("nazwisko"), nazwisko)}) {
        if (i >= linie.size())
            break;
        // The role is skipped without taking a line, so that line goes to the next role.
        if (tekst.isEmpty() && !linie.at(i).tekst.trimmed().isEmpty())
            continue; // its row went to a line above
        const QString &pierwszy = linie.at(i).tekst;
        wynik << rola;
        ++i;
        if (i < linie.size() && pierwszy != tekst && !pierwszy.endsWith(Wielokropek) && tekst.startsWith(pierwszy)) {
            wynik << rola;
            ++i;
        }
    }
    // Every remaining line is labelled as dates.
    while (wynik.size() < linie.size())
        wynik << QStringLiteral("daty");
    return wynik;
}

// One survey row as read back. The row column is not kept, so equality compares role, size and
// text only.
struct Linia
{
    QString rola;
    double punkty = 0;
    QString tekst;
    bool operator==(const Linia &) const = default;
};

using Przeglad = QMap<std::pair<int, int>, QList<Linia>>; // (template, frame) -> its lines

// Rows with fewer than six fields are skipped. Rows are appended in file order, so each frame's
// list keeps its line order.
bool wczytaj(const QString &plik, Przeglad &przeglad)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(plik));
        return false;
    }
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList pola = in.readLine().split(QLatin1Char('\t'));
        if (pola.size() < 6)
            continue;
        przeglad[{pola.at(0).toInt(), pola.at(1).toInt()}].append({pola.at(2), pola.at(4).toDouble(), pola.at(5)});
    }
    return true;
}

// A role's lines merged for comparison.
struct Imie
{
    double punkty = 0;
    bool uciete = false;
    QString tekst;
};

// The size comes from the role's first line, and the role counts as cut if any piece ends in the
// ellipsis. A role with no lines gives 0 points and empty text.
Imie imie(const QList<Linia> &linie, const QString &rola)
{
    Imie wynik;
    QStringList kawalki;
    for (const Linia &l : linie) {
        if (l.rola != rola)
            continue;
        if (kawalki.isEmpty())
            wynik.punkty = l.punkty;
        kawalki << l.tekst;
        wynik.uciete = wynik.uciete || l.tekst.endsWith(Wielokropek);
    }
    wynik.tekst = kawalki.join(QStringLiteral(" | "));
    return wynik;
}

void wypisz(const char *opis, const QStringList &ramki)
{
    std::printf("%s: %d\n", opis, int(ramki.size()));
    for (const QString &r : ramki)
        std::printf("  %s\n", qPrintable(r));
}

} // namespace

// The temporary folder only receives the sample photos, which przypadek then clears from the
// frames. Failing to make it or to open the file ends with a message and false.
bool ZapiszPrzeglad(const QString &plik)
{
    QTemporaryDir zdjecia;
    QFile f(plik);
    if (!zdjecia.isValid() || !f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(plik));
        return false;
    }
    QTextStream out(&f);
    for (const Q_Szablon &s : wszystkieSzablony()) {
        const Q_Projekt projekt = przypadek(s, zdjecia.path());
        // false selects A3 here, with a 10 mm margin; naPunkty turns template pixels into points
        // on that page.
        const StronaPdf strona = UlozStronePdf(false, 10, s.Width, s.Height);
        const double naPunkty = strona.skala * strona.przesuniecie.m11();
        const int najmniejszeImie = NajmniejszeImieWywodu(projekt);
        for (const Q_Ramka &ramka : s.Items) {
            if (ramka.Id >= 100)
                continue;
            const Q_RamkaDane dane = projekt.DaneRamki(ramka.Id);
            // Font colour 0 is passed, since colour does not affect the layout.
            const UkladRamki u = UlozRamke(s, ramka, dane, projekt.Font, 0, SzerokoscTekstu, najmniejszeImie);
            const QStringList rola = role(dane, u.linie);
            for (qsizetype i = 0; i < u.linie.size(); ++i) {
                const LiniaRamki &l = u.linie.at(i);
                out << s.ID << '\t' << ramka.Id << '\t' << rola.at(i) << '\t' << l.wiersz << '\t'
                    << QString::number(l.rozmiarPdf * naPunkty, 'f', 1) << '\t' << l.tekst << '\n';
            }
        }
    }
    return out.status() == QTextStream::Ok && f.flush();
}

// Only frames in `przed` are visited. A frame missing from `po` compares against an empty list, so
// it counts as changed with 0 points after.
bool PorownajPrzeglady(const QString &przed, const QString &po)
{
    Przeglad a, b;
    if (!wczytaj(przed, a) || !wczytaj(po, b))
        return false;
    int zmienione = 0;
    QMap<QString, QStringList> grupy;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        const QList<Linia> pozniej = b.value(it.key());
        if (pozniej == it.value())
            continue;
        ++zmienione;
        const QString ramka = QStringLiteral("t%1 f%2").arg(it.key().first).arg(it.key().second);
        for (const QString &rola : {QStringLiteral("imiona"), QStringLiteral("nazwisko")}) {
            const Imie x = imie(it.value(), rola), y = imie(pozniej, rola);
            const QString opis = QStringLiteral("%1 %2 pt \"%3\" -> %4 pt \"%5\"")
                                     .arg(ramka)
                                     .arg(x.punkty, 0, 'f', 1)
                                     .arg(x.tekst)
                                     .arg(y.punkty, 0, 'f', 1)
                                     .arg(y.tekst);
            if (!x.uciete && y.uciete)
                grupy[rola + QStringLiteral(" newly cut")] << opis;
            if (x.uciete && !y.uciete)
                grupy[rola + QStringLiteral(" whole again")] << opis;
            // 10.0 pt to 9.0 pt counts as smaller, since 9.0 <= 0.9 * 10.0; 10.0 to 9.1 does not.
            if (y.punkty <= 0.9 * x.punkty)
                grupy[rola + QStringLiteral(" at least 10% smaller")] << opis;
            if (x.punkty <= 0.9 * y.punkty)
                grupy[rola + QStringLiteral(" at least 10% larger")] << opis;
        }
    }
    std::printf("frames changed: %d\n", zmienione);
    // Every group is printed in a fixed order, with empty ones shown as 0. The result is true
    // whenever both files were read, whatever changed.
    for (const QString &rola : {QStringLiteral("imiona"), QStringLiteral("nazwisko")}) {
        for (const char *co : {" newly cut", " whole again", " at least 10% smaller", " at least 10% larger"}) {
            const QString klucz = rola + QLatin1String(co);
            wypisz(qPrintable(klucz), grupy.value(klucz));
        }
    }
    return true;
}
