/*
 * Checks that binary PNM pictures (packed 1-bit, grey and colour, one or two bytes a sample, with
 * various maximums) decode as Qt's image reader shows them. Each case is decoded at full size and
 * at a third of it, and compared with Qt's picture run through the program's own area scaler. The
 * budget's peak must be one row's bytes, and a file one byte short must report it is incomplete.
 * The helpers build a body under a given header, scale a picture and decode the whole picture to a
 * chosen size after reading its header.
 */
#include "charts/BudzetDekodowania.h"
#include "charts/DekoderZdjec.h"
#include "charts/NaglowekZdjecia.h"
#include "charts/SkalerPowierzchniowy.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

// A binary PNM of 41 x 30: its header, then samples from `probka` (x, y,
// channel) in `bajty` bytes each, high byte first; 1-bit rows packed.
template <typename Probka>
QByteArray pnm(const QByteArray &naglowek, int kanaly, int bajty, Probka probka)
{
    QByteArray d = naglowek;
    for (int y = 0; y < 30; ++y) {
        if (kanaly == 0) {
            // A packed 1-bit row of 41 pixels needs 6 bytes; the last 7 bits of the sixth byte
            // stay zero.
            QByteArray wiersz(6, '\0');
            for (int x = 0; x < 41; ++x)
                if (probka(x, y, 0))
                    wiersz[x / 8] = char(wiersz[x / 8] | (0x80 >> (x % 8)));
            d += wiersz;
            continue;
        }
        for (int x = 0; x < 41; ++x)
            for (int k = 0; k < kanaly; ++k) {
                const int v = probka(x, y, k);
                // Two-byte samples go high byte first: 1000 is written as 0x03, then 0xE8.
                if (bajty == 2)
                    d += char(v >> 8);
                d += char(v & 0xFF);
            }
    }
    return d;
}

QImage przeskalowany(const QImage &obraz, QSize rozmiar)
{
    SkalerPowierzchniowy skaler(obraz.width(), QRectF(obraz.rect()), rozmiar);
    for (int y = 0; y < obraz.height(); ++y)
        skaler.dodajWiersz(y, reinterpret_cast<const QRgb *>(obraz.constScanLine(y)));
    return skaler.obraz();
}

WynikDekodowania dekoduj(const QString &plik, QSize docelowy)
{
    const NaglowekZdjecia n = *CzytajNaglowekZdjecia(plik);
    return DekodujZdjecie(plik, n, QRect(QPoint(0, 0), n.rozmiar), docelowy);
}

} // namespace

TEST(CzytnikPnm, BinarnyWierszamiJakCzytnikObrazow)
{
    // Each maximum's way to 8 bits, samples above the maximum too; the
    // reader's pixels at full size and scaled, holding only rows.
    const auto wzor = [](int zakres) {
        // Ranges above the header's maximum (140 against 100, 1200 against 1000) put samples above
        // the maximum.
        return [zakres](int x, int y, int k) { return (x * 37 + y * 11 + k * 5) % zakres; };
    };
    const struct
    {
        const char *nazwa;
        QByteArray dane;
    } przypadki[] = {
        {"p4.pbm", pnm("P4\n41 30\n", 0, 1, [](int x, int y, int) { return (x + y) % 3 == 0; })},
        {"p5.pgm", pnm("P5 41 30 255\n", 1, 1, wzor(256))},
        {"p5_100.pgm", pnm("P5\n41 30\n100\n", 1, 1, wzor(140))},
        {"p5_16.pgm", pnm("P5\n41 30\n65535\n", 1, 2, wzor(65536))},
        {"p5_1000.pgm", pnm("P5\n41 30\n1000\n", 1, 2, wzor(1200))},
        {"p6.ppm", pnm("P6\n# a comment\n41 30\n255\n", 3, 1, wzor(256))},
        {"p6_31.ppm", pnm("P6\n41 30\n31\n", 3, 1, wzor(40))},
        {"p6_16.ppm", pnm("P6\n41 30\n65535\n", 3, 2, wzor(65536))},
        {"p6_4000.ppm", pnm("P6\n41 30\n4000#comment\n", 3, 2, wzor(4000))},
    };
    QTemporaryDir dir;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString plik = dir.filePath(QLatin1String(p.nazwa));
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.dane);
        f.close();
        const QImage qt = QImageReader(plik).read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(qt.size(), QSize(41, 30));
        BudzetDekodowania::zacznijPomiar();
        const WynikDekodowania caly = dekoduj(plik, {41, 30});
        ASSERT_TRUE(caly.powod) << qPrintable(caly.powod.Klucz);
        EXPECT_EQ(caly.obraz.convertToFormat(QImage::Format_ARGB32), qt);
        EXPECT_EQ(dekoduj(plik, {13, 10}).obraz, przeskalowany(qt, {13, 10}));
        // The peak covers both decodes since the measurement began, and must stay at one row of 41
        // pixels.
        EXPECT_EQ(BudzetDekodowania::najwiecejZajete(), BajtyWierszaNaPiksel * 41);

        // Cut short, the reader shows nothing: the file is incomplete.
        const QString urwany = dir.filePath(QStringLiteral("urwany_") + QLatin1String(p.nazwa));
        QFile u(urwany);
        ASSERT_TRUE(u.open(QIODevice::WriteOnly));
        // Dropping the last byte leaves the final row one sample or one packed byte short.
        u.write(p.dane.left(p.dane.size() - 1));
        u.close();
        EXPECT_TRUE(QImageReader(urwany).read().isNull());
        EXPECT_EQ(dekoduj(urwany, {41, 30}).powod.Klucz, QLatin1String("TXT_ZDJECIE_NIEPELNE"));
    }
}
