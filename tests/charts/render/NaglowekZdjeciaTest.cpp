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

TEST(NaglowekZdjecia, BmpZwyklychWierszyCzytanyWierszamiJakCzytaGoQt)
{
    // 1, 8 and 24 bits a pixel, rows padded (41 pixels), bottom up and top
    // down: read row by row, holding only a row, and the same pixels as Qt
    // decodes whole; a clip too.
    QImage wzor(41, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 41; ++x)
            wzor.setPixel(x, y, qRgb(x * 6, y * 8, (x + y) % 2 ? 255 : 0));
    const struct
    {
        const char *nazwa;
        QByteArray dane;
    } przypadki[] = {
        {"24.bmp", zapisany(wzor, "BMP")},
        {"24_od_gory.bmp", zWysokoscia(zapisany(wzor, "BMP"), -30)},
        {"8.bmp", zapisany(wzor.convertToFormat(QImage::Format_Indexed8), "BMP")},
        {"1.bmp", zapisany(wzor.convertToFormat(QImage::Format_Mono), "BMP")},
    };
    QTemporaryDir dir;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString sciezka = plik(dir, p.nazwa, p.dane, 0);
        const QImage qt = QImage(sciezka).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(qt.size(), QSize(41, 30));
        EXPECT_EQ(ZdjecieDoRysowania(sciezka).obraz(), qt);
        EXPECT_EQ(ZdjecieDoRysowania(sciezka, Q_Wycinek{3, 5, 20, 29}).obraz(), qt.copy(3, 5, 17, 24));
        EXPECT_EQ(PamiecDekodowania(sciezka, *CzytajNaglowekZdjecia(sciezka)), 16 * 41);
    }
}

TEST(NaglowekZdjecia, ZdjecieDeklarujaceWiecejNizZawieraMaPowod)
{
    // Each shape in a few bytes; none is decoded, and each says why.
    const QByteArray maly = jpeg({64, 48}, 11811);
    struct Przypadek
    {
        const char *nazwa;
        QByteArray dane;
        qint64 dlugosc; // a sparse file of that many bytes; 0: the data alone
        const char *powod;
        QSize rozmiar;
    };
    const Przypadek przypadki[] = {
        // Decoded whole, they would take far more than the decoding budget.
        {"bmp_rle.bmp", BmpRleDeklarujacy({14000, 14000}), 0, "TXT_ZDJECIE_PONAD_PAMIEC", {14000, 14000}},
        {"jpeg_65500.jpg", JpegDeklarujacy(maly, {65500, 65500}), 0, "TXT_ZDJECIE_ZA_DUZE", {65500, 65500}},
        {"jpeg_65500_zera.jpg", JpegDeklarujacy(maly, {65500, 65500}), qint64(1) << 30, "TXT_ZDJECIE_ZA_DUZE",
         {65500, 65500}},
        {"doklejony.jpg", maly, qint64(1) << 30, "TXT_ZDJECIE_ZA_DLUGIE", {64, 48}},
    };
    QTemporaryDir dir;
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString sciezka = plik(dir, p.nazwa, p.dane, p.dlugosc);
        const OcenaZdjecia ocena = OcenZdjecie(sciezka);
        ASSERT_TRUE(ocena.naglowek);
        EXPECT_EQ(ocena.naglowek->rozmiar, p.rozmiar);
        EXPECT_EQ(ocena.wynik.Klucz, QLatin1String(p.powod));
        EXPECT_TRUE(ocena.wynik.Wstawka.endsWith(QStringLiteral("%1 × %2").arg(p.rozmiar.width()).arg(p.rozmiar.height())));
        const ZdjecieDoRysowania zdjecie(sciezka);
        EXPECT_FALSE(zdjecie.jest());
        EXPECT_EQ(zdjecie.powod().Klucz, QLatin1String(p.powod));
        EXPECT_TRUE(zdjecie.obraz(QSize(16, 16)).isNull());
        double w = 0, h = 0, dpi = 0;
        if (!p.dlugosc && !ocena.naglowek->jpeg) {
            EXPECT_FALSE(OdczytajRozmiarZdjecia(sciezka, w, h, dpi));
        }
    }
}

TEST(NaglowekZdjecia, TeSameKsztaltyWMiaryPlikuSaRysowane)
{
    // What the file pays for is decoded: the one-pixel GIF as it is, a
    // 16-bit PNG whose pixels fit the allowance, and 8-bit pixels of the
    // size refused above at 16 bits.
    const QByteArray zlib = qCompress(QByteArray(64, '\0')).mid(4);
    QTemporaryDir dir;
    const struct
    {
        const char *nazwa;
        QByteArray dane;
    } przypadki[] = {
        {"gif.gif", GifDeklarujacy({1, 1})},
        {"png16.png", PngDeklarujacy({2000, 2000}, 16, zlib)},
        {"png8.png", PngDeklarujacy({3000, 3000}, 8, zlib)},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString sciezka = plik(dir, p.nazwa, p.dane, 0);
        EXPECT_TRUE(OcenZdjecie(sciezka).wynik) << OcenZdjecie(sciezka).wynik.Klucz.toStdString();
    }
    EXPECT_EQ(ZdjecieDoRysowania(dir.filePath("gif.gif")).obraz(QSize(16, 16)).size(), QSize(1, 1));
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
