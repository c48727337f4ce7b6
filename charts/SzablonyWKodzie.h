#pragma once

// Templates 1 to 6, kept as constant data in the program.

#include "charts/Q_Szablon.h"

/// Template `id` (1-6) with its name, picture size, photo centring and frames;
/// ID, Family, LastIndeksParent and folder are the catalogue's to set. An empty
/// template for any other id.
Q_Szablon SzablonZKodu(int id);
