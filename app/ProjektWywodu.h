#pragma once

// The decisions of the chart window about its project that need no window:
// opening a project file, saving, leaving a project with unsaved changes and
// reloading the data after the project's settings changed.

#include "charts/PominieteZdjecie.h"
#include "charts/Q_Projekt.h"
#include "charts/WypelnianieWywodu.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class LadowanieDanych;

/// Returns a copy of the built-in template with the id out of a catalogue
/// built for folderSzablonow; nothing when no built-in template has that id.
std::optional<Q_Szablon> SzablonWbudowany(int id, const QString &folderSzablonow);

/// Reads a project file with the template of that id copied out of a catalogue
/// built for folderSzablonow, and resolves the photos its frames show (a web
/// address is asked about once); null when the file cannot be read, names no
/// template or a template no catalogue holds. Reports nothing else.
std::unique_ptr<Q_Projekt> WczytajProjekt(const QString &plik, const QString &folderSzablonow);

/// Returns the photos the project's frames show from files, each with its
/// frame: a web address (a download declined or failed) is no file and is
/// not looked for.
PominieteZdjecia ZdjeciaRamek(const Q_Projekt &projekt);

/// Returns those of `zdjecia` that cannot be shown by what their files hold:
/// missing, or refused by their header, with the reason. Each file is read
/// for its header only; safe on any thread.
PominieteZdjecia Niedostepne(const PominieteZdjecia &zdjecia);

/// Returns the photos of the project's frames that cannot be shown.
PominieteZdjecia NiedostepneZdjecia(const Q_Projekt &projekt);

/// When some photos cannot be shown, says so in one message
/// ("TXT_ZDJECIA_PROJEKTU_NIEDOSTEPNE" and the capped list).
void ZglosNiedostepneZdjecia(const PominieteZdjecia &niedostepne);

/// Writes the project to its file; a failure is reported with
/// "TXT_BLAD_ZAPISU_PROJEKTU" and the file. Returns whether it was written.
bool ZapiszProjekt(const Q_Projekt &projekt);

/// Whether a project may be left. With unsaved changes asks
/// "TXT_ZAMKNIJ_PROJEKT": Yes runs `zapisz` and leaves only when it
/// succeeded, No leaves without saving, Cancel stays.
bool MoznaPorzucicProjekt(bool zmieniony, const std::function<bool()> &zapisz);

/// Returns the chart filling over a data-file loading: a filling hands the
/// project's data file to it and takes the database it loads.
WypelnianieWywodu WypelnianieZDanych(LadowanieDanych &dane);

/// Whether the data are to be loaded again after the project's settings set
/// the proband from `staryProbant` to `nowyProbant` (-1 none): never without a
/// proband now, without asking when there was none, else only when the user
/// answers Yes to "TXT_ZMIANA_DANYCH" (asked with No as the default answer).
bool PrzeladowacDane(int staryProbant, int nowyProbant);
