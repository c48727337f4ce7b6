#pragma once

// The GEDCOM import as one call: the file walked in pieces, each record read
// by the record passes and converted into the database as it comes. The
// import form and the data-file loading both go through it.

#include "import/BledyGedcom.h"
#include "import/NaglowekGedcom.h"

#include <QString>

class QMBaza;

struct OpcjeImportuGedcom
{
    /// Empty the database before the records are added.
    bool UsunDane = false;
};

struct WynikImportuGedcom
{
    /// False when the file could not be read; the database is then as it
    /// was, unless the file changed or failed while it was read again
    /// (what was read by then stays).
    bool Wczytano = false;
    /// Why the file could not be read; empty otherwise.
    QString Blad;
    /// The header of the file read.
    NaglowekGedcom Naglowek;
    /// What was left out (records, lines, references to no record), each
    /// with its line, and the note of tags read as capitals, for one
    /// message after the import.
    BledyGedcom Bledy;
    /// The file read ends without its "0 TRLR" line: it may have been cut
    /// off, though what it holds was imported.
    bool BezZakonczenia = false;
};

/// Imports the GEDCOM file into `baza`. The file is read through once before
/// anything else; only a file that reads is allowed to empty the database
/// (when asked) and add to it. Nothing is shown: the caller reports what the
/// result holds. GedcomDane holds the file's records only while the import
/// runs, and only one person or family record's texts at a time.
WynikImportuGedcom ImportujGedcom(QMBaza &baza, const QString &plik, const OpcjeImportuGedcom &opcje);
