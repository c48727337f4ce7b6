/*
 * Tests TWywodPrzodkowForm, the window that shows a project's chart fitted into its panel, with
 * the frames' texts and photos drawn over the template's background picture. The fixture writes a
 * test template and its background into a Schematy folder, creates the program's windows through
 * OknaProgramu and points the tasks form at that folder. Each test hands a project over with
 * `otworz`. Dialogs the window opens are answered by the scripted `ui` or by OknaModalne
 * callbacks. Four bitmaps are checked throughout. BitmapaCzysta is the clean background.
 * BitmapaRobocza adds the frames. Their "3" versions, at three times the size, feed the magnifier.
 * Photos decode in PulaZdjec; WstrzymanaPula holds that pool so tests can look at the window while
 * decoding is pending.
 */
#include "tests/app/AppTestSupport.h"
#include "tests/app/OknaModalne.h"
#include "tests/app/chartwin/WykresTestowy.h"

#include "app/OknaProgramu.h"
#include "app/ProjektWywodu.h"
#include "model/QMBaza.h"
#include "app/PoleRysunku.h"
#include "charts/PomocnikiZdjec.h"
#include "app/TFormEdycjaDanych.h"
#include "app/TFormPwiekszenie.h"
#include "app/TFormUstawieniaVX.h"
#include "app/TFormWyborTestuVX.h"
#include "app/TFormZadaniaForm.h"
#include "app/TWywodPrzodkowForm.h"
#include "app/WidokWywodu.h"
#include "app/Komunikaty.h"
#include "app/ZdjeciaPominiete.h"
#include "charts/RysownikWywodu.h"
#include "tests/support/WstrzymanaPula.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QImageReader>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>

