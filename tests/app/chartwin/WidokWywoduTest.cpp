/*
 * Checks the chart window's geometry: where the chart picture sits in the view, how view points
 * turn into template pixels and the frame under them, and where the magnifier's source area lies
 * in the template.
 */
#include "app/WidokWywodu.h"

#include "charts/Q_Szablon.h"

#include <gtest/gtest.h>

TEST(WidokWywodu, ChartSitsCentredAcrossAtTheTop)
{
    EXPECT_EQ(PolePodgladu(QSize(700, 550), QSize(700, 490)), QRect(0, 0, 700, 490));
    // (900 − 785) / 2 = 57.5 truncates to 57, which leaves 58 pixels on the right.
    EXPECT_EQ(PolePodgladu(QSize(900, 550), QSize(785, 550)), QRect(57, 0, 785, 550));  // odd pixel to the right
    EXPECT_EQ(PolePodgladu(QSize(900, 550), QSize(0, 0)), QRect(450, 0, 0, 0));          // unreadable picture
}

TEST(WidokWywodu, PointsMapToTemplatePixelsAndFrames)
{
    Q_Szablon s;
    s.Width = 7000;
    s.Height = 4900;
    s.Items = {Q_Ramka(1, 3, 2500, 3800, 2000, 600, -1, -1, -1, -1, false),
               Q_Ramka(100, 0, 5000, 400, 1000, 1000, 5200, 600, 600, 600, false)};
    // 700 shown pixels for 7000: ten template pixels each, truncated.
    EXPECT_EQ(PunktSzablonu(QPoint(255, 389), 700, 7000), QPoint(2550, 3890));
    // 1 × 10 / 3 = 3.33 truncates to 3.
    EXPECT_EQ(PunktSzablonu(QPoint(1, 1), 3, 10), QPoint(3, 3));
    EXPECT_EQ(RamkaPodPunktem(s, QPoint(255, 389), 700), 0);
    // (550, 90) becomes (5500, 900), which lies inside frame 1's first rectangle, 5000–6000 by
    // 400–1400.
    EXPECT_EQ(RamkaPodPunktem(s, QPoint(550, 90), 700), 1);
    EXPECT_EQ(RamkaPodPunktem(s, QPoint(10, 10), 700), -1);
    EXPECT_EQ(RamkaPodPunktem(s, QPoint(0, 0), 0), -1) << "a chart shrunk to nothing";
    s.Width = 0;
    EXPECT_EQ(RamkaPodPunktem(s, QPoint(255, 389), 700), -1) << "a template without width";
}

TEST(WidokWywodu, MagnifierHeldAtTheLeftAndTopEdgesOnly)
{
    const double skala = SkalaLupy(700, 2100);
    EXPECT_DOUBLE_EQ(skala, 1.0 / 3);
    EXPECT_EQ(SkalaLupy(0, 0), 1.0);
    const QSize lupa(242, 183);
    // Point 100 divided by the 1/3 scale gives 300, and the area is centred on it with half sizes
    // 121 and 91 (183 / 2 truncated).
    EXPECT_EQ(ObszarLupy(QPoint(100, 100), skala, lupa), QRect(300 - 121, 300 - 91, 242, 183));
    // (1, 1) gives 3, so 3 − 121 would be negative and is held at 0; the far corner below is not
    // held.
    EXPECT_EQ(ObszarLupy(QPoint(1, 1), skala, lupa), QRect(0, 0, 242, 183));
    EXPECT_EQ(ObszarLupy(QPoint(699, 489), skala, lupa), QRect(2097 - 121, 1467 - 91, 242, 183));
}
