/*
 * Tests the settings dialog TFormUstawieniaVX through its public widgets. It checks which tab and
 * caption each page number shows, how the font list switches between recommended and installed
 * families, and how the folder, colour and save-file choosers fill their fields. It also checks
 * what Zapisz accepts on the export pages. A single dialog lives in the fixture, so each test
 * calls SetupPage before using the controls of that page. Answers for the folder, colour and file
 * dialogs are scripted through ui, which also keeps the requests and messages the tests compare.
 */
#include "tests/app/AppTestSupport.h"
#include "app/OpcjeUstawien.h"
#include "app/TFormUstawieniaVX.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Gives each test one dialog, plus helpers that read tab visibility and run Zapisz without a modal
// loop.
class TFormUstawieniaVXTest : public AppTest
{
protected:
    // Google Test builds a new fixture for every TEST_F, so each test starts from a newly
    // constructed dialog.
    TFormUstawieniaVX dialog;

    // Returns one flag per tab of the dialog's tab widget, in tab order. The page test compares it
    // with lists such as {true, false, false} for page 1.
    QList<bool> widoczneZakladki()
    {
        auto *strony = dialog.findChild<QTabWidget *>();
        QList<bool> widoczne;
        for (int i = 0; i < strony->count(); ++i)
            widoczne.append(strony->isTabVisible(i));
        return widoczne;
    }

    /// Shows the dialog without blocking, clicks "Zapisz" and tells whether it closed with OK.
    bool zapisz()
    {
        // Clearing the result first means a refused Zapisz reads as 0, not as an Accepted left
        // over from an earlier call.
        dialog.setResult(0);
        // show() instead of exec() lets click() run the handler and return at once, so the result
        // can be read straight after.
        dialog.show();
        dialog.AdvGlowButton5->click();
        const bool ok = dialog.result() == QDialog::Accepted;
        // Hidden again so the next call, or a later visibility check, starts from a hidden dialog.
        dialog.hide();
        return ok;
    }
};

// Pages 1 to 3 each show only their own tab, and pages 4 and 0 hide all three.
TEST_F(TFormUstawieniaVXTest, EachPageShowsOnlyItsTabAndCaption)
{
    // The order of the rows matters: page 3 sets the JPEG caption, which pages 4 and 0 keep
    // because they leave the caption alone.
    const struct { int strona; QList<bool> zakladki; const char *tytul; } przypadki[] = {
        {1, {true, false, false}, "Ustawienia programu"},
        {2, {false, true, false}, "Eksport PDF"},
        {3, {false, false, true}, "Eksport do formatu JPEG, BMP"},
        {4, {false, false, false}, "Eksport do formatu JPEG, BMP"},  // caption left as it was
        {0, {false, false, false}, "Eksport do formatu JPEG, BMP"},
    };
    for (const auto &p : przypadki) {
        dialog.SetupPage(p.strona);
        EXPECT_EQ(widoczneZakladki(), p.zakladki) << p.strona;
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(p.tytul)) << p.strona;
    }
}

