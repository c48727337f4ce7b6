// The display-options form: the format derived when it is built, its
// controls, saving the switches, and the report it prints.
#include "tests/app/AppTestSupport.h"
#include "platform/KnownFolders.h"
#include "app/OknaProgramu.h"
#include "model/Pomocnicze.h"
#include "app/TFormDostep.h"
#include "app/TFormZadaniaForm.h"
#include "app/TfrmPreview.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QPrinter>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>
#include <QTimer>

namespace {

class TFormDostepTest : public AppTest
{
protected:
    // Tests that call zapiszProfil leave the export behind; removing it keeps that profile out of
    // the next test.
    void TearDown() override
    {
        QFile::remove(KnownFolders::registryExport());
        AppTest::TearDown();
    }

    // A profile "profil_20" with format 0 and death years only.
    static void zapiszProfil()
    {
        // Registry export text with CRLF line ends; its key path ends in profil_20.
        QByteArray tekst = "Windows Registry Editor Version 5.00\r\n\r\n"
                           "[HKEY_CURRENT_USER\\Software\\Tolvane\\Brennmark\\Filtr\\profil_20]\r\n";
        // Each switch in this list is written as dword 1.
        for (const char *nazwa : {"_Historia", "_Zdarzenia", "_Dokumentacja", "_Multimedia", "_Monografie",
                                  "_KartyGrobu", "_ZdjeciaGrupowe", "_OdwolaniaZrodla", "_OsobaNotatki",
                                  "_ZwiazkiNotatki", "_ZwiazkiOpis", "_UsunDaneZastrzezone"})
            tekst += QByteArray("\"") + nazwa + "\"=dword:00000001\r\n";
        // _RodzajOpisu 0 is what FiltrProfilu().RodzajOpisu reads back, and _DataZgonu 2 reaches
        // FormatOpisuOsoby.DataZgonu.
        tekst += "\"_RodzajOpisu\"=dword:00000000\r\n\"_DataZgonu\"=dword:00000002\r\n";
        zapiszPlik(KnownFolders::registryExport(), tekst);
    }
};

TEST_F(TFormDostepTest, BuildingTheFormDerivesTheDescriptionFormat)
{
    {
        // Built while no export exists: the derived format is expected to be entry 9 of
        // gListaOpisowOsoby, with DataZgonu 1.
        TFormDostep bezProfilu;
        EXPECT_EQ(FormatOpisuOsoby.Nazwa, gListaOpisowOsoby.Formaty[9].Nazwa);
        EXPECT_EQ(FormatOpisuOsoby.DataZgonu, 1);
    }
    zapiszProfil();
    // Building the form alone derives the format from the profile; FormatOpisuOsoby is global, so
    // it shows what the last form built derived.
    TFormDostep forma;
    EXPECT_EQ(forma.FiltrProfilu().RodzajOpisu, 0);
    EXPECT_EQ(FormatOpisuOsoby.Nazwa, gListaOpisowOsoby.Formaty[0].Nazwa);
    EXPECT_EQ(FormatOpisuOsoby.DataZgonu, 2);
    // Comes from the "_UsunDaneZastrzezone" dword 1 written by zapiszProfil.
    EXPECT_TRUE(FormatOpisuOsoby.UsunDaneZastrzezone);
    EXPECT_FALSE(forma.isVisible()) << "nothing shows it";
    EXPECT_EQ(forma.windowTitle(), QString::fromUtf8("Sposób i zakres wyświetlania danych"));
    EXPECT_EQ(forma.size(), QSize(428, 530));
    ASSERT_EQ(forma.PageControl->count(), 1);
    EXPECT_EQ(forma.PageControl->tabText(0), QString::fromUtf8("Ogólne"));
}

TEST_F(TFormDostepTest, StartUpDerivesTheFormatBeforeAnyDataIsLoaded)
{
    zapiszProfil();
    {
        // At start-up the format already comes from the profile while gBaza is still null, and
        // both forms stay hidden.
        OknaProgramu okna(QStringLiteral("PL"));
        const auto *dostep = okna.Start().findChild<TFormDostep *>();
        ASSERT_NE(dostep, nullptr);
        ASSERT_NE(frmPreview, nullptr);
        EXPECT_FALSE(dostep->isVisible());
        EXPECT_FALSE(frmPreview->isVisible());
        EXPECT_EQ(FormatOpisuOsoby.Nazwa, gListaOpisowOsoby.Formaty[0].Nazwa);
        EXPECT_EQ(FormatOpisuOsoby.DataZgonu, 2);
        EXPECT_EQ(gBaza, nullptr);
    }
    // Destroying okna at the end of the block is expected to clear frmPreview.
    EXPECT_EQ(frmPreview, nullptr);
}

TEST_F(TFormDostepTest, ControlsShowTheGlobalsAndSavingWritesThemBack)
{
    TFormDostep forma;
    // Set before show, because CheckBoxDodajKoncowke is shown only for PL, as the later EN show
    // confirms.
    gTeksty.KodJezyka = QStringLiteral("PL");
    forma.show();
    EXPECT_EQ(forma.Przelaczniki(), PrzelacznikiWyswietlania());
    EXPECT_TRUE(forma.CheckBoxIDJakoLiczba->isChecked());
    EXPECT_EQ(forma.ComboBoxOpisZwiazku->currentText(), QString::fromUtf8("ze ślubu cywilnego, a następnie z kościelnego"));
    EXPECT_TRUE(forma.CheckBoxDodajKoncowke->isVisible());

    forma.CheckBoxIDwOpisieOsoby->setChecked(true);
    forma.CheckBoxDodajKoncowke->setChecked(true);
    forma.CheckBoxPokazDateChrztu->setChecked(true);
    // Index 3 is expected to be stored as gPokazOpisZwiazekSposob 3.
    forma.ComboBoxOpisZwiazku->setCurrentIndex(3);
    // BitBtn1 accepts and writes each control to its global; the format is then derived again, so
    // PokazId follows gIDwOpisieOsoby.
    forma.BitBtn1->click();
    EXPECT_EQ(forma.result(), QDialog::Accepted);
    EXPECT_FALSE(forma.isVisible());
    EXPECT_TRUE(gIDwOpisieOsoby);
    EXPECT_TRUE(gDodajKoncowke);
    EXPECT_TRUE(gPokazDateChrztuGdyBrakDatyUr);
    EXPECT_EQ(gPokazOpisZwiazekSposob, 3);
    EXPECT_TRUE(FormatOpisuOsoby.PokazId) << "the format is derived again";

    gTeksty.KodJezyka = QStringLiteral("EN");
    forma.show();
    EXPECT_TRUE(forma.CheckBoxIDwOpisieOsoby->isChecked());
    EXPECT_FALSE(forma.CheckBoxDodajKoncowke->isVisible()) << "the ending is Polish only";
    forma.BitBtn1->click();
    // Under EN the box is hidden, and saving writes false to gDodajKoncowke even though the box
    // was left checked.
    EXPECT_FALSE(gDodajKoncowke);

    forma.show();
    forma.CheckBoxIDwOpisieOsoby->setChecked(false);
    // BitBtn2 rejects and writes nothing, so the unchecked box leaves gIDwOpisieOsoby true.
    forma.BitBtn2->click();
    EXPECT_EQ(forma.result(), QDialog::Rejected);
    EXPECT_TRUE(gIDwOpisieOsoby) << "closing writes nothing";
}

TEST(DokumentRaportuTest, TitleThenEntriesWithTheNameInBold)
{
    // Each entry becomes one line of name, a space and value, below the title line.
    const auto dokument = DokumentRaportu(QStringLiteral("Tytuł"), {{QStringLiteral("Imię:"), QStringLiteral("Jan")},
                                                                    {QStringLiteral("Miejsce:"), QString::fromUtf8("Łódź")}});
    EXPECT_EQ(dokument->toPlainText(), QString::fromUtf8("Tytuł\nImię: Jan\nMiejsce: Łódź"));
    const QTextBlock pozycja = dokument->firstBlock().next();
    EXPECT_EQ(pozycja.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ((++pozycja.begin()).fragment().charFormat().fontWeight(), QFont::Normal);

    // With an empty title there is no title line, so the text is just "A 1".
    EXPECT_EQ(DokumentRaportu(QString(), {{QStringLiteral("A"), QStringLiteral("1")}})->toPlainText(),
              QStringLiteral("A 1"));
}

TEST_F(TFormDostepTest, PrintingShowsTheReportInThePreviewAgainAfterAPrinterChange)
{
    // Padded with spaces so the check on Stopka can see that the preview trims them.
    gStopkaRaportu = QStringLiteral(" Stopka raportu ");
    gTeksty.KodJezyka = QStringLiteral("PL");
    TFormDostep forma;
    TfrmPreview podglad;
    // The global points at a local preview and is set back to null after Drukuj, before the local
    // goes away.
    frmPreview = &podglad;
    forma.TytulRaportu = QStringLiteral("Raport");
    forma.PozycjeRaportu = {{QStringLiteral("A"), QStringLiteral("1")}};

    // Each step acts on the modal window open at that moment.
    QStringList widziane;
    // Counts preview showings: the first clicks SpeedButton1, which brings up the print dialog,
    // and the second closes the preview.
    int krok = 0;
    QTimer zegar;
    // Drukuj blocks in modal loops, and the 20 ms timer still fires inside them, so each tick acts
    // on whatever modal window is open.
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        QWidget *okno = QApplication::activeModalWidget();
        if (!okno)
            return;
        widziane << okno->metaObject()->className();
        if (okno == &podglad) {
            EXPECT_EQ(podglad.Raport->toPlainText(), QStringLiteral("Raport\nA 1"));
            EXPECT_EQ(podglad.Stopka, QStringLiteral("Stopka raportu"));
            EXPECT_EQ(podglad.Label1->text(), QStringLiteral("1 z 1"));
            EXPECT_TRUE(podglad.windowState() & Qt::WindowMaximized);
            if (krok++ == 0)
                podglad.SpeedButton1->click();
            else
                podglad.close();
        } else {
            // Any other window, here the print dialog, is closed; after that the preview is
            // expected to show again.
            okno->close();
        }
    });
    zegar.start(20);
    forma.Drukuj();
    frmPreview = nullptr;

