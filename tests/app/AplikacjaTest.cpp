// The application object itself, so this test has its own entry point
// instead of the shared one (which makes a plain QApplication).
#include "app/Aplikacja.h"

#include <gtest/gtest.h>

#include <QImageReader>

namespace {

TEST(AplikacjaTest, NameAndImageLimit)
{
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Arvelin"));
    EXPECT_EQ(QImageReader::allocationLimit(), Aplikacja::LimitObrazowMB);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplikacja aplikacja(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
