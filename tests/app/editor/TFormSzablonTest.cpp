/*
 * Drives the template editor window against the built-in template catalogue. It covers loading a
 * template by number, drawing it, writing its definition text and reading that back, which
 * background picture gets drawn, turning a drag on the drawing surface into a frame through the
 * marker dialog, aligning frames, and starting a new template from a picture file. The fixture
 * gives each test a temporary program data folder and the marker dialog, and restores the global
 * template definitions that a test may overwrite.
 */
#include "tests/app/AppTestSupport.h"
#include "tests/app/OknaModalne.h"

#include "charts/DefinicjeSzablonow.h"
#include "charts/ObrazySzablonow.h"
#include "charts/SzyfrPlikow.h"
#include "app/PoleRysunku.h"
#include "charts/Q_Szablony.h"
#include "app/TFormSzablon.h"
#include "app/TFormZnacznik.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <tuple>

namespace {

// Built-in templates next to the test binary; the window starts from this folder unless a test
// points it elsewhere.
const QString FolderSzablonow = QStringLiteral(ARVELIN_BINARY_DIR "/bin/Schematy/");

class TFormSzablonTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Kept before loading so that TearDown can put back the definitions a test rewrites, as
        // the first test does with entry 2.
        definicje = gDefinicjeSzablonow;
        ASSERT_TRUE(WczytajDefinicjeSzablonow());
        // Program data goes under this test's own temporary folder.
        gFolderDanychProgramu = sciezka(QStringLiteral("dane")) + QLatin1Char('/');
        QDir().mkpath(gFolderDanychProgramu);
        // The window reaches the marker dialog through this global. It must point at the fixture's
        // dialog before any drag ends, and it is cleared in TearDown before that dialog is
        // destroyed.
        FormZnacznik = &znacznik;
        okno.FolderSzablonow = FolderSzablonow;
    }

    void TearDown() override
    {
        FormZnacznik = nullptr;
        gDefinicjeSzablonow = definicje;
        AppTest::TearDown();
    }

    // Types the number into the id field and presses the load button, the same path a user takes.
    void wczytaj(const QString &id)
    {
        okno.AdvEditIdSzablon->setText(id);
        okno.Button2Click();
    }

    std::array<QString, 8> definicje;
    TFormZnacznik znacznik;
    // Declared after znacznik, so the window is destroyed before the dialog it may use.
    TFormSzablon okno;
};

TEST_F(TFormSzablonTest, LoadedTemplateIsDrawnAndItsSavedTextReadsBackThroughTheCatalogue)
{
    wczytaj(QStringLiteral("9"));
    EXPECT_TRUE(ui.messages.isEmpty());
    Q_Szablony katalog;
    katalog.Wczytaj(FolderSzablonow);
    const Q_Szablon wbudowany = katalog.PobierzSzablon(9);
    EXPECT_EQ(okno.Szablon.ID, 9);
    ASSERT_GT(wbudowany.LiczbaRamek(), 0);
    // The definition text holds every field of the header and the frames.
    EXPECT_EQ(okno.Szablon.ZapiszDoTekstu(), wbudowany.ZapiszDoTekstu());

    ASSERT_EQ(okno.Obraz.size(), QSize(TFormSzablon::RozmiarPola, TFormSzablon::RozmiarPola));
    // A landscape picture fills the surface's width.
    EXPECT_DOUBLE_EQ(okno.Skala, okno.Szablon.Width / double(TFormSzablon::RozmiarPola));
    QImage rysunek(okno.PaintBox1->size(), QImage::Format_RGB32);
    {
        QPainter p(&rysunek);
        okno.PaintBox1Paint(p);
    }
    const QRect ramka = okno.Szablon.PobierzRamke(0).ProstokatTekstu();
    // The frame's top-left corner in surface pixels, found by dividing template pixels by the
    // scale.
    const QPoint rog(int(ramka.left() / okno.Skala), int(ramka.top() / okno.Skala));
    EXPECT_EQ(rysunek.pixelColor(rog), QColor(128, 128, 128)) << "the frame's dashed outline";
    // The grey comes from painting, not from the picture itself.
    EXPECT_NE(okno.Obraz.pixelColor(rog), QColor(128, 128, 128));

    okno.Button3Click();
    // The definition for template 9 sits at index 9 − 7 = 2; putting the memo text there lets the
    // catalogue read the edited text back.
    gDefinicjeSzablonow[9 - 7] = okno.MemoSzablon->toPlainText();
    Q_Szablony odczytany;
    odczytany.Wczytaj(FolderSzablonow);
    const Q_Szablon wczytany = odczytany.PobierzSzablon(9);
    EXPECT_EQ(wczytany.LiczbaRamek(), wbudowany.LiczbaRamek());
    EXPECT_EQ(wczytany.ZapiszDoTekstu(), wbudowany.ZapiszDoTekstu());
}

