#include "charts/DekoderZdjec.h"

#include "charts/BudzetDekodowania.h"
#include "charts/CzytnikGif.h"
#include "charts/CzytnikPnm.h"
#include "charts/SkalerPowierzchniowy.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <atomic>
#include <csetjmp>
#include <cstdlib>
#include <limits>
#include <cstdio>
#include <optional>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

namespace {

std::atomic<qint64> liczbaDekodowan{0};

// Files opened by the C libraries, closed whatever way the decode ends.
class PlikC
{
public:
    explicit PlikC(const QString &sciezka) : f_(std::fopen(QFile::encodeName(sciezka).constData(), "rb")) {}
    ~PlikC()
    {
        if (f_)
            std::fclose(f_);
    }
    PlikC(const PlikC &) = delete;
    PlikC &operator=(const PlikC &) = delete;
    FILE *get() const { return f_; }

private:
    FILE *f_;
};

Wynik nieczytelny(const QString &sciezka)
{
    return Wynik::Blad(QStringLiteral("TXT_ZDJECIE_NIECZYTELNE"), sciezka);
}

Wynik niepelny(const NaglowekZdjecia &n)
{
    return Wynik::Blad(QStringLiteral("TXT_ZDJECIE_NIEPELNE"),
                       QStringLiteral("%1 × %2").arg(n.rozmiar.width()).arg(n.rozmiar.height()));
}

// ---- JPEG ----------------------------------------------------------------

struct BladJpeg
{
    jpeg_error_mgr mgr;
    std::jmp_buf skok;
};

[[noreturn]] void wyjdzJpeg(j_common_ptr c)
{
    std::longjmp(reinterpret_cast<BladJpeg *>(c->err)->skok, 1);
}

void cichoJpeg(j_common_ptr, int) {}

// A decompressor over an open file; what its error exit leaves is released here.
struct Jpeg
{
    explicit Jpeg(FILE *f)
    {
        c.err = jpeg_std_error(&blad.mgr);
        blad.mgr.error_exit = wyjdzJpeg;
        blad.mgr.emit_message = cichoJpeg; // a truncated file is padded, as the reader always did
        jpeg_create_decompress(&c);
        jpeg_stdio_src(&c, f);
    }
    ~Jpeg() { jpeg_destroy_decompress(&c); }
    Jpeg(const Jpeg &) = delete;
    Jpeg &operator=(const Jpeg &) = delete;

