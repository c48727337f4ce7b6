/*
 * Checks the preview of a photo part: how the preview is laid out, the default part and its
 * preview rectangle, and how a drag sizes the part at a fixed height-to-width ratio of 1.25.
 */
#include "app/WycinekPodgladu.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

QList<int> wartosci(const Q_Wycinek &w)
{
    return {w.Left, w.Top, w.Right, w.Bottom};
}

} // namespace

TEST(WycinekPodgladu, PreviewShrinksToTheDrawnWidthCentred)
{
    const UkladPodgladu u = UlozPodglad(401, 800, 400);
    EXPECT_EQ(u.lewyMargines, 5);
    // The margins share the 11 pixels left beside the 400 drawn, with the odd one going right; the
    // scale is 800 / 400.
    EXPECT_EQ(u.prawyMargines, 6);
    EXPECT_DOUBLE_EQ(u.skala, 2.0);
    const UkladPodgladu pusty = UlozPodglad(401, 0, 0);
    EXPECT_EQ(pusty.lewyMargines + pusty.prawyMargines, 411) << "nothing drawn: no width left";
    EXPECT_DOUBLE_EQ(pusty.skala, 1.0);
}

TEST(WycinekPodgladu, DefaultPartInPhotoPixels)
{
    // The width is 266 photo pixels and the height is 266 × 1.25 = 332.5 truncated to 332, so the
    // bottom is 50 + 332.
    EXPECT_EQ(wartosci(DomyslnyWycinek(QSize(400, 250), 2, 1.25)), (QList<int>{266, 50, 532, 382}));
    EXPECT_EQ(WycinekNaPodgladzie(DomyslnyWycinek(QSize(400, 250), 2, 1.25), 2), QRect(QPoint(133, 25), QPoint(266, 191)));
    EXPECT_EQ(WycinekNaPodgladzie(Q_Wycinek{}, 2), std::nullopt);
}

TEST(WycinekPodgladu, DragGrowsRightAndDownKeepingTheRatio)
{
    const Q_Wycinek start = PoczatekWycinka(QPoint(100, 50), 2);
    EXPECT_EQ(wartosci(start), (QList<int>{200, 100, 200, 100}));
    // At 1000 the width stops at 400 − 100 = 300 preview pixels and the height is 375, doubled to
    // 600 by 750 in the photo.
    const struct { int x; QList<int> wynik; } przypadki[] = {
        {180, {200, 100, 360, 300}},  // 80 wide, 100 high in the preview
        {40, {200, 100, 200, 100}},   // left of the pressed point: no width
        {1000, {200, 100, 800, 850}}, // stops at the preview's right edge (400)
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(wartosci(PrzeciagnijWycinek(start, p.x, 400, 2, 1.25)), p.wynik) << p.x;
}
