#include "charts/DekoderZdjec.h"
#include "charts/NaglowekZdjecia.h"
#include "tests/support/ZdjeciaNaPokaz.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Detail in every block, colour across the picture, so that AC and DC both carry it.
void wzor(int szerokosc, int y, uchar *wiersz)
{
    for (int x = 0; x < szerokosc; ++x) {
        const double fala = std::sin(x * 0.7) * std::cos(y * 0.45);
        wiersz[3 * x] = uchar(128 + 100 * fala);
        wiersz[3 * x + 1] = uchar(x * 255 / szerokosc);
        wiersz[3 * x + 2] = uchar(y % 256);
    }
}

struct Kodowanie
{
    const char *nazwa;
    bool pelnyKolor;
    unsigned restart; // MCU rows between restart markers; 0: none
};

QByteArray jpeg(QSize rozmiar, const Kodowanie &k, bool progresywny)
{
    return zdjecia_na_pokaz::JpegZWierszy(
        rozmiar, 3, JCS_RGB,
        [&](jpeg_compress_struct &c) {
            jpeg_set_quality(&c, 90, TRUE);
            for (int i = 0; k.pelnyKolor && i < c.num_components; ++i)
                c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
            c.restart_in_rows = int(k.restart);
            if (progresywny)
                jpeg_simple_progression(&c);
        },
        [&](int y, uchar *wiersz) { wzor(rozmiar.width(), y, wiersz); });
}

WynikDekodowania dekodowany(const QString &plik, const QByteArray &dane, QSize docelowy)
{
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly) || f.write(dane) != dane.size())
        return {};
    f.close();
    const NaglowekZdjecia n = *CzytajNaglowekZdjecia(plik);
    return DekodujZdjecie(plik, n, QRect(QPoint(0, 0), n.rozmiar), docelowy);
}

} // namespace

// Drawn at an eighth or less, a progressive JPEG is read from its DC scans
// alone: the pixels are those of the same picture stored in one scan, also
// when the file stops in its AC scans and with restart markers.
TEST(PlanJpeg, ProgresywnyRysowanyMaloJestTymSamymObrazemCoZapisanyJednymSkanem)
{
    const QTemporaryDir dir;
    const QSize rozmiar(811, 603);
    const QSize maly(90, 67); // under an eighth each way
    for (const Kodowanie &k : {Kodowanie{"4:2:0", false, 0}, Kodowanie{"4:4:4", true, 0},
                               Kodowanie{"4:2:0 z restartami", false, 2}}) {
        SCOPED_TRACE(k.nazwa);
        const WynikDekodowania wzorcowy = dekodowany(dir.filePath("jeden.jpg"), jpeg(rozmiar, k, false), maly);
        ASSERT_FALSE(wzorcowy.obraz.isNull());
        const QByteArray progresywny = jpeg(rozmiar, k, true);
        const WynikDekodowania caly = dekodowany(dir.filePath("prog.jpg"), progresywny, maly);
        ASSERT_FALSE(caly.obraz.isNull()) << qPrintable(caly.powod.Klucz);
        EXPECT_EQ(caly.obraz, wzorcowy.obraz);
        // Cut in its last scans, which hold only AC coefficients.
        const WynikDekodowania urwany =
            dekodowany(dir.filePath("urwany.jpg"), progresywny.left(progresywny.size() * 9 / 10), maly);
        ASSERT_FALSE(urwany.obraz.isNull());
        EXPECT_EQ(urwany.obraz, wzorcowy.obraz);
        // Larger than an eighth, every scan counts and the picture is as sharp as one scan's.
        const QSize duzy(300, 223);
        EXPECT_EQ(dekodowany(dir.filePath("prog.jpg"), progresywny, duzy).obraz,
                  dekodowany(dir.filePath("jeden.jpg"), jpeg(rozmiar, k, false), duzy).obraz);
    }
}
