#pragma once

// Definition texts of the built-in templates 7 to 14, from which the template
// catalogue parses them.

#include <QString>

#include <array>

/// Index 0 holds template 7, index 7 template 14.
extern std::array<QString, 8> gDefinicjeSzablonow;

/// Fills gDefinicjeSzablonow from the texts built into the program, lines
/// joined with CR LF; false when one is missing (its entry is then empty).
bool WczytajDefinicjeSzablonow();
