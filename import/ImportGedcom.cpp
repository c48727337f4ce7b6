#include "ImportGedcom.h"

#include "Gedcom.h"
#include "Globals.h"
#include "KnownFolders.h"
#include "KonwersjaGedcom.h"
#include "PlikGedcom.h"
#include "PrzebiegiGedcom.h"
#include "QMBaza.h"
#include "UiServices.h"

#include <QFileInfo>

namespace {

// Reads the file into the store. The decoded lines are gone when it returns,
// so they and the database being filled are never in memory together.
bool wczytajRekordy(const QString &plik, WynikImportuGedcom &wynik, BledyGedcom &bledy)
{
    PlikGedcom gedcom;
    if (!gedcom.Wczytaj(plik)) {
        GedcomDane.Wyczysc();
        wynik.Blad = gedcom.Blad();
        return false;
    }
    wynik.Naglowek = gedcom.Naglowek();
    PrzebiegiGedcom przebiegi(gedcom.Linie(), [](int numer) { return gTeksty.Tekst(numer); });
    przebiegi.Wczytaj(GedcomDane);
    bledy = przebiegi.Bledy();
    return true;
}

} // namespace

WynikImportuGedcom ImportujGedcom(QMBaza &baza, const QString &plik, const OpcjeImportuGedcom &opcje)
{
    WynikImportuGedcom wynik;
    BledyGedcom bledy;
    {
        BusyCursor kursor;
        wynik.Wczytano = wczytajRekordy(plik, wynik, bledy);
        if (wynik.Wczytano) {
            if (opcje.UsunDane)
                baza.Wyczysc();
            const QString folder = QFileInfo(KnownFolders::localPath(plik)).absolutePath();
            KonwersjaGedcom(GedcomDane, baza, folder).PrzeniesDoBazy();
            // The records were only the way from the file into the database.
            GedcomDane.Wyczysc();
        }
    }
    wynik.BledneRekordy = bledy.Liczba();
    if (bledy.Liczba() > 0)
        uiServices().showMessage(MessageKind::Error, QString(), bledy.Komunikat());
    if (wynik.Wczytano && !opcje.Cichy)
        uiServices().showMessage(MessageKind::Information, QString(), gTeksty.Tekst(TekstNr::GedcomKoniecImportu));
    return wynik;
}
