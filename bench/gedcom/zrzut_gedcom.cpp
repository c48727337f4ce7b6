// zrzut_gedcom FILE: imports a GEDCOM file (tools/gedcomgen writes large
// ones) and writes every record the import made, field by field, as text to
// standard output. Two builds that write the same text made the same
// database.

#include "model/Globals.h"
#include "import/ImportGedcom.h"
#include "model/QMBaza.h"

#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

// Writes both parts of the date and then its qualifier and unknown flag, so dates that differ in
// any one of these print differently; for example Data1 1/5/1900, Data2 0/0/0, Kwalifikator 2 and
// Nieznana false give "1/5/1900~0/0/0 q2 n0".
QString data(const QMData &d)
{
    return QStringLiteral("%1/%2/%3~%4/%5/%6 q%7 n%8")
        .arg(d.Data1.Dzien)
        .arg(d.Data1.Miesiac)
        .arg(d.Data1.Rok)
        .arg(d.Data2.Dzien)
        .arg(d.Data2.Miesiac)
        .arg(d.Data2.Rok)
        .arg(d.Kwalifikator)
        .arg(int(d.Nieznana));
}

// Keeps the ids in the order they are stored, so two dumps match only if the links were made in
// the same order; an empty vector prints as an empty field.
QString lista(const std::vector<int> &ids)
{
    QStringList teksty;
    for (const int id : ids)
        teksty.append(QString::number(id));
    return teksty.join(u',');
}

// Line breaks inside texts stay visible and keep one field per line.
QString t(const QString &s)
{
    // Works on a copy, so the record's own text is left as it is; each CR and LF becomes a
    // two-character escape.
    QString w = s;
    return w.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
}

// Writes one line per record, grouped by kind (sources S, persons I, families F, citations C,
// pictures P), each group in the database's own index order, with fields separated by '|'.
void zrzuc(const QMBaza &baza, QTextStream &out)
{
    for (int i = 0; i < baza.LiczbaZrodel(); ++i) {
        const TZrodlo *z = baza.Zrodlo(i);
        out << "S " << z->Id << '|' << t(z->Nazwa) << '|' << t(z->Tytul) << '|' << t(z->Autor) << '|'
            << t(z->Publikacja) << '|' << t(z->Numer) << '|' << t(z->Typ) << '|' << t(z->Tekst) << '|'
            << lista(z->Odwolania) << '\n';
    }
    static const int kody[] = {TDaneOsoby::Zawodwykonywany, TDaneOsoby::Panstwo, TDaneOsoby::Kod,
                               TDaneOsoby::Ulica,           TDaneOsoby::Woj,     TDaneOsoby::Notatki,
                               TDaneOsoby::Nar,             TDaneOsoby::Rel,     TDaneOsoby::Tytul,
                               TDaneOsoby::Sufiks};
    for (int i = 0; i < baza.LiczbaOsob(); ++i) {
        const TDaneOsoby *o = baza.Osoba(i);
        out << "I " << o->Id << '|' << t(o->Identyfikator) << '|' << t(o->Nazwisko) << '|' << t(o->Rodowe) << '|'
            << t(o->ImiePierwsze) << '|' << t(o->ImieDrugie) << '|' << data(o->Dataur) << '|' << t(o->Miejsceur) << '|'
            << data(o->DataChrztu) << '|' << t(o->MiejsceChrztu) << '|' << data(o->Datazg) << '|' << t(o->Miejscezg)
            << '|' << t(o->Rzadkie().Przyczynazgonu) << '|' << data(o->Datapoc) << '|' << t(o->Miejscepochowku) << '|'
            << t(o->Rzadkie().Miejscowosc) << '|' << o->Plec << '|' << int(o->Zmarla) << '|' << o->IdZdjecieDomyslne
            << '|' << lista(o->Zdjecia) << '|' << lista(o->Odwolania) << '|' << lista(o->Zwiazki);
        for (const int kod : kody)
            out << '|' << t(o->Tekst(kod));
        out << '\n';
    }
    for (int i = 0; i < baza.LiczbaRodzin(); ++i) {
        const TRodzina *r = baza.Rodzina(i);
        const TRodzina::DaneRzadkie &rz = r->Rzadkie();
        // Both the stored husband and wife ids and the ids of the linked person objects are
        // written, with -1 where no object is linked, so an id that did not resolve to a person
        // shows up in the dump.
        out << "F " << r->Id << '|' << t(r->USERID) << '|' << r->Maz << '|' << r->Zona << '|'
            << (r->MazOsoba ? r->MazOsoba->Id : -1) << '|' << (r->ZonaOsoba ? r->ZonaOsoba->Id : -1) << '|' << r->SK
            << '|' << data(r->SK_D) << '|' << t(r->SK_P) << '|' << rz.ENGA << '|' << data(rz.ENGA_D) << '|'
            << t(rz.ENGA_P) << '|' << rz.END << '|' << data(rz.END_D) << '|' << t(rz.END_P) << '|' << t(rz.Notatki)
            << '|' << r->IdZdjecieDom << '|' << lista(r->Zdjecia) << '|' << lista(r->Odwolania);
        // Each child adds one field of the form id:order:adopted, in the family's order.
        for (int k = 0; k < r->LiczbaDzieci(); ++k) {
            const TDziecko &d = r->Dziecko(k);
            out << '|' << d.IdDziecka << ':' << d.Kolejnosc << ':' << d.Adoptowane;
        }
        out << '\n';
    }
    for (int i = 0; i < baza.LiczbaOdwolan(); ++i) {
        const TZrodloOdwolanie *o = baza.Odwolanie(i);
        out << "C " << o->Id << '|' << o->IdObiektu << '|' << o->TypObiektu << '|' << o->IdZrodla << '|'
            << t(o->Strona()) << '|' << t(o->Typ()) << '|' << o->Wiarygodnosc << '|' << data(o->WpisData()) << '|'
            << t(o->WpisTekst()) << '\n';
    }
    for (int i = 0; i < baza.LiczbaZdjec(); ++i) {
        const TZdjecie *z = baza.Zdjecie(i);
        out << "P " << z->Id << '|' << t(z->Nazwa()) << '|' << t(z->Plik(true)) << '|' << t(z->Opis()) << '|'
            << z->Typ << '|' << z->Prywatne << '\n';
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Exits with 2 on wrong usage, with 1 when the import fails and with 0 after a full dump.
    if (argc != 2) {
        std::fprintf(stderr, "usage: zrzut_gedcom FILE\n");
        return 2;
    }
    const QString sciezka = QString::fromLocal8Bit(argv[1]);
    QMBaza baza;
    const WynikImportuGedcom wynik = ImportujGedcom(baza, sciezka, OpcjeImportuGedcom{});
    if (!wynik.Wczytano) {
        std::fprintf(stderr, "cannot import %s: %s\n", qPrintable(sciezka), qPrintable(wynik.Blad));
        return 1;
    }
    // The stream flushes when it is destroyed at the end of main, after the whole dump is written.
    QTextStream out(stdout);
    zrzuc(baza, out);
    return 0;
}
