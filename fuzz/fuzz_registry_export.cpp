// A registry export file read from disk and looked up.
#include "fuzz/FuzzWspolne.h"

#include "platform/RegistryExport.h"

ARVELIN_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dane, size_t rozmiar)
{
    const RegistryExport r = RegistryExport::readFile(ZapiszWejscie(QStringLiteral("registry.reg"), dane, rozmiar));
    const QString klucz = QStringLiteral("Software\\Tolvane\\QM8");
    r.keyExists(klucz);
    // Both the empty value name and a named value are looked up, then a key and name the input may
    // lack.
    r.value(klucz, QString());
    r.value(klucz, QStringLiteral("_Historia"));
    r.value(QStringLiteral("a"), QStringLiteral("b"));
    return 0;
}
