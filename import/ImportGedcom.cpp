#include "import/ImportGedcom.h"

#include "import/Gedcom.h"
#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "import/KonwersjaGedcom.h"
#include "import/LinieGedcom.h"
#include "import/PlikGedcom.h"
#include "import/PrzebiegiGedcom.h"
#include "model/QMBaza.h"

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

// Whether the last line is the trailer "0 TRLR", as a file that was written whole ends.
bool konczySieZnacznikiem(const LinieGedcom &linie)
{
    if (linie.Liczba() == 0)
        return false;
    LiniaGedcom ostatnia;
    RozbijLinie(linie.Linia(linie.Liczba() - 1), ostatnia);
    return ostatnia.Poziom == u"0" && ostatnia.Znacznik == u"TRLR";
}

// Reads the file into the store. The decoded lines are gone when it returns,
// so they and the database being filled are never in memory together.
bool wczytajRekordy(const QString &plik, WynikImportuGedcom &wynik)
{
    PlikGedcom gedcom;
    if (!gedcom.Wczytaj(plik)) {
        GedcomDane.Wyczysc();
        wynik.Blad = gedcom.Blad();
        return false;
    }
    wynik.Naglowek = gedcom.Naglowek();
    wynik.BezZakonczenia = !konczySieZnacznikiem(gedcom.Linie());
    PrzebiegiGedcom przebiegi(gedcom.Linie(), [](int numer) { return gTeksty.Tekst(numer); });
    przebiegi.Wczytaj(GedcomDane);
    wynik.Bledy = przebiegi.Bledy();
    return true;
}

} // namespace

WynikImportuGedcom ImportujGedcom(QMBaza &baza, const QString &plik, const OpcjeImportuGedcom &opcje)
{
    WynikImportuGedcom wynik;
    wynik.Wczytano = wczytajRekordy(plik, wynik);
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
    return wynik;
}
