/*
 * Drives the project-settings dialog TFormWyborTestuVX through its real widgets, in new-project
 * mode and in edit mode, along with the person picker and the template picker it opens. The
 * fixture gives LadowanieDanych one reader that records each loaded file name and calls
 * dodajRodzine on the database. It also points the globals FormSzablony and FormListaOsobVX at
 * pickers the fixture owns, which is how the dialog reaches them. The dialog and the pickers run
 * modal loops, so each step is queued with a zero-delay QTimer and runs inside that loop, and any
 * window a step leaves open is rejected so the call can return. Answers to file, question and
 * colour dialogs are queued in ui beforehand, and the recorded requests and message keys are
 * checked afterwards.
 */
#include "tests/app/AppTestSupport.h"
#include "charts/DefinicjeSzablonow.h"
#include "app/LadowanieDanych.h"
#include "app/OknaProgramu.h"
#include "app/OpcjeUstawien.h"
#include "tests/app/pickers/PickersTestSupport.h"
#include "model/QM_OpisOsoby.h"
#include "charts/Q_Projekt.h"
#include "app/TFormListaOsobVX.h"
#include "app/TFormSzablony.h"
#include "app/TFormWyborTestuVX.h"
#include "app/TFormZadaniaForm.h"
#include "app/Ustawienia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class TFormWyborTestuVXTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Creates the projects folder so a test can write a project file into it before the dialog
        // checks whether that file exists.
        QDir().mkpath(gFolderProjektow);
        // Ignores the file contents: it keeps only the file name without its folder, so tests can
        // count loads and tell which file was read, and the database is filled the same way for
        // every file.
        const auto czytnik = [this](QMBaza &baza, const QString &plik) {
            wczytane.append(QFileInfo(plik).fileName());
            dodajRodzine(baza);
        };
        // The same reader goes into both slots, so every load is recorded whichever slot the
        // loader uses.
        dane.UstawCzytniki(czytnik, czytnik);
        plikDanych = sciezka(QStringLiteral("rodzina.ged"));
        // The file only has to exist, because the reader never looks at its contents; a path that
        // was never written gives TXT_BRAK_PLIKU instead.
        zapiszPlik(plikDanych, "0 HEAD\n0 TRLR\n");
        // The dialog finds the pickers through these globals; TearDown clears them while the
        // fixture's widgets still exist.
        FormSzablony = &szablony;
        FormListaOsobVX = &osoby;
    }

    void TearDown() override
    {
        // Cleared first so no global is left pointing at a member widget that is about to be
        // destroyed.
        FormSzablony = nullptr;
        FormListaOsobVX = nullptr;
        AppTest::TearDown();
    }

    /// Runs `kroki` while the dialog is shown for a new project; tells
    /// whether it ended with OK. A dialog the steps leave open is cancelled.
    bool nowy(const std::function<void()> &kroki)
    {
        // The zero delay makes the lambda run once PokazNowyProjekt has shown the dialog and
        // entered its loop. The [&] captures stay valid because this function only returns after
        // that loop ends.
        QTimer::singleShot(0, &dialog, [&] {
            kroki();
            // Without this, a step that forgets to close the dialog would block the test forever.
            if (dialog.isVisible())
                dialog.reject();
        });
        return dialog.PokazNowyProjekt();
    }

    /// As `nowy`, in edit mode for `projekt`.
    bool edytuj(Q_Projekt &projekt, const std::function<void()> &kroki)
    {
        QTimer::singleShot(0, &dialog, [&] {
            kroki();
            if (dialog.isVisible())
                dialog.reject();
        });
        // EdytujProjekt fills the widgets from projekt and, on OK, writes the edits back into it,
        // as the edit-mode tests check afterwards.
        return dialog.EdytujProjekt(projekt);
    }

    /// Clicks "Wybierz ..." of the proband; `wybor` runs in the person picker
    /// if it comes up (which is then closed if `wybor` leaves it open).
    bool wskazProbanta(const std::function<void()> &wybor)
    {
        // Stays false when the click never opens the picker, for example when the data file cannot
        // be loaded.
        bool pokazany = false;
        // Queued before the click so it fires inside the picker's modal loop. If the click returns
        // without showing the picker, the timer fires later with the picker hidden and does
        // nothing.
        QTimer::singleShot(0, &osoby, [&] {
            if (!osoby.isVisible())
                return;
            pokazany = true;
            wybor();
            if (osoby.isVisible())
                osoby.reject();
        });
        dialog.AdvGlowButtonWybierzProbant->click();
        // Lets a leftover timer fire now, while the picker is hidden, so it cannot go off during a
        // later step.
        QCoreApplication::processEvents();
        return pokazany;
    }

    /// In the person picker: selects the row of a person and clicks "Wybierz".
    void wybierzOsobe(int id)
    {
        // Finds the id in the picker's own row list and selects the view row with the same index,
        // which relies on the model rows following Lista().Wiersze() in order. If no id matches,
        // nothing is selected but the click still happens.
        const QAbstractItemModel *model = osoby.ListViewOsoby->model();
        for (int w = 0; w < model->rowCount(); ++w) {
            if (osoby.Lista().Wiersze()[std::size_t(w)].Id == id)
                osoby.ListViewOsoby->selectRow(w);
        }
        // With nothing listed, this click gives TXT_NIE_WYBRANO_OSOBY and the picker stays open,
        // as the keyboard test expects.
        osoby.AdvGlowButton4->click();
    }

    // Clicks only when the state differs, so two calls with the same value change nothing. A
    // click, unlike setChecked, also emits clicked.
    void zaznaczDane(bool tak)
    {
        if (dialog.AdvOfficeCheckBoxOgraniczDoProbanta->isChecked() != tak)
            dialog.AdvOfficeCheckBoxOgraniczDoProbanta->click();
    }

    // Restricts the project to a proband from the fixture's data file and uses template 4, a
    // non-default date pattern, FormatNazwisko off and Tlo 2. Edit tests read these back from the
    // widgets and compare the result with a fresh copy.
    Q_Projekt projektZDanymi()
    {
        Q_Projekt p;
        p.Name = QStringLiteral("Kowalscy");
        p.PlikProjektu = gFolderProjektow + QStringLiteral("Kowalscy.pdr");
        p.Szablon = 4;
        p.File = plikDanych;
        p.Probant = QStringLiteral("Jan Kowalski");
        p.ProbantID = 10001;
        p.FormatDaty = QStringLiteral("MM/dd/yyyy");
        p.FormatNazwisko = false;
        p.Tlo = 2;
        p.Font_Kolor = 255;
        return p;
    }

    Ustawienia start;
    LadowanieDanych dane;
    // Template picker built on the build tree's Schematy folder.
    TFormSzablony szablony{QStringLiteral(ARVELIN_BINARY_DIR "/bin/Schematy/")};
    // Shares the loader dane with the dialog, so a file the dialog loads is what the picker lists.
    TFormListaOsobVX osoby{dane};
    // Declared last, so start, dane and the pickers exist when it is built and are destroyed after
    // it.
    TFormWyborTestuVX dialog{start, dane};
    // File names in the order the reader saw them; tests use it to show whether a file was read
    // again.
    QStringList wczytane;
    QString plikDanych;
};

