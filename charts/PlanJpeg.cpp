#include "charts/PlanJpeg.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

// libjpeg reports errors by longjmp to the last setjmp. Each function that
// calls setjmp keeps no object with a destructor in its own frame, which the
// jump would skip; what libjpeg holds is released by Jpeg's destructor.

namespace {

// What libjpeg may take beside the coefficients: its tables and rows.
constexpr qint64 ZapasLibjpeg = 16 * 1024 * 1024;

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

// libjpeg's source over an open file; past its end libjpeg reads an end of
// picture, so that a truncated file is padded, as the reader always did.
struct ZrodloJpeg
{
    jpeg_source_mgr mgr{}; // first: libjpeg's pointer to it is a pointer to the whole
    QIODevice *plik = nullptr;
    JOCTET bufor[64 * 1024];
};

ZrodloJpeg &zrodloJpeg(j_decompress_ptr c)
{
    return *reinterpret_cast<ZrodloJpeg *>(c->src);
}

void poczatekJpeg(j_decompress_ptr) {}

boolean wypelnijJpeg(j_decompress_ptr c)
{
    ZrodloJpeg &z = zrodloJpeg(c);
    qint64 ile = z.plik->read(reinterpret_cast<char *>(z.bufor), qint64(sizeof z.bufor));
    if (ile <= 0) {
        WARNMS(c, JWRN_JPEG_EOF);
        z.bufor[0] = 0xFF;
        z.bufor[1] = JPEG_EOI;
        ile = 2;
    }
    z.mgr.next_input_byte = z.bufor;
    z.mgr.bytes_in_buffer = std::size_t(ile);
    return TRUE;
}

void pominJpeg(j_decompress_ptr c, long ile)
{
    ZrodloJpeg &z = zrodloJpeg(c);
    if (ile <= 0)
        return;
    if (std::size_t(ile) <= z.mgr.bytes_in_buffer) {
        z.mgr.next_input_byte += ile;
        z.mgr.bytes_in_buffer -= std::size_t(ile);
        return;
    }
    // Segments are skipped by seeking, whatever their number and length.
    const qint64 dalej = ile - qint64(z.mgr.bytes_in_buffer);
    z.mgr.bytes_in_buffer = 0;
    z.plik->seek(std::min(z.plik->pos() + dalej, z.plik->size()));
}

void koniecJpeg(j_decompress_ptr) {}

// A decompressor over an open file.
struct Jpeg
{
    explicit Jpeg(QIODevice &plik)
    {
        c.err = jpeg_std_error(&blad.mgr);
        blad.mgr.error_exit = wyjdzJpeg;
        blad.mgr.emit_message = cichoJpeg;
        zrodlo.plik = &plik;
        zrodlo.mgr.init_source = poczatekJpeg;
        zrodlo.mgr.fill_input_buffer = wypelnijJpeg;
        zrodlo.mgr.skip_input_data = pominJpeg;
        zrodlo.mgr.resync_to_restart = jpeg_resync_to_restart;
        zrodlo.mgr.term_source = koniecJpeg;
    }
    // Safe on a decompressor never created: it frees only what was made.
    ~Jpeg() { jpeg_destroy_decompress(&c); }
    Jpeg(const Jpeg &) = delete;
    Jpeg &operator=(const Jpeg &) = delete;

    // Where the data after the last marker read begin in the file.
    qint64 pozycja() const { return zrodlo.plik->pos() - qint64(zrodlo.mgr.bytes_in_buffer); }

    jpeg_decompress_struct c{};
    BladJpeg blad{};
    ZrodloJpeg zrodlo;
};

// Creates the decompressor and reads the header up to the first scan.
bool czytajNaglowek(Jpeg &j)
{
    // No object with a destructor in this frame.
    if (setjmp(j.blad.skok))
        return false;
    jpeg_create_decompress(&j.c);
    j.c.src = &j.zrodlo.mgr;
    jpeg_read_header(&j.c, TRUE);
    return true;
}

// Sets the output (scale and colours) and starts it; a picture of several
// scans is read whole here.
bool rozpocznij(Jpeg &j, unsigned osemki, long pamiec)
{
    // No object with a destructor in this frame.
    if (setjmp(j.blad.skok))
        return false;
    j.c.mem->max_memory_to_use = pamiec; // past that libjpeg stops with an error rather than take more
    j.c.scale_num = osemki;
    j.c.scale_denom = 8;
    if (j.c.jpeg_color_space == JCS_CMYK || j.c.jpeg_color_space == JCS_YCCK)
        j.c.out_color_space = JCS_CMYK;
    else if (j.c.num_components == 1)
        j.c.out_color_space = JCS_GRAYSCALE;
    else
        j.c.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&j.c);
    return true;
}

