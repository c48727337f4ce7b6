/*
 * Runs the form's import: clears the last error, warns unless silent when no file is named, stops
 * when no database is loaded, then imports into the global database.
 */
#include "import/FormularzImportuGedcom.h"

#include "model/Globals.h"
#include "import/ImportGedcom.h"
#include "platform/UiServices.h"

FormularzImportuGedcom::Wynik FormularzImportuGedcom::Importuj(bool cichy)
{
    Blad.clear();
    if (Plik.isEmpty()) {
        if (!cichy)
            uiServices().showMessage(MessageKind::Information, QString(), gTeksty.Tekst(TekstNr::GedcomBrakPliku));
        return Wynik::BrakPliku;
    }
    if (!gBaza)
        return Wynik::BrakBazy;
    const WynikImportuGedcom wynik = ImportujGedcom(*gBaza, Plik, {cichy, UsunDane});
    // The header lines are kept even when the read fails, and Blad then says why.
    Naglowek = wynik.Naglowek.Wiersze;
    if (!wynik.Wczytano) {
        Blad = wynik.Blad;
        return Wynik::BladPliku;
    }
    return Wynik::Zaimportowano;
}