    EXPECT_EQ(widziane, (QStringList{QStringLiteral("TfrmPreview"), QStringLiteral("QPrintDialog"),
                                     QStringLiteral("TfrmPreview")}));
    // After the printer change the printer's page layout is still portrait.
    EXPECT_EQ(podglad.Drukarka().pageLayout().orientation(), QPageLayout::Portrait);
}

TEST_F(TFormDostepTest, LongCaptionWrapsInsideTheFormAndKeepsItsText)
{
    TFormDostep forma;
    forma.show();
    QCheckBox *pole = forma.CheckBoxUkryjDaneZwiazku;
    EXPECT_EQ(pole->text(), QString::fromUtf8("Ukryj informację o związku gdy brak daty i miejsca zawarcia lub zakończenia "));
    // The box's right edge, mapped into the form, lies within the form's width, so the wrapped
    // caption doesn't run past it.
    EXPECT_LE(pole->mapTo(&forma, QPoint(pole->width(), 0)).x(), forma.width());
    EXPECT_GT(pole->height(), 2 * pole->fontMetrics().height() - 2) << "two lines";
    EXPECT_GT(pole->fontMetrics().horizontalAdvance(pole->text()), pole->width()) << "the caption is wider than its box";

    // A click on the caption toggles the box.
    const bool przed = pole->isChecked();
    // Clicked near the bottom right, on the caption's second line and away from the check
    // indicator.
    QTest::mouseClick(pole, Qt::LeftButton, {}, QPoint(pole->width() - 20, pole->height() - 4));
    EXPECT_NE(pole->isChecked(), przed);
}