// The least of libjpeg's scales (eighths) at which the region is still as
// large as the size drawn.
unsigned osemkiSkali(QSize czesc, QSize docelowy)
{
    unsigned osemki = 1;
    while (osemki < 8 && (qint64(czesc.width()) * osemki < qint64(docelowy.width()) * 8
                          || qint64(czesc.height()) * osemki < qint64(docelowy.height()) * 8))
        ++osemki;
    return osemki;
}

// Markers jpeglib.h does not name.
constexpr int ZnacznikTEM = 0x01, ZnacznikSOI = 0xD8, ZnacznikSOS = 0xDA;

// Reads a file a buffer at a time for the scan filter below.
class BajtyPliku
{
public:
    explicit BajtyPliku(QIODevice &plik) : plik_(plik) {}

    // The next byte; -1 at the end of the file.
    int bajt()
    {
        if (poz_ == ile_ && !wypelnij())
            return -1;
        return bufor_[poz_++];
    }

    // Copies (when cel is given) or passes the entropy-coded data up to the
    // 0xFF that begins the next marker (not a stuffed 0xFF 0x00, nor a
    // restart marker) and leaves that 0xFF unread; false at the end of the file.
    bool doZnacznika(QByteArray *cel)
    {
        for (;;) {
            if (poz_ == ile_ && !wypelnij())
                return false;
            const auto *poczatek = bufor_ + poz_;
            const auto *ff = static_cast<const uchar *>(std::memchr(poczatek, 0xFF, std::size_t(ile_ - poz_)));
            const qsizetype dlugosc = ff ? ff - poczatek : ile_ - poz_;
            if (cel)
                cel->append(reinterpret_cast<const char *>(poczatek), dlugosc);
            poz_ += dlugosc;
            if (!ff)
                continue;
            ++poz_;
            const int nastepny = bajt();
            if (nastepny < 0)
                return false;
            if (nastepny == 0x00 || (nastepny >= JPEG_RST0 && nastepny <= JPEG_RST0 + 7)) {
                if (cel)
                    cel->append(char(0xFF)).append(char(nastepny));
                continue;
            }
            poz_ -= 2; // both bytes are still in the buffer: the marker is read next
            return true;
        }
    }

private:
    bool wypelnij()
    {
        // The last byte stays, so that a marker's 0xFF can be read again.
        const bool zostaw = ile_ > 0 && poz_ == ile_;
        if (zostaw)
            bufor_[0] = bufor_[ile_ - 1];
        const qint64 przeczytane = plik_.read(reinterpret_cast<char *>(bufor_) + zostaw, qint64(sizeof bufor_) - zostaw);
        if (przeczytane <= 0)
            return false;
        poz_ = zostaw;
        ile_ = zostaw + przeczytane;
        return true;
    }

    QIODevice &plik_;
    uchar bufor_[64 * 1024];
    qsizetype poz_ = 0;
    qsizetype ile_ = 0;
};

// Whether a marker begins a frame (SOF0 to SOF15 but DHT, JPG and DAC).
bool poczatekRamki(int znacznik)
{
    return znacznik >= 0xC0 && znacznik <= 0xCF && znacznik != 0xC4 && znacznik != 0xC8 && znacznik != 0xCC;
}

// Reads from a frame header (marker and length first) the ids of the
// components sampled less than the most sampled one; false when it is cut short.
bool zmniejszone(const QByteArray &ramka, QByteArray &mniejsze)
{
    if (ramka.size() < 10)
        return false;
    const int skladowe = uchar(ramka[9]);
    if (ramka.size() < 10 + 3 * skladowe)
        return false;
    int h = 0, v = 0;
    for (int i = 0; i < skladowe; ++i) {
        h = std::max(h, uchar(ramka[11 + 3 * i]) >> 4);
        v = std::max(v, uchar(ramka[11 + 3 * i]) & 0x0F);
    }
    mniejsze.clear();
    for (int i = 0; i < skladowe; ++i)
        if (uchar(ramka[11 + 3 * i]) >> 4 < h || (uchar(ramka[11 + 3 * i]) & 0x0F) < v)
            mniejsze.append(ramka[10 + 3 * i]);
    return true;
}

