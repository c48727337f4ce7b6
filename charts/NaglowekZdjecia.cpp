#include "charts/NaglowekZdjecia.h"

#include "charts/BudzetDekodowania.h"
#include "charts/DekoderZdjec.h"
#include "charts/NaglowekBmp.h"
#include "charts/NaglowekJpeg.h"

#include "platform/KnownFolders.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The vertical dots per metre that the header of a picture in the format
// gives, as its reader sets them on the decoded picture; nothing where the
// format keeps none and the picture takes the default.
std::optional<double> dpmNaglowka(const QByteArray &d, const QByteArray &format)
{
    if (format == "jpeg")
        return dpmJfif(d);
    if (format == "png")
        return dpmPng(d);
    if (format == "bmp") {
        const std::optional<NaglowekBmp> b = NaglowekBmp::czytaj(d);
        return b && b->dpmPionowe() ? std::optional<double>(b->dpmPionowe()) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace


namespace {

// Opens a regular file, never waiting on a pipe or a device; its status.
int otworzZwykly(const QString &sciezka, struct stat &s)
{
    const int fd = ::open(QFile::encodeName(sciezka).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) {
        ::close(fd);
        errno = ENOENT;
        return -1;
    }
    return fd;
}

// A file rewritten in place keeps its path and may keep its length and, within
// a clock tick, its times: the hash of its first bytes tells it apart too.
QString tozsamosc(const QString &sciezka, const struct stat &s, const QByteArray &poczatek)
{
    return sciezka
        + QStringLiteral("|%1:%2|%3|%4.%5|%6.%7|%8")
              .arg(s.st_dev).arg(s.st_ino).arg(s.st_size)
              .arg(s.st_mtim.tv_sec).arg(s.st_mtim.tv_nsec)
              .arg(s.st_ctim.tv_sec).arg(s.st_ctim.tv_nsec)
              .arg(qHash(poczatek));
}

// The header of the picture in the open file: size, format, orientation,
// resolution, identity. Nothing when no size is declared.
std::optional<NaglowekZdjecia> naglowek(QFile &f, QByteArray &poczatek, int &bityNaPiksel)
{
    poczatek = f.read(BajtyNaglowka);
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
    n.orientacja = czytnik.transformation();
    // A format that tells its size only by decoding: a small file is decoded here.
    if (!n.rozmiar.isValid() && f.size() <= BajtyNaglowka)
        n.rozmiar = czytnik.read().size();
    if (n.rozmiar.isEmpty())
        return std::nullopt;
    n.format = czytnik.format();
    n.jpeg = n.format == "jpeg";
    bityNaPiksel = czytnik.imageFormat() != QImage::Format_Invalid
        ? QImage::toPixelFormat(czytnik.imageFormat()).bitsPerPixel()
        : 32;
    if (const std::optional<double> dpm = dpmNaglowka(poczatek, n.format))
        n.dpiPionowe = *dpm * 0.0254;
    return n;
}

} // namespace

OcenaZdjecia OcenZdjecie(const QString &plik)
{
    OcenaZdjecia o;
    o.sciezka = KnownFolders::localPath(plik);
    struct stat s {};
    const int fd = otworzZwykly(o.sciezka, s);
    if (fd < 0) {
        o.wynik = errno == EACCES ? Wynik::Blad(QStringLiteral("TXT_ZDJECIE_NIECZYTELNE"), plik)
                                  : Wynik::Blad(QStringLiteral("TXT_ZDJECIE_BRAK_PLIKU"), plik);
        return o;
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        o.wynik = Wynik::Blad(QStringLiteral("TXT_ZDJECIE_NIECZYTELNE"), plik);
        return o;
    }
    QByteArray poczatek;
    int bityNaPiksel = 32;
    o.naglowek = naglowek(f, poczatek, bityNaPiksel);
    if (!o.naglowek) {
        o.wynik = Wynik::Blad(QStringLiteral("TXT_ZDJECIE_NIECZYTELNE"), plik);
        return o;
    }
    NaglowekZdjecia &n = *o.naglowek;
    n.tozsamosc = tozsamosc(o.sciezka, s, poczatek);
    const qint64 piksele = qint64(n.rozmiar.width()) * n.rozmiar.height();
    const qint64 dlugosc = s.st_size;
    const QString rozmiar = QStringLiteral("%1 × %2").arg(n.rozmiar.width()).arg(n.rozmiar.height());
    // Compared before the products below, which the cap keeps far from overflowing.
    if (piksele > NajwiecejPikseliZdjecia) {
        o.wynik = Wynik::Blad(QStringLiteral("TXT_ZDJECIE_ZA_DUZE"), rozmiar);
        return o;
    }
    if (dlugosc > ZapasNaMetadane + BajtyNaPiksel * piksele) {
        o.wynik = Wynik::Blad(QStringLiteral("TXT_ZDJECIE_ZA_DLUGIE"), rozmiar);
        return o;
    }
    n.plan = UtworzPlanDekodowania(n, f, poczatek, bityNaPiksel);
    if (!n.plan)
        o.wynik = Wynik::Blad(QStringLiteral("TXT_ZDJECIE_NIECZYTELNE"), plik);
    else if (dlugosc < n.plan->najmniejszaDlugosc())
        o.wynik = Wynik::Blad(QStringLiteral("TXT_ZDJECIE_NIEPELNE"), rozmiar);
    else if (n.plan->pamiec() > BudzetDekodowania::calosc())
        o.wynik = n.plan->ponadPamiec();
    return o;
}

std::optional<NaglowekZdjecia> CzytajNaglowekZdjecia(const QString &plik)
{
    return OcenZdjecie(plik).naglowek;
}

bool ZdjecieDoDekodowania(const QString &plik)
{
    return bool(OcenZdjecie(plik).wynik);
}
