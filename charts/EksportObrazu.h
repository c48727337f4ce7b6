#pragma once

// The chart as a picture file a quarter of the template picture's size each
// way: JPEG (quality 90) when the name ends in .jpg or .jpeg, BMP otherwise.

#include "charts/PrzebiegEksportu.h"
#include "charts/Q_Projekt.h"
#include "platform/Wynik.h"

#include <QImage>
#include <QSize>
#include <QString>

// Returns the size of the exported picture: the template's Width/4 x Height/4.
QSize RozmiarEksportuObrazu(const Q_Szablon &szablon);

// Returns the file with `rozszerzenie` (dot included) in place of the
// extension of its name, or added when the name has none.
QString ZamienRozszerzenie(const QString &plik, const QString &rozszerzenie);

// Returns the file name proposed when none is set: the project file with
// ".jpeg" in place of its extension.
QString DomyslnyPlikEksportuObrazu(const QString &plikProjektu);

// Returns whether a file name asks for a JPEG (".jpg" or ".jpeg" in any case).
bool EksportDoJpeg(const QString &plik);

// Returns the chart drawn at a scale (0.25 for the export): the background
// picture fitted at the top left (a placeholder box when it cannot be read),
// then the frames; a null image for a template too small to give a picture.
// przebieg hears of the photos decoded and receives those left out because
// they cannot be shown.
QImage ObrazWywodu(const Q_Projekt &projekt, const QString &plikTla, double skala = 0.25,
                   PrzebiegEksportu *przebieg = nullptr);

// Writes the chart picture to plik; a failure with its reason when it cannot
// be written (an existing file is then left as it was); przebieg as for ObrazWywodu.
Wynik ZapiszObrazWywodu(const Q_Projekt &projekt, const QString &plikTla, const QString &plik,
                        PrzebiegEksportu *przebieg = nullptr);
