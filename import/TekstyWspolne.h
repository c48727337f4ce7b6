#pragma once

// Texts held once: equal texts handed out as one shared string, so that a
// place, a name or a source reference that many records carry costs its
// memory once, in the record store and in the database that copies from it.

#include "import/TablicaSkrotow.h"

#include <QString>
#include <QStringView>

#include <vector>

class TekstyWspolne
{
public:
    /// The shared string equal to tekst (a null string for an empty one).
    QString Tekst(QStringView tekst);

private:
    std::vector<QString> m_teksty;
    TablicaSkrotow m_indeks;
};