    jpeg_decompress_struct c{};
    BladJpeg blad{};
};

// A JPEG stored in several scans (progressive above all) keeps the
// coefficients of the whole picture until its last scan: two bytes for
// each of 64 per block, blocks rounded up to whole sampling units.
qint64 pamiecWspolczynnikow(j_decompress_ptr c)
{
    if (!jpeg_has_multiple_scans(c))
        return 0;
    qint64 bajty = 0;
    for (int i = 0; i < c->num_components; ++i) {
        const jpeg_component_info &k = c->comp_info[i];
        const qint64 szerokosc = (qint64(k.width_in_blocks) + k.h_samp_factor - 1) / k.h_samp_factor * k.h_samp_factor;
        const qint64 wysokosc = (qint64(k.height_in_blocks) + k.v_samp_factor - 1) / k.v_samp_factor * k.v_samp_factor;
        bajty += szerokosc * wysokosc * DCTSIZE2 * qint64(sizeof(JCOEF));
    }
    return bajty;
}

qint64 pamiecJpeg(const QString &sciezka)
{
    const PlikC plik(sciezka);
    if (!plik.get())
        return 0;
    Jpeg j(plik.get());
    if (setjmp(j.blad.skok))
        return 0; // a broken header: the decode says so
    jpeg_read_header(&j.c, TRUE);
    return pamiecWspolczynnikow(&j.c);
}

// The least of libjpeg's scales (eighths) at which the region is still as
// large as the size drawn.
int osemkiSkali(QSize czesc, QSize docelowy)
{
    int osemki = 1;
    while (osemki < 8 && (qint64(czesc.width()) * osemki < qint64(docelowy.width()) * 8
                          || qint64(czesc.height()) * osemki < qint64(docelowy.height()) * 8))
        ++osemki;
    return osemki;
}

void wierszJpeg(const jpeg_decompress_struct &c, const JSAMPLE *we, QRgb *wy)
{
    const JDIMENSION w = c.output_width;
    if (c.out_color_space == JCS_GRAYSCALE) {
        for (JDIMENSION x = 0; x < w; ++x)
            wy[x] = qRgb(we[x], we[x], we[x]);
    } else if (c.out_color_space == JCS_CMYK) {
        // Stored inverted, as Adobe writes CMYK (and the reader took it).
        for (JDIMENSION x = 0; x < w; ++x, we += 4)
            wy[x] = qRgb(we[0] * we[3] / 255, we[1] * we[3] / 255, we[2] * we[3] / 255);
    }
}

// Reads the rows the scaler wants; false when libjpeg gives up.
bool czytajJpeg(Jpeg &j, SkalerPowierzchniowy &skaler, std::vector<JSAMPLE> &surowy, std::vector<QRgb> &wiersz)
{
    if (setjmp(j.blad.skok))
        return false;
    jpeg_start_decompress(&j.c);
    const bool bezposrednio = j.c.out_color_space != JCS_GRAYSCALE && j.c.out_color_space != JCS_CMYK;
    surowy.resize(std::size_t(j.c.output_width) * j.c.output_components);
    wiersz.resize(j.c.output_width);
    const int koniec = std::min<int>(int(j.c.output_height), skaler.zaOstatnimWierszem());
    while (int(j.c.output_scanline) < koniec) {
        const int y = int(j.c.output_scanline);
        JSAMPROW wsk = surowy.data();
        jpeg_read_scanlines(&j.c, &wsk, 1);
        if (y < skaler.pierwszyWiersz())
            continue;
        if (bezposrednio) {
            skaler.dodajWiersz(y, reinterpret_cast<const QRgb *>(surowy.data()));
        } else {
            wierszJpeg(j.c, surowy.data(), wiersz.data());
            skaler.dodajWiersz(y, wiersz.data());
        }
    }
    jpeg_abort_decompress(&j.c);
    return true;
}

WynikDekodowania dekodujJpeg(const QString &sciezka, const NaglowekZdjecia &n, const QRect &wycinek, QSize docelowy,
                             qint64 pamiec)
{
    const PlikC plik(sciezka);
    if (!plik.get())
        return {{}, nieczytelny(sciezka)};
    Jpeg j(plik.get());
    if (setjmp(j.blad.skok))
        return {{}, nieczytelny(sciezka)};
    jpeg_read_header(&j.c, TRUE);
    // What the budget holds for it, and a little for its tables and rows;
    // past that libjpeg stops with an error rather than take more.
    j.c.mem->max_memory_to_use = long(pamiec + 16 * 1024 * 1024);
    j.c.scale_num = unsigned(osemkiSkali(wycinek.size(), docelowy));
    j.c.scale_denom = 8;
    if (j.c.jpeg_color_space == JCS_CMYK || j.c.jpeg_color_space == JCS_YCCK)
        j.c.out_color_space = JCS_CMYK;
    else if (j.c.num_components == 1)
        j.c.out_color_space = JCS_GRAYSCALE;
    else
        j.c.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_calc_output_dimensions(&j.c);
    const double sx = double(j.c.output_width) / j.c.image_width;
    const double sy = double(j.c.output_height) / j.c.image_height;
    SkalerPowierzchniowy skaler(int(j.c.output_width),
                                QRectF(wycinek.x() * sx, wycinek.y() * sy, wycinek.width() * sx, wycinek.height() * sy),
                                docelowy);
    std::vector<JSAMPLE> surowy;
    std::vector<QRgb> wiersz;
    if (!czytajJpeg(j, skaler, surowy, wiersz)) {
        const int kod = j.blad.mgr.msg_code;
        return {{}, kod == JERR_NO_BACKING_STORE || kod == JERR_OUT_OF_MEMORY ? PowodPonadPamiec(n) : nieczytelny(sciezka)};
    }
    return {skaler.obraz(), {}};
}

// ---- PNG -----------------------------------------------------------------

struct StanPng
{
    FILE *f = nullptr;
    bool koniecPliku = false;
    bool niepelny = false;
};

void czytajPng(png_structp png, png_bytep dane, size_t ile)
{
    auto *stan = static_cast<StanPng *>(png_get_io_ptr(png));
    if (std::fread(dane, 1, ile, stan->f) != ile) {
        stan->koniecPliku = true;
        png_error(png, "end of file");
    }
}

[[noreturn]] void bladPng(png_structp png, png_const_charp komunikat)
{
    // libpng's words for image data that end before the last row.
    if (qstrcmp(komunikat, "Not enough image data") == 0)
        static_cast<StanPng *>(png_get_error_ptr(png))->niepelny = true;
    png_longjmp(png, 1);
}

void cichoPng(png_structp, png_const_charp) {}

class Png
{
public:
    explicit Png(StanPng &stan)
        : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &stan, bladPng, cichoPng))
        , info(png ? png_create_info_struct(png) : nullptr)
    {
        if (png)
            png_set_read_fn(png, &stan, czytajPng);
    }
    ~Png() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
    Png(const Png &) = delete;
    Png &operator=(const Png &) = delete;

    png_structp png;
    png_infop info;
};

