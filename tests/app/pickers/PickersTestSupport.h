#pragma once

// A small database of persons for the person picker and the new-project dialog.

#include "model/QMBaza.h"

#include <initializer_list>
#include <memory>

struct OpisOsoby
{
    const char *nazwisko;
    const char *imie;
    const char *identyfikator;
    int plec;
    bool zmarla;
    const char *dataUr = "";    ///< free text, "DD.MM.YYYY" or "YYYY"
    const char *miejsceUr = "";
    const char *dataZg = "";
    const char *miejsceZg = "";
};

/// Fills a database with persons; the ids are given in order from 10001.
inline void dodajOsoby(QMBaza &baza, std::initializer_list<OpisOsoby> osoby)
{
    for (const OpisOsoby &o : osoby) {
        auto osoba = std::make_unique<TDaneOsoby>();
        osoba->Id = baza.NoweId();
        osoba->Nazwisko = QString::fromUtf8(o.nazwisko);
        osoba->ImiePierwsze = QString::fromUtf8(o.imie);
        osoba->Identyfikator = QString::fromUtf8(o.identyfikator);
        osoba->Plec = o.plec;
        osoba->Zmarla = o.zmarla;
        osoba->Dataur.UstawZTekstu(QString::fromUtf8(o.dataUr));
        osoba->Miejsceur = QString::fromUtf8(o.miejsceUr);
        osoba->Datazg.UstawZTekstu(QString::fromUtf8(o.dataZg));
        osoba->Miejscezg = QString::fromUtf8(o.miejsceZg);
        baza.DodajOsobe(std::move(osoba));
    }
}

/// The family the tests list: women and men, living and deceased, dated and not.
inline void dodajRodzine(QMBaza &baza)
{
    dodajOsoby(baza, {
        {"Kowalski", "Jan", "1", 1, true, "12.05.1850", "Kraków", "03.02.1910", "Tarnów"},
        {"Kowalewska", "Anna", "2", 0, true, "1855", "Bochnia", "", "Wieliczka"},
        {"Nowakowski", "Piotr", "3", 1, false, "01.01.1950", "Kraków"},
        {"Zięba", "Maria", "10", 0, false, "", ""},
        {"kowal", "Ewa", "A7", 2, true, "07.07.1800", "", "1870", ""},
    });
}
