/*
 * Tests the picture window TFormPwiekszenie. Before each test the fixture writes a 2000×1000
 * dark-green JPEG into the test folder and creates a new window. The tests open pictures with and
 * without a title and description, hand the file to the system viewer, zoom to fixed percentages
 * and back to fit, close the window by Esc or a click, and check that export mode keeps it open.
 * Files handed over and messages shown are read back from the `ui` record that comes from AppTest.
 */
#include "tests/app/AppTestSupport.h"
#include "app/PoleRysunku.h"
#include "app/TFormPwiekszenie.h"

#include <QAction>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

class TFormPwiekszenieTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // At 2000×1000, 50% (1000 px) is wider than the viewport of a 584-wide window and sits at
        // x 0, while 25% (500 px) is narrower and gets centred.
        QImage obraz(2000, 1000, QImage::Format_RGB32);
        obraz.fill(Qt::darkGreen);
        ASSERT_TRUE(obraz.save(sciezka(QStringLiteral("duze.jpeg")), "JPEG"));
        okno = new TFormPwiekszenie;
    }
    void TearDown() override
    {
        delete okno;
        AppTest::TearDown();
    }

    /// Closes the window and lets it free itself; whether it is gone.
    bool zniknelo()
    {
        // Delivers pending deleteLater requests now, without an event loop, so a window that asked
        // to be deleted is really gone before the QPointer is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return okno.isNull();
    }

    // Texts of the checked zoom-menu entries, joined by commas, so a test sees at once if no entry
    // or more than one is checked.
    QString zaznaczone() const
    {
        QStringList wynik;
        for (QAction *a : okno->PopupMenu1->actions()) {
            if (a->isChecked())
                wynik << a->text();
        }
        return wynik.join(QLatin1Char(','));
    }

    // A QPointer turns null when the window deletes itself on closing, so TearDown's delete does
    // nothing after such a test.
    QPointer<TFormPwiekszenie> okno;
};

TEST_F(TFormPwiekszenieTest, OpensPicturesWithTitleAndDescriptionShownOnlyWhenGiven)
{
    const QString plik = sciezka(QStringLiteral("duze.jpeg"));
    // A missing file is refused and leaves PlikZdjecia empty.
    EXPECT_FALSE(okno->OpenPicture(sciezka(QStringLiteral("brak.jpg")), QString(), QString()));
    EXPECT_EQ(okno->PlikZdjecia, QString());
    // A .tiff file holding only three bytes is refused as well.
    zapiszPlik(sciezka(QStringLiteral("a.tiff")), "II*");
    EXPECT_FALSE(okno->OpenPicture(sciezka(QStringLiteral("a.tiff")), QString(), QString()));

    ASSERT_TRUE(okno->OpenPicture(plik, QString(), QString()));
    EXPECT_EQ(okno->PlikZdjecia, plik);
    EXPECT_EQ(okno->windowTitle(), plik);
    EXPECT_TRUE(okno->Panel1->isHidden());
    EXPECT_TRUE(okno->GroupBox1->isHidden());
    // With no title or description, Panel2 is Panel5's height plus 10. With both it is four times
    // Panel5's height.
    EXPECT_EQ(okno->Panel2->height(), okno->Panel5->height() + 10);

    ASSERT_TRUE(okno->OpenPicture(plik, QStringLiteral("Dziadek"), QStringLiteral("a\nb")));
    EXPECT_FALSE(okno->Panel1->isHidden());
    EXPECT_EQ(okno->PanelTytul->text(), QStringLiteral("Dziadek"));
    EXPECT_FALSE(okno->GroupBox1->isHidden());
    // The two lines of "a\nb" become two blocks in the memo.
    EXPECT_EQ(okno->Memo1->document()->blockCount(), 2);
    EXPECT_EQ(okno->Panel2->height(), 4 * okno->Panel5->height());

    okno->Button1->click();
    EXPECT_EQ(ui.opened, QStringList{plik});
    EXPECT_TRUE(ui.messages.isEmpty());
    // No program takes pictures: the message says so and names the file.
    ui.openSucceeds = false;
    okno->Button1->click();
    ASSERT_EQ(ui.messageKeys(), QStringList{QStringLiteral("TXT_BRAK_PRZEGLADARKI_OBRAZOW")});
    EXPECT_TRUE(ui.messages.at(0).text.contains(plik));
    EXPECT_TRUE(ui.messages.at(0).text.contains(QStringLiteral("Potrzebny jest program do przeglądania obrazów")));
    // The file went since it was shown: that is what the message says, and nothing is handed over.
    ASSERT_TRUE(QFile::remove(plik));
    okno->Button1->click();
    // The second entry is the hand-over refused on the previous click. The removed file adds none.
    EXPECT_EQ(ui.opened, (QStringList{plik, plik}));
    ASSERT_EQ(ui.messageKeys(), (QStringList{QStringLiteral("TXT_BRAK_PRZEGLADARKI_OBRAZOW"),
                                             QStringLiteral("TXT_NIE_MOZNA_OTWORZYC_OBRAZ")}));
    EXPECT_TRUE(ui.messages.at(1).text.contains(QStringLiteral("Brak tego pliku")));
}

