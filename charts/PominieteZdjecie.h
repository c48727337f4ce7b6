#pragma once

#include "platform/Wynik.h"

#include <QList>
#include <QString>

// A photo a drawing or an export had to leave out: the frame that shows it,
// the file as the project names it, and why it is not shown.
struct PominieteZdjecie
{
    int ramka = 0;
    QString plik;
    Wynik powod;
};

using PominieteZdjecia = QList<PominieteZdjecie>;
