#pragma once

// Program-wide state shared by every subsystem. One GUI thread uses it, so
// nothing is locked; tests put it back to its start values with ResetujGlobalne.

#include "model/GenTeksty.h"
#include "model/VX_Lang.h"

#include <QString>

class QMBaza;

/// The current database, null when none is loaded; only the data-file loading sets it.
extern QMBaza *gBaza;

extern VX_Lang gJezyk;
extern GenTeksty gTeksty;

/// Pattern of dates with a known day ("dd-MMM-yyyy" until the new-project dialog sets one).
extern QString gFormatDaty;

extern QString gFolderProgramu;
extern QString gFolderDanychProgramu;
extern QString gFolderProjektow;
/// Media folder of the loaded data file; "[#]" paths resolve against it.
extern QString gFolderMultimediow;
extern QString gFolderDanych;
/// Web folder of the "WWW" media kind.
extern QString gFolderWWW;
/// Data file whose monograph folder takes media of kind 40.
extern QString gPlikMonografii;
/// Footer text of the display-options report.
extern QString gStopkaRaportu;

extern bool gUzyjFolderuMultimediow;
extern bool gTrybIni;
extern bool gCicheWczytywanie;

extern QString gPrefixDataUr;
extern QString gPrefixDataZg;

// Switches of the display-options form; their start values hold for the whole run.
extern bool gNazwiskoDuzeLitery;
extern bool gIDJakoLiczba;
extern bool gIDNaFormularzuRodzinnym;
extern bool gIDwOpisieOsoby;
extern bool gUkryjDaneZwiazku;
/// Writes " r." after years of Polish dates.
extern bool gDodajKoncowke;
extern int gPokazOpisZwiazekSposob;
extern bool gPokazDateChrztuGdyBrakDatyUr;

/// Puts every global above, the date and number formats, "today" and the
/// person description format back to their start values.
void ResetujGlobalne();
