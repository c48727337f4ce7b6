// The template pictures the build draws: a cartouche that holds a picture
// keeps its cut corners and inner line outside the rectangle the program
// fills white and draws the picture in; cartouches stand clear of each
// other, of the other frames and of the border.
#include "tools/templatepictures/LayoutSource.h"
#include "tools/templatepictures/Scene.h"

#include <gtest/gtest.h>

#include <QPainterPathStroker>

#include <functional>

namespace {

// Whether two painted shapes overlap or come closer than `gap`.
bool touch(const QPainterPath &a, const QPainterPath &b, double gap)
{
    QPainterPathStroker near;
    near.setWidth(2 * gap);
    return a.intersects(b) || a.intersects(near.createStroke(b));
}

// Calls `sprawdz` for every cartouche of the fourteen templates; returns how many there are.
int dlaKazdegoKartusza(const std::function<void(const Scene &, std::size_t)> &sprawdz)
{
    int ile = 0;
    for (int id = 1; id <= 14; ++id) {
        const std::optional<Layout> uklad = templateLayout(id);
        EXPECT_TRUE(uklad) << id;
        if (!uklad)
            continue;
        const Scene s = makeScene(*uklad);
        for (std::size_t i = 0; i < uklad->nodes.size(); ++i) {
            if (s.cartouches[i].isEmpty())
                continue;
            SCOPED_TRACE(testing::Message() << "template " << id << " frame " << uklad->nodes[i].id);
            ++ile;
            sprawdz(s, i);
        }
    }
    return ile;
}

} // namespace

TEST(ObrazkiSzablonow, APictureLeavesItsCartouchesLinesVisible)
{
    int zObrazem = 0;
    dlaKazdegoKartusza([&](const Scene &s, std::size_t i) {
        const QRectF &obraz = s.layout->nodes[i].photo;
        if (obraz.isEmpty())
            return;
        ++zObrazem;
        // With the inner line's width to spare.
        EXPECT_TRUE(s.cartouches[i].innerLine().contains(obraz.adjusted(-3, -3, 3, 3)));
    });
    EXPECT_GE(zObrazem, 2); // templates 2 and 6 at least
}

TEST(ObrazkiSzablonow, ACartoucheStandsClearOfItsNeighboursAndTheBorder)
{
    const int kartusze = dlaKazdegoKartusza([](const Scene &s, std::size_t i) {
        const Cartouche &k = s.cartouches[i];
        const QPainterPath obrys = k.outline();
        const double margines = 2 * k.lineWidth();
        EXPECT_TRUE(s.insideBorder().adjusted(margines, margines, -margines, -margines).contains(obrys.boundingRect()));
        for (std::size_t j = 0; j < s.cartouches.size(); ++j) {
            if (j == i)
                continue;
            const Cartouche &inny = s.cartouches[j];
            const double odstep = std::max(k.lineWidth(), inny.lineWidth());
            EXPECT_FALSE(touch(obrys, inny.isEmpty() ? cardOutline(s, j) : inny.outline(), odstep))
                << "frame " << s.layout->nodes[j].id;
            EXPECT_FALSE(touch(obrys, mountOutline(s, j), odstep)) << "frame " << s.layout->nodes[j].id;
        }
    });
    EXPECT_GE(kartusze, 17);
}
