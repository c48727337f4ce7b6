/*
 * Defines the program-wide globals declared in the header. ustawWartosciStartowe gives them their
 * start values in two places: once during static initialisation, through a namespace-scope
 * constant, and again whenever ResetujGlobalne is called. Because both paths go through one
 * function, a start value changed there holds for both.
 */
#include "model/Globals.h"

#include "model/DelphiDateFormat.h"
#include "model/DelphiDateTime.h"
#include "model/QM_OpisOsoby.h"

QMBaza *gBaza;
VX_Lang gJezyk;
GenTeksty gTeksty;
QString gFormatDaty;
QString gFolderProgramu;
QString gFolderDanychProgramu;
QString gFolderProjektow;
QString gFolderMultimediow;
QString gFolderDanych;
QString gFolderWWW;
QString gPlikMonografii;
QString gStopkaRaportu;
bool gUzyjFolderuMultimediow;
bool gTrybIni;
bool gCicheWczytywanie;
QString gPrefixDataUr;
QString gPrefixDataZg;
bool gNazwiskoDuzeLitery;
bool gIDJakoLiczba;
bool gIDNaFormularzuRodzinnym;
bool gIDwOpisieOsoby;
bool gUkryjDaneZwiazku;
bool gDodajKoncowke;
int gPokazOpisZwiazekSposob;
bool gPokazDateChrztuGdyBrakDatyUr;

namespace {

// The one place that knows the start values.
void ustawWartosciStartowe()
{
    gBaza = nullptr;
    gJezyk = VX_Lang();
    gTeksty = GenTeksty();
    gFormatDaty = QStringLiteral("dd-MMM-yyyy");
    gFolderProgramu.clear();
    gFolderDanychProgramu.clear();
    gFolderProjektow.clear();
    gFolderMultimediow.clear();
    gFolderDanych.clear();
    gFolderWWW.clear();
    gPlikMonografii.clear();
    gStopkaRaportu.clear();
    gUzyjFolderuMultimediow = false;
    gTrybIni = false;
    gCicheWczytywanie = false;
    gPrefixDataUr = QStringLiteral("*");
    gPrefixDataZg = QStringLiteral("+");
    gNazwiskoDuzeLitery = false;
    gIDJakoLiczba = true;
    gIDNaFormularzuRodzinnym = false;
    gIDwOpisieOsoby = false;
    gUkryjDaneZwiazku = false;
    gDodajKoncowke = false;
    gPokazOpisZwiazekSposob = 2;
    gPokazDateChrztuGdyBrakDatyUr = false;
}

// The comma expression runs the setup while this unit is dynamically initialised. The globals are
// defined earlier in the same unit, so they are already constructed when it assigns to them.
const bool zainicjowane = (ustawWartosciStartowe(), true);

} // namespace

void ResetujGlobalne()
{
    ustawWartosciStartowe();
    delphi::ResetFormatSettings();
    delphi::PinToday(std::nullopt);
    // The person description format is reset to the list's default entry, not to a value written
    // here.
    FormatOpisuOsoby = gListaOpisowOsoby.Formaty[QM_ListaOpisowOsoby::FormatDomyslny];
}
