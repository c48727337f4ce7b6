/*
 * Moves one template frame's data through the frame editor. EdytujRamke reads the frame and its
 * data, and PrzygotujEdycje fills the editor's values with the mode, the photo ratio and the
 * flags. The editor callback changes those values, and on OK ZapiszEdycje copies back the fields
 * its mode owns, along with the photo after pobierz. Frame numbers from PierwszyNumerObiektu on
 * are objects; the rest are persons.
 */
#include "app/EdycjaRamki.h"

#include "platform/KnownFolders.h"
#include "app/PobierzZdjecie.h"
#include "charts/RysownikWywodu.h"

namespace {

double iloraz(double licznik, double mianownik)
{
    // Only a zero divisor is caught, and it gives the default ratio.
    return mianownik == 0 ? ProporcjaDomyslna : licznik / mianownik;
}

} // namespace

bool JestObiektem(int numer)
{
    return numer >= PierwszyNumerObiektu;
}

QString ZdjecieWEdycji(const QString &zdjecie)
{
    // A string with a scheme passes unchanged; only local paths go through
    // KnownFolders::localPath.
    if (JestOdnosnikiemWWW(zdjecie) || zdjecie.contains(QLatin1String("://")))
        return zdjecie;
    return KnownFolders::localPath(zdjecie);
}

double ProporcjaRamki(const Q_Ramka &ramka)
{
    if (JestObiektem(ramka.Id))
        return iloraz(ramka.H, ramka.W);
    if (ramka.MaDrugiProstokat())
        return iloraz(ramka.cH, ramka.cW);
    const int szerokosc = SzerokoscZdjecia(ramka, true);
    // For example, H 300 and a photo column width of 240 give 300 / 240 = 1.25, while a vertical
    // frame gives 240 / 300 = 0.8.
    return ramka.Vertical ? iloraz(szerokosc, ramka.H) : iloraz(ramka.H, szerokosc);
}

EdycjaRamki PrzygotujEdycje(const Q_Ramka &ramka, const Q_RamkaDane &dane)
{
    EdycjaRamki e;
    e.Tryb = JestObiektem(ramka.Id) ? TrybObiektu : TrybOsoby;
    e.Dane = dane;
    e.Proporcja = ProporcjaRamki(ramka);
    e.ZdjecieDozwolone = MaZdjecie(ramka, QStringLiteral("*"));
    e.NadrzednyWidoczny = ramka.MaDrugiProstokat();
    return e;
}

void UporzadkujWynikEdycji(EdycjaRamki &edycja, bool obiektTekstowy)
{
    Q_RamkaDane &d = edycja.Dane;
    if (edycja.Tryb == TrybOsoby) {
        if (!d.Dead)
            d.Line4.clear();
    } else if (obiektTekstowy) {
        d.Picture.clear();
        d.UstawWycinek(-1, -1, -1, -1);
    } else {
        d.Line1.clear();
    }
}

void ZapiszEdycje(Q_RamkaDane &dane, const EdycjaRamki &edycja, const Q_Projekt::PobieranieZdjecia &pobierz)
{
    const Q_RamkaDane &z = edycja.Dane;
    dane.Line1 = z.Line1;
    if (edycja.Tryb == TrybObiektu) {
        dane.FontSize = z.FontSize;
        dane.FontName = z.FontName;
        dane.FontColor = z.FontColor;
        dane.Bold = z.Bold;
        dane.Italic = z.Italic;
        // A text object never stands in the outline of its parent.
        dane.Obrys = z.Obrys && z.Line1.isEmpty();
    } else {
        dane.Line2 = z.Line2;
        dane.Line3 = z.Line3;
        dane.Line4 = z.Line4;
        dane.Dead = z.Dead;
        dane.Obrys = false;
    }
    const QString plik = pobierz ? pobierz(z.Picture) : z.Picture;
    // When pobierz is empty, or returns the address itself, a web address leaves dane.Picture
    // untouched; a local path or a downloaded file replaces it.
    if (!(JestOdnosnikiemWWW(z.Picture) && plik == z.Picture))
        dane.Picture = plik;
    const Q_Wycinek w = z.Wycinek();
    dane.UstawWycinek(w.Left, w.Top, w.Right, w.Bottom);
}

bool EdytujRamke(Q_Projekt &projekt, int pozycja, const EdytorRamki &edytor,
                 const Q_Projekt::PobieranieZdjecia &pobierz)
{
    if (pozycja < 0 || pozycja >= projekt.SzablonProjektu.LiczbaRamek())
        return false;
    const Q_Ramka ramka = projekt.SzablonProjektu.PobierzRamke(pozycja);
    // This is checked before the editor runs. A frame without data gets it stored even when
    // cancelled, with ID set and the values DaneRamki gave.
    const bool nowe = projekt.ZnajdzRamkeDane(ramka.Id) == nullptr;
    Q_RamkaDane dane = projekt.DaneRamki(ramka.Id);
    dane.ID = ramka.Id;
    EdycjaRamki edycja = PrzygotujEdycje(ramka, dane);
    const bool ok = edytor(edycja);
    if (ok)
        ZapiszEdycje(dane, edycja, pobierz);
    if (nowe)
        projekt.DodajRamkeDane(dane);
    else if (ok)
        *projekt.ZnajdzRamkeDane(ramka.Id) = dane;
    return ok;
}
