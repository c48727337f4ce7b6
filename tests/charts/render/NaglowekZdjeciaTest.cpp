#include "charts/BudzetDekodowania.h"
#include "charts/DekoderZdjec.h"
#include "charts/NaglowekZdjecia.h"
#include "charts/PomocnikiZdjec.h"
#include "charts/ZdjecieDoRysowania.h"
#include "tests/support/ZdjeciaNaPokaz.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

QByteArray zapisany(const QImage &obraz, const char *format)
{
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, format);
    return bajty;
}

QByteArray jpeg(QSize rozmiar, int dpm)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(Qt::gray);
    obraz.setDotsPerMeterX(dpm);
    obraz.setDotsPerMeterY(dpm);
    return zapisany(obraz, "JPEG");
}

// A sparse file: the given start, then zeros up to `rozmiar` bytes.
QString plik(const QTemporaryDir &dir, const char *nazwa, const QByteArray &poczatek, qint64 rozmiar)
{
    QFile f(dir.filePath(QLatin1String(nazwa)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(poczatek);
    EXPECT_TRUE(f.resize(std::max<qint64>(rozmiar, poczatek.size())));
    return f.fileName();
}

} // namespace

TEST(NaglowekZdjecia, RozmiarIRozdzielczoscZSamegoNaglowka)
{
    QTemporaryDir dir;
    // A real JPEG, then a gigabyte of nothing: its size and resolution come
    // from the header alone, and it is never decoded.
    const QByteArray maly = jpeg({64, 48}, 11811);
    const QString doklejony = plik(dir, "doklejony.jpg", maly, qint64(1) << 30);
    const std::optional<NaglowekZdjecia> n = CzytajNaglowekZdjecia(doklejony);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->rozmiar, QSize(64, 48));
    EXPECT_TRUE(n->jpeg);
    double w = 0, h = 0, dpi = 0;
    ASSERT_TRUE(OdczytajRozmiarZdjecia(doklejony, w, h, dpi));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    EXPECT_EQ(dpi, 300);
    EXPECT_FALSE(ZdjecieDoDekodowania(doklejony));
    EXPECT_FALSE(ZdjecieDoRysowania(doklejony).jest());
    EXPECT_TRUE(PrzygotujZdjecie(doklejony).isEmpty());

    // The same picture whole is drawn.
    const QString caly = plik(dir, "caly.jpg", maly, 0);
    EXPECT_TRUE(ZdjecieDoDekodowania(caly));
    EXPECT_EQ(ZdjecieDoRysowania(caly).obraz().size(), QSize(64, 48));

    // A gigabyte that only starts like a JPEG has no header within reach.
    const QString pusty = plik(dir, "pusty.jpg", QByteArray("\xFF\xD8\xFF", 3), qint64(1) << 30);
    EXPECT_FALSE(CzytajNaglowekZdjecia(pusty));
    EXPECT_FALSE(OdczytajRozmiarZdjecia(pusty, w, h, dpi));
    EXPECT_FALSE(ZdjecieDoRysowania(pusty).jest());
}

TEST(NaglowekZdjecia, JpegBezJfifMaRozdzielczoscDomyslna)
{
    // Without a JFIF segment the resolution is what any decoded picture holds.
    QByteArray bezJfif = jpeg({40, 30}, 11811);
    ASSERT_EQ(bezJfif.mid(6, 4), "JFIF");
    bezJfif.remove(2, 2 + (static_cast<unsigned char>(bezJfif[4]) << 8 | static_cast<unsigned char>(bezJfif[5])));
    QTemporaryDir dir;
    const QString sciezka = plik(dir, "a.jpg", bezJfif, 0);
    double w = 0, h = 0, dpi = 0;
    ASSERT_TRUE(OdczytajRozmiarZdjecia(sciezka, w, h, dpi));
    EXPECT_EQ(dpi, std::round(QImage(sciezka).dotsPerMeterY() * 0.0254));
    EXPECT_EQ(w, 40);
}

