#pragma once

// The frame layouts of the built-in templates other than 1 and 4.

#include "charts/Q_Szablon.h"

#include <QList>

/// Templates 2, 3, 5 and 6 (frames only, on the name and size the program
/// keeps in code) and 7 to 14 (whole), in this order.
QList<Q_Szablon> ZaprojektowaneSzablony();
