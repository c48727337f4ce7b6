#include "charts/NaglowekZdjecia.h"

#include "charts/NaglowekJpeg.h"

#include "platform/KnownFolders.h"
#include "platform/TextFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace {

// A JPEG's frame header follows its metadata segments (each under 64 KiB);
// a picture whose metadata run past this bound gets no size and is not drawn.
constexpr qint64 BajtyNaglowka = 1024 * 1024;
// The most a picture's pixels take in a file (16-bit RGBA stored raw), and
// room for metadata: previews, colour profiles.
constexpr qint64 BajtyNaPiksel = 8;
constexpr qint64 ZapasNaMetadane = 16 * 1024 * 1024;

int bajt(const QByteArray &d, qsizetype i)
{
    return static_cast<unsigned char>(d.at(i));
}

// The vertical dots per metre of a JFIF segment among the segments before
// the frame header, as the JPEG reader sets them from dots per inch or per centimetre.
std::optional<double> dpmJfif(const QByteArray &d)
{
    qsizetype i = 2;
    while (const std::optional<SegmentJpeg> s = NastepnySegmentJpeg(d, i)) {
        if (JestPoczatkiemRamkiJpeg(s->znacznik))
            break;
        if (s->znacznik == 0xE0 && s->dlugosc >= 16 && d.mid(s->dane, 5) == QByteArray("JFIF", 5)) {
            const int jednostka = bajt(d, s->dane + 7);
            const int gestosc = bajt(d, s->dane + 10) << 8 | bajt(d, s->dane + 11);
            if (jednostka == 1)
                return double(int(100. * gestosc / 2.54));
            if (jednostka == 2)
                return double(int(100. * gestosc));
            return std::nullopt;
        }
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