TEST_F(TFormPwiekszenieTest, ZoomSizesThePanelAndCentresANarrowOne)
{
    ASSERT_TRUE(okno->OpenPicture(sciezka(QStringLiteral("duze.jpeg")), QString(), QString()));
    // 584×514 leaves a viewport narrower than the 1000 px panel at 50% but wider than the 500 px
    // panel at 25%.
    okno->resize(584, 514);
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
    EXPECT_EQ(zaznaczone(), QStringLiteral("Dopasuj do rozmiarów okna"));
    // Fit is the zoom checked on opening. This click loads the picture's size and its buffer.
    okno->Powiksz1Click();
    EXPECT_EQ(okno->RozmiarZdjecia, QSize(2000, 1000));
    EXPECT_FALSE(okno->Bufor.isNull());

    okno->Rozmiarorginalny1Click(50);
    EXPECT_EQ(okno->PanelZdjecieIMG->size(), QSize(1000, 500));
    EXPECT_EQ(okno->PanelZdjecieIMG->x(), 0);
    EXPECT_EQ(zaznaczone(), QStringLiteral("50%"));

    okno->Rozmiarorginalny1Click(25);
    EXPECT_EQ(okno->PanelZdjecieIMG->size(), QSize(500, 250));
    const int obszar = okno->ScrollBox1->viewport()->width();
    ASSERT_GT(obszar, 500);
    // A narrow panel is centred in the viewport. With a 560-px viewport, for example, x = (560 −
    // 500) / 2 = 30.
    EXPECT_EQ(okno->PanelZdjecieIMG->x(), (obszar - 500) / 2);
    EXPECT_EQ(zaznaczone(), QStringLiteral("25%"));

    okno->Powiksz1Click();
    // Fit sizes the panel to the viewport exactly and checks the fit entry again.
    EXPECT_EQ(okno->PanelZdjecieIMG->size(), okno->ScrollBox1->viewport()->size());
    EXPECT_EQ(zaznaczone(), QStringLiteral("Dopasuj do rozmiarów okna"));
}

TEST_F(TFormPwiekszenieTest, ZoomBeforeAnythingWasDrawnFits)
{
    zapiszPlik(sciezka(QStringLiteral("zepsute.jpg")), "nie obraz");
    // Opening succeeds for an existing file even when its content is not a picture.
    ASSERT_TRUE(okno->OpenPicture(sciezka(QStringLiteral("zepsute.jpg")), QString(), QString()));
    okno->show();
    // A percentage asked for while the picture size is 0×0 falls back to fit: the scroll area
    // resizes its widget and the fit entry stays checked.
    okno->Rozmiarorginalny1Click(150);
    EXPECT_EQ(okno->RozmiarZdjecia, QSize(0, 0)) << "an unreadable picture shows the placeholder";
    EXPECT_TRUE(okno->ScrollBox1->widgetResizable());
    EXPECT_EQ(zaznaczone(), QStringLiteral("Dopasuj do rozmiarów okna"));
}

TEST_F(TFormPwiekszenieTest, ClickOnThePictureOrEscClosesIt)
{
    ASSERT_TRUE(okno->OpenPicture(sciezka(QStringLiteral("duze.jpeg")), QString(), QString()));
    okno->show();
    QTest::keyClick(okno, Qt::Key_Escape);
    EXPECT_TRUE(zniknelo());

    // The QPointer is null after the first close, so a second window is made for the click case.
    okno = new TFormPwiekszenie;
    ASSERT_TRUE(okno->OpenPicture(sciezka(QStringLiteral("duze.jpeg")), QString(), QString()));
    okno->show();
    QTest::mouseClick(okno->PaintBoxZdjecie, Qt::LeftButton);
    EXPECT_TRUE(zniknelo());
}

TEST_F(TFormPwiekszenieTest, ExportedPictureStaysOpenOnAClick)
{
    // Export mode is set before the picture is opened. A click on the picture then leaves the
    // window shown, with an arrow cursor and a custom context menu.
    okno->UstawDlaEksportu();
    ASSERT_TRUE(okno->OpenPicture(sciezka(QStringLiteral("duze.jpeg")), QString(), QString()));
    okno->show();
    QTest::mouseClick(okno->PaintBoxZdjecie, Qt::LeftButton);
    EXPECT_FALSE(zniknelo());
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->PaintBoxZdjecie->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(okno->PaintBoxZdjecie->contextMenuPolicy(), Qt::CustomContextMenu);
}

} // namespace