// Needs DejaVu Sans installed. A chosen font outside the recommended names is appended as the last
// entry, after the recommended names, and it stays selected across both list switches.
TEST_F(TFormUstawieniaVXTest, FontListOverTheInstalledFonts)
{
    const QStringList rodziny = QFontDatabase::families();
    // ASSERT stops the test here, because every later check depends on this family being present.
    ASSERT_TRUE(rodziny.contains(QStringLiteral("DejaVu Sans")));
    dialog.NazwaCzcionki = QStringLiteral("DejaVu Sans");
    dialog.SetupPage(1);
    // The count is the recommended entries plus the one appended chosen font, so the Best button
    // must return to exactly this count.
    const int liczba = dialog.AdvComboBoxCzcionka->count();
    EXPECT_EQ(dialog.AdvComboBoxCzcionka->itemText(liczba - 1), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(dialog.AdvComboBoxCzcionka->currentText(), QStringLiteral("DejaVu Sans"));
    // Every entry except the last must be a recommended name, compared without regard to case.
    for (int i = 0; i + 1 < liczba; ++i)
        EXPECT_TRUE(PolecaneCzcionki().contains(dialog.AdvComboBoxCzcionka->itemText(i), Qt::CaseInsensitive));

    dialog.AdvGlowButtonAllFonts->click();
    // The full list is longer than the recommended one, yet the chosen font stays current across
    // the switch.
    EXPECT_GT(dialog.AdvComboBoxCzcionka->count(), liczba);
    EXPECT_EQ(dialog.AdvComboBoxCzcionka->currentText(), QStringLiteral("DejaVu Sans"));
    dialog.AdvGlowButtonBest->click();
    EXPECT_EQ(dialog.AdvComboBoxCzcionka->count(), liczba);

    // A fresh settings file's "Tahoma": every recommended name is offered, Tahoma chosen.
    dialog.NazwaCzcionki = QStringLiteral("Tahoma");
    dialog.SetupPage(1);
    EXPECT_EQ(dialog.AdvComboBoxCzcionka->count(), PolecaneCzcionki().size());
    EXPECT_EQ(dialog.AdvComboBoxCzcionka->currentText(), QStringLiteral("Tahoma"));
}

TEST_F(TFormUstawieniaVXTest, SwitchingTheFontListKeepsTheChosenFont)
{
    dialog.NazwaCzcionki = QStringLiteral("Tahoma");
    dialog.SetupPage(1);
    QComboBox *lista = dialog.AdvComboBoxCzcionka;
    // Each step chooses a font in the list shown, then switches the list.
    const struct { const char *wybrana; QPushButton *przycisk; } kroki[] = {
        {"Tahoma", dialog.AdvGlowButtonAllFonts},  // the start value, a recommended name
        {"Tahoma", dialog.AdvGlowButtonBest},
        {"Georgia", dialog.AdvGlowButtonAllFonts},  // chosen by the user in the recommended list
        {"DejaVu Sans Mono", dialog.AdvGlowButtonBest},  // chosen in the full list, not recommended
        {"DejaVu Sans Mono", dialog.AdvGlowButtonAllFonts},
    };
    // A step changes the selection only when the name is not already current. findText must find
    // the name in the list shown at that moment: DejaVu Sans Mono, for example, is found only
    // after AllFonts.
    for (const auto &k : kroki) {
        const QString nazwa = QString::fromUtf8(k.wybrana);
        if (lista->currentText() != nazwa) {
            const int i = lista->findText(nazwa);
            ASSERT_GE(i, 0) << k.wybrana;
            lista->setCurrentIndex(i);
        }
        k.przycisk->click();
        EXPECT_EQ(lista->currentText(), nazwa) << k.wybrana << " after " << k.przycisk->text().toStdString();
        QStringList pozycje;
        for (int i = 0; i < lista->count(); ++i)
            pozycje << lista->itemText(i);
        // removeDuplicates returns how many entries it dropped, so 0 means the list holds no
        // family twice.
        EXPECT_EQ(pozycje.removeDuplicates(), 0) << "each family once";
        EXPECT_TRUE(pozycje.filter(QStringLiteral(" [")).isEmpty()) << "no foundry twins";
    }
}

TEST_F(TFormUstawieniaVXTest, NewVersionCaptionKeepsItsTextInsideTheDialog)
{
    dialog.SetupPage(1);
    dialog.show();
    QCheckBox *pole = dialog.AdvOfficeCheckBoxNowaWersja;
    EXPECT_EQ(pole->text(), QString::fromUtf8("Automatycznie sprawdzaj, czy jest nowa wersja programu "
                                              "(wymagane połączenie z Internetem)"));
    // Maps the check box's bottom-right corner into dialog coordinates. Its x must not pass the
    // dialog's right edge.
    EXPECT_LE(pole->mapTo(&dialog, QPoint(pole->width(), pole->height())).x(), dialog.width());
    // Ceiling division of the caption's one-line width by the box width gives the least number of
    // wrapped lines. For example, 700 px of text in a 300 px box gives (700 + 299) / 300 = 3
    // lines, and the box must be at least 3 line heights tall.
    const int linie = (pole->fontMetrics().horizontalAdvance(pole->text()) + pole->width() - 1) / pole->width();
    EXPECT_GE(pole->height(), linie * pole->fontMetrics().height()) << "every line of the caption has room";
}

TEST_F(TFormUstawieniaVXTest, FolderChooserAddsOneSeparatorAndOpensFromTheEdit)
{
    dialog.SetupPage(1);
    dialog.show();
    dialog.AdvEditProjektFolder->setText(QStringLiteral("/start/"));
    // Three answers serve three folder dialogs, in order: the button, a double click in the edit
    // and Return in the edit. The empty third answer stands for a cancelled dialog.
    ui.folderAnswers = {QStringLiteral("/home/a/Projekty"), QStringLiteral("/home/b/"), QString()};
    dialog.AdvGlowButton2Click();
    // The answer without a trailing separator gets exactly one. "/home/b/" already ends in one and
    // is taken as it is.
    EXPECT_EQ(dialog.AdvEditProjektFolder->text(), QStringLiteral("/home/a/Projekty/"));
    QTest::mouseDClick(dialog.AdvEditProjektFolder, Qt::LeftButton);
    EXPECT_EQ(dialog.AdvEditProjektFolder->text(), QStringLiteral("/home/b/"));
    QTest::keyClick(dialog.AdvEditProjektFolder, Qt::Key_Return);  // cancelled: unchanged
    EXPECT_EQ(dialog.AdvEditProjektFolder->text(), QStringLiteral("/home/b/"));
    ASSERT_EQ(ui.dialogs.size(), 3);
    // Each dialog starts from the edit's text at that moment. The third therefore starts at the
    // folder that the second answer wrote.
    EXPECT_EQ(ui.dialogs.at(0).request.startFolder, QStringLiteral("/start/"));
    EXPECT_EQ(ui.dialogs.at(2).request.startFolder, QStringLiteral("/home/b/"));
}

TEST_F(TFormUstawieniaVXTest, ColourSwatchTakesTheChosenColour)
{
    // Each colour request records the colour the picker starts from. Here that is first this start
    // value and then the colour chosen by the swatch.
    dialog.UstawKolor(8421504);
    // The nullopt answer stands for a cancelled picker, so AdvGlowButton6Click leaves 0x0000FF
    // unchanged.
    ui.colourAnswers = {0x0000FF, std::nullopt};
    dialog.PanelKolor->click();
    EXPECT_EQ(dialog.Kolor(), 0x0000FF);
    EXPECT_TRUE(dialog.PanelKolor->styleSheet().contains(QStringLiteral("#ff0000")));  // red in the lowest byte
    dialog.AdvGlowButton6Click();
    EXPECT_EQ(dialog.Kolor(), 0x0000FF);
    EXPECT_EQ(ui.colourRequests, (QList<int>{8421504, 0x0000FF}));
}

TEST_F(TFormUstawieniaVXTest, SaveDialogsStartAtTheFileTheFieldNames)
{
    const QString projekty = sciezka(QStringLiteral("Projekty/"));
    ASSERT_TRUE(QDir().mkpath(projekty));
    const QString wybrany = sciezka(QStringLiteral("wybrany.jpeg"));
    // In order: each row's field, then the folder and name the dialog starts with.
    const struct { QString pole; QString folder; QString nazwa; QString odpowiedz; } przypadki[] = {
        {QString(), QString(), QString(), QString()},
        {projekty + QStringLiteral("Wiśniewscy.jpeg"), projekty, QStringLiteral("Wiśniewscy.jpeg"), wybrany},
        // The last folder chosen serves a bare name, a folder that is gone and an empty field.
        {QStringLiteral("wywod.bmp"), sciezka(QString()), QStringLiteral("wywod.bmp"), QString()},
        {QStringLiteral("/brak/folderu/wywod.jpeg"), sciezka(QString()), QStringLiteral("wywod.jpeg"), QString()},
        {QString(), sciezka(QString()), QString(), QString()},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.pole.toStdString());
        dialog.AdvEditJPEG->setText(p.pole);
        ui.saveFileAnswers = {p.odpowiedz};
        dialog.AdvGlowButton3->click();
        const FileDialogRequest &zadanie = ui.dialogs.last().request;
        // cleanPath makes the comparison ignore a trailing separator on either side.
        EXPECT_EQ(QDir::cleanPath(zadanie.startFolder), QDir::cleanPath(p.folder));
        EXPECT_EQ(zadanie.fileName, p.nazwa);
        // An empty answer is a cancelled dialog, which leaves the field's text in place.
        EXPECT_EQ(dialog.AdvEditJPEG->text(), p.odpowiedz.isEmpty() ? p.pole : p.odpowiedz) << "a cancelled dialog keeps the field";
    }
    const FileDialogRequest &jpeg = ui.dialogs.last().request;
    EXPECT_EQ(jpeg.title, QStringLiteral("Zapisz jako"));
    EXPECT_EQ(jpeg.filterIndex, 2);
    EXPECT_EQ(jpeg.defaultSuffix, QStringLiteral("jpeg"));
    // JPEG files show under either extension; the BMP filter writes BMP files.
    EXPECT_EQ(nameFilters(jpeg.filter),
              (QStringList{"Pliki JPEG (*.jpg *.jpeg)", "Pliki BMP (*.bmp)", "Wszystkie pliki (JPEG, BMP) (*.jpg *.jpeg *.bmp)"}));
    // The JPEG filter, which matches both jpg and jpeg, yields the default suffix. The BMP filter
    // yields bmp even though the default stays jpeg.
    EXPECT_EQ(suffixForFilter(jpeg.filter, 0, jpeg.defaultSuffix), QStringLiteral("jpeg"));
    EXPECT_EQ(suffixForFilter(jpeg.filter, 1, jpeg.defaultSuffix), QStringLiteral("bmp"));

    // The PDF field goes the same way, with a last folder of its own.
    dialog.AdvEditPlikPDF->setText(projekty + QStringLiteral("Wiśniewscy.pdf"));
    ui.saveFileAnswers = {QString()};
    dialog.AdvGlowButton1Click();
    const FileDialogRequest &pdf = ui.dialogs.last().request;
    EXPECT_EQ(pdf.startFolder, projekty);
    EXPECT_EQ(pdf.fileName, QStringLiteral("Wiśniewscy.pdf"));
    EXPECT_EQ(pdf.filter, QStringLiteral("Pliki PDF|*.pdf"));
    EXPECT_EQ(pdf.defaultSuffix, QStringLiteral("pdf"));
    // The PDF dialog was cancelled, so it recorded no folder of its own, and the JPEG folder is
    // not shared with it. An empty PDF field therefore starts nowhere.
    dialog.AdvEditPlikPDF->clear();
    dialog.AdvGlowButton1Click();
    EXPECT_EQ(ui.dialogs.last().request.startFolder, QString());
}

