// The start window's project commands: a new project from the new-project
// dialog, filled and shown in the chart window, and a project file opened.
#include "tests/app/AppTestSupport.h"
#include "tests/app/OknaModalne.h"

#include "app/OknaProgramu.h"
#include "model/QMBaza.h"
#include "charts/Q_Projekt.h"
#include "app/TFormEdycjaDanych.h"
#include "app/TFormWyborTestuVX.h"
#include "app/TFormZadaniaForm.h"
#include "app/TWywodPrzodkowForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace {

/// What the chart window held while it was shown.
struct Pokazany
{
    // Set only by the watcher, so a test whose chart window never appears keeps false, and the
    // other fields then hold nothing.
    bool byl = false;
    QString plik;
    int szablon = 0;
    // Read from Zmieniony() before the watcher closes the window; when true, the watcher also
    // queues the No answer.
    bool zmieniony = false;
    // Frame IDs in the order Items holds them, so a test that compares them as a set sorts them
    // first.
    QList<int> ramki;
};

class PoleceniaProjektuTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // zapiszProjekt writes into this folder and expects Q_Projekt::Zapisz to succeed, so the
        // folder must exist first.
        QDir().mkpath(gFolderProjektow);
        okna = std::make_unique<OknaProgramu>();
        // start is taken only after okna exists, since the start window it points at comes with
        // okna.
        start = FormZadaniaForm;
        start->FolderSzablonow = sciezka(QStringLiteral("Schematy")) + QLatin1Char('/');
        // Both readers ignore the file name and fill the same family, so any data file given in
        // the dialog yields persons 1, 2, 3, 6 and 7.
        const auto czytnik = [](QMBaza &baza, const QString &) { dodajRodzine(baza); };
        start->Dane.UstawCzytniki(czytnik, czytnik);
        plikDanych = sciezka(QStringLiteral("rodzina.ged"));
        // A bare header and trailer; the readers set above never look at its content.
        zapiszPlik(plikDanych, "0 HEAD\n0 TRLR\n");
    }

    void TearDown() override
    {
        // okna is reset before the base teardown, in the reverse order of SetUp.
        okna.reset();
        AppTest::TearDown();
    }

    /// The proband 1 without a union; parents 2 and 3 married; the mother's parents 6 and 7.
    static void dodajRodzine(QMBaza &baza)
    {
        // Each person's first name is "Osoba<id>", the text the partner-side test types into the
        // proband field.
        const auto osoba = [&baza](int id, int plec) {
            auto o = std::make_unique<TDaneOsoby>();
            o->Id = id;
            o->ImiePierwsze = QStringLiteral("Osoba%1").arg(id);
            o->Plec = plec;
            baza.DodajOsobe(std::move(o));
        };
        // Every family built here has one child, added before PowiazMalzonkow is called.
        const auto rodzina = [&baza](int id, int maz, int zona, int dziecko) {
            auto r = std::make_unique<TRodzina>();
            r->Id = id;
            r->Maz = maz;
            r->Zona = zona;
            r->DodajDziecko({dziecko, 1, 0, 0});
            r->PowiazMalzonkow();
            baza.DodajRodzine(std::move(r));
        };
        // plec is 1 for 1, 2 and 6 and 0 for 3 and 7, and 3 and 7 are the wives in the families
        // below.
        for (const auto &[id, plec] : {std::pair{1, 1}, {2, 1}, {3, 0}, {6, 1}, {7, 0}})
            osoba(id, plec);
        // 501 makes 2 and 3 the parents of 1, and 502 makes 6 and 7 the parents of 3, so only the
        // mother's side reaches two generations up.
        rodzina(501, 2, 3, 1);
        rodzina(502, 6, 7, 3);
    }

    /// Watches the chart window while it is shown, then closes it, answering No
    /// to a question about unsaved changes.
    void obserwujWykres(const std::function<void(TFormWyborTestuVX &)> &wDialogu = {})
    {
        // The handler gets each modal window as it opens: first the new-project dialog, when there
        // is one, then the chart window.
        modalne = std::make_unique<OknaModalne>([this, wDialogu](QWidget *w) {
            if (auto *dialog = qobject_cast<TFormWyborTestuVX *>(w)) {
                if (wDialogu)
                    wDialogu(*dialog);
                // The callback may already have closed the dialog by confirming it, so only a
                // dialog still visible is rejected; with no callback this acts as a cancel.
                if (dialog->isVisible())
                    dialog->reject();
                // Returning here keeps the dialog away from the chart-window branch, whose
                // assertion would fail on it.
                return;
            }
            auto *wykres = qobject_cast<TWywodPrzodkowForm *>(w);
            // Any other modal window fails the test here; an ASSERT inside the lambda leaves only
            // the lambda.
            ASSERT_NE(wykres, nullptr);
            pokazany.byl = true;
            pokazany.plik = wykres->Projekt()->PlikProjektu;
            pokazany.szablon = wykres->Projekt()->SzablonProjektu.ID;
            pokazany.zmieniony = wykres->Zmieniony();
            for (const Q_RamkaDane &d : wykres->Projekt()->Items)
                pokazany.ramki << d.ID;
            // The No answer is queued before reject so the question about unsaved changes finds it
            // waiting.
            if (wykres->Zmieniony())
                ui.answers << Answer::No;
            wykres->reject();
        });
    }

    /// A project file on template `szablon` with one frame filled.
    QString zapiszProjekt(const QString &nazwa, int szablon)
    {
        Q_Projekt p;
        p.Name = nazwa;
        // The projects folder, the name and ".pdr", the same form the new-project test expects for
        // "Pusty".
        p.PlikProjektu = gFolderProjektow + nazwa + QStringLiteral(".pdr");
        // Tests also pass -1 or an ID with no template here, to get a file that can't be shown.
        p.Szablon = szablon;
        // Writing keeps the data of the template's frames only.
        p.SzablonProjektu.Items = {Q_Ramka(1, 3, 250, 380, 200, 60, -1, -1, -1, -1, false)};
        Q_RamkaDane d;
        d.ID = 1;
        d.Line1 = QStringLiteral("Łucja");
        // Frame 1, whose Line1 the existing-file test reads back after opening.
        p.DodajRamkeDane(d);
        // EXPECT rather than ASSERT, since gtest's ASSERT needs a void function; a failed write
        // still fails the test.
        EXPECT_TRUE(p.Zapisz());
        return p.PlikProjektu;
    }

    std::unique_ptr<OknaProgramu> okna;
    std::unique_ptr<OknaModalne> modalne;
    // Not owned: it points at a window that okna keeps alive.
    TFormZadaniaForm *start = nullptr;
    QString plikDanych;
    Pokazany pokazany;
};

