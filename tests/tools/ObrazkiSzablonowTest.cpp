// The template pictures the build draws: a cartouche that holds a picture
// keeps its cut corners and inner line outside the rectangle the program
// fills white and draws the picture in.
#include "tools/templatepictures/LayoutSource.h"
#include "tools/templatepictures/Scene.h"

#include <gtest/gtest.h>

TEST(ObrazkiSzablonow, APictureLeavesItsCartouchesLinesVisible)
{
    int zObrazem = 0;
    for (int id = 1; id <= 14; ++id) {
        const std::optional<Layout> uklad = templateLayout(id);
        ASSERT_TRUE(uklad) << id;
        const Scene s = makeScene(*uklad);
        for (std::size_t i = 0; i < uklad->nodes.size(); ++i) {
            const Node &n = uklad->nodes[i];
            if (!n.isObject() || n.photo.isEmpty())
                continue;
            ++zObrazem;
            // With the inner line's width to spare.
            const QRectF obraz = n.photo.adjusted(-3, -3, 3, 3);
            EXPECT_TRUE(cartoucheInnerLine(s.cards[i]).contains(obraz)) << "template " << id << " frame " << n.id;
        }
    }
    EXPECT_GE(zObrazem, 2); // templates 2 and 6 at least
}
