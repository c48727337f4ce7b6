// gedcomgen PERSONS OUTPUT.ged [SEED]: writes a synthetic GEDCOM file.
#include "tools/gedcomgen/GeneratorGedcom.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char **argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: gedcomgen PERSONS OUTPUT.ged [SEED]\n");
        return 2;
    }
    OpcjeGeneratora opcje;
    // atoi returns 0 for text that is not a number, and the check below rejects that.
    opcje.liczbaOsob = std::atoi(argv[1]);
    if (argc == 4)
        opcje.ziarno = std::strtoull(argv[3], nullptr, 10);
    if (opcje.liczbaOsob < 1) {
        std::fprintf(stderr, "gedcomgen: the number of persons must be at least 1\n");
        return 2;
    }
    // Binary mode writes the generator's CRLF line ends unchanged.
    std::ofstream wyjscie(argv[2], std::ios::binary);
    if (!wyjscie) {
        std::fprintf(stderr, "gedcomgen: cannot write %s\n", argv[2]);
        return 1;
    }
    const StatystykaGeneratora s = GenerujGedcom(wyjscie, opcje);
    // Closing first flushes the stream, so a failed write shows up in the state checked next.
    wyjscie.close();
    if (!wyjscie) {
        std::fprintf(stderr, "gedcomgen: writing %s failed\n", argv[2]);
        return 1;
    }
    std::printf("%d persons, %d families, %d sources\n", s.osoby, s.rodziny, s.zrodla);
    return 0;
}