// A JPEG of several scans drawn at an eighth of its size needs only the DC
// coefficient of each full-size block: the file's other markers and its scans
// that begin at coefficient 0 (the DC scans and their refinements) or carry a
// component stored at less than full size (libjpeg scales those up through
// their first AC coefficients), without the other AC scans, which are most
// of the data and most of the decoding. Empty when the file's markers cannot
// be followed; a file cut short ends where it stops.
QByteArray skanyDC(QIODevice &plik)
{
    if (!plik.seek(0))
        return {};
    BajtyPliku we(plik);
    if (we.bajt() != 0xFF || we.bajt() != ZnacznikSOI)
        return {};
    QByteArray wy("\xFF\xD8", 2);
    QByteArray mniejsze; // ids of the components stored at less than full size
    for (;;) {
        int znacznik = we.bajt();
        if (znacznik != 0xFF)
            return znacznik < 0 ? wy.append("\xFF\xD9", 2) : QByteArray();
        while (znacznik == 0xFF)
            znacznik = we.bajt();
        if (znacznik < 0 || znacznik == JPEG_EOI)
            return wy.append("\xFF\xD9", 2);
        // A marker without a length out of place: left to libjpeg whole.
        if (znacznik == ZnacznikTEM || znacznik == ZnacznikSOI || (znacznik >= JPEG_RST0 && znacznik <= JPEG_RST0 + 7))
            return {};
        const int starszy = we.bajt(), mlodszy = we.bajt();
        const int dlugosc = starszy << 8 | mlodszy;
        if (mlodszy < 0 || dlugosc < 2)
            return {};
        QByteArray segment;
        segment.reserve(dlugosc + 2);
        segment.append(char(0xFF)).append(char(znacznik)).append(char(starszy)).append(char(mlodszy));
        for (int i = 2; i < dlugosc; ++i) {
            const int b = we.bajt();
            if (b < 0)
                return wy.append("\xFF\xD9", 2);
            segment.append(char(b));
        }
        if (poczatekRamki(znacznik) && !zmniejszone(segment, mniejsze))
            return {};
        if (znacznik != ZnacznikSOS) {
            wy.append(segment);
            continue;
        }
        // Ns, then two bytes a component (its id first), then Ss: where the scan's coefficients begin.
        const int skladowe = uchar(segment[4]);
        if (dlugosc < 6 + 2 * skladowe)
            return {};
        bool dc = uchar(segment[5 + 2 * skladowe]) == 0;
        for (int i = 0; i < skladowe && !dc; ++i)
            dc = mniejsze.contains(uchar(segment[5 + 2 * i]));
        if (dc)
            wy.append(segment);
        if (!we.doZnacznika(dc ? &wy : nullptr))
            return wy.append("\xFF\xD9", 2);
    }
}

// The rows as libjpeg gives them: colour straight into the row, grey and
// CMYK through a row of samples.
class WierszeJpeg : public ZrodloWierszy
{
public:
    explicit WierszeJpeg(Jpeg &j)
        : j_(j), bezposrednio_(j.c.out_color_space != JCS_GRAYSCALE && j.c.out_color_space != JCS_CMYK)
    {
        if (!bezposrednio_)
            probki_.resize(std::size_t(j.c.output_width) * j.c.output_components);
    }

    int szerokosc() const override { return int(j_.c.output_width); }
    int wysokosc() const override { return int(j_.c.output_height); }

    bool czytaj(int y, QRgb *wiersz) override
    {
        // No object with a destructor in this frame.
        if (setjmp(j_.blad.skok))
            return false;
        JSAMPROW cel = bezposrednio_ ? reinterpret_cast<JSAMPROW>(wiersz) : probki_.data();
        while (int(j_.c.output_scanline) <= y)
            jpeg_read_scanlines(&j_.c, &cel, 1);
        if (!bezposrednio_)
            zProbek(wiersz);
        return true;
    }

private:
    void zProbek(QRgb *wy) const
    {
        const JSAMPLE *we = probki_.data();
        const JDIMENSION w = j_.c.output_width;
        if (j_.c.out_color_space == JCS_GRAYSCALE) {
            for (JDIMENSION x = 0; x < w; ++x)
                wy[x] = qRgb(we[x], we[x], we[x]);
            return;
        }
        // Stored inverted, as Adobe writes CMYK (and the reader took it).
        for (JDIMENSION x = 0; x < w; ++x, we += 4)
            wy[x] = qRgb(we[0] * we[3] / 255, we[1] * we[3] / 255, we[2] * we[3] / 255);
    }

    Jpeg &j_;
    bool bezposrednio_;
    std::vector<JSAMPLE> probki_;
};

class PlanJpegu : public PlanDekodowania
{
public:
    PlanJpegu(QSize rozmiar, qint64 wspolczynniki, qint64 najmniejszaDlugosc)
        : PlanDekodowania(rozmiar, "jpeg"), wspolczynniki_(wspolczynniki), najmniejszaDlugosc_(najmniejszaDlugosc)
    {
    }