namespace {

class TWywodPrzodkowFormTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        folder = sciezka(QStringLiteral("Schematy")) + QLatin1Char('/');
        QDir().mkpath(folder);
        szablon = szablonTestowy(folder);
        zapiszTlo(szablon, Tlo);
        // Creating OknaProgramu is what makes FormZadaniaForm and WywodPrzodkowForm usable on the
        // next lines. Resetting it in TearDown destroys the windows again.
        okna = std::make_unique<OknaProgramu>();
        FormZadaniaForm->FolderSzablonow = folder;
        okno = WywodPrzodkowForm;
    }

    void TearDown() override
    {
        // The changed flag is cleared and the window hidden before the windows are destroyed,
        // whatever state the test left.
        okno->SetModified(false);
        okno->hide();
        okna.reset();
        AppTest::TearDown();
    }

    QString plikProjektu() const { return sciezka(QStringLiteral("Kowalscy.pdr")); }

    /// Hands the window the test project (or another) and shows it without blocking.
    void otworz(std::unique_ptr<Q_Projekt> projekt = nullptr)
    {
        // By default this is the test project built from the fixture's template and saved under
        // Kowalscy.pdr.
        okno->OpenProject(projekt ? std::move(projekt) : projektTestowy(szablon, plikProjektu()));
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
    }

    /// The middle of a frame's text, in pixels of the shown chart.
    QPoint naWykresie(int numer) const
    {
        const QRect r = okno->Projekt()->SzablonProjektu.ZnajdzRamke(numer)->ProstokatTekstu();
        // Frame rectangles are in template units. SkalaEkranu turns them into PaintBoxRys pixels.
        // A centre of (100, 50) at scale 0.8, for example, gives (80, 40).
        return (QPointF(r.center()) * okno->SkalaEkranu).toPoint();
    }

    static QImage zrzut(QWidget *w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    /// A one-colour photo file in the test's folder.
    QString zdjecie(const QString &nazwa, QColor kolor) const
    {
        QImage obraz(300, 400, QImage::Format_RGB32);
        obraz.fill(kolor);
        EXPECT_TRUE(obraz.save(sciezka(nazwa)));
        return sciezka(nazwa);
    }

    /// Waits (with the events going) until every photo of the chart is drawn.
    bool poczekajNaZdjecia() const
    {
        // Waits up to 30 seconds, processing events, so decoded photos get drawn into the bitmaps.
        return QTest::qWaitFor([this] { return !okno->CzekaNaZdjecia(); }, 30'000);
    }

    /// The clean bitmap with the frames drawn over it as an export draws
    /// them: every photo waited for, none marked.
    QImage jakEksport(const QImage &czysta, int szerokoscWykresu) const
    {
        QImage obraz = czysta;
        QPainter p(&obraz);
        // The frames are drawn at the ratio of the given chart width to the template width, on a
        // copy, so the window's own bitmap is untouched.
        DrawFrames(p, *okno->Projekt(), szerokoscWykresu / okno->SzerokoscSzablonu);
        return obraz;
    }

    /// The middle of a frame's photo area, in pixels of a bitmap of the chart that wide.
    QPoint srodekZdjecia(int numer, int szerokoscWykresu) const
    {
        const Q_Projekt &projekt = *okno->Projekt();
        const Q_Ramka &ramka = *projekt.SzablonProjektu.ZnajdzRamke(numer);
        // Lays the frame out as the drawing code does, then maps the centre of its photo area
        // through the frame's transformation at that scale. The result lands where the photo is
        // painted.
        const UkladRamki u = UlozRamke(projekt.SzablonProjektu, ramka, projekt.DaneRamki(numer), projekt.Font, 0);
        const double skala = szerokoscWykresu / okno->SzerokoscSzablonu;
        return TransformacjaRamki(ramka, skala, !u.zdjeciePionowe).map(QPointF(u.obszarZdjecia.center())).toPoint();
    }

    // The template's background colour. The tests read pixels away from the frames against it.
    const QColor Tlo{200, 180, 120};
    QString folder;
    Q_Szablon szablon;
    std::unique_ptr<OknaProgramu> okna;
    TWywodPrzodkowForm *okno = nullptr;
};

TEST_F(TWywodPrzodkowFormTest, ShowsTheChartFittedIntoTheWindowWithItsFrames)
{
    otworz();
    ASSERT_TRUE(poczekajNaZdjecia()) << "the magnifier's picture";
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Projekt: [ Kowalscy ]"));
    EXPECT_EQ(okno->SzerokoscSzablonu, 700);
    EXPECT_EQ(okno->ObszarSzablonu, QRect(0, 0, 700, 490));
    EXPECT_FALSE(okno->PlikObrazuTla.isEmpty());
    EXPECT_TRUE(okno->Zbudowany);
    EXPECT_FALSE(okno->AdvGlowButtonZapisz->isEnabled());

    const QSize obszar = okno->PanelBack->size();
    // The size the chart is drawn at comes from fitting the 700×490 template area into the panel.
    // PolePodgladu places it inside the panel.
    const QSize narysowany = UlozDopasowane(QSize(700, 490), obszar, true, true).prostokat.size();
    EXPECT_EQ(okno->PaintBoxRys->geometry(), PolePodgladu(obszar, narysowany));
    EXPECT_EQ(okno->BitmapaRobocza.size(), obszar);
    // The magnifier bitmaps are three times the drawn chart, hence a magnifier scale of one third.
    EXPECT_EQ(okno->BitmapaRobocza3.size(), narysowany * 3);
    EXPECT_NEAR(okno->SkalaLupy, 1.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(okno->SkalaEkranu, narysowany.width() / 700.0);

    // The picture's colour away from the frames; the person's text inside frame 1.
    const QColor tlo = okno->BitmapaRobocza.pixelColor(naWykresie(2) + QPoint(0, 60));
    EXPECT_NEAR(tlo.red(), Tlo.red(), 6);
    EXPECT_NEAR(tlo.blue(), Tlo.blue(), 6);
    const QRect ramka1(naWykresie(1) - QPoint(40, 15), QSize(80, 30));
    // Frame 1's text changes pixels against the clean background.
    EXPECT_NE(okno->BitmapaRobocza.copy(ramka1), okno->BitmapaCzysta.copy(ramka1));
    // The widget shows the top-left part of the working bitmap the size of PaintBoxRys.
    EXPECT_EQ(zrzut(okno->PaintBoxRys), okno->BitmapaRobocza.copy(QRect(QPoint(0, 0), okno->PaintBoxRys->size())));
}

TEST_F(TWywodPrzodkowFormTest, HandCursorHintsAndMagnifierFollowTheMouse)
{
    otworz();
    ASSERT_TRUE(poczekajNaZdjecia()) << "the magnifier's picture";
    const QString osoba = gJezyk.Pobierz(QStringLiteral("TXT_HINT_OSOBA"));
    const QString obiekt = gJezyk.Pobierz(QStringLiteral("TXT_HINT_OBIEKT"));
    const QPoint nadRamka = naWykresie(1);
    const QPoint obok = naWykresie(2) + QPoint(0, 60);

    QTest::mouseMove(okno->PaintBoxRys, nadRamka);
    EXPECT_EQ(okno->PaintBoxRys->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(okno->Podpowiedz(nadRamka), osoba);
    // Frame 100 of the test template is an object frame, so it gets the object hint instead of the
    // person hint.
    EXPECT_EQ(okno->Podpowiedz(naWykresie(100)), obiekt);
    // A real tooltip event shows the same text as Podpowiedz.
    QHelpEvent pomoc(QEvent::ToolTip, nadRamka, okno->PaintBoxRys->mapToGlobal(nadRamka));
    QApplication::sendEvent(okno->PaintBoxRys, &pomoc);
    EXPECT_EQ(QToolTip::text(), osoba);
    // The magnifier shows the region of BitmapaRobocza3 that ObszarLupy picks around the mouse.
    const QRect lupa = ObszarLupy(nadRamka, okno->SkalaLupy, okno->PaintBox2->size());
    EXPECT_EQ(zrzut(okno->PaintBox2), okno->BitmapaRobocza3.copy(lupa));

    QTest::mouseMove(okno->PaintBoxRys, obok);
    EXPECT_EQ(okno->PaintBoxRys->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(okno->Podpowiedz(obok), QString());

    // Near the corner the magnifier region starts at (0, 0) of the large bitmap, matching a copy
    // taken from there.
    QTest::mouseMove(okno->PaintBoxRys, QPoint(1, 1));  // the corner of the picture
    EXPECT_EQ(zrzut(okno->PaintBox2), okno->BitmapaRobocza3.copy(QRect(QPoint(0, 0), okno->PaintBox2->size())));

    // With hints switched off, Podpowiedz returns an empty string even over a frame.
    okno->AdvOfficeCheckBoxShowHints->setChecked(false);
    EXPECT_EQ(okno->Podpowiedz(nadRamka), QString());
}

TEST_F(TWywodPrzodkowFormTest, ClickOnAFrameEditsItAndDrawsItAnew)
{
    otworz();
    const QImage przed = okno->BitmapaRobocza;
    // Called for each modal window the click opens. The editor showing Łucja (frame 1) is renamed
    // to Jan and confirmed with AdvGlowButton4. Any other editor is closed with AdvGlowButton3,
    // which the cancel cases below rely on.
    OknaModalne modalne([](QWidget *w) {
        auto *edytor = qobject_cast<TFormEdycjaDanych *>(w);
        ASSERT_NE(edytor, nullptr);
        if (edytor->AdvEditImie->text() == QStringLiteral("Łucja")) {
            edytor->AdvEditImie->setText(QStringLiteral("Jan"));
            edytor->AdvGlowButton4->click();
        } else {
            edytor->AdvGlowButton3->click();
        }
    });
    // The edit marks the project changed, enables Save and redraws the working bitmap.
    QTest::mouseClick(okno->PaintBoxRys, Qt::LeftButton, {}, naWykresie(1));
    EXPECT_EQ(okno->Projekt()->DaneRamki(1).Line1, QStringLiteral("Jan"));
    EXPECT_TRUE(okno->Zmieniony());
    EXPECT_TRUE(okno->AdvGlowButtonZapisz->isEnabled());
    EXPECT_NE(okno->BitmapaRobocza, przed);

    // A cancelled first click on a frame without data gives it the defaults, unmodified.
    okno->SetModified(false);
    // A right click opens the editor too. Cancelling it still creates frame 2's data with an empty
    // Line1 and leaves the project unmodified.
    QTest::mouseClick(okno->PaintBoxRys, Qt::RightButton, {}, naWykresie(2));
    ASSERT_NE(okno->Projekt()->ZnajdzRamkeDane(2), nullptr);
    EXPECT_EQ(okno->Projekt()->ZnajdzRamkeDane(2)->Line1, QString());
    EXPECT_FALSE(okno->Zmieniony());

    QTest::mouseClick(okno->PaintBoxRys, Qt::LeftButton, {}, naWykresie(2) + QPoint(0, 60));
    // `widziane` counts the editors opened: one per frame click, none for the background.
    EXPECT_EQ(modalne.widziane.size(), 2) << "nothing opens outside the frames";
}

TEST_F(TWywodPrzodkowFormTest, ClosingWithUnsavedChangesAsks)
{
    // Each case sets the question's answer, whether the project path can be written (a file in the
    // missing folder brak/ cannot) and the expected outcome.
    const struct { const char *opis; std::optional<Answer> odpowiedz; bool zapisywalny; bool zamkniete; bool zapisane; } przypadki[] = {
        {"unchanged", std::nullopt, true, true, false},
        {"Cancel stays", Answer::Cancel, true, false, false},
        {"No closes unsaved", Answer::No, true, true, false},
        {"Yes saves and closes", Answer::Yes, true, true, true},
        {"Yes stays when saving fails", Answer::Yes, false, false, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Removing the file first makes its existence show whether this case saved.
        QFile::remove(plikProjektu());
        ui.messages.clear();
        ui.questions.clear();
        otworz(projektTestowy(szablon, p.zapisywalny ? plikProjektu() : sciezka(QStringLiteral("brak/a.pdr"))));
        // Only cases with an answer start modified, so the unchanged case is asked nothing.
        okno->SetModified(p.odpowiedz.has_value());
        if (p.odpowiedz)
            ui.answers = {*p.odpowiedz};
        okno->AdvGlowButton3->click();
        EXPECT_EQ(okno->isHidden(), p.zamkniete);
        EXPECT_EQ(QFileInfo::exists(plikProjektu()), p.zapisane);
        EXPECT_EQ(ui.questionKeys().size(), p.odpowiedz ? 1 : 0);
        // The project stays modified whenever the question was asked and nothing was saved. That
        // includes No, which closes without saving.
        EXPECT_EQ(okno->Zmieniony(), p.odpowiedz && !p.zapisane);
        // A failed save shows TXT_BLAD_ZAPISU_PROJEKTU and keeps the window open.
        EXPECT_EQ(ui.messageKeys(), p.zapisywalny ? QStringList() : QStringList{QStringLiteral("TXT_BLAD_ZAPISU_PROJEKTU")});
    }
    okno->SetModified(true);
    ui.answers = {Answer::Cancel};
    // Esc goes through the same question, and Cancel keeps the window shown.
    QTest::keyClick(okno, Qt::Key_Escape);
    EXPECT_TRUE(okno->isVisible()) << "Esc asks too";
}

TEST_F(TWywodPrzodkowFormTest, OpenAnotherProjectReplacesTheShownOneOnlyWhenItReads)
{
    otworz();
    Q_Projekt *pierwszy = okno->Projekt();
    okno->SetModified(true);
    ui.answers = {Answer::Cancel};
    // Cancel to the unsaved-changes question stops before the open-file dialog.
    okno->AdvGlowButton2->click();
    EXPECT_TRUE(ui.dialogs.isEmpty()) << "Cancel keeps the changed project";
    okno->SetModified(false);

    // A project naming template 99 fails to read. The shown project stays, and the message names
    // the file.
    zapiszPlik(sciezka(QStringLiteral("obcy.pdr")), encoded(QStringLiteral("Project_Szablon=99\r\n"), Encoding::Utf16LEBom));
    ui.openFileAnswers = {sciezka(QStringLiteral("obcy.pdr"))};
    okno->AdvGlowButton2->click();
    EXPECT_EQ(okno->Projekt(), pierwszy);
    ASSERT_EQ(ui.messageKeys(), QStringList{QStringLiteral("BLAD_WCZYTANIA_PROJEKTU")});
    EXPECT_TRUE(ui.messages.first().text.contains(sciezka(QStringLiteral("obcy.pdr"))));
    ASSERT_EQ(ui.dialogs.size(), 1);
    EXPECT_EQ(ui.dialogs.first().request.startFolder, gFolderProjektow);
    EXPECT_EQ(ui.dialogs.first().request.filter, QStringLiteral("Pliki projektów|*.pdr"));

    // A built-in template whose picture is missing: the chart area stays empty, the window works.
    FormUstawieniaVX->AdvEditJPEG->setText(QStringLiteral("/stary.jpeg"));
    zapiszPlik(sciezka(QStringLiteral("nowak.pdr")),
               encoded(QStringLiteral("Project_Szablon=2\r\nProject_Name=Nowak\r\n"), Encoding::Utf16LEBom));
    ui.openFileAnswers = {sciezka(QStringLiteral("nowak.pdr"))};
    okno->AdvGlowButton2->click();
    ASSERT_NE(okno->Projekt(), pierwszy);
    EXPECT_EQ(okno->Projekt()->Name, QStringLiteral("Nowak"));
    EXPECT_EQ(okno->Projekt()->SzablonProjektu.ID, 2);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Projekt: [ Nowak ]"));
    EXPECT_FALSE(okno->Zmieniony());
    EXPECT_EQ(okno->PaintBoxRys->width(), 0);
    EXPECT_EQ(okno->PozycjaRamki(QPoint(10, 10)), -1);
    EXPECT_EQ(FormUstawieniaVX->AdvEditJPEG->text(), QString());

    // The help button hands the help page index.html to the system.
    okno->AdvGlowButtonOdp1->click();
    ASSERT_EQ(ui.opened.size(), 1);
    EXPECT_TRUE(ui.opened.first().endsWith(QLatin1String("/help/index.html")));
}

TEST_F(TWywodPrzodkowFormTest, ResizingFitsTheChartAnew)
{
    otworz();
    const QRect przed = okno->PaintBoxRys->geometry();
    okno->resize(1400, 700);
    const QSize obszar = okno->PanelBack->size();
    // The rebuild waits until the resize settles. Straight after resize the bitmap keeps its old
    // size, so the loop polls up to 100 × 10 ms.
    ASSERT_NE(okno->BitmapaRobocza.size(), obszar) << "rebuilt once the resize settles";
    for (int i = 0; i < 100 && okno->BitmapaRobocza.size() != obszar; ++i)
        QTest::qWait(10);
    EXPECT_EQ(okno->BitmapaRobocza.size(), obszar);
    ASSERT_TRUE(poczekajNaZdjecia()) << "the magnifier's picture";
    EXPECT_NE(okno->PaintBoxRys->geometry(), przed);
    EXPECT_EQ(okno->PaintBoxRys->geometry(),
              PolePodgladu(obszar, UlozDopasowane(QSize(700, 490), obszar, true, true).prostokat.size()));
    EXPECT_EQ(okno->BitmapaRobocza3.width(), okno->PaintBoxRys->width() * 3);
    // Refitting draws anew but leaves the project's data as they were.
    EXPECT_EQ(okno->Projekt()->DaneRamki(1).Line1, QStringLiteral("Łucja"));
}

TEST_F(TWywodPrzodkowFormTest, ExportsProposeNamesFromTheProjectFile)
{
    otworz();
    const QString jpeg = sciezka(QStringLiteral("Kowalscy.jpeg"));
    const QString pdf = sciezka(QStringLiteral("Kowalscy.pdf"));
    QStringList tytuly;
    bool zatwierdz = true;
    // The settings dialog must propose a file named after the project: the PDF field on page 2,
    // the JPEG field otherwise. It is confirmed with AdvGlowButton5 or cancelled with
    // AdvGlowButton7 as `zatwierdz` says. Any other modal window is the preview; its title is
    // noted and it is closed.
    OknaModalne modalne([&](QWidget *w) {
        if (auto *dialog = qobject_cast<TFormUstawieniaVX *>(w)) {
            EXPECT_EQ((dialog->Strona() == 2 ? dialog->AdvEditPlikPDF : dialog->AdvEditJPEG)->text(),
                      dialog->Strona() == 2 ? pdf : jpeg);
            (zatwierdz ? dialog->AdvGlowButton5 : dialog->AdvGlowButton7)->click();
        } else {
            tytuly << w->windowTitle();
            w->close();
        }
    });
    // The JPEG export asks for settings, writes the file, shows it in TFormPwiekszenie titled with
    // its path, and reports TXT_EXPORT_DANYCH.
    okno->AdvGlowButton1->click();
    EXPECT_EQ(modalne.widziane, (QStringList{QStringLiteral("TFormUstawieniaVX"), QStringLiteral("TFormPwiekszenie")}));
    EXPECT_EQ(tytuly, QStringList{jpeg});
    EXPECT_EQ(ui.messageKeys(), QStringList{QStringLiteral("TXT_EXPORT_DANYCH")});
    QImageReader obraz(jpeg);
    EXPECT_EQ(obraz.format(), "jpeg");
    EXPECT_EQ(obraz.size(), QSize(175, 122));

    // The PDF export writes a file starting with "%PDF-" and hands it to the system to open.
    okno->AdvGlowButton4->click();
    EXPECT_EQ(readFile(pdf).left(5), QByteArray("%PDF-"));
    EXPECT_EQ(ui.opened, QStringList{pdf});

    QFile::remove(jpeg);
    zatwierdz = false;
    okno->AdvGlowButton1->click();
    EXPECT_FALSE(QFileInfo::exists(jpeg)) << "cancelled: nothing written, the name kept";
}

TEST_F(TWywodPrzodkowFormTest, ProjectSettingsChangeTheProjectAndRefillWhenAgreed)
{
    const QString ged = sciezka(QStringLiteral("rodzina.ged"));
    // A small GEDCOM family: Jan is the child of Piotr and Anna.
    zapiszPlik(ged, "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jan /Kowalski/\n1 SEX M\n1 FAMC @F1@\n"
                    "0 @I2@ INDI\n1 NAME Piotr /Kowalski/\n1 SEX M\n1 FAMS @F1@\n"
                    "0 @I3@ INDI\n1 NAME Anna /Nowak/\n1 SEX F\n1 FAMS @F1@\n"
                    "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n0 TRLR\n");
    FormZadaniaForm->Dane.UstawPlikDanych(ged);
    FormZadaniaForm->Dane.LoadBazaDanych();
    ASSERT_NE(gBaza, nullptr);
    int idJana = -1;
    // Looks up Jan's id in the loaded database so the settings dialog can name him as proband.
    for (int i = 0; i < gBaza->LiczbaOsob(); ++i) {
        if (gBaza->Osoba(i)->ImiePierwsze == QLatin1String("Jan"))
            idJana = gBaza->Osoba(i)->Id;
    }
    ASSERT_NE(idJana, -1);
    // Built-in template 1 gets a background too, so the chart can be drawn once a project switches
    // to it.
    const std::optional<Q_Szablon> wbudowany = SzablonWbudowany(1, folder);
    ASSERT_TRUE(wbudowany);
    zapiszTlo(*wbudowany, Tlo);
    otworz();

    bool anuluj = true;
    bool wskazProbanta = false;
    // Names the project in the settings dialog and, when `wskazProbanta` is set, limits it to Jan
    // from the GEDCOM file. The dialog is then cancelled with AdvGlowButton3 or confirmed with
    // AdvGlowButton5.
    OknaModalne modalne([&](QWidget *w) {
        auto *dialog = qobject_cast<TFormWyborTestuVX *>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->AdvEditProjektNazwa->setText(QStringLiteral("Kowalscy i Nowakowie"));
        if (wskazProbanta) {
            dialog->AdvOfficeCheckBoxOgraniczDoProbanta->setChecked(true);
            dialog->AdvEditPlikDane->setText(ged);
            dialog->AdvEditProbant->setText(QStringLiteral("Jan Kowalski"));
            dialog->IdProbanta = idJana;
        }
        (anuluj ? dialog->AdvGlowButton3 : dialog->AdvGlowButton5)->click();
    });
    // Line1 of frames 1 to 3, where the proband and his parents go.
    const auto linie1 = [&] {
        QStringList wynik;
        for (int numer : {1, 2, 3})
            wynik << okno->Projekt()->DaneRamki(numer).Line1;
        return wynik;
    };

    // Cancelled: neither the name nor the changed flag moves.
    okno->AdvGlowButton6->click();
    EXPECT_EQ(okno->Projekt()->Name, QStringLiteral("Kowalscy"));
    EXPECT_FALSE(okno->Zmieniony());

    // A proband set where there was none: the data are loaded without a question.
    anuluj = false;
    wskazProbanta = true;
    okno->AdvGlowButton6->click();
    // Reset so the later confirmations keep the proband already set instead of setting it again.
    wskazProbanta = false;
    EXPECT_EQ(okno->Projekt()->Name, QStringLiteral("Kowalscy i Nowakowie"));
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Projekt: [ Kowalscy i Nowakowie ]"));
    EXPECT_TRUE(okno->Zmieniony());
    EXPECT_EQ(okno->Projekt()->SzablonProjektu.LiczbaRamek(), wbudowany->LiczbaRamek());
    EXPECT_GT(okno->PaintBoxRys->width(), 0);
    // The data fill the frames with Jan, then his father and mother.
    EXPECT_EQ(linie1(), (QStringList{"Jan", "Piotr", "Anna"}));
    EXPECT_TRUE(ui.questions.isEmpty());

    // The proband kept: the question decides whether hand edits give way to the data.
    okno->Projekt()->ZnajdzRamkeDane(1)->Line1 = QStringLiteral("Janek");
    // The answers are used in order. No keeps the hand edit "Janek"; Yes lets the data overwrite
    // it.
    ui.answers = {Answer::No, Answer::Yes};
    okno->AdvGlowButton6->click();
    EXPECT_EQ(linie1(), (QStringList{"Janek", "Piotr", "Anna"}));
    okno->AdvGlowButton6->click();
    EXPECT_EQ(linie1(), (QStringList{"Jan", "Piotr", "Anna"}));
    EXPECT_EQ(ui.questionKeys(), (QStringList{QStringLiteral("TXT_ZMIANA_DANYCH"), QStringLiteral("TXT_ZMIANA_DANYCH")}));
    // Both questions default to No, so Enter keeps hand edits.
    for (const ScriptedUiServices::Question &pytanie : ui.questions)
        EXPECT_EQ(pytanie.defaultAnswer, Answer::No) << "Enter keeps the hand edits";
    // Four settings dialogs were opened by the four clicks.
    EXPECT_EQ(modalne.widziane.size(), 4);
}

TEST_F(TWywodPrzodkowFormTest, FramesShowAtOnceAndEachPhotoWhenDecodedAtTheSizeShownThen)
{
    auto projekt = projektTestowy(szablon, plikProjektu());
    projekt->ZnajdzRamkeDane(1)->Picture = zdjecie(QStringLiteral("czerwone.png"), Qt::red);
    // The pool is held so the photo stays undecoded until `pusc`, and the state before it arrives
    // can be checked.
    WstrzymanaPula wstrzymana(okno->PulaZdjec);
    otworz(std::move(projekt));

    // The photo is still to decode: the chart and the texts are drawn already.
    ASSERT_TRUE(okno->CzekaNaZdjecia());
    const QRect ramka1(naWykresie(1) - QPoint(40, 15), QSize(80, 30));
    EXPECT_NE(okno->BitmapaRobocza.copy(ramka1), okno->BitmapaCzysta.copy(ramka1));
    // The photo area still shows the clean background, while the texts are drawn already.
    EXPECT_EQ(okno->BitmapaRobocza.pixelColor(srodekZdjecia(1, okno->PaintBoxRys->width())),
              okno->BitmapaCzysta.pixelColor(srodekZdjecia(1, okno->PaintBoxRys->width())));
    EXPECT_TRUE(okno->BitmapaRobocza3.isNull()) << "the magnifier's picture is to come too";

    // Resized meanwhile: fitted anew without waiting for the photo.
    okno->resize(1400, 700);
    // The resize is fitted while the photo is still pending.
    ASSERT_TRUE(QTest::qWaitFor([this] { return okno->BitmapaRobocza.size() == okno->PanelBack->size(); }, 5000));
    EXPECT_TRUE(okno->CzekaNaZdjecia());

    wstrzymana.pusc();
    ASSERT_TRUE(poczekajNaZdjecia());
    const int szerokosc = okno->PaintBoxRys->width();
    // After release the photo is drawn at the new size, and the working bitmaps equal the export
    // drawing exactly.
    EXPECT_EQ(okno->BitmapaRobocza.pixelColor(srodekZdjecia(1, szerokosc)), QColor(Qt::red));
    EXPECT_EQ(okno->BitmapaRobocza, jakEksport(okno->BitmapaCzysta, szerokosc)) << "nothing left at the old size";
    EXPECT_EQ(okno->BitmapaRobocza3, jakEksport(okno->BitmapaCzysta3, okno->BitmapaCzysta3.width()));
    // The clean magnifier bitmap is the background picture fitted into three times the PaintBoxRys
    // size, over white.
    QImage lupa(okno->PaintBoxRys->size() * 3, QImage::Format_RGB32);
    lupa.fill(Qt::white);
    {
        QPainter p(&lupa);
        RysujZdjecieDopasowane(p, lupa.rect(), okno->PlikObrazuTla, false, false);
    }
    EXPECT_EQ(okno->BitmapaCzysta3, lupa);
    EXPECT_EQ(zrzut(okno->PaintBoxRys), okno->BitmapaRobocza.copy(QRect(QPoint(0, 0), okno->PaintBoxRys->size())));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(TWywodPrzodkowFormTest, AnotherProjectOrAnEditWhilePhotosDecodeDrawsOnlyTheProjectShown)
{
    const QString czerwone = zdjecie(QStringLiteral("czerwone.png"), Qt::red);
    const QString niebieskie = zdjecie(QStringLiteral("niebieskie.png"), Qt::blue);
    const auto zeZdjeciem = [&](const QString &plik) {
        auto projekt = projektTestowy(szablon, plikProjektu());
        projekt->ZnajdzRamkeDane(1)->Picture = plik;
        return projekt;
    };
    {
        WstrzymanaPula wstrzymana(okno->PulaZdjec);
        otworz(zeZdjeciem(czerwone));
        okno->OpenProject(zeZdjeciem(niebieskie));
        okno->Redraw(true);
    }
    ASSERT_TRUE(poczekajNaZdjecia());
    const QPoint srodek = srodekZdjecia(1, okno->PaintBoxRys->width());
    EXPECT_EQ(okno->BitmapaRobocza.pixelColor(srodek), QColor(Qt::blue));

    // Projects replaced while their photos decode, with no pool held.
    for (const QString &plik : {czerwone, niebieskie, czerwone}) {
        okno->OpenProject(zeZdjeciem(plik));
        okno->Redraw(true);
    }
    ASSERT_TRUE(poczekajNaZdjecia());
    EXPECT_EQ(okno->BitmapaRobocza.pixelColor(srodek), QColor(Qt::red));

    // An edit draws the frames anew: the photo shown stays while it is decoded again.
    WstrzymanaPula wstrzymana(okno->PulaZdjec);
    const QImage przed = okno->BitmapaRobocza;
    okno->Projekt()->ZnajdzRamkeDane(1)->Line1 = QStringLiteral("Jan");
    okno->Redraw(false);
    EXPECT_TRUE(okno->CzekaNaZdjecia());
    EXPECT_EQ(okno->BitmapaRobocza.pixelColor(srodek), QColor(Qt::red));
    EXPECT_NE(okno->BitmapaRobocza, przed);
    wstrzymana.pusc();
    ASSERT_TRUE(poczekajNaZdjecia());
    EXPECT_EQ(okno->BitmapaRobocza, jakEksport(okno->BitmapaCzysta, okno->PaintBoxRys->width()));
}

TEST_F(TWywodPrzodkowFormTest, APhotoThatCannotBeShownIsMarkedOnScreenAndInTheMagnifierAndToldOnce)
{
    const QString brak = sciezka(QStringLiteral("brak.jpg"));
    const auto zBrakiem = [&] {
        auto projekt = projektTestowy(szablon, plikProjektu());
        projekt->ZnajdzRamkeDane(1)->Picture = brak;
        return projekt;
    };
    otworz(zBrakiem());
    ASSERT_TRUE(poczekajNaZdjecia());

    // References to the bitmaps, so both the screen and the magnifier are checked in one loop.
    const struct { const char *opis; const QImage &robocza; const QImage &czysta; int szerokosc; } bitmapy[] = {
        {"screen", okno->BitmapaRobocza, okno->BitmapaCzysta, okno->PaintBoxRys->width()},
        {"magnifier", okno->BitmapaRobocza3, okno->BitmapaCzysta3, okno->BitmapaCzysta3.width()},
    };
    for (const auto &b : bitmapy) {
        SCOPED_TRACE(b.opis);
        const QPoint srodek = srodekZdjecia(1, b.szerokosc);
        // A missing photo leaves a white placeholder on screen, but the export drawing leaves the
        // background there.
        EXPECT_EQ(b.robocza.pixelColor(srodek), QColor(Qt::white)) << "the placeholder";
        EXPECT_EQ(jakEksport(b.czysta, b.szerokosc).pixelColor(srodek), b.czysta.pixelColor(srodek))
            << "an export leaves it out";
    }

    // Said once the window shows (the files probed off its thread), and only once.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ui.messages.isEmpty(); }, 5000));
    ASSERT_EQ(ui.messageKeys(), QStringList{QStringLiteral("TXT_ZDJECIA_PROJEKTU_NIEDOSTEPNE")});
    EXPECT_TRUE(ui.messages.first().text.contains(TekstKomunikatu(QStringLiteral("TXT_ZDJECIE_BRAK_PLIKU"), brak)));
    // Redrawing or reopening within the same hand-over adds no message. A second OpenProject adds
    // exactly one, and a plain Redraw after it adds none.
    okno->Redraw(true);
    okno->hide();
    otworz(zBrakiem());
    ASSERT_TRUE(poczekajNaZdjecia());
    EXPECT_TRUE(QTest::qWaitFor([this] { return ui.messages.size() == 2; }, 5000)) << "once per project handed to the window";
    okno->Redraw(false);
    QTest::qWait(20);
    EXPECT_EQ(ui.messages.size(), 2);
}

TEST_F(TWywodPrzodkowFormTest, OpeningAProjectWhosePhotosCannotBeShownListsThemInOneMessage)
{
    const std::optional<Q_Szablon> wbudowany = SzablonWbudowany(1, folder);
    ASSERT_TRUE(wbudowany);
    zapiszTlo(*wbudowany, Tlo);
    otworz();
    const QString brak = sciezka(QStringLiteral("zdjecia/brak.jpg"));
    const QString tekst = sciezka(QStringLiteral("zdjecia/tekst.png"));
    zapiszPlik(tekst, "to nie jest obraz");
    const QString adres = QStringLiteral("https://zdjecia.example/babcia.jpg");
    // Frames 1 to 5 get a missing file, a web address, a real picture, a non-picture file and the
    // missing file again.
    const QString zdjecia[] = {brak, adres, zdjecie(QStringLiteral("jest.png"), Qt::red), tekst, brak};
    QString plik = QStringLiteral("Project_Szablon=1\r\n");
    for (int i = 0; i < 5; ++i)
        plik += QStringLiteral("Items_Items_%1_ID=%1\r\nItems_Items_%1_Picture=%2\r\n").arg(i + 1).arg(zdjecia[i]);
    zapiszPlik(sciezka(QStringLiteral("zdjecia.pdr")), encoded(plik + QStringLiteral("Items_Count=5\r\n"), Encoding::Utf16LEBom));

    ui.openFileAnswers = {sciezka(QStringLiteral("zdjecia.pdr"))};
    // The only question is whether to download the web photo. No keeps it out of the message.
    ui.answers = {Answer::No};  // the web photo is not downloaded
    okno->AdvGlowButton2->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ui.messages.isEmpty(); }, 5000));
    ASSERT_TRUE(poczekajNaZdjecia());
    ASSERT_EQ(ui.messageKeys(), QStringList{QStringLiteral("TXT_ZDJECIA_PROJEKTU_NIEDOSTEPNE")});
    const QString tresc = ui.messages.first().text;
    EXPECT_EQ(tresc, TekstKomunikatu(QStringLiteral("TXT_ZDJECIA_PROJEKTU_NIEDOSTEPNE")) + u'\n'
                         + TekstPominietychZdjec(NiedostepneZdjecia(*okno->Projekt())));
    const QStringList wiersze = tresc.split(u'\n');
    // One header line, then each unshowable file once: the missing file with frames "1, 5", and
    // the text file. The web address is not listed.
    ASSERT_EQ(wiersze.size(), 3) << "each file once";
    EXPECT_TRUE(wiersze[1].startsWith(brak + QStringLiteral(" (") + TekstKomunikatu(QStringLiteral("TXT_ZDJECIE_RAMKI"), QStringLiteral("1, 5"))));
    EXPECT_TRUE(wiersze[2].startsWith(tekst + QStringLiteral(" (")));
    EXPECT_FALSE(tresc.contains(adres));
}

} // namespace
