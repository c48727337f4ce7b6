// An INI file read from disk, queried and changed in memory.
#include "fuzz/FuzzWspolne.h"

#include "platform/IniFile.h"

#include <QStringList>

ARVELIN_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    IniFile ini(ZapiszWejscie(QStringLiteral("ustawienia.ini"), dane, rozmiar));
    // Built once; the empty section name is queried and written like the others.
    static const QStringList sekcje = {QStringLiteral("Ogolne"), QStringLiteral("a"), QString()};
    for (const QString &sekcja : sekcje) {
        ini.readString(sekcja, QStringLiteral("KodowanieAnsi"), {});
        ini.readInteger(sekcja, QStringLiteral("a"), 7);
        ini.readBool(sekcja, QStringLiteral("b"), true);
        ini.writeString(sekcja, QStringLiteral("nowy"), QStringLiteral("x\ny"));
        // A value written with a line break must read back with a blank in its place; any other
        // result, in any section, stops the run as a finding.
        if (ini.readString(sekcja, QStringLiteral("nowy"), {}) != QStringLiteral("x y"))
            __builtin_trap();
    }
    return 0;
}