bool przeplotPng(const QString &sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray poczatek = f.read(29); // the signature, then IHDR's length, type and fields
    return poczatek.size() == 29 && poczatek.at(28) != 0;
}

// Sets the rows to come out as ARGB32 (not premultiplied): palette and low
// depths expanded, 16 bits scaled to 8, grey to colour, opaque alpha added
// where the picture has none. Gamma is left as stored. Returns the passes.
int ustawWierszePng(png_structp png, png_infop info)
{
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_set_bgr(png);
    } else {
        png_set_add_alpha(png, 0xFF, PNG_FILLER_BEFORE);
    }
    const int przebiegi = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return przebiegi;
}

bool czytajPngWiersze(Png &p, SkalerPowierzchniowy &skaler, std::vector<QRgb> &piksele, std::vector<png_bytep> &wiersze)
{
    if (setjmp(png_jmpbuf(p.png)))
        return false;
    png_read_info(p.png, p.info);
    const int przebiegi = ustawWierszePng(p.png, p.info);
    const png_uint_32 w = png_get_image_width(p.png, p.info);
    const png_uint_32 h = png_get_image_height(p.png, p.info);
    if (png_get_rowbytes(p.png, p.info) != std::size_t(w) * 4)
        return false;
    const int koniec = std::min<int>(int(h), skaler.zaOstatnimWierszem());
    if (przebiegi > 1) {
        // Each pass touches every row: the whole picture first (its memory reserved).
        piksele.resize(std::size_t(w) * h);
        wiersze.resize(h);
        for (png_uint_32 y = 0; y < h; ++y)
            wiersze[y] = reinterpret_cast<png_bytep>(piksele.data() + std::size_t(w) * y);
        png_read_image(p.png, wiersze.data());
        for (int y = skaler.pierwszyWiersz(); y < koniec; ++y)
            skaler.dodajWiersz(y, piksele.data() + std::size_t(w) * y);
        return true;
    }
    piksele.resize(w);
    for (int y = 0; y < koniec; ++y) {
        png_read_row(p.png, reinterpret_cast<png_bytep>(piksele.data()), nullptr);
        skaler.dodajWiersz(y, piksele.data());
    }
    return true;
}

WynikDekodowania dekodujPng(const QString &sciezka, const NaglowekZdjecia &n, const QRect &wycinek, QSize docelowy)
{
    const PlikC plik(sciezka);
    if (!plik.get())
        return {{}, nieczytelny(sciezka)};
    StanPng stan;
    stan.f = plik.get();
    Png p(stan);
    if (!p.info)
        return {{}, nieczytelny(sciezka)};
    SkalerPowierzchniowy skaler(n.rozmiar.width(), QRectF(wycinek), docelowy);
    std::vector<QRgb> piksele;
    std::vector<png_bytep> wiersze;
    if (!czytajPngWiersze(p, skaler, piksele, wiersze))
        return {{}, stan.koniecPliku || stan.niepelny ? niepelny(n) : nieczytelny(sciezka)};
    return {skaler.obraz(), {}};
}

// ---- BMP with plain rows ------------------------------------------------

// Where the rows of a BMP with the common header and plain rows of 1, 4, 8
// or 24 bits lie, and its palette; the rows are then read one at a time,
// in any order. Other BMPs (run-length, bit fields, newer headers) are
// decoded whole.
struct BmpWierszami
{
    qint64 poczatek = 0;
    qint64 dlugoscWiersza = 0;
    int szerokosc = 0;
    int wysokosc = 0;
    bool odGory = false;
    int bity = 0;
    QList<QRgb> paleta;
};

