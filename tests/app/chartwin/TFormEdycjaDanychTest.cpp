/*
 * Drives the real frame-data editor window without blocking. pokaz loads an edit and shows the
 * window, the controls are then used as a user would, and zapisz presses save and reads the
 * result. The tests cover the person and object pages, the date markers and capitals, how the
 * photo preview and its clip map to file pixels, including EXIF rotation, the reason shown for a
 * photo that cannot be drawn, path slashes, and the font dialog. The ui object answers the file
 * and font dialogs.
 */
#include "tests/app/AppTestSupport.h"
#include "app/PoleRysunku.h"
#include "app/TFormEdycjaDanych.h"
#include "app/WycinekPodgladu.h"
#include "tests/support/JpegZOrientacja.h"
#include "tests/support/ZdjeciaNaPokaz.h"
#include "model/Globals.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Returns the clip in the order left, top, right, bottom. All four at -1 means no clip.
QList<int> wartosci(const Q_Wycinek &w)
{
    return {w.Left, w.Top, w.Right, w.Bottom};
}

class TFormEdycjaDanychTest : public AppTest
{
protected:
    void TearDown() override
    {
        edytor.hide();
        AppTest::TearDown();
    }

    /// Shows the editor for a person or an object frame with the data, without blocking.
    void pokaz(int tryb, const Q_RamkaDane &dane, bool zdjecieDozwolone = true)
    {
        EdycjaRamki e;
        e.Tryb = tryb;
        e.Dane = dane;
        e.ZdjecieDozwolone = zdjecieDozwolone;
        // setResult(0) clears any earlier Accepted, so the check in zapisz proves that this press
        // accepted the dialog.
        edytor.Aktywowany = false;
        edytor.Wczytaj(e);
        edytor.setResult(0);
        edytor.show();
    }

    /// Presses "Zapisz" and gives back what the caller then reads.
    Q_RamkaDane zapisz()
    {
        edytor.AdvGlowButton4->click();
        EXPECT_EQ(edytor.result(), QDialog::Accepted);
        // AdvGlowButton4 is the save button. Odczytaj returns the edit after the mode's own
        // clean-up, so dropped fields are already cleared.
        return edytor.Odczytaj().Dane;
    }

