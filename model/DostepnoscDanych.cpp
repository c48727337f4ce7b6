/*
 * Links the saved display profile and the program-wide display globals to the person description
 * format. InitDisplayOptions reads the profile into m_filtrProfilu and derives FormatOpisuOsoby
 * from it. ZapiszZmiany first writes the form's switches into the globals and then runs
 * InitDisplayOptions again.
 */
#include "model/DostepnoscDanych.h"

#include "model/Globals.h"

QM_OpisOsoby FormatOpisuZProfilu(const FiltrDanych &profil)
{
    // Starts from a copy of the list entry chosen by RodzajOpisu, then overwrites that copy's date
    // modes and privacy options with the profile's.
    QM_OpisOsoby format = gListaOpisowOsoby.Pobierz(profil.RodzajOpisu);
    format.DataUrZyjacych = profil.DataUrZyjacych;
    format.DataUrZmarlych = profil.DataUrZmarlych;
    format.DataZgonu = profil.DataZgonu;
    format.UsunDaneZastrzezone = profil.UsunDaneZastrzezone;
    format.DlaZastrzezonychPokazImieiNazwisko = profil.DlaZastrzezonychPokazImieiNazwisko;
    return format;
}

PrzelacznikiWyswietlania PrzelacznikiWyswietlania::ZGlobalnych()
{
    PrzelacznikiWyswietlania p;
    p.NazwiskoDuzeLitery = gNazwiskoDuzeLitery;
    p.IDJakoLiczba = gIDJakoLiczba;
    p.IDNaFormularzuRodzinnym = gIDNaFormularzuRodzinnym;
    p.IDwOpisieOsoby = gIDwOpisieOsoby;
    p.UkryjDaneZwiazku = gUkryjDaneZwiazku;
    p.DodajKoncowke = gDodajKoncowke;
    p.PokazOpisZwiazekSposob = gPokazOpisZwiazekSposob;
    p.PokazDateChrztuGdyBrakDatyUr = gPokazDateChrztuGdyBrakDatyUr;
    return p;
}

void PrzelacznikiWyswietlania::ZapiszDoGlobalnych() const
{
    gNazwiskoDuzeLitery = NazwiskoDuzeLitery;
    gIDJakoLiczba = IDJakoLiczba;
    gIDNaFormularzuRodzinnym = IDNaFormularzuRodzinnym;
    gIDwOpisieOsoby = IDwOpisieOsoby;
    gUkryjDaneZwiazku = UkryjDaneZwiazku;
    // The " r." ending is a Polish date word.
    gDodajKoncowke = DodajKoncowke && gTeksty.JestPolski();
    gPokazOpisZwiazekSposob = PokazOpisZwiazekSposob;
    gPokazDateChrztuGdyBrakDatyUr = PokazDateChrztuGdyBrakDatyUr;
}

void DostepnoscDanych::InitDisplayOptions()
{
    // A failed read may leave some fields filled; the type-0 defaults then overwrite the integer
    // fields, strings and privacy flags, and set the short attribute list.
    if (!m_filtrProfilu.Wczytaj(NazwaProfilu))
        m_filtrProfilu.UstawDomyslne(0, false);
    FormatOpisuOsoby = FormatOpisuZProfilu(m_filtrProfilu);
}

void DostepnoscDanych::ZapiszZmiany(const PrzelacznikiWyswietlania &przelaczniki)
{
    przelaczniki.ZapiszDoGlobalnych();
    // The profile is read from the registry again on each save, so the format follows what is
    // stored, not what m_filtrProfilu held before.
    InitDisplayOptions();
}