    qint64 najmniejszaDlugosc() const override { return najmniejszaDlugosc_; }
    qint64 pamiec() const override { return pamiecWierszy() + wspolczynniki_; }
    Wynik ponadPamiec() const override { return powodZFormatem("TXT_ZDJECIE_PONAD_PAMIEC"); }

    // A picture of several scans drawn at an eighth of its size or less is
    // read from its DC scans alone: it is kept at no more than an eighth.
    QSize rozmiarZapasu(const QRect &wycinek, QSize docelowy, QSize zapas) const override
    {
        if (wspolczynniki_ == 0 || osemkiSkali(wycinek.size(), docelowy) > 1)
            return zapas;
        const QSize osma((wycinek.width() + 7) / 8, (wycinek.height() + 7) / 8);
        return zapas.boundedTo(osma).expandedTo(docelowy);
    }

    WynikDekodowania dekoduj(const QString &sciezka, const QRect &wycinek, QSize docelowy) const override
    {
        QFile plik(sciezka);
        if (!plik.open(QIODevice::ReadOnly))
            return {{}, nieczytelny(sciezka)};
        const unsigned osemki = osemkiSkali(wycinek.size(), docelowy);
        QBuffer dc;
        if (osemki == 1 && wspolczynniki_ > 0) {
            dc.setData(skanyDC(plik));
            if (!dc.data().isEmpty() && dc.open(QIODevice::ReadOnly))
                return dekoduj(dc, sciezka, wycinek, docelowy, osemki, false);
            plik.seek(0);
        }
        return dekoduj(plik, sciezka, wycinek, docelowy, osemki, true);
    }

private:
    // Decodes from `dane`, the file's JPEG or a part of it; without
    // wygladzanie no coefficient is guessed from the blocks around it.
    WynikDekodowania dekoduj(QIODevice &dane, const QString &sciezka, const QRect &wycinek, QSize docelowy,
                             unsigned osemki, bool wygladzanie) const
    {
        Jpeg j(dane);
        if (!czytajNaglowek(j) || QSize(int(j.c.image_width), int(j.c.image_height)) != rozmiar_)
            return {{}, nieczytelny(sciezka)};
        j.c.do_block_smoothing = wygladzanie;
        QImage obraz;
        if (rozpocznij(j, osemki, long(pamiec() + ZapasLibjpeg))) {
            const double sx = double(j.c.output_width) / j.c.image_width;
            const double sy = double(j.c.output_height) / j.c.image_height;
            WierszeJpeg wiersze(j);
            const QRectF czesc(wycinek.x() * sx, wycinek.y() * sy, wycinek.width() * sx, wycinek.height() * sy);
            if (CzytajWiersze(wiersze, czesc, docelowy, obraz))
                return {obraz, {}};
        }
        const int kod = j.blad.mgr.msg_code;
        return {{}, kod == JERR_NO_BACKING_STORE || kod == JERR_OUT_OF_MEMORY ? ponadPamiec() : nieczytelny(sciezka)};
    }

    qint64 wspolczynniki_;
    qint64 najmniejszaDlugosc_;
};

// A JPEG stored in several scans keeps the coefficients of the whole
// picture until its last scan: two bytes for each of 64 per block, blocks
// rounded up to whole sampling units.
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

// Huffman coding spends at least a bit on every block of every component
// (its DC difference; a progressive picture codes DC in its first scans), so
// the scans, from the first one's data on, need at least a byte for every
// eight blocks. Arithmetic coding gives no such bound.
qint64 najmniejszaDlugoscJpeg(const Jpeg &j)
{
    if (j.c.arith_code)
        return 0;
    qint64 bloki = 0;
    for (int i = 0; i < j.c.num_components; ++i)
        bloki += qint64(j.c.comp_info[i].width_in_blocks) * j.c.comp_info[i].height_in_blocks;
    return j.pozycja() + (bloki + 7) / 8;
}

} // namespace

std::unique_ptr<PlanDekodowania> PlanJpeg(QIODevice &plik, QSize rozmiar)
{
    if (!plik.seek(0))
        return nullptr;
    Jpeg j(plik);
    if (!czytajNaglowek(j) || QSize(int(j.c.image_width), int(j.c.image_height)) != rozmiar)
        return nullptr;
    return std::make_unique<PlanJpegu>(rozmiar, pamiecWspolczynnikow(&j.c), najmniejszaDlugoscJpeg(j));
}
