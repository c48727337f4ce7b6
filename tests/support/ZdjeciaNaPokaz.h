#pragma once

// Picture files that declare far more pixels than they hold: a few bytes
// each, whatever the size they declare; and real pictures of the sizes
// family historians keep (scans, coats of arms), written row by row so that
// making them takes no more memory than a row.

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QtEndian>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include <cstdio>
#include <jpeglib.h>
#include <zlib.h>

namespace zdjecia_na_pokaz {

inline QByteArray slowo16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(quint16(v), b.data());
    return b;
}

inline QByteArray slowo32(qint64 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(quint32(v), b.data());
    return b;
}

inline QByteArray slowo32BE(qint64 v)
{
    QByteArray b(4, '\0');
    qToBigEndian<quint32>(quint32(v), b.data());
    return b;
}

inline quint32 crc32(const QByteArray &d)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : d) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray kawalekPng(const char *typ, const QByteArray &dane)
{
    const QByteArray tresc = QByteArray(typ, 4) + dane;
    return slowo32BE(dane.size()) + tresc + slowo32BE(crc32(tresc));
}

// Three bytes red first as a BMP stores them, blue first.
inline QByteArray bgr(const QByteArray &rgb)
{
    return QByteArray(1, rgb[2]) + rgb[1] + rgb[0];
}

} // namespace zdjecia_na_pokaz

/// A GIF of 35 bytes: one pixel, with the screen and the frame declaring `rozmiar`.
inline QByteArray GifDeklarujacy(QSize rozmiar)
{
    using namespace zdjecia_na_pokaz;
    const QByteArray w = slowo16(rozmiar.width()), h = slowo16(rozmiar.height());
    return "GIF89a" + w + h + QByteArray("\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF", 9) + ','
        + QByteArray(4, '\0') + w + h + QByteArray("\x00\x02\x02\x44\x01\x00;", 7);
}

/// An 8-bit run-length BMP of about a kilobyte declaring `rozmiar`: its
/// palette and a single "end of picture" code.
inline QByteArray BmpRleDeklarujacy(QSize rozmiar)
{
    using namespace zdjecia_na_pokaz;
    const int poczatekWierszy = 14 + 40 + 256 * 4;
    const QByteArray wiersze("\x00\x01", 2);
    return "BM" + slowo32(poczatekWierszy + wiersze.size()) + slowo32(0) + slowo32(poczatekWierszy)
        + slowo32(40) + slowo32(rozmiar.width()) + slowo32(rozmiar.height()) + slowo16(1) + slowo16(8)
        + slowo32(1) + slowo32(wiersze.size()) + slowo32(2835) + slowo32(2835) + slowo32(256) + slowo32(0)
        + QByteArray(256 * 4, '\x7F') + wiersze;
}

/// The JPEG with its frame header (baseline or progressive) declaring
/// `rozmiar` (at most 65535 each way).
inline QByteArray JpegDeklarujacy(QByteArray jpeg, QSize rozmiar)
{
    qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0)
        sof = jpeg.indexOf(QByteArray("\xFF\xC2", 2));
    if (sof < 0)
        return {};
    qToBigEndian<quint16>(quint16(rozmiar.height()), jpeg.data() + sof + 5);
    qToBigEndian<quint16>(quint16(rozmiar.width()), jpeg.data() + sof + 7);
    return jpeg;
}

/// A PNG of RGBA pixels of `bity` (8 or 16) a channel declaring `rozmiar`,
/// whose image data is `zlib` (a zlib stream; the rows it holds need not be
/// all), interlaced or not.
inline QByteArray PngDeklarujacy(QSize rozmiar, int bity, const QByteArray &zlib, bool przeplot = false)
{
    using namespace zdjecia_na_pokaz;
    const QByteArray ihdr = slowo32BE(rozmiar.width()) + slowo32BE(rozmiar.height()) + char(bity)
        + QByteArray("\x06\x00\x00", 3) + char(przeplot ? 1 : 0);
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + kawalekPng("IHDR", ihdr) + kawalekPng("IDAT", zlib)
        + kawalekPng("IEND", {});
}

