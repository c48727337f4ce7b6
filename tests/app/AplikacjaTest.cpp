// The application object itself, so this test has its own entry point
// instead of the shared one (which makes a plain QApplication).
#include "app/Aplikacja.h"
#include "charts/BudzetDekodowania.h"

#include <gtest/gtest.h>

#include <QImageReader>

namespace {

TEST(AplikacjaTest, NameAndImageLimit)
{
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Arvelin"));
    // Qt refuses no picture that the decoding budget lets through.
    EXPECT_EQ(QImageReader::allocationLimit(), Aplikacja::limitObrazowMB());
    EXPECT_GE(Aplikacja::limitObrazowMB(), Aplikacja::LimitObrazowMB);
    EXPECT_GE(qint64(Aplikacja::limitObrazowMB()) * 1024 * 1024, BudzetDekodowania::calosc());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplikacja aplikacja(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