TEST_F(TFormDostepTest, CommentsMenuOpensUnderItsButtonAndPrints)
{
    gTeksty.KodJezyka = QStringLiteral("PL");
    TFormDostep forma;
    TfrmPreview podglad;
    frmPreview = &podglad;
    forma.TytulRaportu = QStringLiteral("Raport");
    forma.show();
    EXPECT_EQ(forma.Button3->text(), QStringLiteral("Dostosuj ..."));
    QStringList pozycje;
    for (const QAction *a : forma.PopupMenu1->actions())
        pozycje << a->text();
    EXPECT_EQ(pozycje, (QStringList{QStringLiteral("AddComment"), QStringLiteral("EdytujKomentarz"),
                                    QStringLiteral("Drukuj")}));

    // A click on ListaKomentarzy pops up the menu, whose left edge must match the button's
    // bottom-left corner in global coordinates.
    forma.ListaKomentarzy->click();
    ASSERT_TRUE(forma.PopupMenu1->isVisible());
    const QPoint podPrzyciskiem = forma.ListaKomentarzy->mapToGlobal(QPoint(0, forma.ListaKomentarzy->height()));
    EXPECT_EQ(forma.PopupMenu1->pos().x(), podPrzyciskiem.x());
    forma.PopupMenu1->hide();

    // "Drukuj" shows the report in the preview.
    QString pokazany;
    // After 50 ms the preview opened by the Drukuj action should be the modal window; its text is
    // kept and the preview closed, so trigger can return.
    QTimer::singleShot(50, [&] {
        if (QApplication::activeModalWidget() == &podglad) {
            pokazany = podglad.Raport->toPlainText();
            podglad.close();
        }
    });
    forma.Drukuj1->trigger();
    frmPreview = nullptr;
    // No report entries were set, so the report holds the title only.
    EXPECT_EQ(pokazany, QStringLiteral("Raport"));
}

} // namespace
