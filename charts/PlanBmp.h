#pragma once

// A BMP whose rows are stored plain, read one row at a time wherever it
// lies in the file: any header version the reader takes, 1 to 32 bits a
// pixel, colour masks as the reader applies them.

#include "charts/PlanDekodowania.h"

#include <memory>

class NaglowekBmp;

/// Returns the plan of a BMP whose header says its rows are plain (NaglowekBmp::wierszami).
std::unique_ptr<PlanDekodowania> PlanBmp(const NaglowekBmp &naglowek);
