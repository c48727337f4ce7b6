#include "charts/PlanPng.h"

#include <QFile>
#include <QtEndian>

#include <csetjmp>
#include <cstring>
#include <new>
#include <span>
#include <vector>

#include <png.h>

// libpng reports errors by longjmp to the last setjmp. Each function that
// calls setjmp keeps no object with a destructor in its own frame, which the
// jump would skip; what libpng holds is released by Png's destructor.

namespace {

// Deflate gives at most 258 bytes for two bits (a longest match, a one-bit
// length code and a one-bit distance code).
constexpr qint64 NajwiecejZBajtuDeflate = 1032;

struct StanPng
{
    QIODevice *plik = nullptr;
    bool koniecPliku = false;
};

void czytajPng(png_structp png, png_bytep dane, size_t ile)
{
    auto *stan = static_cast<StanPng *>(png_get_io_ptr(png));
    if (stan->plik->read(reinterpret_cast<char *>(dane), qint64(ile)) != qint64(ile)) {
        stan->koniecPliku = true;
        png_error(png, "end of file");
    }
}

[[noreturn]] void bladPng(png_structp png, png_const_charp)
{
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

// Reads the header and sets the rows to come out as ARGB32 (not
// premultiplied): palette and low depths expanded, 16 bits scaled to 8,
// grey to colour, opaque alpha added where the picture has none. Gamma is
// left as stored.
bool czytajNaglowek(Png &p)
{
    // No object with a destructor in this frame.
    if (setjmp(png_jmpbuf(p.png)))
        return false;
    png_read_info(p.png, p.info);
    png_set_expand(p.png);
    png_set_scale_16(p.png);
    png_set_gray_to_rgb(p.png);
    if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        png_set_add_alpha(p.png, 0xFF, PNG_FILLER_AFTER);
        png_set_bgr(p.png);
    } else {
        png_set_add_alpha(p.png, 0xFF, PNG_FILLER_BEFORE);
    }
    png_set_interlace_handling(p.png);
    png_read_update_info(p.png, p.info);
    return true;
}

bool czytajWiersz(Png &p, QRgb *wiersz)
{
    // No object with a destructor in this frame.
    if (setjmp(png_jmpbuf(p.png)))
        return false;
    png_read_row(p.png, reinterpret_cast<png_bytep>(wiersz), nullptr);
    return true;
}

bool czytajObraz(Png &p, png_bytepp wiersze)
{
    // No object with a destructor in this frame.
    if (setjmp(png_jmpbuf(p.png)))
        return false;
    png_read_image(p.png, wiersze);
    return true;
}

// The rows as libpng gives them; an interlaced picture read whole at the
// first row asked for.
class WierszePng : public ZrodloWierszy
{
public:
    WierszePng(Png &p, bool przeplot)
        : p_(p), przeplot_(przeplot), szerokosc_(int(png_get_image_width(p.png, p.info)))
        , wysokosc_(int(png_get_image_height(p.png, p.info)))
    {
    }

    int szerokosc() const override { return szerokosc_; }
    int wysokosc() const override { return wysokosc_; }

    bool czytaj(int y, QRgb *wiersz) override
    {
        if (!przeplot_) {
            for (; nastepny_ <= y; ++nastepny_)
                if (!czytajWiersz(p_, wiersz))
                    return false;
            return true;
        }
        if (!calosc_ && !czytajCalosc())
            return false;
        std::memcpy(wiersz, calosc_.get() + std::size_t(szerokosc_) * y, std::size_t(szerokosc_) * sizeof(QRgb));
        return true;
    }

    // Whether the pixels of the whole picture could not be had.
    bool bezPamieci() const { return bezPamieci_; }

private:
    bool czytajCalosc()
    {
        const std::size_t w = std::size_t(szerokosc_), h = std::size_t(wysokosc_);
        calosc_.reset(new (std::nothrow) QRgb[w * h]);
        bezPamieci_ = !calosc_;
        if (bezPamieci_)
            return false;
        std::vector<png_bytep> wiersze(h);
        for (std::size_t y = 0; y < h; ++y)
            wiersze[y] = reinterpret_cast<png_bytep>(calosc_.get() + w * y);
        return czytajObraz(p_, wiersze.data());
    }