/// A PNG whose rows are all `wiersz` (the row's pixel bytes, without the
/// filter byte): `glebia` bits a sample, `typ` the PNG colour type (0 grey,
/// 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA); `paleta` the PLTE data.
/// Interlaced (Adam7) only with whole bytes a pixel.
inline QByteArray PngZWiersza(QSize rozmiar, int glebia, int typ, const QByteArray &wiersz,
                              const QByteArray &paleta = {}, bool przeplot = false)
{
    using namespace zdjecia_na_pokaz;
    // Each pass: first column and row, then the steps between them.
    struct Przebieg { int x, y, dx, dy; };
    const std::vector<Przebieg> przebiegi = przeplot
        ? std::vector<Przebieg>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
        : std::vector<Przebieg>{{0, 0, 1, 1}};
    const int kanaly = typ == 2 ? 3 : typ == 4 ? 2 : typ == 6 ? 4 : 1;
    const int bajtyPiksela = kanaly * glebia / 8;
    z_stream z{};
    deflateInit(&z, Z_BEST_SPEED);
    QByteArray idat;
    QByteArray kawalek(64 * 1024, Qt::Uninitialized);
    const auto dodaj = [&](QByteArray &dane, int tryb) {
        z.next_in = reinterpret_cast<Bytef *>(dane.data());
        z.avail_in = uInt(dane.size());
        do {
            z.next_out = reinterpret_cast<Bytef *>(kawalek.data());
            z.avail_out = uInt(kawalek.size());
            deflate(&z, tryb);
            idat.append(kawalek.constData(), kawalek.size() - z.avail_out);
        } while (z.avail_out == 0 || (tryb == Z_FINISH && z.avail_in > 0));
    };
    for (const Przebieg &p : przebiegi) {
        const int w = (rozmiar.width() - p.x + p.dx - 1) / p.dx, h = (rozmiar.height() - p.y + p.dy - 1) / p.dy;
        if (w <= 0 || h <= 0)
            continue;
        QByteArray filtrowany(1, '\0');
        if (p.dx == 1)
            filtrowany += wiersz;
        else
            for (int x = p.x; x < rozmiar.width(); x += p.dx)
                filtrowany += wiersz.mid(qsizetype(x) * bajtyPiksela, bajtyPiksela);
        for (int y = 0; y < h; ++y)
            dodaj(filtrowany, Z_NO_FLUSH);
    }
    QByteArray nic;
    dodaj(nic, Z_FINISH);
    deflateEnd(&z);
    const QByteArray ihdr = slowo32BE(rozmiar.width()) + slowo32BE(rozmiar.height()) + char(glebia) + char(typ)
        + QByteArray(2, '\0') + char(przeplot ? 1 : 0);
    QByteArray png = QByteArray("\x89PNG\r\n\x1A\n", 8) + kawalekPng("IHDR", ihdr);
    if (!paleta.isEmpty())
        png += kawalekPng("PLTE", paleta);
    return png + kawalekPng("IDAT", idat) + kawalekPng("IEND", {});
}

/// A row of `szerokosc` pixels: the left half `lewy`, the right half `prawy` (each one pixel's bytes).
inline QByteArray WierszPolowek(int szerokosc, const QByteArray &lewy, const QByteArray &prawy)
{
    return lewy.repeated(szerokosc / 2) + prawy.repeated(szerokosc - szerokosc / 2);
}

