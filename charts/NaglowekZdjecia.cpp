#include "charts/NaglowekZdjecia.h"

#include "platform/KnownFolders.h"
#include "platform/TextFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {

// A JPEG's frame header follows its metadata segments, each under 64 KiB.
constexpr qint64 BajtyNaglowka = 1024 * 1024;
// The most a picture's pixels take in a file (16-bit RGBA stored raw), and
// room for metadata: previews, colour profiles.
constexpr qint64 BajtyNaPiksel = 8;
constexpr qint64 ZapasNaMetadane = 16 * 1024 * 1024;

int bajt(const QByteArray &d, qsizetype i)
{
    return static_cast<unsigned char>(d.at(i));
}

int slowo(const QByteArray &d, qsizetype i)
{
    return bajt(d, i) << 8 | bajt(d, i + 1);
}

// The vertical dots per metre of a JFIF segment among the segments before
// the frame header, as the JPEG reader sets them from dots per inch or per centimetre.
std::optional<double> dpmJfif(const QByteArray &d)
{
    for (qsizetype i = 2; i + 4 <= d.size() && bajt(d, i) == 0xFF;) {
        const int znacznik = bajt(d, i + 1);
        const int dlugosc = slowo(d, i + 2);
        if (znacznik == 0xDA || (znacznik >= 0xC0 && znacznik <= 0xCF && znacznik != 0xC4 && znacznik != 0xCC)
            || dlugosc < 2)
            break;
        if (znacznik == 0xE0 && dlugosc >= 16 && i + 16 <= d.size() && d.mid(i + 4, 5) == QByteArray("JFIF", 5)) {
            const int jednostka = bajt(d, i + 11);
            const int gestosc = slowo(d, i + 14);
            if (jednostka == 1)
                return double(int(100. * gestosc / 2.54));
            if (jednostka == 2)
                return double(int(100. * gestosc));
            return std::nullopt;
        }
        i += 2 + dlugosc;
    }
    return std::nullopt;
}

} // namespace

std::optional<NaglowekZdjecia> CzytajNaglowekZdjecia(const QString &plik)
{
    const QString sciezka = KnownFolders::localPath(plik);
    QFile f(sciezka);
    if (!isRegularFile(sciezka) || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray poczatek = f.read(BajtyNaglowka);
    QBuffer bufor(&poczatek);
    bufor.open(QIODevice::ReadOnly);
    QImageReader czytnik(&bufor);
    czytnik.setAutoTransform(false);
    NaglowekZdjecia n;
    n.rozmiar = czytnik.size();
    // A format that tells its size only by decoding: a small file is decoded here.
    if (!n.rozmiar.isValid() && f.size() <= BajtyNaglowka)
        n.rozmiar = czytnik.read().size();
    if (n.rozmiar.isEmpty())
        return std::nullopt;
    n.jpeg = czytnik.format() == "jpeg";
    if (n.jpeg) {
        // From whole dots per metre, as a decoded picture holds them.
        if (const std::optional<double> dpm = dpmJfif(poczatek))
            n.dpiPionowe = *dpm * 0.0254;
    }
    return n;
}

bool ZdjecieDoDekodowania(const QString &plik)
{
    const std::optional<NaglowekZdjecia> n = CzytajNaglowekZdjecia(plik);
    if (!n)
        return false;
    const qint64 piksele = qint64(n->rozmiar.width()) * n->rozmiar.height();
    return QFile(KnownFolders::localPath(plik)).size() <= ZapasNaMetadane + BajtyNaPiksel * piksele;
}
