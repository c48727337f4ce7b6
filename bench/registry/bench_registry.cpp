// Reads registry exports of 100,000 keys (or the count given on the command
// line) and prints one line per figure and shape:
//   size    the file's size
//   read    RegistryExport::readFile, best of a few runs
//   peak    the resident memory the read adds at its highest
// Shapes: keys only, and short keys with a default value each (about 24
// bytes a key). The peak should stay near a few times the file.

#include "bench/common/PomiaryBench.h"
#include "platform/RegistryExport.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QByteArray eksport(int klucze, bool zWartosciami)
{
    QByteArray tekst = "Windows Registry Editor Version 5.00\r\n\r\n";
    for (int i = 0; i < klucze; ++i) {
        if (zWartosciami)
            tekst += "[HKCU\\S\\K" + QByteArray::number(i) + "]\r\n@=\"x\"\r\n";
        else
            tekst += "[HKEY_CURRENT_USER\\S\\K" + QByteArray::number(i) + "]\r\n";
    }
    return tekst;
}

void zmierz(const QTemporaryDir &dir, const char *nazwa, const QByteArray &tekst, int klucze)
{
    const QString sciezka = dir.filePath(QString::fromLatin1(nazwa));
    QFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly) || f.write(tekst) != tekst.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(sciezka));
        std::exit(1);
    }
    f.close();
    const double czas = najlepszyCzas([&] {
        if (RegistryExport::readFile(sciezka).status() != RegistryExport::Status::Read)
            std::exit(1);
    });
    zerujSzczyt();
    const qint64 przed = pamiecProcesu("VmRSS:");
    {
        const RegistryExport r = RegistryExport::readFile(sciezka);
        if (!r.keyExists(QStringLiteral("S\\K%1").arg(klucze - 1)))
            std::exit(1);
    }
    const qint64 szczyt = szczytPamieci() - przed;
    std::printf("%-12s size %8.2f MB  read %7.3f s  peak %8.2f MB (%.1f x file)\n", nazwa, tekst.size() / 1e6, czas,
                szczyt / 1e6, double(szczyt) / double(tekst.size()));
}

} // namespace

int main(int argc, char **argv)
{
    const int klucze = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    zmierz(dir, "keys.reg", eksport(klucze, false), klucze);
    zmierz(dir, "values.reg", eksport(klucze, true), klucze);
    return 0;
}
