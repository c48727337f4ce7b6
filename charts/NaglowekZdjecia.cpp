#include "charts/NaglowekZdjecia.h"

#include "charts/BudzetDekodowania.h"
#include "charts/DekoderZdjec.h"
#include "charts/NaglowekJpeg.h"

#include "model/Pliki.h"
#include "platform/KnownFolders.h"
#include "platform/TextFile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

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

std::uint32_t slowo32(const QByteArray &d, qsizetype i)
{
    return qFromLittleEndian<quint32>(d.constData() + i);
}

int slowo16(const QByteArray &d, qsizetype i)
{
    return qFromLittleEndian<quint16>(d.constData() + i);
}

// An uncompressed BMP stores every row whole, so its length tells how many
// rows it can hold; a few bytes that declare millions of rows would have the
// decoder fill a picture of the declared size row by row. The least length
// its rows need, less one row for writers that leave out the last row's
// padding; 0 for anything else (compressed rows give no such bound).
qint64 najmniejszaDlugoscBmp(const QByteArray &d)
{
    if (d.size() < 26 || !d.startsWith("BM"))
        return 0;
    const qint64 poczatekWierszy = slowo32(d, 10);
    const std::uint32_t naglowek = slowo32(d, 14);
    qint64 szerokosc = 0;
    qint64 wysokosc = 0;
    int bity = 0;
    if (naglowek == 12) {
        szerokosc = slowo16(d, 18);
        wysokosc = slowo16(d, 20);
        bity = slowo16(d, 24);
    } else if (naglowek >= 40 && d.size() >= 34) {
        const std::uint32_t kompresja = slowo32(d, 30);
        // Plain rows, or plain rows with colour masks; the OS/2 header's 3 is a compression.
        const bool bezKompresji = kompresja == 0 || ((kompresja == 3 || kompresja == 6) && naglowek != 64);
        if (!bezKompresji)
            return 0;
        szerokosc = std::int32_t(slowo32(d, 18));
        wysokosc = std::abs(qint64(std::int32_t(slowo32(d, 22)))); // negative: rows stored top down
        bity = slowo16(d, 28);
    }
    if (szerokosc <= 0 || wysokosc <= 0 || bity <= 0 || bity > 64)
        return 0;
    const qint64 wiersz = (szerokosc * bity + 31) / 32 * 4;
    return poczatekWierszy + wiersz * (wysokosc - 1);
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

std::uint32_t slowo32be(const QByteArray &d, qsizetype i)
{
    return qFromBigEndian<quint32>(d.constData() + i);
}

// The vertical dots per metre of a PNG's pHYs chunk, as the PNG reader sets
// them: only a chunk before the pixel data, whole and with a good checksum,
// in pixels per metre; nothing for 0 or another unit, which leave the default.
std::optional<double> dpmPng(const QByteArray &d)
{
    for (qsizetype i = 8; i + 12 <= d.size();) {
        const qint64 dlugosc = slowo32be(d, i);
        const QByteArray typ = d.mid(i + 4, 4);
        if (typ == "IDAT" || dlugosc > d.size() - i - 12)
            break;
        // A broken chunk is passed over; the first whole one counts.
        const auto *tresc = reinterpret_cast<const Bytef *>(d.constData() + i + 4);
        if (typ == "pHYs" && dlugosc == 9 && crc32(0, tresc, 13) == slowo32be(d, i + 17)) {
            const auto dpm = std::int32_t(slowo32be(d, i + 12));
            return dpm && bajt(d, i + 16) == 1 ? std::optional<double>(dpm) : std::nullopt;
        }
        i += 12 + dlugosc;
    }
    return std::nullopt;
}

// The vertical pixels per metre of a BMP's Windows info header (any but the
// OS/2 one of 12 bytes); nothing for 0, which leaves the default.
std::optional<double> dpmBmp(const QByteArray &d)
{
    if (d.size() < 46 || slowo32(d, 14) < 40)
        return std::nullopt;
    const auto dpm = std::int32_t(slowo32(d, 42));
    return dpm ? std::optional<double>(dpm) : std::nullopt;
}

// The vertical dots per metre that the header of a picture in the format
// gives, as its reader sets them on the decoded picture; nothing where the
// format keeps none and the picture takes the default.
std::optional<double> dpmNaglowka(const QByteArray &d, const QByteArray &format)
{
    if (format == "jpeg")
        return dpmJfif(d);
    if (format == "png")
        return dpmPng(d);
    if (format == "bmp")
        return dpmBmp(d);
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
    // A BMP stored top down declares a negative height; the decoder turns it.
    if (czytnik.format() == "bmp" && n.rozmiar.width() > 0 && n.rozmiar.height() < 0
        && n.rozmiar.height() > std::numeric_limits<int>::min())
        n.rozmiar.setHeight(-n.rozmiar.height());
    // A format that tells its size only by decoding: a small file is decoded here.
    if (!n.rozmiar.isValid() && f.size() <= BajtyNaglowka)
        n.rozmiar = czytnik.read().size();
    if (n.rozmiar.isEmpty())
        return std::nullopt;
    n.format = czytnik.format();
    n.jpeg = n.format == "jpeg";
    if (czytnik.imageFormat() != QImage::Format_Invalid)
        n.bityNaPiksel = QImage::toPixelFormat(czytnik.imageFormat()).bitsPerPixel();
    n.odcisk = qHash(poczatek);
    n.najmniejszaDlugosc = najmniejszaDlugoscBmp(poczatek);
    if (const std::optional<double> dpm = dpmNaglowka(poczatek, czytnik.format()))
        n.dpiPionowe = *dpm * 0.0254;
    return n;
}

OcenaZdjecia OcenZdjecie(const QString &plik)
{
    OcenaZdjecia o;
    if (!PlikIstnieje(plik)) {
        o.wynik = Wynik::Blad(QStringLiteral("TXT_ZDJECIE_BRAK_PLIKU"), plik);
        return o;
    }
    o.naglowek = CzytajNaglowekZdjecia(plik);
    if (!o.naglowek) {
        o.wynik = Wynik::Blad(QStringLiteral("TXT_ZDJECIE_NIECZYTELNE"), plik);
        return o;
    }
    const NaglowekZdjecia &n = *o.naglowek;
    const qint64 piksele = qint64(n.rozmiar.width()) * n.rozmiar.height();
    const qint64 dlugosc = QFile(KnownFolders::localPath(plik)).size();
    const QString rozmiar = QStringLiteral("%1 × %2").arg(n.rozmiar.width()).arg(n.rozmiar.height());
    // Compared before the products below, which the cap keeps far from overflowing.
    if (piksele > NajwiecejPikseliZdjecia)
        o.wynik = Wynik::Blad(QStringLiteral("TXT_ZDJECIE_ZA_DUZE"), rozmiar);
    else if (dlugosc > ZapasNaMetadane + BajtyNaPiksel * piksele)
        o.wynik = Wynik::Blad(QStringLiteral("TXT_ZDJECIE_ZA_DLUGIE"), rozmiar);
    else if (dlugosc < n.najmniejszaDlugosc)
        o.wynik = Wynik::Blad(QStringLiteral("TXT_ZDJECIE_NIEPELNE"), rozmiar);
    else if (PamiecDekodowania(KnownFolders::localPath(plik), n) > BudzetDekodowania::Calosc)
        o.wynik = PowodPonadPamiec(n);
    return o;
}

bool ZdjecieDoDekodowania(const QString &plik)
{
    return bool(OcenZdjecie(plik).wynik);
}
