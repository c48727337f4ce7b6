/*
 * Checks the zoom helpers. PlikDoPowiekszenia accepts an existing file whose last extension, in
 * any case, is jpeg, jpg, png, bmp or gif; it refuses an empty path and a folder. OpisDoPokazania
 * and RozmiarPowiekszenia handle line breaks and zoomed sizes.
 */
#include "app/PowiekszenieZdjecia.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

TEST(PowiekszenieZdjecia, AcceptsExistingPicturesByExtension)
{
    QTemporaryDir dir;
    for (const char *nazwa : {"a.jpeg", "b.JPG", "c.png", "d.Bmp", "e.gif", "f.tiff", "g.jpg.txt", "h"}) {
        QFile plik(dir.filePath(QLatin1String(nazwa)));
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    }
    const struct { const char *nazwa; bool przyjety; } przypadki[] = {
        {"a.jpeg", true}, {"b.JPG", true}, {"c.png", true}, {"d.Bmp", true}, {"e.gif", true},
        {"f.tiff", false}, {"g.jpg.txt", false}, {"h", false}, {"brak.jpg", false}};
    for (const auto &p : przypadki)
        EXPECT_EQ(PlikDoPowiekszenia(dir.filePath(QLatin1String(p.nazwa))), p.przyjety) << p.nazwa;
    EXPECT_FALSE(PlikDoPowiekszenia(QString()));
    EXPECT_FALSE(PlikDoPowiekszenia(dir.path())) << "a folder";
}

TEST(PowiekszenieZdjecia, DescriptionLineBreaksAndZoomSizes)
{
    EXPECT_EQ(OpisDoPokazania(QStringLiteral("a\nb")), QStringLiteral("a\r\nb"));
    // Text that already holds a CRLF is left as it is, so the bare \n after it is not changed.
    EXPECT_EQ(OpisDoPokazania(QStringLiteral("a\r\nb\nc")), QStringLiteral("a\r\nb\nc"));
    EXPECT_EQ(RozmiarPowiekszenia(QSize(2000, 1000), 50), QSize(1000, 500));
    EXPECT_EQ(RozmiarPowiekszenia(QSize(2000, 1000), 25), QSize(500, 250));
    // The percentage scales both sides and drops fractions: 333 × 0.75 = 249.75 → 249, and 101 ×
    // 0.75 = 75.75 → 75.
    EXPECT_EQ(RozmiarPowiekszenia(QSize(333, 101), 75), QSize(249, 75));
}
