// Lines, records and references that the import cannot read: each file is
// imported beside the same file without what is left out of it (or with its
// tags in capitals and blanks for tabs), and the two databases are the
// same in everything read, so nothing read lands on another event, person
// or family; and what was left out is listed, as the user reads it.
#include "tests/import/BazaTestowa.h"

namespace {

using NieczytaneWierszeTest = BazaTestowa;

// Lines 1-4, then Jan's own lines from line 5.
const QByteArray poczatek = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jan /Kowalski/\n";
// Six lines.
const QByteArray jan = "1 SEX M\n1 BIRT\n2 DATE 1 JAN 1880\n2 PLAC Poznań\n1 NOTE Pierwsza\n2 CONT druga\n";
// Six lines, and seven with the first.
const QByteArray annaBezPierwszej = "1 NAME Anna /Nowak/\n1 SEX F\n1 BIRT\n2 DATE 2 FEB 1885\n2 PLAC Kraków\n"
                                    "1 NOTE Notatka Anny\n";
// Kept apart from its first line so that the broken-reference case can put "0 @I 2@ INDI" in that
// line's place and mark the other six lines with pominiete. The line numbers in that case's
// messages add up this way: poczatek 4 plus jan 6 puts the bad line at 11 and the last skipped
// line at 17.
const QByteArray anna = "0 @I2@ INDI\n" + annaBezPierwszej;
// Five lines.
const QByteArray piotr = "0 @I3@ INDI\n1 NAME Piotr /Kowalski/\n1 SEX M\n1 BIRT\n2 DATE 3 MAR 1910\n";
// Six lines, and seven with the first.
const QByteArray rodzinaBezPierwszej = "1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE 4 APR 1905\n"
                                       "2 PLAC Gniezno\n";
const QByteArray rodzina = "0 @F1@ FAM\n" + rodzinaBezPierwszej;
const QByteArray koniec = "0 TRLR\n";

// Every line marked as one of the file left out (see Przypadek).
QByteArray pominiete(const QByteArray &linie)
{
    QByteArray wynik;
    // Splitting on '\n' leaves an empty last piece after the final newline. The isEmpty test drops
    // that piece, and it would drop a blank line inside too, so every marked line is one that held
    // text.
    for (const QByteArray &linia : linie.split('\n')) {
        if (!linia.isEmpty())
            wynik += '-' + linia + '\n';
    }
    return wynik;
}

// The file with the lines marked "-" and without those marked "+"; the file
// to compare with the other way round.
QByteArray plik(const QByteArray &tekst, char bez)
{
    QByteArray wynik;
    // The first character of each line is read as a marker, so no line of real data in a case may
    // itself begin with '-' or '+'.
    for (const QByteArray &linia : tekst.split('\n')) {
        // bez names the marker to drop: '+' gives the file under test with its left-out lines, and
        // '-' gives the file to compare with.
        if (linia.startsWith(bez))
            continue;
        // Only the one marker character is cut, so "-\t02 PLAC\tPoznań" keeps its leading tab and
        // its level "02".
        wynik += (linia.startsWith('-') || linia.startsWith('+') ? linia.mid(1) : linia) + '\n';
    }
    // The empty piece after the text's last newline also gained a '\n' in the loop. Chopping one
    // character leaves exactly one newline at the end, e.g. "a\nb\n" becomes "a\nb\n\n" in the
    // loop and then "a\nb\n".
    return wynik.chopped(1);
}

// One case: the file text in both its forms, and the messages the import must list for the file
// under test, in order.
struct Przypadek
{
    // Streamed with every failed assertion so that the failure names its case.
    const char *opis;
    QByteArray tekst; ///< lines marked "-" only in the file, "+" only in the file compared with
    std::vector<const char *> lista; ///< what the import lists for the file
};

// Everything a chart or a report reads of the database.
QStringList opisBazy(const QMBaza &baza)
{
    QStringList opis;
    // A missing person gives an empty name instead of a dereference, so a child or spouse pointing
    // at no record still yields a line to compare.
    const auto nazwa = [](const TDaneOsoby *o) { return o ? o->ImiePierwsze + u' ' + o->Nazwisko : QString(); };
    // Persons are described in the database's own order, and the lists are compared whole, so a
    // change of order between the two imports also fails.
    for (int i = 0; i < baza.LiczbaOsob(); ++i) {
        const TDaneOsoby *o = baza.Osoba(i);
        // Each person's name, middle name, sex, death flag and the dates and places of four events
        // go into fixed strings, so a date or place landing on another event or person changes one
        // of them.
        opis << QStringLiteral("%1 (%2) płeć %3 zmarła %4")
                    .arg(nazwa(o), o->ImieDrugie, QString::number(o->Plec), QString::number(o->Zmarla))
             << QStringLiteral("ur. %1 %2, chrz. %3 %4, zm. %5 %6, poch. %7 %8")
                    .arg(o->Dataur.Tekst(false), o->Miejsceur, o->DataChrztu.Tekst(false), o->MiejsceChrztu,
                         o->Datazg.Tekst(false), o->Miejscezg, o->Datapoc.Tekst(false), o->Miejscepochowku)
             << o->Tekst(TDaneOsoby::Notatki)
             << QStringLiteral("zdjęcia %1 źródła %2").arg(o->Zdjecia.size()).arg(o->Odwolania.size());
    }
    // Families follow the persons, described by their spouses' names, their children and their
    // marriage fields, so a reference dropped or moved in one file shows up here.
    for (int i = 0; i < baza.LiczbaRodzin(); ++i) {
        const TRodzina *r = baza.Rodzina(i);
        QStringList dzieci;
        // Each child is looked up by IdDziecka and written as its name with the number held in
        // Adoptowane appended straight after it.
        for (int k = 0; k < r->LiczbaDzieci(); ++k)
            dzieci << nazwa(baza.ZnajdzOsobe(r->Dziecko(k).IdDziecka)) + QString::number(r->Dziecko(k).Adoptowane);
        // The second family line holds SK, SK_D and SK_P together with Rzadkie().Notatki, so any
        // of them differing between the two imports fails the comparison.
        opis << QStringLiteral("%1 + %2: %3").arg(nazwa(r->MazOsoba), nazwa(r->ZonaOsoba), dzieci.join(u','))
             << QStringLiteral("ślub %1 %2 %3 %4")
                    .arg(QString::number(r->SK), r->SK_D.Tekst(false), r->SK_P, r->Rzadkie().Notatki);
    }
    return opis;
}

// For each case the file without its '-' lines is imported and described, then the file with them
// is imported and compared. Any difference means that a line which should have been left out
// changed or moved something that was read.
TEST_F(NieczytaneWierszeTest, WhatIsNotReadMovesNothingAndIsListed)
{
    const Przypadek przypadki[] = {
        {"an event in small letters after a death without details",
         poczatek + "1 SEX M\n1 DEAT Y\n-1 birt\n+1 BIRT\n2 DATE 1880\n2 PLAC Poznań\n" + anna + piotr + rodzina
             + koniec,
         {"Znaczniki zapisane małymi literami (pierwszy w wierszu 7: „1 birt”) odczytano tak, jakby były zapisane "
          "wielkimi."}},
        {"a death in small letters after a birth's place",
         poczatek + "1 BIRT\n2 PLAC Poznań\n-1 deat\n-2 date 1950\n+1 DEAT\n+2 DATE 1950\n" + anna + piotr + rodzina
             + koniec,
         {"Znaczniki zapisane małymi literami (pierwszy w wierszu 7: „1 deat”) odczytano tak, jakby były zapisane "
          "wielkimi."}},
        {"tabs between the fields of lines, a level with a leading zero",
         poczatek + "-1\tSEX\tM\n+1 SEX M\n-1\tBIRT\n+1 BIRT\n-2\tDATE\t1 JAN 1880\n+2 DATE 1 JAN 1880\n"
                    "-\t02 PLAC\tPoznań\n+2 PLAC Poznań\n"
             + anna + piotr + rodzina + koniec,
         {}},
        {"a person whose cross-reference is broken",
         poczatek + jan + "-0 @I 2@ INDI\n" + pominiete(annaBezPierwszej) + piotr + rodzina + koniec,
         {"Rekord w wierszu 11 („0 @I 2@ INDI”) ma błędny pierwszy wiersz: odsyłacz jest niepełny, ma odstęp albo "
          "nie ma po nim rodzaju rekordu (poprawnie np. „0 @I1@ INDI”); pominięto cały rekord razem z 6 wierszami "
          "pod nim (do wiersza 17).",
          "Wiersz 25 („WIFE @I2@”) wskazuje rekord, którego nie wczytano (nie ma go w pliku albo został "
          "pominięty); pominięto to wskazanie."}},
        {"a family whose cross-reference is broken",
         poczatek + jan + anna + piotr + "-0 @F 1@ FAM\n" + pominiete(rodzinaBezPierwszej) + koniec,
         {"Rekord w wierszu 23 („0 @F 1@ FAM”) ma błędny pierwszy wiersz: odsyłacz jest niepełny, ma odstęp albo "
          "nie ma po nim rodzaju rekordu (poprawnie np. „0 @I1@ INDI”); pominięto cały rekord razem z 6 wierszami "
          "pod nim (do wiersza 29)."}},
        {"a level-0 line in a note",
         poczatek + "1 NOTE Pierwsza\n2 CONT druga\n-0 DZIECI nie miał\n-1 SEX M\n-1 BIRT\n-2 DATE 1 JAN 1880\n"
             + anna + piotr + rodzina + koniec,
         {"Wiersz 7 („0 DZIECI nie miał”) nie jest wierszem GEDCOM: ma poziom 0, więc kończy rekord przed nim, ale "
          "sam nie otwiera rekordu (nie ma odsyłacza, jak @I1@, i nie jest nagłówkiem HEAD ani końcem TRLR); "
          "pominięto go razem z 3 wierszami pod nim (do wiersza 10)."}},
        {"a level-1 line in a note, with the note's continuation under it",
         poczatek + "1 NOTE Pierwsza\n-1 SYN zmarł\n-2 CONT w wieku 5 lat\n1 SEX M\n" + anna + piotr + rodzina
             + koniec,
         {"Wiersz 6 („1 SYN zmarł”) nie jest wierszem GEDCOM: jego znacznika nie ma w standardzie GEDCOM, a własne "
          "znaczniki programów zaczynają się od „_”; pominięto go razem z wierszem 7 pod nim."}},
        {"a husband whose cross-reference is broken",
         poczatek + jan + anna + piotr + "0 @F1@ FAM\n-1 HUSB @I 1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n" + koniec,
         {"Wiersz 24 („HUSB @I 1@”) wskazuje rekord, którego nie wczytano (nie ma go w pliku albo został "
          "pominięty); pominięto to wskazanie."}},
        {"a line without a tag, with lines under it",
         poczatek + "1 DEAT Y\n-1 B!RT\n-2 DATE 1880\n-2 PLAC Poznań\n1 SEX M\n" + anna + piotr + rodzina + koniec,
         {"Wiersz 6 („1 B!RT”) nie jest wierszem GEDCOM: po poziomie nie ma znacznika; pominięto go razem z 2 "
          "wierszami pod nim (do wiersza 8)."}},
        {"a level-0 line without a tag",
         poczatek + "1 SEX M\n-0\n-1 BIRT\n-2 DATE 1 JAN 1880\n" + anna + piotr + rodzina + koniec,
         {"Rekord w wierszu 6 („0”) ma błędny pierwszy wiersz: po poziomie nie ma znacznika; pominięto cały rekord "
          "razem z 2 wierszami pod nim (do wiersza 8)."}},
        {"a record of a kind that GEDCOM has not",
         poczatek + jan + anna + piotr + "-0 @X1@ OSOBA\n-1 NAME Obcy /Rekord/\n" + rodzina + koniec,
         {"Rekord w wierszu 23 („0 @X1@ OSOBA”) ma błędny pierwszy wiersz: jego znacznika nie ma w standardzie "
          "GEDCOM, a własne znaczniki programów zaczynają się od „_”; pominięto cały rekord razem z wierszem 24 pod "
          "nim."}},
        {"raw lines with and without a level inside an event",
         poczatek + "1 BIRT\n-w domu\n2 DATE 1 JAN 1880\n-4 MAJA 1920\n2 PLAC Poznań\n" + anna + piotr + rodzina
             + koniec,
         {"Wiersz 6 („w domu”) nie jest wierszem GEDCOM: nie ma poziomu ani znacznika; pominięto go.",
          "Wiersz 8 („4 MAJA 1920”) nie jest wierszem GEDCOM: jego poziom jest o więcej niż jeden większy od "
          "poziomu poprzedniego wiersza GEDCOM; pominięto go."}},
        {"references to no record, and a source given in its line",
         poczatek + "-1 SOUR @S9@\n-1 SOUR Księga parafialna\n-1 ADOP\n-2 FAMC @F9@\n-1 PICTURES @P9@\n" + anna + piotr
             + "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n-1 CHIL @I9@\n" + koniec,
         {"Wiersz 9 („PICTURES @P9@”) wskazuje rekord, którego nie wczytano (nie ma go w pliku albo został "
          "pominięty); pominięto to wskazanie.",
          "Wiersz 5 („SOUR @S9@”) wskazuje rekord, którego nie wczytano (nie ma go w pliku albo został pominięty); "
          "pominięto to wskazanie.",
          "Wiersz 6 („SOUR Księga parafialna”) podaje źródło bez odsyłacza do rekordu źródła (jak @S1@), a program "
          "odczytuje tylko źródła wskazane odsyłaczem; pominięto je.",
          "Wiersz 26 („CHIL @I9@”) wskazuje rekord, którego nie wczytano (nie ma go w pliku albo został "
          "pominięty); pominięto to wskazanie.",
          "Wiersz 8 („FAMC @F9@”) wskazuje rekord, którego nie wczytano (nie ma go w pliku albo został "
          "pominięty); pominięto to wskazanie."}},
    };
    // Both files of a case are imported with the same options, and the comparison file is imported
    // first.
    for (const Przypadek &p : przypadki) {
        // Named bez because this import reads the file without its '-' lines.
        const auto bez = importujTekst(plik(p.tekst, '-'), {.UsunDane = true});
        ASSERT_TRUE(bez.Wczytano) << p.opis;
        // Taken before the second import, since both imports read into the same fixture database
        // baza.
        const QStringList oczekiwany = opisBazy(baza);
        const auto wynik = importujTekst(plik(p.tekst, '+'), {.UsunDane = true});
        ASSERT_TRUE(wynik.Wczytano) << p.opis;
        // Equal descriptions show that what was read of the file under test landed on the same
        // events, persons and families as in the comparison file.
        EXPECT_EQ(opisBazy(baza), oczekiwany) << p.opis;
        QStringList lista;
        // The expected texts are UTF-8 literals with Polish letters and typographic quotes, so
        // they are decoded with fromUtf8 before comparing.
        for (const char *komunikat : p.lista)
            lista << QString::fromUtf8(komunikat);
        EXPECT_EQ(wynik.Bledy.Pierwsze(), lista) << p.opis;
        // Liczba() counts every message, including any not kept in Pierwsze(), so this check also
        // ensures nothing is listed beyond the expected ones.
        EXPECT_EQ(wynik.Bledy.Liczba(), lista.size()) << p.opis;
    }
}

} // namespace