std::optional<BmpWierszami> bmpWierszami(const QString &sciezka)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray d = f.read(14 + 40 + 256 * 4);
    if (d.size() < 54 || !d.startsWith("BM") || qFromLittleEndian<quint32>(d.constData() + 14) != 40)
        return std::nullopt;
    BmpWierszami b;
    b.poczatek = qFromLittleEndian<quint32>(d.constData() + 10);
    b.szerokosc = qFromLittleEndian<qint32>(d.constData() + 18);
    const qint32 wysokosc = qFromLittleEndian<qint32>(d.constData() + 22);
    b.bity = qFromLittleEndian<quint16>(d.constData() + 28);
    const quint32 kompresja = qFromLittleEndian<quint32>(d.constData() + 30);
    const quint32 kolory = qFromLittleEndian<quint32>(d.constData() + 46);
    const bool bity = b.bity == 1 || b.bity == 4 || b.bity == 8 || b.bity == 24;
    if (!bity || kompresja != 0 || b.szerokosc <= 0 || wysokosc == 0 || wysokosc == std::numeric_limits<qint32>::min())
        return std::nullopt;
    b.odGory = wysokosc < 0;
    b.wysokosc = std::abs(wysokosc);
    b.dlugoscWiersza = (qint64(b.szerokosc) * b.bity + 31) / 32 * 4;
    if (b.bity <= 8) {
        const int ile = kolory == 0 || kolory > (1u << b.bity) ? 1 << b.bity : int(kolory);
        for (int i = 0; i < ile && 54 + 4 * i + 3 < d.size(); ++i) {
            const char *k = d.constData() + 54 + 4 * i;
            b.paleta.append(qRgb(uchar(k[2]), uchar(k[1]), uchar(k[0])));
        }
        b.paleta.resize(1 << b.bity, qRgb(0, 0, 0)); // indexes past the palette are black
    }
    return b;
}

void wierszBmp(const BmpWierszami &b, const uchar *we, QRgb *wy)
{
    if (b.bity == 24) {
        for (int x = 0; x < b.szerokosc; ++x, we += 3)
            wy[x] = qRgb(we[2], we[1], we[0]);
        return;
    }
    const int naBajt = 8 / b.bity, maska = (1 << b.bity) - 1;
    for (int x = 0; x < b.szerokosc; ++x) {
        const int przesuniecie = 8 - b.bity * (x % naBajt + 1);
        wy[x] = b.paleta[(we[x / naBajt] >> przesuniecie) & maska];
    }
}

WynikDekodowania dekodujBmp(const QString &sciezka, const BmpWierszami &b, const QRect &wycinek, QSize docelowy)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return {{}, nieczytelny(sciezka)};
    SkalerPowierzchniowy skaler(b.szerokosc, QRectF(wycinek), docelowy);
    QByteArray surowy(b.dlugoscWiersza, '\0');
    std::vector<QRgb> wiersz(b.szerokosc);
    for (int y = skaler.pierwszyWiersz(); y < std::min(b.wysokosc, skaler.zaOstatnimWierszem()); ++y) {
        // Rows stand bottom up unless the height is negative; the last may lack its padding.
        const int wPliku = b.odGory ? y : b.wysokosc - 1 - y;
        surowy.fill('\0');
        if (!f.seek(b.poczatek + wPliku * b.dlugoscWiersza) || f.read(surowy.data(), surowy.size()) < 0)
            return {{}, nieczytelny(sciezka)};
        wierszBmp(b, reinterpret_cast<const uchar *>(surowy.constData()), wiersz.data());
        skaler.dodajWiersz(y, wiersz.data());
    }
    return {skaler.obraz(), {}};
}

// ---- GIF and binary PNM, by their own readers --------------------------------

// The scaler's picture when the reader showed one, else why not.
template <typename Stan>
WynikDekodowania wynikCzytnika(Stan stan, SkalerPowierzchniowy &skaler, const QString &sciezka, const NaglowekZdjecia &n)
{
    if (stan == Stan::Obraz)
        return {skaler.obraz(), {}};
    return {{}, stan == Stan::Niepelny ? niepelny(n) : nieczytelny(sciezka)};
}

WynikDekodowania dekodujGif(const QString &sciezka, const NaglowekZdjecia &n, const QRect &wycinek, QSize docelowy)
{
    CzytnikGif gif(sciezka);
    // The picture is the reader's logical screen, which a header may report otherwise.
    const QRect czesc = wycinek & QRect(QPoint(0, 0), gif.rozmiar());
    if (gif.stan() == CzytnikGif::Stan::Obraz && czesc.isEmpty())
        return {{}, nieczytelny(sciezka)};
    SkalerPowierzchniowy skaler(gif.rozmiar().width(), QRectF(czesc), docelowy.boundedTo(czesc.size()));
    return wynikCzytnika(gif.czytaj(skaler), skaler, sciezka, n);
}

bool jestPnm(const NaglowekZdjecia &n)
{
    return n.format == "pbm" || n.format == "pgm" || n.format == "ppm";
}