/// A coat of arms of flat colours: red (220, 30, 30) on the left, blue
/// (30, 30, 220) on the right; 8-bit RGB, or 16-bit RGBA whose right
/// twentieth is transparent.
inline QByteArray HerbPng(QSize rozmiar, int bity)
{
    if (bity == 8)
        return PngZWiersza(rozmiar, 8, 2, WierszPolowek(rozmiar.width(), "\xDC\x1E\x1E", "\x1E\x1E\xDC"));
    const int w = rozmiar.width(), przezroczyste = w / 20;
    const QByteArray wiersz = WierszPolowek(w, QByteArray("\xDC\x00\x1E\x00\x1E\x00\xFF\xFF", 8),
                                            QByteArray("\x1E\x00\x1E\x00\xDC\x00\xFF\xFF", 8));
    return PngZWiersza(rozmiar, 16, 6, wiersz.left(8 * (w - przezroczyste)) + QByteArray(8 * przezroczyste, '\0'));
}

/// A 1-bit document scan: the left half black, the right half white.
inline QByteArray SkanPng(QSize rozmiar)
{
    QByteArray bity((rozmiar.width() + 7) / 8, '\xFF');
    for (int x = 0; x < rozmiar.width() / 2; ++x)
        bity[x / 8] = char(bity[x / 8] & ~(0x80 >> (x % 8)));
    return PngZWiersza(rozmiar, 1, 0, bity);
}

/// A smooth 16-bit gradient in red, from black on the left to full red on the right.
inline QByteArray GradientPng16(QSize rozmiar)
{
    QByteArray w;
    for (int x = 0; x < rozmiar.width(); ++x) {
        const quint16 v = quint16(qint64(x) * 65535 / (rozmiar.width() - 1));
        w += char(v >> 8);
        w += char(v & 0xFF);
        w += QByteArray(4, '\0');
    }
    return PngZWiersza(rozmiar, 16, 2, w);
}

/// What a generated GIF holds: a logical screen, one picture on it (the whole
/// screen when `ramka` is empty), colour tables of RGB triples (none when
/// empty), a transparent index (-1: none), rows interlaced or not, the
/// least code size (0: from the tables' size) and a table reset after every
/// `czyszczenieCo` codes (0: only when the table is full).
struct OpisGif
{
    QSize ekran;
    QRect ramka;
    QByteArray paleta;
    QByteArray paletaLokalna;
    int przezroczysty = -1;
    bool przeplot = false;
    int rozmiarLzw = 0;
    int czyszczenieCo = 0;
    int tlo = 0;
};

namespace zdjecia_na_pokaz {

// The size field of a colour table of n RGB triples (2 to 256, a power of two).
inline int poleTablicy(const QByteArray &paleta)
{
    int bity = 0;
    while ((2 << bity) * 3 < paleta.size())
        ++bity;
    return bity;
}

// Codes of growing width, lowest bits first, cut into blocks of 255 bytes.
class KodyGif
{
public:
    explicit KodyGif(int rozmiarLzw) : rozmiarLzw_(rozmiarLzw), rozmiar_(rozmiarLzw + 1) {}
    void kod(int k)
    {
        bufor_ |= quint32(k) << bity_;
        bity_ += rozmiar_;
        while (bity_ >= 8) {
            bajty_.append(char(bufor_ & 0xFF));
            bufor_ >>= 8;
            bity_ -= 8;
        }
    }
    void ustawRozmiar(int r) { rozmiar_ = r; }
    QByteArray bloki()
    {
        if (bity_ > 0)
            bajty_.append(char(bufor_ & 0xFF));
        bity_ = 0;
        QByteArray wynik(1, char(rozmiarLzw_));
        for (qsizetype i = 0; i < bajty_.size(); i += 255) {
            const QByteArray blok = bajty_.mid(i, 255);
            wynik += char(blok.size()) + blok;
        }
        return wynik + '\0';
    }

private:
    int rozmiarLzw_;
    int rozmiar_;
    quint32 bufor_ = 0;
    int bity_ = 0;
    QByteArray bajty_;
};

// LZW as GIF writes it: the code width grows as the table does, a reset
// when the table is full (or after every `czyszczenieCo` codes).
inline QByteArray LzwGif(const QByteArray &indeksy, int rozmiarLzw, int czyszczenieCo)
{
    const int czyszczenie = 1 << rozmiarLzw;
    KodyGif kody(rozmiarLzw);
    std::vector<quint16> dzieci(std::size_t(4096) * 256, 0); // code * 256 + index -> code; 0: none
    std::vector<std::size_t> zajete;
    int nastepny = 0, rozmiar = 0, wyslane = 0;
    const auto zeruj = [&] {
        kody.kod(czyszczenie);
        for (const std::size_t i : zajete)
            dzieci[i] = 0;
        zajete.clear();
        nastepny = czyszczenie + 2;
        rozmiar = rozmiarLzw + 1;
        kody.ustawRozmiar(rozmiar);
        wyslane = 0;
    };
    zeruj();
    int przedrostek = -1;
    for (const char c : indeksy) {
        const int k = static_cast<unsigned char>(c);
        if (przedrostek < 0) {
            przedrostek = k;
            continue;
        }
        const quint16 dalej = dzieci[std::size_t(przedrostek) * 256 + k];
        if (dalej) {
            przedrostek = dalej;
            continue;
        }
        kody.kod(przedrostek);
        ++wyslane;
        dzieci[std::size_t(przedrostek) * 256 + k] = quint16(nastepny);
        zajete.push_back(std::size_t(przedrostek) * 256 + k);
        przedrostek = k;
        if (++nastepny > (1 << rozmiar) && rozmiar < 12)
            kody.ustawRozmiar(++rozmiar);
        if (nastepny >= 4095 || (czyszczenieCo > 0 && wyslane >= czyszczenieCo))
            zeruj();
    }
    if (przedrostek >= 0)
        kody.kod(przedrostek);
    kody.kod(czyszczenie + 1);
    return kody.bloki();
}

} // namespace zdjecia_na_pokaz

