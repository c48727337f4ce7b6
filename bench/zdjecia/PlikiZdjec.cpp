#include "bench/zdjecia/PlikiZdjec.h"

#include "tests/support/ZdjeciaNaPokaz.h"
#include "tools/samplechart/PrzykladowyProjekt.h"

#include <QDir>
#include <QFile>
#include <QColor>
#include <QRegularExpression>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

namespace {

// Bumped whenever a generator changes, so that a kept folder is not reused.
constexpr const char *WersjaGeneratorow = "v1";
constexpr int WatkiGenerowania = 4;

quint32 mieszaj(quint32 x)
{
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// A photograph's worth of detail, row by row in any order: value noise of
// octaves from 1024 pixels down to 4 (a natural picture's spectrum), sharp
// edges where a middle octave crosses a level, and grain of `szum` levels
// either way. Teal, so that a drawn photo is told from the chart around it
// by its saturation.
class Fotografia
{
public:
    Fotografia(int szerokosc, quint32 ziarno, float szum)
        : szerokosc_(szerokosc), ziarno_(mieszaj(ziarno)), szum_(szum), jasnosc_(szerokosc), krawedz_(szerokosc)
    {
        for (int bity = 10; bity >= 2; --bity)
            oktawy_.push_back({bity, bity >= 7 ? 18.0f : 18.0f * std::pow(0.8f, float(7 - bity)), {}});
    }

    void wiersz(int y, uchar *rgb)
    {
        std::fill(jasnosc_.begin(), jasnosc_.end(), 150.0f);
        for (Oktawa &o : oktawy_) {
            const int komorka = 1 << o.bity, iy = y >> o.bity;
            const float t = gladko(float((y & (komorka - 1)) + 0.5f) / float(komorka));
            o.wezly.resize(std::size_t(szerokosc_ >> o.bity) + 2);
            for (int ix = 0; ix < int(o.wezly.size()); ++ix) {
                const float a = wezel(ix, iy, o.bity), b = wezel(ix, iy + 1, o.bity);
                o.wezly[std::size_t(ix)] = a + (b - a) * t;
            }
            for (int x = 0; x < szerokosc_; ++x) {
                const std::size_t ix = std::size_t(x >> o.bity);
                const float s = gladko(float((x & (komorka - 1)) + 0.5f) / float(komorka));
                const float v = o.wezly[ix] + (o.wezly[ix + 1] - o.wezly[ix]) * s;
                jasnosc_[std::size_t(x)] += o.amplituda * v;
                if (o.bity == 8)
                    krawedz_[std::size_t(x)] = v;
            }
        }
        for (int x = 0; x < szerokosc_; ++x) {
            const quint32 los = mieszaj(quint32(x) * 0x27d4eb2du ^ mieszaj(quint32(y) + ziarno_));
            float l = jasnosc_[std::size_t(x)] + (krawedz_[std::size_t(x)] > 0.1f ? 25.0f : -25.0f)
                + szum_ * (float(los >> 8) / 8388608.0f - 1.0f);
            l = std::clamp(l, 0.0f, 255.0f);
            rgb[3 * x] = uchar(l * 0.22f);
            rgb[3 * x + 1] = uchar(l * 0.92f);
            rgb[3 * x + 2] = uchar(l);
        }
    }

private:
    struct Oktawa
    {
        int bity;
        float amplituda;
        std::vector<float> wezly; // this row's values at the octave's lattice columns
    };

    static float gladko(float t) { return t * t * (3 - 2 * t); }

    float wezel(int ix, int iy, int bity) const
    {
        const quint32 h = mieszaj(quint32(ix) * 0x9E3779B1u ^ mieszaj(quint32(iy) * 0x85EBCA77u ^ ziarno_ ^ quint32(bity << 24)));
        return float(h >> 8) / 8388608.0f - 1.0f;
    }

    int szerokosc_;
    quint32 ziarno_;
    float szum_;
    std::vector<Oktawa> oktawy_;
    std::vector<float> jasnosc_;
    std::vector<float> krawedz_;
};

struct KodowanieJpeg
{
    int jakosc = 90;
    bool progresywny = false;
    bool pelnyKolor = false; // 4:4:4; else colour at half size each way (4:2:0)
    bool szary = false;
    float szum = 6;          // camera grain; a scanner's is about twice that
};

QByteArray jpegFotografii(QSize rozmiar, quint32 ziarno, const KodowanieJpeg &k)
{
    Fotografia zdjecie(rozmiar.width(), ziarno, k.szum);
    std::vector<uchar> kolor(std::size_t(rozmiar.width()) * 3);
    const auto ustaw = [&k](jpeg_compress_struct &c) {
        jpeg_set_quality(&c, k.jakosc, TRUE);
        for (int i = 0; k.pelnyKolor && i < c.num_components; ++i)
            c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
        if (k.progresywny)
            jpeg_simple_progression(&c);
    };
    return zdjecia_na_pokaz::JpegZWierszy(rozmiar, k.szary ? 1 : 3, k.szary ? JCS_GRAYSCALE : JCS_RGB, ustaw,
                                         [&](int y, uchar *wiersz) {
                                             if (!k.szary) {
                                                 zdjecie.wiersz(y, wiersz);
                                                 return;
                                             }
                                             zdjecie.wiersz(y, kolor.data());
                                             for (int x = 0; x < rozmiar.width(); ++x)
                                                 wiersz[x] = kolor[std::size_t(3 * x + 1)];
                                         });
}

// The file and info headers of an uncompressed 24-bit BMP declaring
// `rozmiar`: 40 bytes of info, or 124 (version 5, sRGB) as image editors
// write them; the file's length field counts every row.
QByteArray naglowekBmp(QSize rozmiar, int dlugoscNaglowka)
{
    using namespace zdjecia_na_pokaz;
    const qint64 piksele = qint64((3 * rozmiar.width() + 3) & ~3) * rozmiar.height();
    const int poczatek = 14 + dlugoscNaglowka;
    QByteArray b = "BM" + slowo32(poczatek + piksele) + slowo32(0) + slowo32(poczatek) + slowo32(dlugoscNaglowka)
        + slowo32(rozmiar.width()) + slowo32(rozmiar.height()) + slowo16(1) + slowo16(24) + slowo32(0)
        + slowo32(piksele) + slowo32(23622) + slowo32(23622) + slowo32(0) + slowo32(0);
    if (dlugoscNaglowka == 124) // no masks, sRGB, no end points nor gamma, pictures' intent, no profile
        b += QByteArray(16, '\0') + slowo32(0x73524742) + QByteArray(48, '\0') + slowo32(4) + QByteArray(12, '\0');
    return b;
}

// An A4 600 dpi scan saved with the version-5 header, plain rows bottom up.
QByteArray bmpV5Fotografii(QSize rozmiar, quint32 ziarno)
{
    QByteArray bmp = naglowekBmp(rozmiar, 124);
    const int dlugoscWiersza = (3 * rozmiar.width() + 3) & ~3;
    const qsizetype poczatek = bmp.size();
    bmp.resize(poczatek + qsizetype(dlugoscWiersza) * rozmiar.height(), '\0');
    Fotografia zdjecie(rozmiar.width(), ziarno, 12);
    std::vector<uchar> rgb(std::size_t(rozmiar.width()) * 3);
    for (int y = 0; y < rozmiar.height(); ++y) {
        zdjecie.wiersz(y, rgb.data());
        uchar *bgr = reinterpret_cast<uchar *>(bmp.data()) + poczatek
            + qsizetype(dlugoscWiersza) * (rozmiar.height() - 1 - y);
        for (int x = 0; x < rozmiar.width(); ++x)
            for (int c = 0; c < 3; ++c)
                bgr[3 * x + c] = rgb[std::size_t(3 * x + 2 - c)];
    }
    return bmp;
}

QByteArray pikselRgba(int r, int g, int b, int a)
{
    QByteArray piksel(4, '\0');
    piksel[0] = char(r);
    piksel[1] = char(g);
    piksel[2] = char(b);
    piksel[3] = char(a);
    return piksel;
}

// A complete run-length BMP of one colour: runs of 255 pixels, an end of
// line after each row, an end of picture.
QByteArray bmpRlePelny(QSize rozmiar, QRgb kolor)
{
    using namespace zdjecia_na_pokaz;
    QByteArray bmp = BmpRleDeklarujacy(rozmiar);
    bmp.chop(2); // its end of picture
    const qsizetype poczatek = bmp.size();
    QByteArray wiersz;
    for (int x = 0; x < rozmiar.width(); x += 255)
        wiersz += char(std::min(255, rozmiar.width() - x)) + QByteArray(1, '\0');
    wiersz += QByteArray(2, '\0');
    bmp += wiersz.repeated(rozmiar.height()) + QByteArray("\x00\x01", 2);
    bmp.replace(2, 4, slowo32(bmp.size()));
    bmp.replace(34, 4, slowo32(bmp.size() - poczatek));
    bmp.replace(54, 4, pikselRgba(qBlue(kolor), qGreen(kolor), qRed(kolor), 0));
    return bmp;
}

// An RGBA PNG declaring `bok` x `bok` whose data holds only its first rows.
QByteArray pngNiepelny(int bok, bool przeplot)
{
    using namespace zdjecia_na_pokaz;
    QByteArray png = PngDeklarujacy({bok, bok}, 8, qCompress(QByteArray(8 * (1 + 4 * bok), '\0')).mid(4));
    if (przeplot) { // the IHDR's last byte, then its check sum
        png[28] = 1;
        png.replace(29, 4, slowo32BE(crc32(png.mid(12, 17))));
    }
    return png;
}

// A coat of arms of flat colours, interlaced: teal on the left, red on the
// right, its right twentieth transparent.
QByteArray herbPrzeplatany(int bok)
{
    const int przezroczyste = bok / 20;
    const QByteArray wiersz = WierszPolowek(bok - przezroczyste, pikselRgba(30, 160, 170, 255), pikselRgba(220, 30, 30, 255))
        + QByteArray(4 * przezroczyste, '\0');
    return PngZWiersza({bok, bok}, 8, 6, wiersz, {}, true);
}

// A hostile progressive JPEG: a 16 x 16 photo, under 2 KB, declaring bok x bok.
QByteArray jpegNiepelny(int bok)
{
    return JpegDeklarujacy(jpegFotografii({16, 16}, quint32(bok), {90, true}), {bok, bok});
}

struct Generator
{
    QRegularExpression nazwa; // the numbers it captures are the generator's arguments
    std::function<QByteArray(int, int)> plik;
};

const std::vector<Generator> &generatory()
{
    const auto jpeg = [](int w, int h, KodowanieJpeg k, quint32 ziarno = 1) {
        return [=](int a, int) { return jpegFotografii({w, h}, ziarno + quint32(a), k); };
    };
    const auto stale = [](std::function<QByteArray()> f) { return [f](int, int) { return f(); }; };
    static const std::vector<Generator> g{
        // Distinct photos of a chart, numbered.
        {QRegularExpression("^zwykle_(\\d+)\\.jpg$"), jpeg(3000, 2000, {}, 100)},
        {QRegularExpression("^prog6mpx_(\\d+)\\.jpg$"), jpeg(3000, 2000, {90, true}, 100)},
        {QRegularExpression("^aparat_(\\d+)\\.jpg$"), jpeg(6000, 4000, {}, 1000)},
        {QRegularExpression("^aparat_prog_(\\d+)\\.jpg$"), jpeg(6000, 4000, {90, true}, 1000)},
        {QRegularExpression("^skan_(\\d+)\\.jpg$"), jpeg(4960, 7016, {95, false, true, false, 12}, 2000)},
        // Files that cannot hold the pixels they declare, by the size declared.
        {QRegularExpression("^niepelny_(\\d+)\\.jpg$"), [](int bok, int) { return jpegNiepelny(bok); }},
        {QRegularExpression("^niepelny_(\\d+)\\.png$"), [](int bok, int) { return pngNiepelny(bok, false); }},
        {QRegularExpression("^niepelny_przeplot_(\\d+)\\.png$"), [](int bok, int) { return pngNiepelny(bok, true); }},
        {QRegularExpression("^niepelny_(\\d+)\\.bmp$"),
         [](int bok, int) { return naglowekBmp({bok, bok}, 40) + QByteArray(1024, '\x40'); }},
        {QRegularExpression("^niepelny_rle_(\\d+)\\.bmp$"), [](int bok, int) { return BmpRleDeklarujacy({bok, bok}); }},
        {QRegularExpression("^niepelny_(\\d+)\\.gif$"), [](int bok, int) { return GifDeklarujacy({bok, bok}); }},
        // Complete pictures costly to decode: a side, then a number that shades the colour.
        {QRegularExpression("^przeplot_(\\d+)_(\\d+)\\.png$"),
         [](int bok, int k) {
             return PngZWiersza({bok, bok}, 8, 6, pikselRgba(20 + k, 150, 160 + k / 2, 255).repeated(bok), {}, true);
         }},
        {QRegularExpression("^rle_(\\d+)_(\\d+)\\.bmp$"), [](int bok, int k) { return bmpRlePelny({bok, bok}, qRgb(20 + k / 2, 150, 170)); }},
        // Real pictures as image editors and scanners save them, and at the cap.
        {QRegularExpression("^prog444_24mpx\\.jpg$"), jpeg(6000, 4000, {95, true, true})},
        {QRegularExpression("^herb_przeplot_6000\\.png$"), stale([] { return herbPrzeplatany(6000); })},
        {QRegularExpression("^skan_a4_v5\\.bmp$"), stale([] { return bmpV5Fotografii({4960, 7016}, 3); })},
        {QRegularExpression("^granica_300mpx\\.jpg$"), jpeg(20000, 15000, {})},
        {QRegularExpression("^granica_100mpx_prog444\\.jpg$"), jpeg(12500, 8000, {90, true, true})},
        {QRegularExpression("^szary_7087x4724\\.jpg$"), jpeg(7087, 4724, {90, false, false, true})},
        {QRegularExpression("^herb8\\.png$"), stale([] { return HerbPng({6000, 6000}, 8); })},
        {QRegularExpression("^herb16\\.png$"), stale([] { return HerbPng({6000, 6000}, 16); })},
        {QRegularExpression("^a4_600dpi\\.png$"), stale([] { return SkanPng({4960, 7016}); })},
        {QRegularExpression("^a3_600dpi\\.png$"), stale([] { return SkanPng({7016, 9920}); })},
        {QRegularExpression("^skan_10000x14000\\.png$"), stale([] { return SkanPng({10000, 14000}); })},
        {QRegularExpression("^gradient16\\.png$"), stale([] { return GradientPng16({3000, 4000}); })},
        {QRegularExpression("^herb\\.gif$"), stale([] {
             return GifZPikseli(6000, 6000, QByteArray("\xDC\x1E\x1E\x1E\x1E\xDC", 6),
                                [](int x, int) { return x < 3000 ? 0 : 1; });
         })},
    };
    return g;
}

QByteArray wygeneruj(const QString &nazwa)
{
    for (const Generator &g : generatory()) {
        const QRegularExpressionMatch d = g.nazwa.match(nazwa);
        if (d.hasMatch())
            return g.plik(d.captured(1).toInt(), d.captured(2).toInt());
    }
    std::fprintf(stderr, "no generator makes %s\n", qPrintable(nazwa));
    std::exit(2);
}

} // namespace

int BokNiepelnego(int k)
{
    return 4600 + (12000 - 4600) * k / 62;
}

PlikiZdjec::PlikiZdjec(const QString &tymczasowy)
{
    const QString trwaly = qEnvironmentVariable("ARVELIN_BENCH_ZDJECIA");
    folder_ = trwaly.isEmpty() ? tymczasowy : QDir(trwaly).filePath(QLatin1String(WersjaGeneratorow));
    QDir().mkpath(folder_);
}

QString PlikiZdjec::sciezka(const QString &nazwa) const
{
    return QDir(folder_).filePath(nazwa);
}

void PlikiZdjec::przygotuj(const QStringList &nazwy) const
{
    QStringList brakujace;
    for (const QString &n : nazwy)
        if (!brakujace.contains(n) && !QFile::exists(sciezka(n)))
            brakujace += n;
    if (brakujace.isEmpty())
        return;
    std::fprintf(stderr, "making %lld picture files in %s\n", qlonglong(brakujace.size()), qPrintable(folder_));
    std::atomic<int> nastepny{0};
    const auto pracuj = [&] {
        for (int i = nastepny++; i < brakujace.size(); i = nastepny++) {
            const QString cel = sciezka(brakujace[i]), roboczy = cel + QStringLiteral(".tmp");
            const QByteArray dane = wygeneruj(brakujace[i]);
            QFile f(roboczy);
            if (!f.open(QIODevice::WriteOnly) || f.write(dane) != dane.size() || !f.flush()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(roboczy));
                std::exit(2);
            }
            f.close();
            QFile::rename(roboczy, cel);
        }
    };
    std::vector<std::thread> watki;
    for (int i = 0; i < std::min<int>(WatkiGenerowania, int(brakujace.size())); ++i)
        watki.emplace_back(pracuj);
    for (std::thread &w : watki)
        w.join();
}

QString PlikiZdjec::folderPrzykladu() const
{
    const QString folder = sciezka(QStringLiteral("przyklad"));
    ZapiszZdjeciaPrzykladowe(folder);
    return folder;
}
