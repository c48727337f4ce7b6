#pragma once

// The folders the program works with, in place of the desktop's known
// folders. Paths use "/"; folder names that end in "/" say so below.

#include <QString>

namespace KnownFolders {

/// The user's application-data folder: $XDG_CONFIG_HOME, else ~/.config (no trailing "/").
QString applicationData();

/// The user's documents folder (no trailing "/").
QString documents();

/// The folder of the program file (no trailing "/"), or the one set by setProgramFolder.
QString programFolder();

/// Makes programFolder return `folder`; an empty text restores the executable's folder.
void setProgramFolder(const QString &folder);

/// The program's per-user folder: <application data>/tolvane/arvelin/ (trailing "/").
QString userFolder();

/// The default projects folder: <documents>/Arvelin/ (trailing "/").
QString defaultProjectsFolder();

/// The templates folder: <program folder>/Schematy/ (trailing "/").
QString templatesFolder();

/// The other genealogy program's INI file: <application data>/tolvane/qm/qm8.ini.
QString otherProgramIni();

/// The registry export read as the current user's registry: <application data>/tolvane/registry.reg.
QString registryExport();

/// `folder` and `name` joined with exactly one "/" (either may be empty).
QString joinPath(const QString &folder, const QString &name);

/// A stored path as it can be opened here: every "\" becomes "/". Apply it
/// only when opening a file; the stored text keeps its own separators.
QString localPath(const QString &storedPath);

} // namespace KnownFolders
