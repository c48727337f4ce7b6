#include "charts/EksportObrazu.h"
#include "model/Globals.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

Q_Projekt projekt(int szerokosc = 6982, int wysokosc = 4863)
{
    Q_Projekt p;
    p.SzablonProjektu.ID = 1;
    p.SzablonProjektu.Width = szerokosc;
    p.SzablonProjektu.Height = wysokosc;
    p.SzablonProjektu.Items = {Q_Ramka(1, 3, 2712, 3412, 1516, 438, -1, -1, -1, -1, false)};
    Q_RamkaDane d;
    d.ID = 1;
    d.Line1 = QStringLiteral("Łucja");
    p.DodajRamkeDane(d);
    return p;
}

} // namespace

TEST(EksportObrazu, RozmiarINazwy)
{
    Q_Szablon s;
    s.Width = 6982;
    s.Height = 4863;
    EXPECT_EQ(RozmiarEksportuObrazu(s), QSize(1745, 1215));
    EXPECT_EQ(DomyslnyPlikEksportuObrazu("/dom/Arvelin/Kowalscy.pdr"), "/dom/Arvelin/Kowalscy.jpeg");
    EXPECT_EQ(DomyslnyPlikEksportuObrazu("/dom/Arvelin/bez"), "/dom/Arvelin/bez.jpeg");

    struct Przypadek { const char *plik; bool jpeg; };
    const Przypadek przypadki[] = {{"a.jpg", true}, {"a.JPG", true}, {"a.jpeg", true}, {"a.JPEG", true},
                                   {"a.Jpg", true}, {"a.bmp", false}, {"a.png", false}, {"a", false},
                                   {"a.jpg.bak", false}, {"a.jpe", false}};
    for (const auto &p : przypadki)
        EXPECT_EQ(EksportDoJpeg(p.plik), p.jpeg) << p.plik;
}

TEST(EksportObrazu, JpegLubBmpWedlugRozszerzenia)
{
    QTemporaryDir dir;
    struct Przypadek { const char *nazwa; const char *format; };
    const Przypadek przypadki[] = {{"a.jpg", "jpeg"}, {"b.JPEG", "jpeg"}, {"c.bmp", "bmp"}, {"d.png", "bmp"},
                                   {"e", "bmp"}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString plik = dir.filePath(p.nazwa);
        // No background picture: the placeholder box stays under the frames.
        ASSERT_TRUE(ZapiszObrazWywodu(projekt(), dir.filePath("brak.jpg"), plik));
        QImageReader obraz(plik);
        obraz.setDecideFormatFromContent(true);
        EXPECT_EQ(obraz.format(), p.format);
        EXPECT_EQ(obraz.size(), QSize(1745, 1215));
    }
}

TEST(EksportObrazu, NiepowodzenieZPowodem)
{
    QTemporaryDir dir;
    const Wynik brakFolderu = ZapiszObrazWywodu(projekt(), QString(), dir.filePath("brak/wywod.jpg"));
    EXPECT_FALSE(brakFolderu);
    EXPECT_TRUE(brakFolderu.Klucz.isEmpty());
    EXPECT_FALSE(brakFolderu.Szczegoly.isEmpty());

    // A template too small for a quarter-size picture writes nothing.
    const Wynik maly = ZapiszObrazWywodu(projekt(3, 3), QString(), dir.filePath("maly.bmp"));
    EXPECT_FALSE(maly);
    EXPECT_EQ(maly.Klucz, QStringLiteral("TXT_SZABLON_BEZ_ROZMIARU"));
    EXPECT_FALSE(QFile::exists(dir.filePath("maly.bmp")));
}

TEST(EksportObrazu, TloRozmiaruSzablonuPodCalymObrazem)
{
    // A template picture of the template's size fills the whole chart picture;
    // one of another size is fitted on white, at the top left.
    QTemporaryDir dir;
    struct Przypadek { QSize tlo; QColor prawyDolny; };
    const Przypadek przypadki[] = {{{6982, 4863}, Qt::blue}, {{3000, 3000}, Qt::white}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.tlo.width());
        QImage tlo(p.tlo, QImage::Format_RGB32);
        tlo.fill(Qt::blue);
        const QString plik = dir.filePath(QStringLiteral("tlo%1.jpg").arg(p.tlo.width()));
        ASSERT_TRUE(tlo.save(plik));
        const QImage obraz = ObrazWywodu(projekt(), plik, 0.25);
        ASSERT_EQ(obraz.size(), QSize(1745, 1215));
        EXPECT_EQ(obraz.format(), QImage::Format_RGB32);
        const QColor naroznik = obraz.pixelColor(1744, 1214);
        EXPECT_LE(std::abs(naroznik.blue() - p.prawyDolny.blue()) + std::abs(naroznik.red() - p.prawyDolny.red()), 8);
        EXPECT_GE(obraz.pixelColor(5, 5).blue(), 240);
    }
}