TEST_F(PoleceniaProjektuTest, TheCommandButtonsAreEnabled)
{
    EXPECT_TRUE(start->SpeedButton4->isEnabled());
    EXPECT_TRUE(start->SpeedButton1->isEnabled());
}

TEST_F(PoleceniaProjektuTest, NewProjectWithoutDataShowsEmptyFramesAsModified)
{
    // No data file and template 9 with the proband limit off; the chart should have no frames, yet
    // count as changed, with ProbantID -1 and nothing written to disk.
    obserwujWykres([](TFormWyborTestuVX &d) {
        d.AdvEditProjektNazwa->setText(QStringLiteral("Pusty"));
        d.AdvOfficeCheckBoxOgraniczDoProbanta->setChecked(false);
        d.NrSzablonu = 9;
        d.AdvGlowButton5->click();
    });
    // The watcher closes the dialog and the chart window as they appear, so pokazany is complete
    // when click returns.
    start->SpeedButton4->click();

    ASSERT_TRUE(pokazany.byl);
    EXPECT_EQ(pokazany.plik, gFolderProjektow + QStringLiteral("Pusty.pdr"));
    EXPECT_EQ(pokazany.szablon, 9);
    EXPECT_TRUE(pokazany.zmieniony);
    EXPECT_TRUE(pokazany.ramki.isEmpty());
    EXPECT_EQ(ui.questionKeys(), QStringList{QStringLiteral("TXT_ZAMKNIJ_PROJEKT")});
    // WywodPrzodkowForm still holds the project after its window closed, which is why it can be
    // checked here.
    EXPECT_EQ(WywodPrzodkowForm->Projekt()->ProbantID, -1);
    EXPECT_EQ(WywodPrzodkowForm->Projekt()->Font, start->Wartosci.FontName);
    EXPECT_FALSE(QFileInfo::exists(pokazany.plik)) << "nothing is saved unasked";
}

TEST_F(PoleceniaProjektuTest, PartnerSideStaysEmptyForAProbandWithoutAUnion)
{
    obserwujWykres([this](TFormWyborTestuVX &d) {
        d.AdvEditProjektNazwa->setText(QStringLiteral("Rodzina"));
        d.AdvOfficeCheckBoxOgraniczDoProbanta->setChecked(true);
        d.AdvEditPlikDane->setText(plikDanych);
        d.IdProbanta = 1;
        d.AdvEditProbant->setText(QStringLiteral("Osoba1"));
        d.NrSzablonu = 3;  // a template with the partner side
        d.AdvGlowButton5->click();
    });
    start->SpeedButton4->click();

    ASSERT_TRUE(pokazany.byl);
    EXPECT_EQ(pokazany.szablon, 3);
    EXPECT_TRUE(WywodPrzodkowForm->Projekt()->SzablonProjektu.Family);
    EXPECT_TRUE(pokazany.zmieniony);
    std::sort(pokazany.ramki.begin(), pokazany.ramki.end());
    // No frame appears for a partner of 1, since 1 is a spouse in no family.
    EXPECT_EQ(pokazany.ramki, (QList<int>{1, 2, 3, 6, 7}));
    EXPECT_EQ(WywodPrzodkowForm->Projekt()->File, plikDanych);
}