namespace {

QByteArray bmp(QSize rozmiar)
{
    QImage obraz(rozmiar, QImage::Format_RGB888);
    obraz.fill(Qt::gray);
    return zapisany(obraz, "BMP");
}

// The height field of a BMP with the 40-byte header.
QByteArray zWysokoscia(QByteArray b, qint32 wysokosc)
{
    for (int i = 0; i < 4; ++i)
        b[22 + i] = char((quint32(wysokosc) >> (8 * i)) & 0xFF);
    return b;
}

} // namespace

TEST(NaglowekZdjecia, BmpKrotszyNizJegoWierszeNieJestDekodowany)
{
    // 41 pixels of 3 bytes: rows of 123 bytes padded to 124.
    const QByteArray caly = bmp({41, 30});
    const qsizetype wiersz = 124;
    struct Przypadek
    {
        const char *nazwa;
        QByteArray dane;
        QSize rozmiar;
        bool dekodowany;
    };
    const Przypadek przypadki[] = {
        {"caly.bmp", caly, {41, 30}, true},
        {"od_gory.bmp", zWysokoscia(caly, -30), {41, 30}, true},
        {"bez_dopelnienia.bmp", caly.left(caly.size() - 1), {41, 30}, true},
        {"bez_dwoch_wierszy.bmp", caly.left(caly.size() - 2 * wiersz), {41, 30}, false},
        // A few bytes that declare five million rows stored top down.
        {"miliony_wierszy.bmp", zWysokoscia(caly, -5046280).left(60), {41, 5046280}, false},
    };
    QTemporaryDir dir;
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString sciezka = plik(dir, p.nazwa, p.dane, 0);
        const std::optional<NaglowekZdjecia> n = CzytajNaglowekZdjecia(sciezka);
        ASSERT_TRUE(n);
        EXPECT_EQ(n->rozmiar, p.rozmiar);
        EXPECT_EQ(ZdjecieDoDekodowania(sciezka), p.dekodowany);
        EXPECT_EQ(ZdjecieDoRysowania(sciezka).jest(), p.dekodowany);
        double w = 0, h = 0, dpi = 0;
        EXPECT_EQ(OdczytajRozmiarZdjecia(sciezka, w, h, dpi), p.dekodowany);
        if (p.dekodowany) {
            EXPECT_EQ(ZdjecieDoRysowania(sciezka).obraz().size(), p.rozmiar);
        }
    }
}

namespace {

QByteArray slowa(std::initializer_list<quint32> wartosci)
{
    QByteArray b;
    for (const quint32 v : wartosci) {
        char le[4];
        qToLittleEndian(v, le);
        b.append(le, 4);
    }
    return b;
}

// A BMP of 41 x 30 pixels with an info header of `naglowek` bytes (masks
// in it from version 4 on, else after it for bit fields), `bity` a pixel,
// each pixel's stored bits from `piksel`, rows bottom up.
template <typename Piksel>
QByteArray bmpZ(int naglowek, int bity, quint32 kompresja, std::initializer_list<quint32> maski,
                const QByteArray &paleta, Piksel piksel)
{
    const int w = 41, h = 30, dlugoscWiersza = (w * bity + 31) / 32 * 4;
    QByteArray info = slowa({quint32(naglowek), quint32(w), quint32(h)}) + QByteArray("\x01\x00", 2) + char(bity) + '\0'
        + slowa({kompresja, quint32(dlugoscWiersza * h), 2835, 2835, quint32(paleta.size() / 4), 0});
    const QByteArray poMaskach = naglowek >= 108 ? QByteArray() : kompresja == 3 ? slowa(maski).left(12) : QByteArray();
    if (naglowek >= 108)
        info += slowa(maski);
    info.resize(naglowek, '\0');
    QByteArray wiersze;
    for (int y = h - 1; y >= 0; --y) {
        QByteArray wiersz(dlugoscWiersza, '\0');
        for (int x = 0; x < w; ++x) {
            const quint32 v = piksel(x, y);
            if (bity == 4)
                wiersz[x / 2] = char(wiersz[x / 2] | (x % 2 ? v : v << 4));
            else
                for (int i = 0; i < bity / 8; ++i)
                    wiersz[x * bity / 8 + i] = char(v >> (8 * i));
        }
        wiersze += wiersz;
    }
    const quint32 poczatek = quint32(14 + naglowek + poMaskach.size() + paleta.size());
    return "BM" + slowa({poczatek + quint32(wiersze.size()), 0, poczatek}) + info + poMaskach + paleta + wiersze;
}

} // namespace

