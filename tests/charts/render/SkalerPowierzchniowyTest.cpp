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

TEST(SkalerPowierzchniowy, BardzoSzerokiIWysokiBialyZostajeBialy)
{
    // Hundreds of thousands of source columns or rows for each output
    // pixel: the sums of alpha times colour pass 32 bits, and a white
    // picture must stay white, not turn grey.
    const struct
    {
        QSize zrodlo;
        QSize wynik;
    } przypadki[] = {
        {{300'000, 2}, {3, 1}},
        {{2, 300'000}, {1, 3}},
        {{70'000, 3}, {1, 1}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.zrodlo.width());
        const std::vector<QRgb> wiersz(std::size_t(p.zrodlo.width()), qRgb(255, 255, 255));
        SkalerPowierzchniowy skaler(p.zrodlo.width(), QRectF(QPointF(0, 0), p.zrodlo), p.wynik);
        for (int y = 0; y < p.zrodlo.height(); ++y)
            skaler.dodajWiersz(y, wiersz.data());
        const QImage obraz = skaler.obraz();
        ASSERT_EQ(obraz.size(), p.wynik);
        for (int y = 0; y < p.wynik.height(); ++y)
            for (int x = 0; x < p.wynik.width(); ++x)
                EXPECT_EQ(obraz.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    }
}
