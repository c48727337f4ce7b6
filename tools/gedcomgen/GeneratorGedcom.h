#pragma once

// Writes synthetic GEDCOM files: families over many generations with Polish
// names and places, dates in the usual GEDCOM forms, notes with CONC and
// CONT, source citations and media links. The same seed gives the same file.

#include <cstdint>
#include <ostream>

struct OpcjeGeneratora
{
    int liczbaOsob = 1000;
    std::uint64_t ziarno = 1;
};

struct StatystykaGeneratora
{
    int osoby = 0;
    int rodziny = 0;
    int zrodla = 0;
};

/// Writes one UTF-8 GEDCOM file of exactly opcje.liczbaOsob persons and
/// returns how many records of each kind it wrote.
StatystykaGeneratora GenerujGedcom(std::ostream &wyjscie, const OpcjeGeneratora &opcje);