TEST(NaglowekZdjecia, BmpZwyklychWierszyCzytanyWierszamiJakCzytaGoQt)
{
    // Any header version image tools write (40, 108, 124 bytes), 1 to 32
    // bits a pixel, plain colour masks and alpha where the reader takes it,
    // rows padded (41 pixels), bottom up and top down: read row by row,
    // holding only a row, and the same pixels as Qt decodes whole; a clip too.
    QImage wzor(41, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 41; ++x)
            wzor.setPixel(x, y, qRgb(x * 6, y * 8, (x + y) % 2 ? 255 : 0));
    const auto bgr = [&wzor](int x, int y) { return quint32(wzor.pixel(x, y) & 0xFFFFFF); };
    const auto bgra = [&wzor](int x, int y) { return quint32(wzor.pixel(x, y) & 0xFFFFFF) | quint32(x * 6) << 24; };
    const auto r565 = [&wzor](int x, int y) {
        const QRgb p = wzor.pixel(x, y);
        return quint32(qRed(p) >> 3 << 11 | qGreen(p) >> 2 << 5 | qBlue(p) >> 3);
    };
    const auto r555 = [&wzor](int x, int y) {
        const QRgb p = wzor.pixel(x, y);
        return quint32(qRed(p) >> 3 << 10 | qGreen(p) >> 3 << 5 | qBlue(p) >> 3);
    };
    QByteArray szarosci;
    for (int i = 0; i < 64; ++i)
        szarosci += QByteArray(3, char(i * 4)) + '\0';
    const auto indeks = [](int modulo) { return [modulo](int x, int y) { return quint32((x + 2 * y) % modulo); }; };
    const std::initializer_list<quint32> zwykle = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    const struct
    {
        const char *nazwa;
        QByteArray dane;
    } przypadki[] = {
        {"24.bmp", zapisany(wzor, "BMP")},
        {"24_od_gory.bmp", zWysokoscia(zapisany(wzor, "BMP"), -30)},
        {"8.bmp", zapisany(wzor.convertToFormat(QImage::Format_Indexed8), "BMP")},
        {"1.bmp", zapisany(wzor.convertToFormat(QImage::Format_Mono), "BMP")},
        {"v5_24.bmp", bmpZ(124, 24, 0, zwykle, {}, bgr)},
        {"v4_24.bmp", bmpZ(108, 24, 0, zwykle, {}, bgr)},
        {"v5_32_maski_alfa.bmp", bmpZ(124, 32, 3, zwykle, {}, bgra)},
        {"v5_32_alfa.bmp", bmpZ(124, 32, 0, zwykle, {}, bgra)},
        {"v5_32_bez_alfy.bmp", bmpZ(124, 32, 3, {0xFF0000, 0xFF00, 0xFF, 0}, {}, bgra)},
        {"40_32.bmp", bmpZ(40, 32, 0, {}, {}, bgra)},
        {"40_16_565.bmp", bmpZ(40, 16, 3, {0xF800, 0x7E0, 0x1F}, {}, r565)},
        {"v5_16_565.bmp", bmpZ(124, 16, 3, {0xF800, 0x7E0, 0x1F, 0}, {}, r565)},
        {"v5_16.bmp", bmpZ(124, 16, 0, {}, {}, r555)},
        {"v5_8.bmp", bmpZ(124, 8, 0, zwykle, szarosci, indeks(64))},
        {"40_4.bmp", bmpZ(40, 4, 0, {}, szarosci.left(64), indeks(16))},
    };
    QTemporaryDir dir;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString sciezka = plik(dir, p.nazwa, p.dane, 0);
        const QImage qt = QImage(sciezka).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(qt.size(), QSize(41, 30));
        const auto jakQt = [](const QImage &obraz) { return obraz.convertToFormat(QImage::Format_ARGB32_Premultiplied); };
        EXPECT_EQ(jakQt(ZdjecieDoRysowania(sciezka).obraz()), qt);
        EXPECT_EQ(jakQt(ZdjecieDoRysowania(sciezka, Q_Wycinek{3, 5, 20, 29}).obraz()), qt.copy(3, 5, 17, 24));
        EXPECT_EQ(CzytajNaglowekZdjecia(sciezka)->plan->pamiec(), BajtyWierszaNaPiksel * 41);
    }
}