TEST_F(PoleceniaProjektuTest, AnExistingFileConfirmedInTheDialogIsOpenedAsItIs)
{
    const QString plik = zapiszProjekt(QStringLiteral("Kowalscy"), 3);
    // Queued before the click: the dialog asks this once it finds Kowalscy.pdr already in the
    // projects folder.
    ui.answers << Answer::Yes;  // "the project exists: open it?"
    obserwujWykres([](TFormWyborTestuVX &d) {
        d.AdvEditProjektNazwa->setText(QStringLiteral("Kowalscy"));
        d.AdvOfficeCheckBoxOgraniczDoProbanta->setChecked(false);
        d.NrSzablonu = 9;
        d.AdvGlowButton5->click();
    });
    start->SpeedButton4->click();

    ASSERT_TRUE(pokazany.byl);
    EXPECT_EQ(pokazany.plik, plik);
    EXPECT_EQ(pokazany.szablon, 3) << "the file's own template, not the dialog's";
    EXPECT_FALSE(pokazany.zmieniony);
    EXPECT_EQ(pokazany.ramki, QList<int>{1});
    EXPECT_EQ(WywodPrzodkowForm->Projekt()->DaneRamki(1).Line1, QStringLiteral("Łucja"));
    EXPECT_EQ(ui.questionKeys(), QStringList{QStringLiteral("TXT_PROJEKT_JUZ_ISTNIEJE")});
}

TEST_F(PoleceniaProjektuTest, CancellingTheDialogsDoesNothing)
{
    // With no callback the watcher rejects the dialog, and ui.openFileAnswers is empty, so neither
    // click shows a chart.
    obserwujWykres();
    start->SpeedButton4->click();
    start->SpeedButton1->click();
    EXPECT_FALSE(pokazany.byl);
    EXPECT_EQ(WywodPrzodkowForm->Projekt(), nullptr);
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PoleceniaProjektuTest, OpenProjectStartsInTheProjectsFolderAndShowsTheFile)
{
    // Template 11 is used by no other test, so a shown 11 can only come from the file.
    const QString plik = zapiszProjekt(QStringLiteral("Kowalscy"), 11);
    ui.openFileAnswers << plik;
    obserwujWykres();
    start->SpeedButton1->click();

    ASSERT_EQ(ui.dialogs.size(), 1);
    EXPECT_EQ(ui.dialogs[0].request.startFolder, gFolderProjektow);
    EXPECT_TRUE(ui.dialogs[0].request.filter.contains(QStringLiteral("*.pdr")));
    ASSERT_TRUE(pokazany.byl);
    EXPECT_EQ(pokazany.plik, plik);
    EXPECT_EQ(pokazany.szablon, 11);
    EXPECT_FALSE(pokazany.zmieniony);
}

TEST_F(PoleceniaProjektuTest, AProjectFileThatCannotBeShownIsReported)
{
    // Each case must give exactly one BLAD_WCZYTANIA_PROJEKTU message naming its file: no
    // template, the unknown template 99, junk content, and a path never written.
    const struct { const char *opis; QString plik; } przypadki[] = {
        {"no template", zapiszProjekt(QStringLiteral("BezSzablonu"), -1)},
        {"unknown template", zapiszProjekt(QStringLiteral("Obcy"), 99)},
        {"not a project", sciezka(QStringLiteral("smieci.pdr"))},
        {"missing", sciezka(QStringLiteral("brak.pdr"))},
    };
    // Written only after the array is built, so smieci.pdr gets content while brak.pdr is never
    // created.
    zapiszPlik(sciezka(QStringLiteral("smieci.pdr")), QByteArray(300, '\x01'));
    obserwujWykres();
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Cleared for each case, so each check sees only that case's message.
        ui.messages.clear();
        start->OtworzPlikProjektu(p.plik);
        // Never reset inside the loop, so it stays false only if no case showed a chart.
        EXPECT_FALSE(pokazany.byl);
        ASSERT_EQ(ui.messageKeys(), QStringList{QStringLiteral("BLAD_WCZYTANIA_PROJEKTU")});
        EXPECT_TRUE(ui.messages[0].text.contains(p.plik));
    }
}

TEST_F(PoleceniaProjektuTest, ThePhotoFolderIsKeptBetweenRuns)
{
    // Set before show, which is expected to pass it on to FormEdycjaDanych::FolderZdjec.
    start->Wartosci.PicturePath = sciezka(QStringLiteral("Zdjecia"));
    start->show();
    EXPECT_EQ(FormEdycjaDanych->FolderZdjec, sciezka(QStringLiteral("Zdjecia")));
    FormEdycjaDanych->FolderZdjec = sciezka(QStringLiteral("Inne"));
    // Closing is expected to copy FolderZdjec back into PicturePath.
    start->close();
    EXPECT_EQ(start->Wartosci.PicturePath, sciezka(QStringLiteral("Inne")));
    start->UstawieniaIni(true);
    EXPECT_EQ(start->Wartosci.PicturePath, sciezka(QStringLiteral("Inne")));
}

} // namespace
