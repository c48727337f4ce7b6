// xmlexportgen FILE [PERSONS] [SEED] [ENCODING]: writes a synthetic export of
// the other program's XML database (UTF-8 unless ENCODING says otherwise).

#include "tools/xmlexportgen/GeneratorEksportuXml.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [PERSONS] [SEED] [ENCODING]\n", argv[0]);
        return 2;
    }
    OpcjeEksportu opcje;
    if (argc > 2)
        opcje.liczbaOsob = std::atoi(argv[2]);
    if (argc > 3)
        opcje.ziarno = std::strtoull(argv[3], nullptr, 10);
    if (argc > 4)
        opcje.kodowanie = argv[4];
    QFile plik(QString::fromLocal8Bit(argv[1]));
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate) || !GenerujEksport(plik, opcje)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