TEST(NaglowekZdjecia, ZdjecieDeklarujaceWiecejNizZawieraMaPowod)
{
    // Each shape in a few bytes; none is decoded, nothing is reserved for
    // it, and each says why.
    const QByteArray maly = jpeg({64, 48}, 11811);
    const QByteArray czerwony("\xDC\x1E\x1E", 3), niebieski("\x1E\x1E\xDC", 3);
    const QByteArray zlib = qCompress(QByteArray(64, '\0')).mid(4);
    struct Przypadek
    {
        const char *nazwa;
        QByteArray dane;
        qint64 dlugosc; // a sparse file of that many bytes; 0: the data alone
        const char *powod;
        QSize rozmiar;
    };
    const Przypadek przypadki[] = {
        // Progressive JPEGs of under 2 KB: too short for a bit a block of their first scans.
        {"progresywny_444.jpg", JpegDeklarujacy(JpegPolowek({64, 48}, czerwony, niebieski, true, true), {12000, 12000}),
         0, "TXT_ZDJECIE_NIEPELNE", {12000, 12000}},
        {"progresywny_420.jpg", JpegDeklarujacy(JpegPolowek({64, 48}, czerwony, niebieski, true, false), {4600, 4600}),
         0, "TXT_ZDJECIE_NIEPELNE", {4600, 4600}},
        // Streams that end long before their rows: deflate and run-length coding give only so much a byte.
        {"przeplot.png", PngDeklarujacy({6000, 6000}, 8, zlib, true), 0, "TXT_ZDJECIE_NIEPELNE", {6000, 6000}},
        {"png16.png", PngDeklarujacy({3000, 3000}, 16, zlib), 0, "TXT_ZDJECIE_NIEPELNE", {3000, 3000}},
        {"bmp_rle.bmp", BmpRleDeklarujacy({14000, 14000}), 0, "TXT_ZDJECIE_NIEPELNE", {14000, 14000}},
        {"jpeg_65500.jpg", JpegDeklarujacy(maly, {65500, 65500}), 0, "TXT_ZDJECIE_ZA_DUZE", {65500, 65500}},
        {"jpeg_65500_zera.jpg", JpegDeklarujacy(maly, {65500, 65500}), qint64(1) << 30, "TXT_ZDJECIE_ZA_DUZE",
         {65500, 65500}},
        {"doklejony.jpg", maly, qint64(1) << 30, "TXT_ZDJECIE_ZA_DLUGIE", {64, 48}},
    };
    QTemporaryDir dir;
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString sciezka = plik(dir, p.nazwa, p.dane, p.dlugosc);
        if (!p.dlugosc && QByteArray(p.nazwa).startsWith("progresywny")) {
            EXPECT_LT(p.dane.size(), 2048);
        }
        const OcenaZdjecia ocena = OcenZdjecie(sciezka);
        ASSERT_TRUE(ocena.naglowek);
        EXPECT_EQ(ocena.naglowek->rozmiar, p.rozmiar);
        EXPECT_EQ(ocena.wynik.Klucz, QLatin1String(p.powod));
        EXPECT_TRUE(ocena.wynik.Wstawka.endsWith(QStringLiteral("%1 × %2").arg(p.rozmiar.width()).arg(p.rozmiar.height())));
        BudzetDekodowania::zacznijPomiar();
        const ZdjecieDoRysowania zdjecie(sciezka);
        EXPECT_FALSE(zdjecie.jest());
        EXPECT_EQ(zdjecie.powod().Klucz, QLatin1String(p.powod));
        EXPECT_TRUE(zdjecie.obraz(QSize(16, 16)).isNull());
        EXPECT_EQ(BudzetDekodowania::najwiecejZajete(), 0);
        double w = 0, h = 0, dpi = 0;
        if (!p.dlugosc && !ocena.naglowek->jpeg) {
            EXPECT_FALSE(OdczytajRozmiarZdjecia(sciezka, w, h, dpi));
        }
    }
}

