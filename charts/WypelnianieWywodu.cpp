/*
 * Fills a chart project's frame data from its genealogy database. The proband goes in frame 1.
 * Ancestors follow by doubling numbers: the father of frame n is 2n and the mother 2n+1.
 * Optionally the first partner goes at -1, with ancestors under negated numbers. Every step gets
 * the database through zaladuj, which calls the injected loader with the project's data file, and
 * WypelnijPonownie checks the database and proband before clearing frames and reusing Wypelnij.
 */
#include "charts/WypelnianieWywodu.h"

#include "model/DelphiStrings.h"
#include "model/QMBaza.h"
#include "model/QM_OpisOsoby.h"

#include <algorithm>
#include <utility>

WypelnianieWywodu::WypelnianieWywodu(ZaladowanieDanych zaladowanie) : m_zaladowanie(std::move(zaladowanie)) {}

QMBaza *WypelnianieWywodu::zaladuj(const Q_Projekt &projekt) const
{
    // An empty loader function counts as no database, so every caller that needs one returns early
    // and appends nothing.
    return m_zaladowanie ? m_zaladowanie(projekt.File) : nullptr;
}

QString WypelnianieWywodu::ImieLubNazwisko(const Q_Projekt &projekt, const TDaneOsoby &osoba, int rodzaj)
{
    if (rodzaj == 2)
        return osoba.ImiePierwsze;
    if (rodzaj != 1)
        return QString();
    // The trimmed maiden name is preferred only with FormatNazwisko set; a blank or
    // whitespace-only one falls back to the display surname.
    if (projekt.FormatNazwisko) {
        const QString rodowe = delphi::Trim(osoba.Rodowe);
        if (!rodowe.isEmpty())
            return rodowe;
    }
    return osoba.NazwiskoDoWyswietlenia(false);
}

Q_RamkaDane WypelnianieWywodu::daneOsoby(Q_Projekt &projekt, const QMBaza &baza, const TDaneOsoby &osoba,
                                         int numer) const
{
    Q_RamkaDane d;
    d.Wyczysc();
    d.ID = numer;
    d.Line1 = ImieLubNazwisko(projekt, osoba, 2);
    d.Line2 = ImieLubNazwisko(projekt, osoba, 1);
    // Full dates, no places, restricted persons shown: what a chart card holds.
    constexpr int pelna = QM_OpisOsoby::PelnaData;
    d.Line3 = osoba.OpisUrodzenia(pelna, pelna, false, false, QStringLiteral("*"));
    d.Line4 = osoba.OpisZgonu(pelna, false, false, false, QStringLiteral("+"));
    d.Dead = osoba.Zmarla;
    d.Sex = osoba.Plec;
    if (const TZdjecie *zdjecie = baza.ZnajdzZdjecie(osoba.IdZdjecieDomyslne)) {
        d.Picture = projekt.PlikZdjecia(zdjecie->Plik(false));
    }
    return d;
}

bool WypelnianieWywodu::WstawOsobe(Q_Projekt &projekt, int idOsoby, int numer)
{
    const QMBaza *baza = zaladuj(projekt);
    const TDaneOsoby *osoba = baza ? baza->ZnajdzOsobe(idOsoby) : nullptr;
    if (!osoba)
        return false;
    projekt.DodajRamkeDane(daneOsoby(projekt, *baza, *osoba, numer));
    return true;
}

void WypelnianieWywodu::WstawPrzodkow(Q_Projekt &projekt, int n, int najwyzszy, int idOsoby, bool dodatnie)
{
    // The caller's bound is clamped to NajwyzszyNumerOsoby, so person frames never reach the
    // numbers used by objects.
    if (const QMBaza *baza = zaladuj(projekt))
        wstawPrzodkow(projekt, *baza, n, std::min(najwyzszy, NajwyzszyNumerOsoby), idOsoby, dodatnie);
}

void WypelnianieWywodu::wstawPrzodkow(Q_Projekt &projekt, const QMBaza &baza, int n, int najwyzszy, int idOsoby,
                                      bool dodatnie) const
{
    // n never exceeds NajwyzszyNumerOsoby / 2 here, so no number overflows;
    // the bound also ends the recursion when a person is his own ancestor.
    if (n < 1 || 2 * n > najwyzszy)
        return;
    const TRodzina *rodzina = baza.ZnajdzRodzineDziecka(idOsoby, false);
    if (!rodzina)
        return;
    // Example: for n = 3 the father gets frame 6 and the mother frame 7; for n = 50, 2n = 100
    // exceeds 99 and the guard above has already returned.
    const std::pair<int, const TDaneOsoby *> rodzice[] = {
        {2 * n, baza.ZnajdzOsobe(rodzina->Maz)},
        {2 * n + 1, baza.ZnajdzOsobe(rodzina->Zona)},
    };
    for (const auto &[p, rodzic] : rodzice) {
        // A missing parent is skipped while the other is still added.
        if (!rodzic || p > najwyzszy)
            continue;
        // With dodatnie false the partner's father lands at -2 and mother at -3, mirroring the
        // proband's side.
        projekt.DodajRamkeDane(daneOsoby(projekt, baza, *rodzic, dodatnie ? p : -p));
        if (2 * p <= najwyzszy)
            wstawPrzodkow(projekt, baza, p, najwyzszy, rodzic->Id, dodatnie);
    }
}

void WypelnianieWywodu::wstawPartnera(Q_Projekt &projekt, const QMBaza &baza)
{
    const TDaneOsoby *probant = baza.ZnajdzOsobe(projekt.ProbantID);
    if (!probant || probant->Zwiazki.empty())
        return;
    // Only the first union listed for the proband is used; a missing family or partner ends
    // quietly.
    const TRodzina *zwiazek = baza.ZnajdzRodzine(probant->Zwiazki.front());
    const TDaneOsoby *partner = zwiazek ? zwiazek->Malzonek(probant->Id) : nullptr;
    // WstawOsobe and WstawPrzodkow each call the loader again; the partner's ancestors are added
    // only when the partner was placed in frame -1.
    if (partner && WstawOsobe(projekt, partner->Id, -1))
        WstawPrzodkow(projekt, 1, projekt.SzablonProjektu.LastIndeksParent, partner->Id, false);
}

bool WypelnianieWywodu::Wypelnij(Q_Projekt &projekt)
{
    // -1 means no proband; when frame 1 cannot be placed nothing has been appended, so the project
    // is unchanged.
    if (projekt.ProbantID == -1 || !WstawOsobe(projekt, projekt.ProbantID, 1))
        return false;
    WstawPrzodkow(projekt, 1, projekt.SzablonProjektu.LastIndeksParent, projekt.ProbantID, true);
    if (projekt.SzablonProjektu.Family)
        if (const QMBaza *baza = zaladuj(projekt))
            wstawPartnera(projekt, *baza);
    return true;
}

bool WypelnianieWywodu::WypelnijPonownie(Q_Projekt &projekt)
{
    if (projekt.ProbantID == -1)
        return false;
    const QMBaza *baza = zaladuj(projekt);
    // Checking the proband before UsunRamkiDane means a failed load leaves the existing frames,
    // hand edits included, in place.
    if (!baza || !baza->ZnajdzOsobe(projekt.ProbantID))
        return false;
    projekt.UsunRamkiDane();
    return Wypelnij(projekt);
}