/// A GIF as `opis` says, whose picture has the index `piksel(x, y)` at
/// each of its pixels (x, y within the picture); `dane` replaces the coded
/// pixels when given (the code size byte, blocks and their end).
template <typename Piksel>
QByteArray GifZOpisu(const OpisGif &opis, Piksel piksel, const QByteArray &dane = {})
{
    using namespace zdjecia_na_pokaz;
    const QRect ramka = opis.ramka.isEmpty() ? QRect(QPoint(0, 0), opis.ekran) : opis.ramka;
    QByteArray gif = "GIF89a" + slowo16(opis.ekran.width()) + slowo16(opis.ekran.height());
    gif += char(opis.paleta.isEmpty() ? 0 : 0x80 | poleTablicy(opis.paleta));
    gif += char(opis.tlo);
    gif += '\0';
    gif += opis.paleta;
    if (opis.przezroczysty >= 0)
        gif += QByteArray("\x21\xF9\x04\x01\x00\x00", 6) + char(opis.przezroczysty) + '\0';
    gif += ',' + slowo16(ramka.x()) + slowo16(ramka.y()) + slowo16(ramka.width()) + slowo16(ramka.height());
    gif += char((opis.paletaLokalna.isEmpty() ? 0 : 0x80 | poleTablicy(opis.paletaLokalna)) | (opis.przeplot ? 0x40 : 0));
    gif += opis.paletaLokalna;
    if (!dane.isEmpty())
        return gif + dane + ';';
    // Rows in the order stored: interlaced, every 8th from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
    std::vector<int> wiersze;
    if (opis.przeplot) {
        for (const auto &[od, co] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = od; y < ramka.height(); y += co)
                wiersze.push_back(y);
    } else {
        for (int y = 0; y < ramka.height(); ++y)
            wiersze.push_back(y);
    }
    QByteArray indeksy;
    indeksy.reserve(qsizetype(ramka.width()) * ramka.height());
    for (const int y : wiersze)
        for (int x = 0; x < ramka.width(); ++x)
            indeksy.append(char(piksel(x, y)));
    const QByteArray &tablica = opis.paletaLokalna.isEmpty() ? opis.paleta : opis.paletaLokalna;
    const int rozmiarLzw = opis.rozmiarLzw ? opis.rozmiarLzw : std::max(2, poleTablicy(tablica) + 1);
    return gif + LzwGif(indeksy, rozmiarLzw, opis.czyszczenieCo) + ';';
}

