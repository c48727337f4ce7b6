#include "import/FormularzImportuGedcom.h"

#include "import/ImportGedcom.h"

FormularzImportuGedcom::Wynik FormularzImportuGedcom::Importuj(QMBaza *baza)
{
    Blad.clear();
    Bledy.Wyczysc();
    BezZakonczenia = false;
    if (Plik.isEmpty())
        return Wynik::BrakPliku;
    if (!baza)
        return Wynik::BrakBazy;
    WynikImportuGedcom wynik = ImportujGedcom(*baza, Plik, {UsunDane});
    Naglowek = wynik.Naglowek.Wiersze;
    if (!wynik.Wczytano) {
        Blad = wynik.Blad;
        return Wynik::BladPliku;
    }
    Bledy = std::move(wynik.Bledy);
    BezZakonczenia = wynik.BezZakonczenia;
    return Wynik::Zaimportowano;
}