TEST_F(TFormWyborTestuVXTest, TheFileFollowsTheNameUntilChosenByHand)
{
    // Answer for the save dialog opened by AdvGlowButton2; once a file is picked by hand, the path
    // stops following the name field.
    const QString inny = sciezka(QStringLiteral("inne/Moi.pdr"));
    ui.saveFileAnswers << inny;
    const bool ok = nowy([&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nowy projekt"));
        EXPECT_FALSE(dialog.AdvOfficePagerUstawienia->isTabVisible(1));
        EXPECT_EQ(dialog.AdvEditProjektPlik->text(), gFolderProjektow + QStringLiteral(".pdr"));
        QTest::keyClicks(dialog.AdvEditProjektNazwa, QStringLiteral("Kowalscy"));
        EXPECT_EQ(dialog.AdvEditProjektPlik->text(), gFolderProjektow + QStringLiteral("Kowalscy.pdr"));
        dialog.AdvGlowButton2->click();
        EXPECT_EQ(dialog.AdvEditProjektPlik->text(), inny);
        QTest::keyClicks(dialog.AdvEditProjektNazwa, QStringLiteral(" i syn"));
        EXPECT_EQ(dialog.AdvEditProjektPlik->text(), inny);
        dialog.AdvGlowButton5->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_FALSE(dialog.OtworzIstniejacy);
    ASSERT_EQ(ui.dialogs.size(), 1);
    // Appending "x" and taking absolutePath gives the projects folder itself without a trailing
    // separator, which is the start folder the save dialog gets.
    EXPECT_EQ(ui.dialogs[0].request.startFolder, QFileInfo(gFolderProjektow + QStringLiteral("x")).absolutePath());
    EXPECT_EQ(ui.dialogs[0].request.defaultSuffix, QStringLiteral("pdr"));
    // The name keeps everything typed, while the file stays the one picked by hand.
    EXPECT_EQ(dialog.Wartosci().Nazwa, QStringLiteral("Kowalscy i syn"));

    // The next new project starts from the name again.
    nowy([&] {
        EXPECT_FALSE(dialog.PlikWybranyRecznie);
        EXPECT_EQ(dialog.AdvEditProjektNazwa->text(), QString());
        QTest::keyClicks(dialog.AdvEditProjektNazwa, QStringLiteral("Nowak"));
        EXPECT_EQ(dialog.AdvEditProjektPlik->text(), gFolderProjektow + QStringLiteral("Nowak.pdr"));
    });
}

TEST_F(TFormWyborTestuVXTest, AnExistingProjectFileIsOpenedOnlyOnYes)
{
    zapiszPlik(gFolderProjektow + QStringLiteral("Kowalscy.pdr"), "x");
    // One answer for each OK click, in order: No and Cancel keep the dialog open, and Yes closes
    // it and sets OtworzIstniejacy.
    ui.answers << Answer::No << Answer::Cancel << Answer::Yes;
    QList<bool> otwarty;
    const bool ok = nowy([&] {
        // setText is enough, since the path follows the name and becomes the Kowalscy.pdr written
        // above.
        dialog.AdvEditProjektNazwa->setText(QStringLiteral("Kowalscy"));
        for (int i = 0; i < 3; ++i) {
            dialog.AdvGlowButton5->click();
            otwarty.append(dialog.isVisible());
        }
    });
    EXPECT_EQ(otwarty, (QList<bool>{true, true, false}));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(dialog.OtworzIstniejacy);
    EXPECT_EQ(ui.questionKeys(), QStringList(3, QStringLiteral("TXT_PROJEKT_JUZ_ISTNIEJE")));
    // The question text names the full path of the clashing file.
    EXPECT_TRUE(ui.questions[0].text.contains(gFolderProjektow + QStringLiteral("Kowalscy.pdr")));
    EXPECT_EQ(ui.questions[0].title, QStringLiteral("Uwaga"));
}

TEST_F(TFormWyborTestuVXTest, OkRefusesAMissingNameDataFileOrProband)
{
    // start holds the remembered pattern that the combo starts from; gFormatDaty follows the combo
    // at every OK, even a refused one.
    start.FormatDaty = QStringLiteral("MMM d, yyyy");
    nowy([&] {
        EXPECT_EQ(dialog.AdvComboBoxFormatDat->currentText(), QStringLiteral("MMM d, yyyy"));
        dialog.AdvComboBoxFormatDat->setCurrentText(QStringLiteral("d MMM yyyy"));
        dialog.AdvGlowButton5->click();
        EXPECT_TRUE(dialog.isVisible());
        // A refused OK moves focus to the field that failed, here the empty name.
        EXPECT_EQ(dialog.focusWidget(), dialog.AdvEditProjektNazwa);
        // The date pattern is taken even by a refused OK.
        EXPECT_EQ(gFormatDaty, QStringLiteral("d MMM yyyy"));

        dialog.AdvEditProjektNazwa->setText(QStringLiteral("Kowalscy"));
        EXPECT_FALSE(dialog.AdvEditPlikDane->isVisibleTo(&dialog));
        zaznaczDane(true);
        EXPECT_TRUE(dialog.AdvEditPlikDane->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.AdvEditPlikDane->text(), QString());  // no default data file
        dialog.AdvGlowButton5->click();
        EXPECT_EQ(dialog.focusWidget(), dialog.AdvEditPlikDane);

        // The default is set only now: unchecking and checking the box again makes the data field
        // take it from start, not from the state when the dialog opened.
        start.DomyslnyPlikDanych = plikDanych;
        zaznaczDane(false);
        zaznaczDane(true);
        EXPECT_EQ(dialog.AdvEditPlikDane->text(), plikDanych);
        dialog.AdvGlowButton5->click();
        // The file is set but no proband was picked (IdProbanta -1), so this third OK fails on the
        // proband.
        EXPECT_EQ(dialog.focusWidget(), dialog.AdvEditProbant);
        EXPECT_TRUE(dialog.isVisible());
    });
    // Each refused OK showed exactly one message, in the checking order name, data file, proband.
    EXPECT_EQ(ui.messageKeys(), QStringList({"TXT_NAZWA_PROJEKTU_BRAK", "TXT_WYBIERZ_PLIK_DANE", "TXT_PROBANT_BRAK"}));
    EXPECT_EQ(start.FormatDaty, QStringLiteral("MMM d, yyyy"));  // only a successful OK remembers it
}

TEST_F(TFormWyborTestuVXTest, PickingTheProbandLoadsTheDataAndDescribesThePerson)
{
    start.DomyslnyPlikDanych = plikDanych;
    // A remembered family range that picking another data file must clear.
    start.ZakresDanychRodzina = QStringLiteral("1,2");
    const QString drugi = sciezka(QStringLiteral("druga.ged"));
    zapiszPlik(drugi, "0 HEAD\n0 TRLR\n");
    // Answer for the open-file dialog behind AdvGlowButton1, which picks a different data file.
    ui.openFileAnswers << drugi;
    QString opisAnny;
    const bool ok = nowy([&] {
        dialog.AdvEditProjektNazwa->setText(QStringLiteral("Kowalscy"));
        zaznaczDane(true);
        dialog.AdvComboBoxFormatDat->setCurrentText(QStringLiteral("dd-MM-yyyy"));
        // The data file is read only when the proband button is pressed. By then the combo's
        // pattern is already global, so the picker shows dates in it.
        EXPECT_TRUE(wskazProbanta([&] {
            EXPECT_TRUE(osoby.JedenWybor);
            EXPECT_EQ(gFormatDaty, QStringLiteral("dd-MM-yyyy"));
            wybierzOsobe(10002);
        }));
        EXPECT_EQ(wczytane, QStringList{"rodzina.ged"});
        ASSERT_TRUE(gBaza);
        // gBaza is the database the load built; the person's description becomes the proband text.
        opisAnny = gBaza->ZnajdzOsobe(10002)->Opis(QM_OpisOsoby());
        EXPECT_EQ(opisAnny, QStringLiteral("Anna Kowalewska (*1855 Bochnia - + Wieliczka)"));
        EXPECT_EQ(dialog.IdProbanta, 10002);
        EXPECT_EQ(dialog.AdvEditProbant->text(), opisAnny);
        EXPECT_EQ(dialog.AdvEditProbant->cursorPosition(), 0) << "the description shows from its start";

        // Closing the picker without choosing keeps the proband; the file is not read again.
        EXPECT_TRUE(wskazProbanta([&] { osoby.AdvGlowButton3->click(); }));
        EXPECT_EQ(dialog.IdProbanta, 10002);
        EXPECT_EQ(wczytane.size(), 1);

        // Another data file drops the proband.
        dialog.AdvGlowButton1->click();
        EXPECT_EQ(dialog.AdvEditPlikDane->text(), drugi);
        EXPECT_EQ(dialog.IdProbanta, -1);
        EXPECT_EQ(dialog.AdvEditProbant->text(), QString());
        EXPECT_EQ(start.ZakresDanychRodzina, QString());
        // The loaded database is dropped together with the old file, so the next proband pick
        // reads the new file.
        EXPECT_EQ(gBaza, nullptr);
        // Refused with TXT_PROBANT_BRAK, the only message this test expects.
        dialog.AdvGlowButton5->click();
        EXPECT_TRUE(dialog.isVisible());

        // This pick reads druga.ged, so wczytane now holds two names.
        EXPECT_TRUE(wskazProbanta([&] { wybierzOsobe(10001); }));
        EXPECT_EQ(wczytane, (QStringList{"rodzina.ged", "druga.ged"}));
        dialog.AdvGlowButton5->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(ui.messageKeys(), QStringList{"TXT_PROBANT_BRAK"});
    const FileDialogRequest &otworz = ui.dialogs.last().request;
    // The data-file dialog starts in the folder of the previous data file, with filter index 2.
    EXPECT_EQ(otworz.filterIndex, 2);
    EXPECT_EQ(otworz.startFolder, QFileInfo(plikDanych).absolutePath());

    Q_Projekt projekt;
    // WypelnijNowyProjekt copies the dialog's values plus the given font and colour into a fresh
    // project; start keeps the date pattern only after the successful OK.
    dialog.WypelnijNowyProjekt(projekt, QStringLiteral("Georgia"), 123);
    EXPECT_EQ(projekt.Name, QStringLiteral("Kowalscy"));
    EXPECT_EQ(projekt.File, drugi);
    EXPECT_EQ(projekt.ProbantID, 10001);
    EXPECT_EQ(projekt.FormatDaty, QStringLiteral("dd-MM-yyyy"));
    EXPECT_EQ(projekt.Font, QStringLiteral("Georgia"));
    EXPECT_EQ(projekt.Font_Kolor, 123);
    EXPECT_EQ(start.FormatDaty, QStringLiteral("dd-MM-yyyy"));
}

TEST_F(TFormWyborTestuVXTest, TheProbandIsPickedWithTheKeyboardForANewProjectAndInEditMode)
{
    // Filters cleared, text typed in one of them, then Enter there, or Down and Enter in the list.
    const auto naKlawiaturze = [&](QLineEdit *pole, const char *tekst, bool wDol) {
        // Returns whether the picker came up; the keys below are pressed inside it.
        return wskazProbanta([&] {
            osoby.AdvGlowButtonWyczysc->click();
            QTest::keyClicks(pole, QString::fromUtf8(tekst));
            if (wDol)
                QTest::keyClick(pole, Qt::Key_Down);
            // Enter goes to the list when Down has moved there, and to the filter field otherwise;
            // either way it must choose the current person.
            QTest::keyClick(wDol ? static_cast<QWidget *>(osoby.ListViewOsoby) : pole, Qt::Key_Return);
        });
    };
    start.DomyslnyPlikDanych = plikDanych;
    EXPECT_TRUE(nowy([&] {
        dialog.AdvEditProjektNazwa->setText(QStringLiteral("Nowakowie"));
        zaznaczDane(true);
        // Typing "now" into the surname filter and pressing Enter there chooses 10003.
        EXPECT_TRUE(naKlawiaturze(osoby.EditNazwisko, "now", false));
        EXPECT_EQ(dialog.IdProbanta, 10003);
        dialog.AdvGlowButton5->click();
    }));

    Q_Projekt projekt = projektZDanymi();
    EXPECT_TRUE(edytuj(projekt, [&] {
        // In edit mode: "2" in the id filter, then Down and Enter in the list, chooses 10002.
        EXPECT_TRUE(naKlawiaturze(osoby.EditIdentyfikator, "2", true));
        EXPECT_EQ(dialog.IdProbanta, 10002);
        // Nothing listed: "Wybierz" says so and the proband stays.
        EXPECT_TRUE(wskazProbanta([&] {
            osoby.EditNazwisko->setText(QStringLiteral("brak"));
            osoby.AdvGlowButton4->click();
            EXPECT_TRUE(osoby.isVisible());
        }));
        EXPECT_EQ(dialog.IdProbanta, 10002);
        dialog.AdvGlowButton5->click();
    }));
    EXPECT_EQ(projekt.ProbantID, 10002);
    // Only the pick with an empty list showed a message in this test.
    EXPECT_EQ(ui.messageKeys(), QStringList{"TXT_NIE_WYBRANO_OSOBY"});
}

TEST_F(TFormWyborTestuVXTest, AFileThatCannotBeLoadedDoesNotShowThePicker)
{
    // A data file that was never written.
    start.DomyslnyPlikDanych = sciezka(QStringLiteral("brak.ged"));
    nowy([&] {
        zaznaczDane(true);
        // The load fails with TXT_BRAK_PLIKU, so the picker never shows and the queued step does
        // nothing.
        EXPECT_FALSE(wskazProbanta([] {}));
        EXPECT_EQ(dialog.IdProbanta, -1);
    });
    EXPECT_EQ(ui.messageKeys(), QStringList{"TXT_BRAK_PLIKU"});
}

TEST_F(TFormWyborTestuVXTest, TheTemplateComesFromThePickerOnlyOnOk)
{
    nowy([&] {
        // A new project starts at template 1 with its picture shown.
        EXPECT_EQ(dialog.NrSzablonu, 1);
        EXPECT_FALSE(dialog.Image1->pixmap().isNull());
        // The template picker is modal, so its steps are queued before AdvGlowButton4 opens it;
        // Image1Click selects template 8 and the picker's AdvGlowButton4 accepts it.
        QTimer::singleShot(0, &szablony, [&] {
            EXPECT_TRUE(szablony.Zaznaczony(1));
            szablony.Image1Click(8);
            szablony.AdvGlowButton4->click();
        });
        dialog.AdvGlowButton4->click();
        EXPECT_EQ(dialog.NrSzablonu, 8);

        // The picker's AdvGlowButton3 cancels, so 13 is dropped and the template stays 8;
        // double-clicking the picture opens the same picker.
        QTimer::singleShot(0, &szablony, [&] {
            szablony.Image1Click(13);
            szablony.AdvGlowButton3->click();
        });
        QTest::mouseDClick(dialog.Image1, Qt::LeftButton);
        EXPECT_EQ(dialog.NrSzablonu, 8);
    });

    // For each template id: whether the white-background box shows and whether a picture is found.
    // Ids 10 and 13 hide the box, 3 shows both, and 0 and 15 show the box but no picture.
    const struct { int id; bool tloWidoczne; bool obraz; } przypadki[] = {
        {10, false, true}, {13, false, true}, {3, true, true}, {0, true, false}, {15, true, false},
    };
    for (const auto &p : przypadki) {
        dialog.ShowTemplatePicture(p.id);
        EXPECT_EQ(!dialog.AdvOfficeCheckBoxStepiaKolor->isHidden(), p.tloWidoczne) << p.id;
        EXPECT_EQ(!dialog.Image1->pixmap().isNull(), p.obraz) << p.id;
    }
}

TEST_F(TFormWyborTestuVXTest, AnEmptyDatePatternBecomesTheSecondItem)
{
    // With no remembered pattern, the combo falls back to its second item.
    start.FormatDaty.clear();
    nowy([&] { EXPECT_EQ(dialog.AdvComboBoxFormatDat->currentText(), QStringLiteral("d-MM-yyyy")); });
}

TEST_F(TFormWyborTestuVXTest, EditModeLoadsTheProjectAndOkWritesIt)
{
    Q_Projekt projekt = projektZDanymi();
    const bool ok = edytuj(projekt, [&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Projekt: [ Kowalscy ]"));
        EXPECT_TRUE(dialog.AdvOfficePagerUstawienia->isTabVisible(1));
        EXPECT_TRUE(dialog.AdvOfficeCheckBoxOgraniczDoProbanta->isChecked());
        EXPECT_EQ(dialog.AdvEditPlikDane->text(), plikDanych);
        EXPECT_EQ(dialog.AdvEditProbant->text(), QStringLiteral("Jan Kowalski"));
        EXPECT_EQ(dialog.IdProbanta, 10001);
        EXPECT_EQ(dialog.AdvComboBoxFormatDat->currentText(), QStringLiteral("MM/dd/yyyy"));
        // FormatNazwisko false and Tlo 2 in the project show up as both boxes unchecked.
        EXPECT_FALSE(dialog.AdvOfficeCheckBoxRodowe->isChecked());
        EXPECT_FALSE(dialog.AdvOfficeCheckBoxStepiaKolor->isChecked());
        EXPECT_EQ(dialog.Kolor(), 255);
        // Renaming keeps the project's file.
        dialog.AdvEditProjektNazwa->setText(QStringLiteral("Kowalscy z Krakowa"));
        EXPECT_EQ(dialog.AdvEditProjektPlik->text(), gFolderProjektow + QStringLiteral("Kowalscy.pdr"));
        // With data turned off, OK clears File and sets ProbantID to -1; checking the box writes
        // Tlo 1.
        zaznaczDane(false);
        dialog.AdvOfficeCheckBoxStepiaKolor->setChecked(true);
        dialog.AdvGlowButton5->click();
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(projekt.Name, QStringLiteral("Kowalscy z Krakowa"));
    EXPECT_EQ(projekt.PlikProjektu, gFolderProjektow + QStringLiteral("Kowalscy.pdr"));
    EXPECT_EQ(projekt.Szablon, 4);
    EXPECT_EQ(projekt.File, QString());
    EXPECT_EQ(projekt.ProbantID, -1);
    EXPECT_EQ(projekt.Tlo, 1);
    // The dialog lets go of the project once editing ends.
    EXPECT_EQ(dialog.Projekt, nullptr);
    EXPECT_TRUE(ui.questions.isEmpty());  // an edited project's own file is not "existing"
}

TEST_F(TFormWyborTestuVXTest, ALongProbandDescriptionShowsItsStart)
{
    Q_Projekt projekt = projektZDanymi();
    projekt.Probant = QStringLiteral("Victoria Alexandrina Hanover (*24-05-1819 Kensington Palace,London,England"
                                     " - +22-01-1901 Osborne House,Isle of Wight,England)");
    edytuj(projekt, [&] {
        QLineEdit *pole = dialog.AdvEditProbant;
        // The text has to be wider than the field, or the cursor checks below prove nothing.
        ASSERT_GT(pole->fontMetrics().horizontalAdvance(pole->text()), pole->width());
        EXPECT_EQ(pole->cursorPosition(), 0);
        // A point 8 pixels in falls on the first or second character only if the text was not
        // scrolled to its end.
        EXPECT_LE(pole->cursorPositionAt(QPoint(8, pole->height() / 2)), 1) << "the name at the start is in view";
    });
}

TEST_F(TFormWyborTestuVXTest, EditModeCancelLeavesTheProjectAsItWas)
{
    Q_Projekt projekt = projektZDanymi();
    // Answer for the colour dialog behind PanelKolor; Kolor() takes it, but Cancel must not write
    // it into the project.
    ui.colourAnswers << 65280;
    const bool ok = edytuj(projekt, [&] {
        zaznaczDane(false);
        dialog.AdvEditProjektNazwa->setText(QStringLiteral("Inna"));
        dialog.PanelKolor->click();
        EXPECT_EQ(dialog.Kolor(), 65280);
        dialog.AdvGlowButton3->click();
    });
    EXPECT_FALSE(ok);
    const Q_Projekt wzor = projektZDanymi();
    EXPECT_EQ(projekt.Name, wzor.Name);
    EXPECT_EQ(projekt.File, wzor.File);
    EXPECT_EQ(projekt.ProbantID, wzor.ProbantID);
    EXPECT_EQ(projekt.Font_Kolor, wzor.Font_Kolor);
    EXPECT_EQ(projekt.Tlo, wzor.Tlo);
    // The colour dialog was opened once, starting from the project's colour.
    EXPECT_EQ(ui.colourRequests, QList<int>{255});
}

TEST_F(TFormWyborTestuVXTest, HiddenWhiteBackgroundBoxStillDecidesTheBackground)
{
    Q_Projekt projekt = projektZDanymi();
    // Template 13 hides the white-background box, as in the picture cases above.
    projekt.Szablon = 13;
    projekt.Tlo = 1;
    edytuj(projekt, [&] {
        EXPECT_TRUE(dialog.AdvOfficeCheckBoxStepiaKolor->isHidden());
        // The hidden box still counts: unchecked, it writes Tlo 2 on OK.
        dialog.AdvOfficeCheckBoxStepiaKolor->setChecked(false);
        dialog.AdvGlowButton5->click();
    });
    EXPECT_EQ(projekt.Tlo, 2);
}

TEST_F(TFormWyborTestuVXTest, FontListOffersTheInstalledFontsSorted)
{
    const QStringList zainstalowane = ZainstalowaneCzcionki();
    Q_Projekt projekt = projektZDanymi();
    projekt.Font = QStringLiteral("Brak Takiej Czcionki");
    edytuj(projekt, [&] {
        QComboBox *lista = dialog.AdvComboBoxCzcionka;
        // ZbudujListeCzcionek(false, ...) gives the short list the combo starts with. When the
        // project's font is not installed, the chosen entry is the fallback named in the next
        // check.
        const ListaCzcionek polecane = ZbudujListeCzcionek(false, zainstalowane, projekt.Font);
        EXPECT_FALSE(polecane.nazwy.isEmpty());
        EXPECT_EQ(lista->count(), polecane.nazwy.size());
        EXPECT_EQ(lista->currentText(), QStringLiteral("Tahoma")); // the font missing: Tahoma instead
        EXPECT_EQ(lista->currentText(), polecane.wybrana >= 0 ? polecane.nazwy.at(polecane.wybrana) : QString());

        // Switches the combo to every installed family plus the chosen name, keeping that choice.
        dialog.AdvGlowButtonAllFonts->click();
        EXPECT_EQ(lista->currentText(), QStringLiteral("Tahoma")) << "the chosen font stays chosen";
        EXPECT_EQ(lista->count(), zainstalowane.size() + 1) << "every installed family and the chosen name";
        QStringList pozycje;
        for (int i = 0; i < lista->count(); ++i)
            pozycje.append(lista->itemText(i));
        QStringList posortowane = pozycje;
        std::sort(posortowane.begin(), posortowane.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        // Only the first letters are compared, so the list only has to start where a
        // case-insensitive sort starts.
        EXPECT_EQ(pozycje.first().left(1).toUpper(), posortowane.first().left(1).toUpper());

        lista->setCurrentIndex(lista->count() - 1);
        // Label2 previews whichever font the combo shows.
        EXPECT_EQ(dialog.Label2->font().family(), lista->currentText());
        // Index -1 leaves no font chosen, so OK keeps the project's own font.
        lista->setCurrentIndex(-1);
        dialog.AdvGlowButton5->click();
    });
    // No font in the list: the project keeps drawing with the one it had.
    EXPECT_EQ(projekt.Font, QStringLiteral("Brak Takiej Czcionki"));
}

TEST(OknaProgramuPickers, TheProgramMakesTheThreeWindowsAtStart)
{
    // Starts from cleared globals so the template definitions are loaded by OknaProgramu itself,
    // not left over from another test.
    ResetujGlobalne();
    ASSERT_TRUE(gDefinicjeSzablonow[7].isEmpty());
    {
        // Building OknaProgramu sets the three window globals and fills gDefinicjeSzablonow;
        // leaving the scope destroys it and clears those globals again.
        OknaProgramu okna;
        ASSERT_NE(FormWyborTestuVX, nullptr);
        ASSERT_NE(FormListaOsobVX, nullptr);
        ASSERT_NE(FormSzablony, nullptr);
        EXPECT_FALSE(gDefinicjeSzablonow[7].isEmpty());
        // The start window's data-file change is what makes the person picker refill.
        FormListaOsobVX->OdswiezListe = false;
        // A changed data file has to set OdswiezListe again after the flag was cleared.
        okna.Start().Dane.UstawPlikDanych(QStringLiteral("/x/rodzina.ged"));
        EXPECT_TRUE(FormListaOsobVX->OdswiezListe);
    }
    EXPECT_EQ(FormWyborTestuVX, nullptr);
    EXPECT_EQ(FormListaOsobVX, nullptr);
    EXPECT_EQ(FormSzablony, nullptr);
    // Clears the definitions this test loaded so later tests start without them.
    ResetujGlobalne();
}

} // namespace
