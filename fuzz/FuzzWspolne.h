#pragma once

// What every fuzz target shares: a private home folder, the offscreen Qt
// application the readers need, scripted UI services that record messages
// instead of showing them, and a scratch file to hand paths to readers that
// only take paths.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

/// Sets up the process once; called from LLVMFuzzerInitialize.
void PrzygotujFuzzer(int *argc, char ***argv);

/// Puts the program's globals back to their start values and forgets the
/// recorded messages; called before each input.
void NoweWejscie();

/// Writes the bytes to the named file in the process's scratch folder
/// (replacing it) and returns its path.
QString ZapiszWejscie(const QString &nazwa, const uint8_t *dane, size_t rozmiar);

/// The scratch folder, with a trailing "/".
QString FolderRoboczy();

/// The fuzzer's input as bytes, without copying.
inline QByteArray Bajty(const uint8_t *dane, size_t rozmiar)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(dane), qsizetype(rozmiar));
}

#define ARVELIN_FUZZ_INIT                                                                          \
    extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)                                   \
    {                                                                                              \
        PrzygotujFuzzer(argc, argv);                                                               \
        return 0;                                                                                  \
    }
