#pragma once

// What the GEDCOM import form does, without its window: the window binds its
// file-name edit and its "empty the data first" box to the fields below, runs
// Importuj from its import button and tells the user what the fields hold.

#include "import/BledyGedcom.h"

#include <QList>
#include <QPair>
#include <QString>

class QMBaza;

class FormularzImportuGedcom
{
public:
    /// The form's file filter.
    static inline const QString Filtr = QStringLiteral("Pliki gedcom |*.ged");

    enum class Wynik {
        BrakPliku,     ///< no file name given: nothing done
        BrakBazy,      ///< no database to import into: nothing done
        BladPliku,     ///< the file could not be read (Blad says why): the database is as it was
        Zaimportowano, ///< the file's records are in the database: the form closes
    };

    /// The GEDCOM file to import.
    QString Plik;
    /// Empty the current database before importing.
    bool UsunDane = false;
    /// Label and value of the shown header lines of the last file read.
    QList<QPair<QString, QString>> Naglowek;
    /// Why the last file could not be read.
    QString Blad;
    /// What the last import left out (records, lines, references), each
    /// with its line.
    BledyGedcom Bledy;
    /// The last file imported ends without its "0 TRLR" line.
    bool BezZakonczenia = false;

    /// Imports Plik into `baza` (the window's current database, null when
    /// none is loaded). Shows nothing.
    Wynik Importuj(QMBaza *baza);
};
