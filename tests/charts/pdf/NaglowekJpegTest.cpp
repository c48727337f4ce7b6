// Which JPEG files go into a PDF as their own bytes: read from the header,
// anything a PDF reader could not draw as it is refused.
#include "charts/NaglowekJpeg.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace {

QByteArray jpeg(QImage::Format format, bool progresywny = false)
{
    QImage obraz(40, 30, format);
    obraz.fill(Qt::gray);
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    QImageWriter zapis(&bufor, "jpeg");
    zapis.setProgressiveScanWrite(progresywny);
    EXPECT_TRUE(zapis.write(obraz));
    return bajty;
}

// The bytes with the frame header's byte at `poPoczatku` past its marker set.
QByteArray zmienionaRamka(QByteArray bajty, int poPoczatku, char wartosc, char znacznik = '\xC0')
{
    const qsizetype sof = bajty.indexOf(QByteArray("\xFF") + znacznik);
    EXPECT_GT(sof, 0);
    bajty[sof + poPoczatku] = wartosc;
    return bajty;
}

} // namespace

TEST(NaglowekJpeg, OnlyWhatAPdfDrawsAsItIs)
{
    const QByteArray kolor = jpeg(QImage::Format_RGB32);
    struct Przypadek
    {
        const char *opis;
        QByteArray bajty;
        int skladowe; // 0: refused
    };
    const Przypadek przypadki[] = {
        {"colour", kolor, 3},
        {"grey", jpeg(QImage::Format_Grayscale8), 1},
        {"progressive", jpeg(QImage::Format_RGB32, true), 3},
        {"12 bits", zmienionaRamka(kolor, 4, 12), 0},
        {"four components", zmienionaRamka(kolor, 9, 4), 0},
        {"arithmetic coding", zmienionaRamka(kolor, 1, '\xC9'), 0},
        {"lossless", zmienionaRamka(kolor, 1, '\xC3'), 0},
        {"zero height", zmienionaRamka(zmienionaRamka(kolor, 5, 0), 6, 0), 0},
        {"segment length past the end", zmienionaRamka(kolor, 2, '\x7F'), 0},
        {"truncated", kolor.left(30), 0},
        {"not a JPEG", QByteArray("\x89PNG\r\n\x1A\n", 8) + kolor.mid(8), 0},
        {"empty", QByteArray(), 0},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const auto n = CzytajNaglowekJpeg(p.bajty);
        ASSERT_EQ(n.has_value(), p.skladowe != 0);
        if (n) {
            EXPECT_EQ(n->rozmiar, QSize(40, 30));
            EXPECT_EQ(n->skladowe, p.skladowe);
        }
    }
}
