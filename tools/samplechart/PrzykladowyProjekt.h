#pragma once

// A project filled with sample persons for looking at renders and timing
// them: Polish letters, long names and surnames, photos of several shapes
// (some with clip rectangles), texts and pictures in the objects.

#include "charts/Q_Projekt.h"

#include <QString>

// Writes the sample photos into folder (once; later calls reuse them) and
// returns a project on the template with every frame filled; with `dlugie`
// every person has the longest names and birth and death places; the object
// `grupa` (when not 0) holds the group photo in its outline in place of its text.
Q_Projekt PrzykladowyProjekt(const Q_Szablon &szablon, const QString &folderZdjec, int tlo = 1, bool dlugie = false,
                             int grupa = 0);

// Writes the sample photos into folder (once): portret_pion.jpg,
// portret_kwadrat.jpg, portret_poziom.jpg and grupa.jpg.
void ZapiszZdjeciaPrzykladowe(const QString &folder);
