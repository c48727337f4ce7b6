#pragma once

// What the GEDCOM import form does, without its window: the window binds its
// file-name edit and its "empty the data first" box to the fields below and
// runs Importuj from its import button.

#include <QList>
#include <QPair>
#include <QString>

class FormularzImportuGedcom
{
public:
    /// The form's file filter.
    static inline const QString Filtr = QStringLiteral("Pliki gedcom |*.ged");

    enum class Wynik {
        BrakPliku,     ///< no file name given: nothing done
        BrakBazy,      ///< no current database to import into: nothing done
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

    /// Imports Plik into the current database (gBaza). When not silent, a
    /// missing file name is reported (numbered text 42) and so is the end of
    /// the import; records left out are reported either way.
    Wynik Importuj(bool cichy);
};