TEST_F(TFormUstawieniaVXTest, ZapiszChecksTheExportPagesAndKeepsValues)
{
    dialog.SetupPage(2);
    // Page 2 with an empty PDF file name is refused with exactly one message.
    EXPECT_FALSE(zapisz());
    EXPECT_EQ(ui.messageKeys(), QStringList{QStringLiteral("TXT_BRAK_NAZWY_PLIKU")});

    dialog.AdvEditPlikPDF->setText(QStringLiteral("/x/wywod.pdf"));
    // A 71 mm margin is out of range while A4 is chosen, and the message names 70 mm as the limit.
    dialog.AdvEditMargines->setText(QStringLiteral("71"));
    EXPECT_FALSE(zapisz());
    EXPECT_EQ(ui.messages.last().key, QStringLiteral("TXT_MARGINES_ZAKRES"));
    EXPECT_TRUE(ui.messages.last().text.contains(QStringLiteral(" 70 mm")));
    // The same 71 mm passes once A3 is chosen, so the upper limit depends on the paper size.
    dialog.AdvOfficeRadioButtonA3->setChecked(true);
    EXPECT_TRUE(zapisz());
    EXPECT_FALSE(dialog.PapierA4());
    EXPECT_EQ(dialog.Margines(), 71);

    // Only digits reach the margin, only printable ASCII the password.
    dialog.AdvEditMargines->clear();
    // keyClicks types each character separately, and the x is dropped.
    QTest::keyClicks(dialog.AdvEditMargines, QStringLiteral("1x2"));
    EXPECT_EQ(dialog.AdvEditMargines->text(), QStringLiteral("12"));
    dialog.AdvEditHaslo->insert(QStringLiteral("Ala 1!"));
    // The whole insert is refused rather than filtered letter by letter: the text stays "Ala 1!",
    // with no "za" added.
    dialog.AdvEditHaslo->insert(QStringLiteral("zażółć"));
    EXPECT_EQ(dialog.AdvEditHaslo->text(), QStringLiteral("Ala 1!"));

    // A letter kept out is named at once beside the field; the next one taken clears that.
    dialog.SetupPage(2);
    dialog.show();
    dialog.AdvEditHaslo->clear();
    EXPECT_FALSE(dialog.LabelPominietyZnak->isVisible());
    // Typed key by key, as a keyboard with Polish letters sends them.
    for (const QChar znak : QStringLiteral("zaż")) {
        QKeyEvent klawisz(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(dialog.AdvEditHaslo, &klawisz);
    }
    EXPECT_EQ(dialog.AdvEditHaslo->text(), QStringLiteral("za"));
    EXPECT_TRUE(dialog.LabelPominietyZnak->isVisible());
    EXPECT_TRUE(dialog.LabelPominietyZnak->text().contains(QStringLiteral("„ż”")));
    // A character outside the Basic Multilingual Plane, sent as a surrogate pair, is named as one
    // character between the quotes.
    dialog.AdvEditHaslo->insert(QStringLiteral("\U0001F333"));
    EXPECT_TRUE(dialog.LabelPominietyZnak->text().contains(QStringLiteral("„\U0001F333”")));
    QTest::keyClicks(dialog.AdvEditHaslo, QStringLiteral("x"));
    EXPECT_EQ(dialog.AdvEditHaslo->text(), QStringLiteral("zax"));
    EXPECT_FALSE(dialog.LabelPominietyZnak->isVisible());
    dialog.hide();

    // The picture page needs its own file; Zamknij keeps what was typed.
    dialog.SetupPage(3);
    // Page 3 is refused while the JPEG field is empty, even though the PDF field is filled.
    EXPECT_FALSE(zapisz());
    dialog.AdvEditJPEG->setText(QStringLiteral("/x/wywod.bmp"));
    dialog.show();
    dialog.AdvGlowButton7->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.AdvEditJPEG->text(), QStringLiteral("/x/wywod.bmp"));
    // The PDF field still holds the text set on page 2, so switching pages clears neither page's
    // field.
    EXPECT_EQ(dialog.AdvEditPlikPDF->text(), QStringLiteral("/x/wywod.pdf"));
}

} // namespace