TEST(NaglowekZdjecia, TeSameKsztaltyWMiaryPlikuSaRysowane)
{
    // What the file pays for is decoded, however little that is a pixel:
    // the one-pixel GIF as it is, and pictures of flat colours, complete,
    // of the shapes refused above: a progressive JPEG whose first scan is a
    // bit a block, an interlaced PNG at deflate's best, a run-length BMP of
    // the longest runs. Each costs its decode and is drawn.
    const QByteArray czerwony("\xDC\x1E\x1E", 3), niebieski("\x1E\x1E\xDC", 3);
    QTemporaryDir dir;
    const struct
    {
        const char *nazwa;
        QByteArray dane;
    } przypadki[] = {
        {"progresywny_444.jpg", JpegPolowek({3000, 3000}, czerwony, niebieski, true, true, 75)},
        {"progresywny_420.jpg", JpegPolowek({3000, 3000}, czerwony, niebieski, true, false, 75)},
        {"przeplot.png", PngZWiersza({3000, 3000}, 8, 6, WierszPolowek(3000, czerwony + '\xFF', niebieski + '\xFF'), {}, true)},
        {"rle.bmp", BmpRle8Polowek({4000, 3000}, czerwony, niebieski)},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString sciezka = plik(dir, p.nazwa, p.dane, 0);
        const OcenaZdjecia ocena = OcenZdjecie(sciezka);
        ASSERT_TRUE(ocena.wynik) << ocena.wynik.Klucz.toStdString();
        // The bound is near what such files take: within a few times of it.
        EXPECT_LT(p.dane.size(), 8 * ocena.naglowek->plan->najmniejszaDlugosc());
        const QImage obraz = ZdjecieDoRysowania(sciezka).obraz(QSize(30, 30));
        ASSERT_EQ(obraz.size(), QSize(30, 30));
        EXPECT_LT(std::abs(qRed(obraz.pixel(5, 15)) - 0xDC), 3);
        EXPECT_LT(std::abs(qBlue(obraz.pixel(25, 15)) - 0xDC), 3);
    }
    const QString gif = plik(dir, "gif.gif", GifDeklarujacy({1, 1}), 0);
    EXPECT_TRUE(OcenZdjecie(gif).wynik);
    EXPECT_EQ(ZdjecieDoRysowania(gif).obraz(QSize(16, 16)).size(), QSize(1, 1));
}

TEST(NaglowekZdjecia, BrakPlikuINieObrazMajaSwojPowod)
{
    QTemporaryDir dir;
    const QString tekst = plik(dir, "tekst.jpg", "to nie jest obraz", 0);
    EXPECT_EQ(ZdjecieDoRysowania(tekst).powod().Klucz, QLatin1String("TXT_ZDJECIE_NIECZYTELNE"));
    EXPECT_EQ(ZdjecieDoRysowania(tekst).powod().Wstawka, tekst);
    EXPECT_EQ(ZdjecieDoRysowania(dir.filePath("brak.jpg")).powod().Klucz, QLatin1String("TXT_ZDJECIE_BRAK_PLIKU"));
    const QString caly = plik(dir, "caly.jpg", jpeg({64, 48}, 11811), 0);
    EXPECT_TRUE(ZdjecieDoRysowania(caly).powod());
    // A clip beside the picture draws nothing, but the file is fine.
    const ZdjecieDoRysowania obok(caly, Q_Wycinek{100, 100, 200, 200});
    EXPECT_FALSE(obok.jest());
    EXPECT_TRUE(obok.powod());
}
