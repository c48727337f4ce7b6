#include "charts/SkalerPowierzchniowy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QImage przeskalowany(const std::vector<std::vector<QRgb>> &wiersze, const QRectF &czesc, QSize wynik)
{
    SkalerPowierzchniowy skaler(int(wiersze.front().size()), czesc, wynik);
    for (int y = 0; y < int(wiersze.size()); ++y)
        skaler.dodajWiersz(y, wiersze[y].data());
    return skaler.obraz();
}

} // namespace

TEST(SkalerPowierzchniowy, KazdyPikselToSredniaPolaKtorePokrywa)
{
    const QRgb c = qRgb(200, 0, 0), n = qRgb(0, 0, 100), b = qRgb(255, 255, 255);
    // Three columns into two: each output pixel takes one and a half.
    const QImage trzyNaDwa = przeskalowany({{c, n, b}, {c, n, b}}, QRectF(0, 0, 3, 2), {2, 1});
    ASSERT_EQ(trzyNaDwa.format(), QImage::Format_RGB32);
    EXPECT_EQ(trzyNaDwa.pixel(0, 0), qRgb(133, 0, 33));
    EXPECT_EQ(trzyNaDwa.pixel(1, 0), qRgb(170, 170, 203));
    // A region that starts inside a pixel, and rows outside it passed over.
    const QImage czesc = przeskalowany({{b, b, b, b}, {c, c, n, n}, {c, c, n, n}, {b, b, b, b}},
                                       QRectF(1.5, 1, 2, 2), {1, 1});
    EXPECT_EQ(czesc.pixel(0, 0), qRgb(50, 0, 75));
    // Transparent pixels lend no colour: half red over transparent black is
    // red at half alpha, premultiplied.
    const QImage polprzezroczysty = przeskalowany({{c, qRgba(0, 0, 0, 0)}}, QRectF(0, 0, 2, 1), {1, 1});
    ASSERT_EQ(polprzezroczysty.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(polprzezroczysty.pixel(0, 0), qRgba(100, 0, 0, 128));
}