/// A GIF of `szerokosc` x `wysokosc` pixels (the palette: RGB triples);
/// `piksel` gives each pixel's index.
template <typename Piksel>
QByteArray GifZPikseli(int szerokosc, int wysokosc, const QByteArray &paleta, Piksel piksel)
{
    OpisGif opis;
    opis.ekran = QSize(szerokosc, wysokosc);
    opis.paleta = paleta;
    return GifZOpisu(opis, piksel);
}

namespace zdjecia_na_pokaz {

// A JPEG of `skladowe` components in `przestrzen`, compressed row by row:
// `ustaw` sets what it will on the defaults, `wiersz(y, bufor)` fills row y
// (width times components bytes).
template <typename Ustaw, typename Wiersz>
QByteArray JpegZWierszy(QSize rozmiar, int skladowe, J_COLOR_SPACE przestrzen, Ustaw ustaw, Wiersz wiersz)
{
    jpeg_compress_struct c{};
    jpeg_error_mgr blad{};
    c.err = jpeg_std_error(&blad);
    jpeg_create_compress(&c);
    unsigned char *bufor = nullptr;
    unsigned long dlugosc = 0;
    jpeg_mem_dest(&c, &bufor, &dlugosc);
    c.image_width = JDIMENSION(rozmiar.width());
    c.image_height = JDIMENSION(rozmiar.height());
    c.input_components = skladowe;
    c.in_color_space = przestrzen;
    jpeg_set_defaults(&c);
    ustaw(c);
    jpeg_start_compress(&c, TRUE);
    QByteArray rzad(qsizetype(rozmiar.width()) * skladowe, '\0');
    while (c.next_scanline < c.image_height) {
        wiersz(int(c.next_scanline), reinterpret_cast<uchar *>(rzad.data()));
        JSAMPROW w = reinterpret_cast<JSAMPROW>(rzad.data());
        jpeg_write_scanlines(&c, &w, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    const QByteArray jpeg(reinterpret_cast<const char *>(bufor), qsizetype(dlugosc));
    std::free(bufor);
    return jpeg;
}

// A JPEG of halves, every row `lewy` then `prawy` (pixels as stored), of
// `skladowe` components in `przestrzen`, after `ustaw` sets what it will on the defaults.
template <typename Ustaw>
QByteArray JpegZPolowek(QSize rozmiar, const QByteArray &lewy, const QByteArray &prawy, int skladowe,
                        J_COLOR_SPACE przestrzen, Ustaw ustaw)
{
    const QByteArray polowki = WierszPolowek(rozmiar.width(), lewy, prawy);
    return JpegZWierszy(rozmiar, skladowe, przestrzen, ustaw, [&polowki](int, uchar *bufor) {
        std::memcpy(bufor, polowki.constData(), std::size_t(polowki.size()));
    });
}

} // namespace zdjecia_na_pokaz

/// A CMYK JPEG as Adobe writes them (inks stored inverted): the left half
/// `lewy`, the right half `prawy`, each four bytes as stored.
inline QByteArray JpegCmyk(QSize rozmiar, const QByteArray &lewy, const QByteArray &prawy)
{
    return zdjecia_na_pokaz::JpegZPolowek(rozmiar, lewy, prawy, 4, JCS_CMYK,
                                          [](jpeg_compress_struct &c) { jpeg_set_quality(&c, 95, TRUE); });
}

/// A JPEG of RGB halves (`lewy` and `prawy`, three bytes each) as photo
/// editors write them: baseline or progressive, chroma at full resolution
/// (4:4:4) or halved both ways (4:2:0); compressed row by row.
inline QByteArray JpegPolowek(QSize rozmiar, const QByteArray &lewy, const QByteArray &prawy, bool progresywny,
                              bool pelnyKolor, int jakosc = 95)
{
    return zdjecia_na_pokaz::JpegZPolowek(rozmiar, lewy, prawy, 3, JCS_RGB, [&](jpeg_compress_struct &c) {
        jpeg_set_quality(&c, jakosc, TRUE);
        c.comp_info[0].h_samp_factor = c.comp_info[0].v_samp_factor = pelnyKolor ? 1 : 2;
        if (progresywny)
            jpeg_simple_progression(&c);
    });
}

/// A 24-bit BMP of RGB halves (`lewy` and `prawy`, three bytes each, red
/// first) with an info header of `naglowek` bytes (40, 108 or 124, as image
/// tools write them: the colour masks of version 4 and 5 set), plain rows
/// bottom up.
inline QByteArray BmpPolowek(QSize rozmiar, const QByteArray &lewy, const QByteArray &prawy, int naglowek = 124)
{
    using namespace zdjecia_na_pokaz;
    const qsizetype dlugoscWiersza = (qsizetype(rozmiar.width()) * 24 + 31) / 32 * 4;
    QByteArray info = slowo32(naglowek) + slowo32(rozmiar.width()) + slowo32(rozmiar.height()) + slowo16(1)
        + slowo16(24) + slowo32(0) + slowo32(dlugoscWiersza * rozmiar.height()) + slowo32(23622) + slowo32(23622)
        + slowo32(0) + slowo32(0);
    if (naglowek >= 108) // masks, then "sRGB" and no end points or gamma
        info += slowo32(0xFF0000) + slowo32(0xFF00) + slowo32(0xFF) + slowo32(0xFF000000) + QByteArray("BGRs", 4);
    info.resize(naglowek, '\0');
    const qint64 poczatek = 14 + naglowek;
    QByteArray bmp = "BM" + slowo32(poczatek + dlugoscWiersza * rozmiar.height()) + slowo32(0) + slowo32(poczatek) + info;
    QByteArray wiersz(dlugoscWiersza, '\0');
    const QByteArray piksele = WierszPolowek(rozmiar.width(), bgr(lewy), bgr(prawy));
    wiersz.replace(0, piksele.size(), piksele);
    bmp.reserve(bmp.size() + wiersz.size() * rozmiar.height());
    for (int y = 0; y < rozmiar.height(); ++y)
        bmp += wiersz;
    return bmp;
}

/// An 8-bit run-length BMP of two colour halves (`lewy` and `prawy`, RGB),
/// every row coded whole in runs of at most 255 pixels: what a complete
/// picture of flat colours takes.
inline QByteArray BmpRle8Polowek(QSize rozmiar, const QByteArray &lewy, const QByteArray &prawy)
{
    using namespace zdjecia_na_pokaz;
    QByteArray wiersz;
    const auto bieg = [&wiersz](int pikseli, char indeks) {
        for (; pikseli > 0; pikseli -= 255)
            wiersz += char(std::min(pikseli, 255)) + QByteArray(1, indeks);
    };
    bieg(rozmiar.width() / 2, 0);
    bieg(rozmiar.width() - rozmiar.width() / 2, 1);
    wiersz += QByteArray("\x00\x00", 2);
    const QByteArray wiersze = wiersz.repeated(rozmiar.height()) + QByteArray("\x00\x01", 2);
    const QByteArray paleta = bgr(lewy) + '\0' + bgr(prawy) + '\0';
    const int poczatek = 14 + 40 + 8;
    return "BM" + slowo32(poczatek + wiersze.size()) + slowo32(0) + slowo32(poczatek) + slowo32(40)
        + slowo32(rozmiar.width()) + slowo32(rozmiar.height()) + slowo16(1) + slowo16(8) + slowo32(1)
        + slowo32(wiersze.size()) + slowo32(2835) + slowo32(2835) + slowo32(2) + slowo32(0) + paleta + wiersze;
}
