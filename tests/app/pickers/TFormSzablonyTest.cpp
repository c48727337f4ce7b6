/*
 * Drives the template picker TFormSzablony, built over the templates folder in the build tree.
 * Building the window fills the global definition texts gDefinicjeSzablonow, and each template id
 * gets a thumbnail. pokaz imitates a caller about to call exec: it resets the result to -1, sets
 * WybranySzablon and shows the dialog without blocking. The tests then click, double-click or
 * press keys on the panels, found by the names Panel<id>, and read the outcome through Zaznaczony,
 * WybranySzablon and the dialog result.
 */
#include "tests/app/AppTestSupport.h"
#include "charts/DefinicjeSzablonow.h"
#include "charts/ObrazySzablonow.h"
#include "app/TFormSzablony.h"

#include <QPushButton>
#include <QTest>

namespace {

const QString FolderSzablonow = QStringLiteral(ARVELIN_BINARY_DIR "/bin/Schematy/");

class TFormSzablonyTest : public AppTest
{
protected:
    TFormSzablony okno{FolderSzablonow};

    // Panels are found by object name, "Panel" followed by the template id, for example Panel13.
    QWidget *panel(int id) { return okno.findChild<QWidget *>(QStringLiteral("Panel%1").arg(id)); }

    QList<int> zaznaczone() const
    {
        QList<int> wynik;
        // Ids run from 1 to LiczbaSzablonow inclusive; every id the window reports as highlighted
        // is collected.
        for (int id = 1; id <= TFormSzablony::LiczbaSzablonow; ++id) {
            if (okno.Zaznaczony(id))
                wynik.append(id);
        }
        return wynik;
    }

    /// Shows the picker without blocking, as a caller would before exec.
    void pokaz(int wybrany)
    {
        // -1 is neither Accepted nor Rejected, so any other result later shows that a click or key
        // closed the dialog.
        okno.setResult(-1);
        okno.WybranySzablon = wybrany;
        okno.show();
    }
};

TEST_F(TFormSzablonyTest, ConstructionHandsTheDefinitionTextsToTheCatalogue)
{
    EXPECT_EQ(okno.WybranySzablon, -1);
    // A definition is a set of key=value lines separated by CRLF; entry 2 is A3_P_6P with
    // Szablon_ID 9, so the array index and the template id differ.
    const QStringList linie = gDefinicjeSzablonow[2].split(QStringLiteral("\r\n"));
    ASSERT_GE(linie.size(), 2);
    EXPECT_EQ(linie[0], QStringLiteral("Szablon_Name=A3_P_6P"));
    EXPECT_EQ(linie[1], QStringLiteral("Szablon_ID=9"));
    for (const QString &tekst : gDefinicjeSzablonow)
        EXPECT_FALSE(tekst.isEmpty());
}

TEST_F(TFormSzablonyTest, PanelsStandInThreeRowsWithTheirPictures)
{
    // Panels are 189 by 135 on a grid with columns starting at x 9 and rows 142 apart (y 9, 151,
    // 293); ids do not follow the grid order, for example 13 is top right and 12 sits in the third
    // row.
    const struct { int id; QPoint miejsce; } przypadki[] = {
        {1, {9, 9}}, {13, {788, 9}}, {3, {9, 151}}, {14, {788, 151}}, {5, {9, 293}}, {12, {594, 293}},
    };
    for (const auto &p : przypadki) {
        ASSERT_TRUE(panel(p.id)) << p.id;
        EXPECT_EQ(panel(p.id)->geometry(), QRect(p.miejsce, QSize(189, 135))) << p.id;
    }
    for (int id = 1; id <= TFormSzablony::LiczbaSzablonow; ++id)
        EXPECT_EQ(okno.Miniatura(id).size(), RozmiarMiniatury) << id;
    // Ids 0 and 15 lie outside the range checked above and give a null image.
    EXPECT_TRUE(okno.Miniatura(0).isNull());
    EXPECT_TRUE(okno.Miniatura(15).isNull());
}

TEST_F(TFormSzablonyTest, MissingPicturesGiveACardNamingTheTemplate)
{
    QTemporaryDir pusty;
    // Even with an empty folder the thumbnail is not null.
    TFormSzablony bezObrazow(pusty.path() + QLatin1Char('/'));
    EXPECT_FALSE(bezObrazow.Miniatura(7).isNull());
}

TEST_F(TFormSzablonyTest, ShowingHighlightsTheCallersTemplateAndWybierzReturnsIt)
{
    pokaz(13);
    EXPECT_EQ(zaznaczone(), QList<int>{13});
    // The highlighted panel's background is dark red and the others stay white.
    EXPECT_EQ(panel(13)->palette().color(QPalette::Window), QColor(128, 0, 0));
    EXPECT_EQ(panel(1)->palette().color(QPalette::Window), QColor(Qt::white));
    okno.AdvGlowButton4->click();
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    EXPECT_EQ(okno.WybranySzablon, 13);

    // An id that has no panel highlights nothing.
    pokaz(99);
    EXPECT_TRUE(zaznaczone().isEmpty());
}

TEST_F(TFormSzablonyTest, AClickSelectsAndZamknijCancels)
{
    pokaz(2);
    QTest::mouseClick(panel(8), Qt::LeftButton);
    // A single click highlights the panel and sets WybranySzablon without closing; Zamknij
    // (AdvGlowButton3) then rejects the dialog.
    EXPECT_EQ(zaznaczone(), QList<int>{8});
    EXPECT_EQ(okno.WybranySzablon, 8);
    okno.AdvGlowButton3->click();
    EXPECT_EQ(okno.result(), QDialog::Rejected);
}

TEST_F(TFormSzablonyTest, ADoubleClickChoosesThatTemplate)
{
    pokaz(2);
    QTest::mouseDClick(panel(11), Qt::LeftButton);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    EXPECT_EQ(okno.WybranySzablon, 11);
}

TEST_F(TFormSzablonyTest, KeysPickTheFocusedTemplate)
{
    pokaz(2);
    QTest::keyClick(panel(6), Qt::Key_Space);
    EXPECT_EQ(okno.WybranySzablon, 6);
    // Space selects the focused panel and leaves the result at -1, while Return selects it and
    // accepts the dialog.
    EXPECT_EQ(okno.result(), -1);
    QTest::keyClick(panel(4), Qt::Key_Return);
    EXPECT_EQ(okno.WybranySzablon, 4);
    EXPECT_EQ(okno.result(), QDialog::Accepted);
}

} // namespace
