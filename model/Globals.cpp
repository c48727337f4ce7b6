#include "model/Globals.h"

#include "model/DelphiDateFormat.h"
#include "model/DelphiDateTime.h"
#include "platform/KnownFolders.h"
#include "model/QM_OpisOsoby.h"
#include "model/ZestawParametrow.h"

#include <vector>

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

// Built on first use, so that owners may register from their static initialisers.
std::vector<void (*)()> &resetyBibliotek()
{
    static std::vector<void (*)()> resety;
    return resety;
}

const bool zainicjowane = (ustawWartosciStartowe(), true);

} // namespace

void ResetujGlobalne()
{
    ustawWartosciStartowe();
    gZestawyParametrow.clear();
    KnownFolders::setProgramFolder(QString());
    delphi::ResetFormatSettings();
    delphi::PinToday(std::nullopt);
    FormatOpisuOsoby = gListaOpisowOsoby.Formaty[QM_ListaOpisowOsoby::FormatDomyslny];
    for (void (*reset)() : resetyBibliotek())
        reset();
}

bool DodajResetGlobalnych(void (*reset)())
{
    resetyBibliotek().push_back(reset);
    return true;
}
