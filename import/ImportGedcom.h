#pragma once

// The GEDCOM import as one call: reading a file into the record store, the
// record passes and the conversion into a database. The import form and the
// data-file loading both go through it.

#include "import/NaglowekGedcom.h"

#include <QString>

class QMBaza;

struct OpcjeImportuGedcom
{
    /// No messages of its own but the one listing the records left out.
    bool Cichy = true;
    /// Empty the database before the records are added.
    bool UsunDane = false;
};

struct WynikImportuGedcom
{
    /// False when the file could not be read; the database is then as it was.
    bool Wczytano = false;
    /// Why the file could not be read; empty otherwise.
    QString Blad;
    /// The header of the file read.
    NaglowekGedcom Naglowek;
    /// How many records were left out for errors in them.
    int BledneRekordy = 0;
};

/// Imports the GEDCOM file into `baza`, which must be the current database
/// (gBaza). The records are read first; only a file that reads is allowed to
/// empty the database (when asked) and add to it. Records left out for
/// errors are listed in one message, shown even when silent; when not
/// silent the end of the import is reported too. GedcomDane holds the
/// file's records only while the import runs.
WynikImportuGedcom ImportujGedcom(QMBaza &baza, const QString &plik, const OpcjeImportuGedcom &opcje);
