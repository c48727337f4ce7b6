#pragma once

#include "charts/PominieteZdjecie.h"

#include <functional>

// What an export tells beside its file: its progress while it works, and
// the photos it had to leave out.
struct PrzebiegEksportu
{
    /// Called on the exporting thread after each step of the long work
    /// (photos decoded, picture files copied into the document).
    std::function<void(int zrobione, int wszystkie)> Postep;
    /// Filled by the export: each frame whose photo is not in the file, and why.
    PominieteZdjecia Pominiete;
};