WynikDekodowania dekodujPnm(const QString &sciezka, CzytnikPnm &pnm, const NaglowekZdjecia &n, const QRect &wycinek,
                            QSize docelowy)
{
    SkalerPowierzchniowy skaler(pnm.szerokosc(), QRectF(wycinek), docelowy);
    return wynikCzytnika(pnm.czytaj(skaler), skaler, sciezka, n);
}

// ---- any other format: decoded whole by Qt ----------------------------------

WynikDekodowania dekodujCaly(const QString &sciezka, const QRect &wycinek, QSize docelowy)
{
    QImageReader czytnik(sciezka);
    czytnik.setAutoTransform(false);
    const QImage calosc = czytnik.read();
    const QRect czesc = wycinek & calosc.rect();
    if (calosc.isNull() || czesc.isEmpty())
        return {{}, nieczytelny(sciezka)};
    SkalerPowierzchniowy skaler(calosc.width(), QRectF(czesc), docelowy.boundedTo(czesc.size()));
    const bool bezposrednio = calosc.format() == QImage::Format_ARGB32 || calosc.format() == QImage::Format_RGB32;
    for (int y = czesc.top(); y <= czesc.bottom(); ++y) {
        if (bezposrednio) {
            skaler.dodajWiersz(y, reinterpret_cast<const QRgb *>(calosc.constScanLine(y)));
            continue;
        }
        // One row at a time: never a second copy of the whole picture.
        QImage wiersz(calosc.constScanLine(y), calosc.width(), 1, calosc.bytesPerLine(), calosc.format());
        wiersz.setColorTable(calosc.colorTable());
        const QImage argb = wiersz.convertToFormat(QImage::Format_ARGB32);
        skaler.dodajWiersz(y, reinterpret_cast<const QRgb *>(argb.constBits()));
    }
    return {skaler.obraz(), {}};
}

} // namespace

qint64 PamiecDekodowania(const QString &sciezka, const NaglowekZdjecia &n)
{
    const qint64 w = n.rozmiar.width(), h = n.rozmiar.height();
    // A row as read, in 32 bits, and the scaler's copy: a picture a few
    // pixels high and millions wide pays for its rows too.
    const qint64 wiersze = 16 * w;
    if (n.format == "jpeg")
        return wiersze + pamiecJpeg(sciezka);
    if (n.format == "png")
        return wiersze + (przeplotPng(sciezka) ? w * h * 4 : 0);
    if (n.format == "bmp" && bmpWierszami(sciezka))
        return wiersze;
    if (jestPnm(n) && CzytnikPnm(sciezka).wierszami())
        return wiersze;
    if (n.format == "gif") {
        const CzytnikGif gif(sciezka);
        return 16 * std::max<qint64>(w, gif.rozmiar().width()) + gif.pamiecPrzeplotu(n.rozmiar.height());
    }
    return wiersze + (w * n.bityNaPiksel + 31) / 32 * 4 * h;
}

Wynik PowodPonadPamiec(const NaglowekZdjecia &n)
{
    return Wynik::Blad(QStringLiteral("TXT_ZDJECIE_PONAD_PAMIEC"), QStringLiteral("%1 %2 × %3")
                                                                       .arg(QString::fromLatin1(n.format.toUpper()))
                                                                       .arg(n.rozmiar.width())
                                                                       .arg(n.rozmiar.height()));
}

WynikDekodowania DekodujZdjecie(const QString &sciezka, const NaglowekZdjecia &n, const QRect &wycinek, QSize docelowy)
{
    ++liczbaDekodowan;
    const qint64 pamiec = PamiecDekodowania(sciezka, n);
    const std::optional<BudzetDekodowania::Rezerwacja> rezerwacja = BudzetDekodowania::zarezerwuj(pamiec);
    if (!rezerwacja)
        return {{}, PowodPonadPamiec(n)};
    if (n.format == "jpeg")
        return dekodujJpeg(sciezka, n, wycinek, docelowy, pamiec);
    if (n.format == "png")
        return dekodujPng(sciezka, n, wycinek, docelowy);
    if (n.format == "gif")
        return dekodujGif(sciezka, n, wycinek, docelowy);
    if (jestPnm(n)) {
        CzytnikPnm pnm(sciezka);
        if (pnm.wierszami())
            return dekodujPnm(sciezka, pnm, n, wycinek, docelowy);
    }
    if (const std::optional<BmpWierszami> bmp = n.format == "bmp" ? bmpWierszami(sciezka) : std::nullopt)
        return dekodujBmp(sciezka, *bmp, wycinek, docelowy);
    return dekodujCaly(sciezka, wycinek, docelowy);
}

qint64 LiczbaDekodowanZdjec()
{
    return liczbaDekodowan;
}
