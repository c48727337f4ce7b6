#pragma once

// The catalogue of the fourteen built-in templates, built whenever a command
// needs a template and discarded afterwards.

#include "charts/Q_Szablon.h"

#include <QList>
#include <QString>

class Q_Szablony
{
public:
    /// Appends the fourteen built-in templates in catalogue order, each carrying
    /// `folder` as its templates folder. Templates 7-14 are parsed from
    /// gDefinicjeSzablonow; a malformed text throws EConvertError.
    void Wczytaj(const QString &folder);
    /// Appends a copy of a template.
    void Dodaj(const Q_Szablon &szablon);
    /// Number of templates.
    int LiczbaSzablonow() const;
    /// Copy of the template at a position; a new empty template when out of range.
    Q_Szablon SzablonNr(int pozycja) const;
    /// Whether some template has this id.
    bool JestSzablon(int id) const;
    /// Copy of the first template with this id; a new empty template (ID -1) when none.
    Q_Szablon PobierzSzablon(int id) const;

    QString FolderSzablonow;
    QList<Q_Szablon> Lista;
};