TEST_F(TFormSzablonTest, LoadIdDrawsThePlainPictureNotTheEncipheredOne)
{
    // A templates folder whose plain picture is green and whose enciphered one is red.
    const QString folder = sciezka(QStringLiteral("Schematy")) + QLatin1Char('/');
    QDir().mkpath(folder);
    Q_Szablony katalog;
    katalog.Wczytaj(folder);
    const QString nazwa = katalog.PobierzSzablon(9).Name;
    const auto zapisz = [](const QString &plik, Qt::GlobalColor kolor) {
        QImage obraz(800, 500, QImage::Format_RGB32);
        obraz.fill(kolor);
        return obraz.save(plik, "JPEG");
    };
    ASSERT_TRUE(zapisz(folder + nazwa + QStringLiteral(".jpg"), Qt::green));
    const QString czerwony = sciezka(QStringLiteral("czerwony.jpg"));
    ASSERT_TRUE(zapisz(czerwony, Qt::red));
    ASSERT_TRUE(ZaszyfrujPlik(czerwony, folder + nazwa + QStringLiteral(".shp"), HasloObrazowSzablonow()));
    okno.FolderSzablonow = folder;

    wczytaj(QStringLiteral("9"));
    EXPECT_TRUE(ui.messages.isEmpty());
    ASSERT_EQ(okno.Szablon.ID, 9);
    // Green here shows that the plain .jpg was drawn rather than the red enciphered .shp.
    const QColor rog = okno.Obraz.pixelColor(10, 10);
    EXPECT_GT(rog.green(), 200);
    EXPECT_LT(rog.red(), 60);
    EXPECT_FALSE(QFileInfo::exists(PlikOdszyfrowanegoTla())) << "nothing is deciphered";
}

TEST_F(TFormSzablonTest, UnknownIdLeavesNoFramesAndTextThatIsNoNumberChangesNothing)
{
    okno.Szablon.DodajRamke(Q_Ramka(1, 3, 10, 20, 30, 40, -1, -1, -1, -1, false));
    // Text that is not a number is reported in quotes and leaves the frame added above.
    wczytaj(QStringLiteral("9a"));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("'9a'")));
    EXPECT_EQ(okno.Szablon.LiczbaRamek(), 1);

    // A well-formed but unknown number clears the frames and the picture.
    wczytaj(QStringLiteral("99"));
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[1].text, QStringLiteral("Brak szablonu o taki ID"));
    EXPECT_EQ(okno.Szablon.LiczbaRamek(), 0);
    EXPECT_TRUE(okno.Obraz.isNull());
}

TEST_F(TFormSzablonTest, DragOnTheSurfaceBecomesAFrameThroughTheDialog)
{
    // With scale 2 each surface pixel is two template pixels, so a press at (5, 200) and a move to
    // (35, 500) give the band 10, 400 to 70, 1000.
    okno.Skala = 2;
    // Answers the modal marker dialog as a user would: number 7, vertical, insert.
    OknaModalne modalne([](QWidget *w) {
        auto *dialog = qobject_cast<TFormZnacznik *>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->numer->setValue(7);
        dialog->CheckBoxPionowo->setChecked(true);
        dialog->Wstaw->click();
    });
    QTest::mousePress(okno.PaintBox1, Qt::LeftButton, {}, QPoint(5, 200));
    EXPECT_TRUE(okno.Przeciaganie);
    QTest::mouseMove(okno.PaintBox1, QPoint(35, 500));
    EXPECT_EQ(std::make_tuple(okno.Zaznaczenie.Lewo, okno.Zaznaczenie.Gora, okno.Zaznaczenie.Prawo, okno.Zaznaczenie.Dol),
              std::make_tuple(10, 400, 70, 1000));
    QTest::mouseRelease(okno.PaintBox1, Qt::LeftButton, {}, QPoint(35, 500));
    EXPECT_EQ(modalne.widziane, QStringList{QStringLiteral("TFormZnacznik")});
    EXPECT_FALSE(okno.Przeciaganie);
    ASSERT_EQ(okno.Szablon.LiczbaRamek(), 1);
    const Q_Ramka r = okno.Szablon.PobierzRamke(0);
    // A vertical frame has its lower-left corner at the band's bottom (Y 1000), its length is the
    // band's height of 600, and its thickness is the band's width of 60.
    EXPECT_EQ(std::make_tuple(r.Id, r.X, r.Y, r.W, r.H, r.Typ, r.Vertical), std::make_tuple(7, 10, 1000, 600, 60, 1, true));
}

TEST_F(TFormSzablonTest, NewTakesThePictureFileAndAlignKeepsGenerationsInLine)
{
    okno.Szablon.ID = 5;
    okno.Szablon.Items = {Q_Ramka(2, 3, 100, 300, 200, 50, -1, -1, -1, -1, false),
                          Q_Ramka(3, 3, 400, 320, 150, 70, -1, -1, -1, -1, false)};
    // Aligning moves the second frame to the first frame's Y and height.
    okno.Button4Click();
    EXPECT_EQ(std::make_tuple(okno.Szablon.Items[1].Y, okno.Szablon.Items[1].H), std::make_tuple(300, 50));

    const QString plik = sciezka(QStringLiteral("Mój szablon.png"));
    QImage obraz(1000, 400, QImage::Format_RGB32);
    obraz.fill(Qt::darkGreen);
    ASSERT_TRUE(obraz.save(plik));
    // The next open-file dialog returns this file.
    ui.openFileAnswers = {plik};
    okno.Button1Click();
    EXPECT_EQ(ui.dialogs.at(0).request.startFolder, FolderSzablonow);
    // The name is the file name without folder or extension; the number stays 5, the size comes
    // from the picture and the frames are dropped.
    EXPECT_EQ(okno.Szablon.Name, QStringLiteral("Mój szablon"));
    EXPECT_EQ(std::make_tuple(okno.Szablon.ID, okno.Szablon.Width, okno.Szablon.Height, okno.Szablon.LiczbaRamek()),
              std::make_tuple(5, 1000, 400, 0));
    EXPECT_DOUBLE_EQ(okno.Skala, 0.5);
    EXPECT_EQ(okno.Obraz.pixelColor(10, 10), QColor(Qt::darkGreen));
}

} // namespace
