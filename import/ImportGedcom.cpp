#include "import/ImportGedcom.h"

#include "import/Gedcom.h"
#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "import/KonwersjaGedcom.h"
#include "import/PlikGedcom.h"
#include "import/PrzebiegiGedcom.h"
#include "model/QMBaza.h"
#include "platform/UiServices.h"

#include <QFileInfo>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Memory freed in the heap stays with the process until given back; after a
// large import the next one would build its database beside what the first
// left, rather than in its place.
void oddajWolnaPamiec()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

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
        oddajWolnaPamiec();
        if (wynik.Wczytano) {
            if (opcje.UsunDane)
                baza.Wyczysc();
            const QString folder = QFileInfo(KnownFolders::localPath(plik)).absolutePath();
            KonwersjaGedcom(GedcomDane, baza, folder).PrzeniesDoBazy();
            // The records were only the way from the file into the database.
            GedcomDane.Wyczysc();
            oddajWolnaPamiec();
        }
    }
    wynik.BledneRekordy = bledy.Liczba();
    if (bledy.Liczba() > 0)
        uiServices().showMessage(MessageKind::Error, QString(), bledy.Komunikat());
    if (wynik.Wczytano && !opcje.Cichy)
        uiServices().showMessage(MessageKind::Information, QString(), gTeksty.Tekst(TekstNr::GedcomKoniecImportu));
    return wynik;
}