    Png &p_;
    bool przeplot_;
    int szerokosc_, wysokosc_;
    int nastepny_ = 0;
    std::unique_ptr<QRgb[]> calosc_;
    bool bezPamieci_ = false;
};

struct NaglowekPng
{
    int glebia = 0;
    int typ = 0;
    bool przeplot = false;
    qint64 poczatekDanych = 0; // where the image data begin at the earliest
};

// The bytes of the filtered rows: each pass's rows (all rows when not
// interlaced), a filter byte and the pixels' bits rounded up to bytes.
qint64 bajtyWierszy(QSize rozmiar, const NaglowekPng &n)
{
    const int kanaly = n.typ == 2 ? 3 : n.typ == 4 ? 2 : n.typ == 6 ? 4 : 1;
    const qint64 bity = qint64(kanaly) * n.glebia;
    struct Przebieg { int x, y, dx, dy; };
    static constexpr Przebieg adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                         {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    static constexpr Przebieg caly[] = {{0, 0, 1, 1}};
    qint64 bajty = 0;
    for (const Przebieg &p : n.przeplot ? std::span<const Przebieg>(adam7) : std::span<const Przebieg>(caly)) {
        const qint64 w = (rozmiar.width() - p.x + p.dx - 1) / p.dx, h = (rozmiar.height() - p.y + p.dy - 1) / p.dy;
        if (w > 0 && h > 0)
            bajty += h * (1 + (w * bity + 7) / 8);
    }
    return bajty;
}

class PlanPngu : public PlanDekodowania
{
public:
    PlanPngu(QSize rozmiar, const NaglowekPng &n) : PlanDekodowania(rozmiar, "png"), n_(n) {}

    qint64 najmniejszaDlugosc() const override
    {
        return n_.poczatekDanych + bajtyWierszy(rozmiar_, n_) / NajwiecejZBajtuDeflate;
    }

    qint64 pamiec() const override
    {
        return pamiecWierszy() + (n_.przeplot ? qint64(sizeof(QRgb)) * rozmiar_.width() * rozmiar_.height() : 0);
    }

    Wynik ponadPamiec() const override { return powodZFormatem("TXT_ZDJECIE_PONAD_PAMIEC_PRZEPLOT"); }

    WynikDekodowania dekoduj(const QString &sciezka, const QRect &wycinek, QSize docelowy) const override
    {
        QFile plik(sciezka);
        if (!plik.open(QIODevice::ReadOnly))
            return {{}, nieczytelny(sciezka)};
        StanPng stan;
        stan.plik = &plik;
        Png p(stan);
        if (!p.info)
            return {{}, nieczytelny(sciezka)};
        if (!czytajNaglowek(p))
            return {{}, stan.koniecPliku ? niepelny() : nieczytelny(sciezka)};
        // The file read now must be the one planned: its rows are what the plan sized.
        if (QSize(int(png_get_image_width(p.png, p.info)), int(png_get_image_height(p.png, p.info))) != rozmiar_
            || (png_get_interlace_type(p.png, p.info) != PNG_INTERLACE_NONE) != n_.przeplot
            || png_get_rowbytes(p.png, p.info) != std::size_t(rozmiar_.width()) * sizeof(QRgb))
            return {{}, nieczytelny(sciezka)};
        WierszePng wiersze(p, n_.przeplot);
        QImage obraz;
        if (CzytajWiersze(wiersze, QRectF(wycinek), docelowy, obraz))
            return {obraz, {}};
        if (wiersze.bezPamieci())
            return {{}, ponadPamiec()};
        // libpng gave up in the image data: they end early or break off.
        return {{}, niepelny()};
    }

private:
    NaglowekPng n_;
};

quint32 slowo32(const QByteArray &d, qsizetype i)
{
    return qFromBigEndian<quint32>(d.constData() + i);
}

} // namespace

std::unique_ptr<PlanDekodowania> PlanPng(const QByteArray &d, QSize rozmiar)
{
    constexpr qsizetype Ihdr = 8;
    if (d.size() < Ihdr + 8 + 13 || d.mid(Ihdr + 4, 4) != "IHDR" || slowo32(d, Ihdr) != 13
        || QSize(int(slowo32(d, Ihdr + 8)), int(slowo32(d, Ihdr + 12))) != rozmiar)
        return nullptr;
    NaglowekPng n;
    n.glebia = uchar(d[Ihdr + 16]);
    n.typ = uchar(d[Ihdr + 17]);
    const int przeplot = uchar(d[Ihdr + 20]);
    const bool glebia = n.glebia == 1 || n.glebia == 2 || n.glebia == 4 || n.glebia == 8 || n.glebia == 16;
    const bool typ = n.typ == 0 || n.typ == 2 || n.typ == 3 || n.typ == 4 || n.typ == 6;
    if (!glebia || !typ || przeplot > 1)
        return nullptr;
    n.przeplot = przeplot == 1;
    // The chunks before the image data; where the first bytes end, the data begin later still.
    qsizetype i = Ihdr;
    while (i + 8 <= d.size() && d.mid(i + 4, 4) != "IDAT") {
        const qint64 dlugosc = slowo32(d, i);
        if (dlugosc > d.size() - i - 12)
            break;
        i += 12 + dlugosc;
    }
    n.poczatekDanych = i + 8;
    return std::make_unique<PlanPngu>(rozmiar, n);
}