    static void wejdz(QWidget *pole)
    {
        // Sends the focus event straight to the widget, so the field reacts as if entered by Tab
        // even when the window is not active.
        QFocusEvent wejscie(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(pole, &wejscie);
    }

    /// A picture of the size in the test's folder.
    QString obraz(QSize rozmiar)
    {
        QImage o(rozmiar, QImage::Format_RGB32);
        o.fill(Qt::darkBlue);
        // The file is named by its width, so two pictures of the same width share one file.
        const QString plik = sciezka(QStringLiteral("foto%1.png").arg(rozmiar.width()));
        EXPECT_TRUE(o.save(plik));
        return plik;
    }

    TFormEdycjaDanych edytor;
};

TEST_F(TFormEdycjaDanychTest, PersonPageShowsTheFrameAndDateEditsStartWithMarkers)
{
    Q_RamkaDane d;
    d.Line1 = QStringLiteral("Jan");
    d.Line2 = QStringLiteral("Kowalski");
    d.Dead = true;
    pokaz(TrybOsoby, d);
    EXPECT_EQ(edytor.windowTitle(), QStringLiteral("Edycja danych"));
    EXPECT_TRUE(edytor.AdvOfficePagerUstawienia->isTabVisible(0));
    EXPECT_FALSE(edytor.AdvOfficePagerUstawienia->isTabVisible(1));
    EXPECT_EQ(edytor.AdvOfficePagerUstawienia->currentWidget(), edytor.AdvOfficePagerOgolne);
    EXPECT_EQ(edytor.AdvEditNazwisko->text(), QStringLiteral("Kowalski"));
    EXPECT_TRUE(edytor.AdvEditDataZg->isEnabled());

    // Entering an empty date field fills in its marker, * for birth or + for death, and puts the
    // cursor after it. A field that already has a date is left alone.
    wejdz(edytor.AdvEditDataUr);
    EXPECT_EQ(edytor.AdvEditDataUr->text(), QStringLiteral("*"));
    EXPECT_EQ(edytor.AdvEditDataUr->cursorPosition(), 1);
    wejdz(edytor.AdvEditDataZg);
    EXPECT_EQ(edytor.AdvEditDataZg->text(), QStringLiteral("+"));
    edytor.AdvEditDataUr->setText(QStringLiteral("* 1900"));
    wejdz(edytor.AdvEditDataUr);
    EXPECT_EQ(edytor.AdvEditDataUr->text(), QStringLiteral("* 1900"));
}

TEST_F(TFormEdycjaDanychTest, FirstLetterTypedBecomesACapital)
{
    pokaz(TrybOsoby, Q_RamkaDane());
    // Only the first letter typed is capitalised. A pasted word keeps its case.
    QTest::keyClicks(edytor.AdvEditImie, QStringLiteral("jan"));
    EXPECT_EQ(edytor.AdvEditImie->text(), QStringLiteral("Jan"));
    QApplication::clipboard()->setText(QStringLiteral("nowak"));
    edytor.AdvEditNazwisko->paste();
    EXPECT_EQ(edytor.AdvEditNazwisko->text(), QStringLiteral("nowak")) << "a pasted word stays as it is";
}

TEST_F(TFormEdycjaDanychTest, UntickingDeceasedDropsTheDeathTextOnSave)
{
    Q_RamkaDane d;
    d.Dead = true;
    d.Line4 = QStringLiteral("+ 1980");
    pokaz(TrybOsoby, d);
    // The click lands at x = 4, over the box, so the check box toggles.
    QTest::mouseClick(edytor.AdvOfficeChecZmarla, Qt::LeftButton, {}, QPoint(4, edytor.AdvOfficeChecZmarla->height() / 2));
    EXPECT_FALSE(edytor.AdvOfficeChecZmarla->isChecked());
    EXPECT_FALSE(edytor.AdvEditDataZg->isEnabled());
    // The death field is disabled but keeps its text. The text is dropped only at save, where a
    // living person keeps no Line4.
    EXPECT_EQ(edytor.AdvEditDataZg->text(), QStringLiteral("+ 1980"));
    const Q_RamkaDane wynik = zapisz();
    EXPECT_FALSE(wynik.Dead);
    EXPECT_EQ(wynik.Line4, QString());
}

TEST_F(TFormEdycjaDanychTest, PersonWhoseFrameShowsNoPhotoHasNoPhotoControls)
{
    pokaz(TrybOsoby, Q_RamkaDane(), false);
    EXPECT_FALSE(edytor.AdvEditZdjecieDane->isEnabled());
    EXPECT_FALSE(edytor.AdvGlowButton1->isEnabled());
    EXPECT_FALSE(edytor.AdvGlowButton2->isEnabled());
    EXPECT_TRUE(edytor.PaintBoxRysEdit->isHidden());
    EXPECT_TRUE(edytor.AdvOfficeCheckBoxPunktDane->isHidden());
}

TEST_F(TFormEdycjaDanychTest, ObjectKeepsEitherItsTextOrItsPicture)
{
    Q_RamkaDane d;
    d.Line1 = QStringLiteral("Ród Kowalskich");
    d.Picture = QStringLiteral("/foto/herb.jpg");
    // An object with text opens on the text page even though it also has a picture. Saving keeps
    // the text and clears the picture.
    pokaz(TrybObiektu, d);
    EXPECT_FALSE(edytor.AdvOfficePagerUstawienia->isTabVisible(0));
    EXPECT_EQ(edytor.AdvOfficePagerUstawienia->currentWidget(), edytor.AdvOfficePageObiekt);
    EXPECT_EQ(edytor.AdvGlowButtonWstawObiekt->text(), QStringLiteral("Tekst"));
    EXPECT_TRUE(edytor.AdvGroupBoxWstawZd->isHidden());
    Q_RamkaDane wynik = zapisz();
    EXPECT_EQ(wynik.Line1, QStringLiteral("Ród Kowalskich"));
    EXPECT_EQ(wynik.Picture, QString());

    pokaz(TrybObiektu, d);
    // The second menu action switches the object to its picture. Saving then clears the text
    // instead.
    edytor.PopupMenu1->actions().at(1)->trigger();
    EXPECT_EQ(edytor.AdvGlowButtonWstawObiekt->text(), QStringLiteral("Zdjęcie"));
    EXPECT_TRUE(edytor.AdvGroupBoxWstawTxt->isHidden());
    wynik = zapisz();
    EXPECT_EQ(wynik.Line1, QString());
    EXPECT_EQ(wynik.Picture, QStringLiteral("/foto/herb.jpg"));

    d.Line1.clear();
    pokaz(TrybObiektu, d);
    EXPECT_EQ(edytor.AdvGlowButtonWstawObiekt->text(), QStringLiteral("Zdjęcie")) << "a picture without text";
}

TEST_F(TFormEdycjaDanychTest, PartBoxAndMouseMarkAPartOfThePhoto)
{
    Q_RamkaDane d;
    d.Picture = obraz(QSize(800, 500));
    pokaz(TrybOsoby, d);
    PoleRysunku *podglad = edytor.PaintBoxRysEdit;
    // An 800 × 500 photo is shown at 400 × 250, 5 px from the left, so one preview pixel covers
    // two photo pixels.
    EXPECT_EQ(podglad->geometry(), QRect(5, 0, 400, 250));
    EXPECT_DOUBLE_EQ(edytor.SkalaPodgladu, 2.0);
    EXPECT_FALSE(edytor.AdvOfficeCheckBoxPunktDane->isChecked());

    QTest::mousePress(podglad, Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_EQ(wartosci(edytor.WycinekZdjecia), (QList<int>{-1, -1, -1, -1})) << "no part without the box";
    QTest::mouseRelease(podglad, Qt::LeftButton, {}, QPoint(100, 50));

    edytor.AdvOfficeCheckBoxPunktDane->click();
    // Ticking the box creates a default clip that is 266 wide and 332 high, about 1.25 times its
    // width.
    EXPECT_EQ(wartosci(edytor.WycinekZdjecia), (QList<int>{266, 50, 532, 382}));

    QTest::mousePress(podglad, Qt::LeftButton, {}, QPoint(100, 50));
    QTest::mouseMove(podglad, QPoint(180, 70));
    // Dragging sets the width, and the height follows at 1.25. The press at (100, 50) times 2
    // gives (200, 100), and the move to 180 gives a width of 160, so the bottom is 100 + 200 =
    // 300.
    EXPECT_EQ(wartosci(edytor.WycinekZdjecia), (QList<int>{200, 100, 360, 300}));
    QTest::mouseRelease(podglad, Qt::LeftButton, {}, QPoint(180, 70));
    EXPECT_FALSE(edytor.Przeciaganie);
    EXPECT_EQ(zapisz().Wycinek().Right, 360);

    // Reopening the saved data ticks the box, because the clip is set. Unticking clears the clip,
    // and AdvGlowButton2 clears the photo.
    pokaz(TrybOsoby, edytor.Odczytaj().Dane);
    EXPECT_TRUE(edytor.AdvOfficeCheckBoxPunktDane->isChecked()) << "a part in force ticks the box";
    edytor.AdvOfficeCheckBoxPunktDane->click();
    EXPECT_EQ(wartosci(edytor.WycinekZdjecia), (QList<int>{-1, -1, -1, -1}));
    edytor.AdvGlowButton2->click();
    EXPECT_EQ(edytor.AdvEditZdjecieDane->text(), QString());
    EXPECT_EQ(podglad->width(), 0) << "no picture: the preview shrinks to nothing";
}

TEST_F(TFormEdycjaDanychTest, APhotoThatIsNotShownSaysWhy)
{
    const QString bmp = sciezka(QStringLiteral("ogromny.bmp"));
    // The helpers write a BMP and a PNG with the given sizes that cannot be fully decoded. Each
    // should be reported as not fully shown, with its size.
    zapiszPlik(bmp, BmpRleDeklarujacy({14000, 14000}));
    const QString png = sciezka(QStringLiteral("urwany.png"));
    zapiszPlik(png, PngDeklarujacy({3000, 3000}, 16, qCompress(QByteArray(64, '\0')).mid(4)));
    const struct
    {
        int tryb;
        QString zdjecie;
        QString opis;
    } przypadki[] = {
        {TrybOsoby, bmp, gJezyk.Pobierz(QStringLiteral("TXT_ZDJECIE_NIEPELNE"), QStringLiteral("14000 × 14000"))},
        {TrybObiektu, bmp, gJezyk.Pobierz(QStringLiteral("TXT_ZDJECIE_NIEPELNE"), QStringLiteral("14000 × 14000"))},
        {TrybOsoby, png, gJezyk.Pobierz(QStringLiteral("TXT_ZDJECIE_NIEPELNE"), QStringLiteral("3000 × 3000"))},
        {TrybOsoby, sciezka(QStringLiteral("brak.jpg")),
         gJezyk.Pobierz(QStringLiteral("TXT_ZDJECIE_BRAK_PLIKU"), sciezka(QStringLiteral("brak.jpg")))},
        {TrybOsoby, obraz(QSize(80, 50)), QString()},
        {TrybOsoby, QString(), QString()},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.zdjecie.toStdString());
        Q_RamkaDane d;
        d.Picture = p.zdjecie;
        edytor.hide(); // each showing prepares its preview
        pokaz(p.tryb, d);
        QLabel *opis = edytor.OpisBrakuZdjecia();
        // The label used is the one on the page of the edit's mode. It is hidden exactly when
        // there is no reason, as for a good picture or an empty path.
        EXPECT_EQ(opis, p.tryb == TrybOsoby ? edytor.OpisBrakuZdjeciaDane : edytor.OpisBrakuZdjeciaObiekt);
        EXPECT_EQ(opis->isHidden(), p.opis.isEmpty());
        EXPECT_EQ(opis->text(), p.opis);
    }
    EXPECT_TRUE(gJezyk.Pobierz(QStringLiteral("TXT_ZDJECIE_NIEPELNE")).startsWith(QStringLiteral("Zdjęcie nie jest pokazane")));
}

TEST_F(TFormEdycjaDanychTest, AReasonKeepsTheFileNameOfALongPathInView)
{
    // A path has no blank to wrap at: shown whole, a folder of over 90 characters ran past both edges of the centred label.
    const QString dlugi = sciezka(QStringLiteral("Zdjęcia_rodzinne_zeskanowane_z_albumu_babci_Marianny_Kowalskiej_z_domu_Nowakowskiej_1920_1960/"));
    const QString gleboki = dlugi + QStringLiteral("Kowalscy_z_Krakowa_i_okolic_Tarnowa/Dziadkowie_ze_strony_ojca_Jana/");
    zapiszPlik(gleboki + QStringLiteral("herb_rodu.png"), "to nie jest obraz");
    const struct
    {
        int tryb;
        QString zdjecie;
        const char *klucz;
    } przypadki[] = {
        {TrybOsoby, dlugi + QStringLiteral("dziadek_Jan_1901.jpg"), "TXT_ZDJECIE_BRAK_PLIKU"},
        {TrybObiektu, gleboki + QStringLiteral("herb_rodu.png"), "TXT_ZDJECIE_NIECZYTELNE"},
        {TrybOsoby, QStringLiteral("/") + QString(300, u'x') + QStringLiteral(".jpg"), "TXT_ZDJECIE_BRAK_PLIKU"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.zdjecie.toStdString());
        Q_RamkaDane d;
        d.Picture = p.zdjecie;
        edytor.hide();
        pokaz(p.tryb, d);
        const QLabel *opis = edytor.OpisBrakuZdjecia();
        ASSERT_FALSE(opis->isHidden());
        // Filling the language text with a \x01 marker and splitting at it gives the fixed text
        // before and after the path.
        const QStringList wokol = gJezyk.Pobierz(QString::fromLatin1(p.klucz), QStringLiteral("\x01")).split(u'\x01');
        ASSERT_EQ(wokol.size(), 2);
        const QString tekst = opis->text();
        ASSERT_TRUE(tekst.startsWith(wokol[0]) && tekst.endsWith(wokol[1])) << tekst.toStdString();
        const QString pokazana = tekst.mid(wokol[0].size(), tekst.size() - wokol[0].size() - wokol[1].size());
        const QString nazwa = QFileInfo(p.zdjecie).fileName();
        // A name under 100 characters is kept whole after the ellipsis, and the path keeps its
        // start. The 300-character name is cut itself, keeping its start and its .jpg end.
        if (nazwa.size() < 100) {
            EXPECT_TRUE(pokazana.endsWith(QLatin1Char('/') + nazwa)) << pokazana.toStdString();
            EXPECT_TRUE(pokazana.startsWith(p.zdjecie.left(4))) << pokazana.toStdString();
        } else {
            EXPECT_TRUE(pokazana.startsWith(QStringLiteral("xxx")) && pokazana.endsWith(QStringLiteral("xx.jpg")));
        }
        EXPECT_TRUE(pokazana.contains(u'…'));
        // Word wrap breaks at blanks only: every word, with what follows it, fits the label.
        for (const QString &slowo : tekst.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            EXPECT_LE(opis->fontMetrics().horizontalAdvance(slowo), opis->contentsRect().width()) << slowo.toStdString();
    }
}

TEST_F(TFormEdycjaDanychTest, PartOfAPhoneRotatedPhotoIsMarkedUprightAndKeptInFilePixels)
{
    // Stored 1000 x 400, "turn a quarter clockwise": upright 400 x 1000, shown
    // 100 x 250, four upright pixels per preview pixel. An upright point
    // (u, v) is the file's pixel (v, 400 - u).
    QImage plikowy(1000, 400, QImage::Format_RGB32);
    plikowy.fill(Qt::darkBlue);
    const QString plik = sciezka(QStringLiteral("telefon.jpg"));
    zapiszPlik(plik, JpegZOrientacja(plikowy, 6));
    Q_RamkaDane d;
    d.Picture = plik;
    pokaz(TrybOsoby, d);
    PoleRysunku *podglad = edytor.PaintBoxRysEdit;
    EXPECT_EQ(podglad->width(), 100);
    // Upright, the photo is 400 wide and the preview 100, so the scale is 4.
    EXPECT_DOUBLE_EQ(edytor.SkalaPodgladu, 4.0);

    edytor.AdvOfficeCheckBoxPunktDane->click(); // upright (132, 100, 264, 264)
    // Worked mapping (u, v) → (v, 400 − u): the upright corner (132, 100) becomes (100, 268) and
    // (264, 264) becomes (264, 136). That gives left 100, top 136, right 264, bottom 268.
    EXPECT_EQ(wartosci(edytor.WycinekZdjecia), (QList<int>{100, 136, 264, 268}));

    QTest::mousePress(podglad, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseMove(podglad, QPoint(50, 30)); // upright (40, 80, 200, 280)
    QTest::mouseRelease(podglad, Qt::LeftButton, {}, QPoint(50, 30));
    // The upright rectangle (40, 80) to (200, 280) maps to (80, 360) and (280, 200). It is stored
    // as 80, 200, 280, 360.
    EXPECT_EQ(wartosci(edytor.WycinekZdjecia), (QList<int>{80, 200, 280, 360}));
    const Q_Wycinek zapisany = zapisz().Wycinek();
    EXPECT_EQ(wartosci(zapisany), (QList<int>{80, 200, 280, 360}));

    pokaz(TrybOsoby, edytor.Odczytaj().Dane);
    EXPECT_EQ(wartosci(edytor.WycinekZdjecia), (QList<int>{80, 200, 280, 360})) << "shown again unchanged";
}

TEST_F(TFormEdycjaDanychTest, ChoosingAPhotoStartsInItsFolder)
{
    const QString plik = obraz(QSize(300, 400));
    edytor.FolderZdjec = QStringLiteral("/zdjecia");
    pokaz(TrybOsoby, Q_RamkaDane());
    // The first dialog returns the picture; the second returns an empty path, which means
    // cancelled.
    ui.openFileAnswers = {plik, QString()};
    edytor.AdvGlowButton1->click();
    EXPECT_EQ(edytor.AdvEditZdjecieDane->text(), plik);
    EXPECT_EQ(edytor.FolderZdjec, QFileInfo(plik).absolutePath());
    EXPECT_GT(edytor.PaintBoxRysEdit->width(), 0);
    // Enter in the photo field opens the chooser again. This time it starts in the folder of the
    // photo just chosen.
    QTest::keyClick(edytor.AdvEditZdjecieDane, Qt::Key_Return);  // cancelled: the photo stays
    EXPECT_EQ(edytor.AdvEditZdjecieDane->text(), plik);
    ASSERT_EQ(ui.dialogs.size(), 2);
    EXPECT_EQ(ui.dialogs.at(0).request.startFolder, QStringLiteral("/zdjecia"));
    EXPECT_EQ(ui.dialogs.at(1).request.startFolder, QFileInfo(plik).absolutePath());
}

TEST_F(TFormEdycjaDanychTest, PhotoPathsAreShownAndStoredWithForwardSlashes)
{
    // Backslashes in local paths become forward slashes, both in the field and in the saved data.
    // Web and FTP addresses keep theirs.
    const struct { const char *zdjecie; const char *pokazane; } przypadki[] = {
        {"/dom/multimedia/zdjecia\\Weronika_Wróbel_7970.jpg", "/dom/multimedia/zdjecia/Weronika_Wróbel_7970.jpg"},
        {"C:\\Zdjęcia\\a.jpg", "C:/Zdjęcia/a.jpg"},
        {"https://zdjecia.example/a\\b.jpg", "https://zdjecia.example/a\\b.jpg"},
        {"ftp://zdjecia.example/a\\b.jpg", "ftp://zdjecia.example/a\\b.jpg"},
        {"", ""},
    };
    for (const int tryb : {TrybOsoby, TrybObiektu}) {
        for (const auto &p : przypadki) {
            Q_RamkaDane d;
            d.Picture = QString::fromUtf8(p.zdjecie);
            pokaz(tryb, d);
            const QString pokazane = QString::fromUtf8(p.pokazane);
            EXPECT_EQ((tryb == TrybOsoby ? edytor.AdvEditZdjecieDane : edytor.AdvEditZdjecieObiekt)->text(), pokazane);
            EXPECT_EQ(zapisz().Picture, pokazane) << p.zdjecie;
        }
    }
}

TEST_F(TFormEdycjaDanychTest, FontDialogSetsTheTextsFontAndColour)
{
    Q_RamkaDane d;
    d.Line1 = QStringLiteral("Herb");
    d.FontName = QStringLiteral("DejaVu Sans");
    d.FontSize = 18;
    d.Italic = true;
    d.FontColor = 0x00FF00;
    pokaz(TrybObiektu, d);
    // A FontChoice lists the name, size, bold, italic and colour. The second answer, nullopt, is
    // the cancelled dialog.
    ui.fontAnswers = {FontChoice{QStringLiteral("DejaVu Serif"), 20, true, false, 0x0000FF}, std::nullopt};
    edytor.btnFontColor->click();
    edytor.btnFontColor->click();  // cancelled: nothing changes
    ASSERT_EQ(ui.fontRequests.size(), 2);
    // The dialog opens with the text's current font: Italic true and Bold false, as loaded.
    EXPECT_EQ(ui.fontRequests.first(), (FontChoice{QStringLiteral("DejaVu Sans"), 18, false, true, 0x00FF00}));
    const Q_RamkaDane wynik = zapisz();
    EXPECT_EQ(wynik.FontName, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(wynik.FontSize, 20);
    EXPECT_TRUE(wynik.Bold);
    EXPECT_FALSE(wynik.Italic);
    EXPECT_EQ(wynik.FontColor, 0x0000FF);
}

} // namespace
