/*
 * Checks the export of a chart picture: its size of a quarter of the template, the default output
 * name, and the choice of JPEG or BMP by the name's last suffix. It also checks that the exporting
 * call reports through the scripted UI services, calls the preview callback only after a file was
 * written, and leaves no busy state open.
 */
#include "charts/EksportObrazu.h"
#include "model/Globals.h"
#include "platform/testing/ScriptedUiServices.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

// Builds a project whose template is 6982 x 4863 by default, with one frame and frame data of ID 1
// holding a text line with a non-ASCII letter; passing 3 x 3 makes the template too small to
// export.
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
    // Each side is divided by four and truncated: 6982 / 4 = 1745.5 gives 1745, and 4863 / 4 =
    // 1215.75 gives 1215.
    EXPECT_EQ(RozmiarEksportuObrazu(s), QSize(1745, 1215));
    EXPECT_EQ(DomyslnyPlikEksportuObrazu("/dom/Arvelin/Kowalscy.pdr"), "/dom/Arvelin/Kowalscy.jpeg");
    EXPECT_EQ(DomyslnyPlikEksportuObrazu("/dom/Arvelin/bez"), "/dom/Arvelin/bez.jpeg");

    struct Przypadek { const char *plik; bool jpeg; };
    // Only a last suffix of jpg or jpeg, in any letter case, selects JPEG; 'a.jpg.bak' and 'a.jpe'
    // do not.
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
        // The format is read from the bytes, since a name such as d.png holds BMP data.
        obraz.setDecideFormatFromContent(true);
        EXPECT_EQ(obraz.format(), p.format);
        EXPECT_EQ(obraz.size(), QSize(1745, 1215));
    }
}

TEST(EksportObrazu, KomunikatIPodgladTylkoPoUdanymZapisie)
{
    QTemporaryDir dir;
    ScriptedUiServices ui;
    const UiServicesScope zakres(ui);
    QStringList pokazane;
    const auto podglad = [&](const QString &plik) { pokazane << plik; };

    const QString plik = dir.filePath("wywod.jpg");
    EXPECT_TRUE(EksportujObrazWywodu(projekt(), QString(), plik, podglad));
    EXPECT_EQ(ui.messageKeys(), QStringList{"TXT_EXPORT_DANYCH"});
    EXPECT_EQ(ui.messages.first().text, gJezyk.Pobierz("TXT_EXPORT_DANYCH"));
    EXPECT_EQ(pokazane, QStringList{plik});
    // Any busy state entered during the export must be left by the time it returns.
    EXPECT_EQ(ui.busyDepth, 0);

    ui.messages.clear();
    pokazane.clear();
    // A missing directory makes the write fail: one error naming the path, and no preview.
    EXPECT_FALSE(EksportujObrazWywodu(projekt(), QString(), dir.filePath("brak/wywod.jpg"), podglad));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages.first().kind, MessageKind::Error);
    EXPECT_TRUE(ui.messages.first().text.contains("brak/wywod.jpg"));
    EXPECT_TRUE(pokazane.isEmpty());

    // A template too small for a quarter-size picture writes nothing.
    ui.messages.clear();
    // A quarter of 3 x 3 truncates to 0 x 0, so there is no image to write.
    EXPECT_FALSE(EksportujObrazWywodu(projekt(3, 3), QString(), dir.filePath("maly.bmp"), podglad));
    EXPECT_FALSE(QFile::exists(dir.filePath("maly.bmp")));
    // The failure still gives exactly one message, and its key is empty.
    EXPECT_TRUE(ui.messageKeys() == QStringList{QString()});
}
