/*
 * Tests the start window TFormZadaniaForm and the windows that OknaProgramu builds around it. It
 * covers the defaults and the settings written at close, stored settings read back, and the help,
 * manual and update targets chosen by language code. It also checks the built manual's HTML and
 * PDF, the settings dialog's Zapisz and Zamknij, the about box, the menus, the template editor
 * switch and project loading. The fixture deletes the user, projects and other-program folders
 * before each test. uruchom opens the windows, runs a test body and closes the start window, and
 * that close is when the settings are written. gdyPokazany drives modal dialogs by queuing a
 * callback that runs once the dialog's event loop is running.
 */
#include "tests/app/AppTestSupport.h"
#include "charts/DefinicjeSzablonow.h"
#include "model/DelphiDateFormat.h"
#include "platform/IniFile.h"
#include "platform/KnownFolders.h"
#include "charts/ObrazySzablonow.h"
#include "app/OknaProgramu.h"
#include "app/PobierzZdjecie.h"
#include "app/ProjektWywodu.h"
#include "charts/Q_Projekt.h"
#include "app/TFormOProgramie.h"
#include "app/TFormSzablon.h"
#include "app/TFormUstawieniaVX.h"
#include "app/TFormZadaniaForm.h"
#include "app/TFormZnacznik.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// The twelve section/key pairs that must each be present in the settings file after the first
// close.
const char *const KluczeUstawien[][2] = {
    {"Baza", "ZakresDanych"},       {"Baza", "ZakresDanychRodzina"}, {"Ogolne", "FolderNaProjekty"},
    {"Ogolne", "PicturePath"},      {"Ogolne", "FormatDaty"},         {"Ogolne", "LiczbaPytan"},
    {"Ogolne", "CzasOdpowiedzi"},   {"Ogolne", "CzasPrzejscia"},      {"Ogolne", "FontName"},
    {"Ogolne", "FontColor"},        {"Ogolne", "SprawdzNowaWersja"},  {"Ogolne", "BladDzwiek"},
};

// Returns "<brak>" for an absent key, so a missing key is told apart from one with an empty value.
QString wartosc(const QString &plik, const char *sekcja, const char *klucz)
{
    return IniFile(plik).readString(QLatin1String(sekcja), QLatin1String(klucz), QStringLiteral("<brak>"));
}

/// Runs `dzialanie` on the modal dialog as soon as it is shown.
void gdyPokazany(std::function<void(QWidget *)> dzialanie)
{
    // A zero-delay single shot fires on the next pass of the event loop, which is the modal
    // dialog's own loop once it starts. gdyPokazany must therefore be called before the call that
    // opens the dialog.
    QTimer::singleShot(0, [dzialanie] {
        QWidget *okno = QApplication::activeModalWidget();
        ASSERT_NE(okno, nullptr);
        dzialanie(okno);
    });
}

class TFormZadaniaFormTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The test process keeps one home for all its tests: each starts without settings.
        for (const QString &folder : {KnownFolders::userFolder(), KnownFolders::defaultProjectsFolder(),
                                      QFileInfo(KnownFolders::otherProgramIni()).absolutePath()})
            QDir(folder).removeRecursively();
    }

    // The settings file the start window reads at start and writes at close, inside the user
    // folder.
    QString plikIni() const { return KnownFolders::userFolder() + QStringLiteral("arvelin.ini"); }

    /// Starts the program's windows, lets `dzialanie` use them, then closes the start window.
    void uruchom(const std::function<void(TFormZadaniaForm &)> &dzialanie, const QString &kod = QStringLiteral("PL"))
    {
        // okna is destroyed when uruchom returns, and the first test checks that FormZadaniaForm
        // is null by then.
        OknaProgramu okna(kod);
        okna.Start().show();
        dzialanie(okna.Start());
        // Closing the start window is what writes the settings file. The first test finds no file
        // inside the body and finds the file afterwards.
        okna.Start().close();
    }
};

TEST_F(TFormZadaniaFormTest, StartsWithDefaultsAndWritesEveryKeyAtClose)
{
    uruchom([](TFormZadaniaForm &okno) {
        EXPECT_EQ(FormZadaniaForm, &okno);
        ASSERT_NE(FormOProgramie, nullptr);
        ASSERT_NE(FormUstawieniaVX, nullptr);
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Arvelin -  v. 1.3.5.0"));
        EXPECT_TRUE(QFileInfo(KnownFolders::userFolder()).isDir());
        EXPECT_TRUE(QFileInfo(KnownFolders::defaultProjectsFolder()).isDir());
        EXPECT_EQ(gFolderProjektow, KnownFolders::defaultProjectsFolder());
        EXPECT_EQ(gFolderDanychProgramu, KnownFolders::userFolder());
        EXPECT_EQ(gFolderProgramu, QCoreApplication::applicationDirPath());
        EXPECT_EQ(okno.FolderSzablonow, QCoreApplication::applicationDirPath() + QStringLiteral("/Schematy/"));
        EXPECT_EQ(okno.PlikIniQM, KnownFolders::applicationData() + QStringLiteral("/tolvane/qm/qm8.ini"));
        EXPECT_TRUE(gUzyjFolderuMultimediow);
        EXPECT_EQ(gJezyk.KodJezyka, QStringLiteral("PL"));
        EXPECT_EQ(gTeksty.KodJezyka, QStringLiteral("PL"));
        EXPECT_EQ(delphi::formatSettings().DateSeparator, QLatin1Char('-'));
        EXPECT_EQ(delphi::formatSettings().ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
        EXPECT_EQ(okno.Wartosci.FontName, QStringLiteral("Tahoma"));
        EXPECT_EQ(okno.Wartosci.FontColor, 8421504);
        EXPECT_EQ(okno.Wartosci.FormatDaty, QStringLiteral("dd-MM-yyyy"));
        EXPECT_EQ(okno.OpenDialog2.filter, QStringLiteral("Pliki projektów|*.pdr"));
        // During the run there is no settings file yet, because it is written only at close.
        EXPECT_FALSE(QFileInfo::exists(KnownFolders::userFolder() + QStringLiteral("arvelin.ini")));
    });
    for (const auto &k : KluczeUstawien)
        EXPECT_NE(wartosc(plikIni(), k[0], k[1]), QStringLiteral("<brak>")) << k[1];
    EXPECT_EQ(wartosc(plikIni(), "Ogolne", "FolderNaProjekty"), KnownFolders::defaultProjectsFolder());
    EXPECT_EQ(wartosc(plikIni(), "Ogolne", "FontColor"), QStringLiteral("8421504"));
    EXPECT_EQ(wartosc(plikIni(), "Ogolne", "SprawdzNowaWersja"), QStringLiteral("1"));
    EXPECT_EQ(FormZadaniaForm, nullptr);
}

TEST_F(TFormZadaniaFormTest, StoredValuesComeBackAndADeletedProjectsFolderFallsBack)
{
    const QString usuniety = sciezka(QStringLiteral("Usunięte projekty/"));
    QDir().mkpath(KnownFolders::userFolder());
    // The stored projects folder is never created, so the program falls back to the default folder
    // and writes the default back.
    writeFile(plikIni(), (QStringLiteral("[Ogolne]\nFolderNaProjekty=") + usuniety
                          + QStringLiteral("\nFormatDaty=MMM d, yyyy\nFontName=Georgia\n[Baza]\nZakresDanych=5\n"
                                           "ZakresDanychRodzina=Nowakowie\n")).toUtf8());
    // The other program's settings supply DomyslnyPlikDanych.
    zapiszPlik(KnownFolders::otherProgramIni(), "[Dane]\nBaza=/dane/rodzina.ged\n");
    uruchom([](TFormZadaniaForm &okno) {
        EXPECT_EQ(gFolderProjektow, KnownFolders::defaultProjectsFolder());
        EXPECT_EQ(okno.Wartosci.FormatDaty, QStringLiteral("MMM d, yyyy"));
        EXPECT_EQ(okno.Wartosci.FontName, QStringLiteral("Georgia"));
        EXPECT_EQ(okno.Wartosci.DomyslnyPlikDanych, QStringLiteral("/dane/rodzina.ged"));
    });
    EXPECT_EQ(wartosc(plikIni(), "Ogolne", "FolderNaProjekty"), KnownFolders::defaultProjectsFolder());
    EXPECT_EQ(wartosc(plikIni(), "Ogolne", "FormatDaty"), QStringLiteral("MMM d, yyyy"));
    // A stored ZakresDanych of 5 is written back as 0, while ZakresDanychRodzina keeps its value.
    EXPECT_EQ(wartosc(plikIni(), "Baza", "ZakresDanych"), QStringLiteral("0"));
    EXPECT_EQ(wartosc(plikIni(), "Baza", "ZakresDanychRodzina"), QStringLiteral("Nowakowie"));
}

TEST_F(TFormZadaniaFormTest, AFailedSettingsWriteIsReported)
{
    // plik is a regular file, so a settings file below it cannot be created. The close must then
    // report one error message that names the path.
    zapiszPlik(sciezka(QStringLiteral("plik")), "x");
    const QString niezapisywalny = sciezka(QStringLiteral("plik/arvelin.ini"));
    uruchom([&](TFormZadaniaForm &okno) { okno.PlikIni = niezapisywalny; });
    ASSERT_EQ(ui.messageKeys(), QStringList{QStringLiteral("TXT_BLAD_ZAPISU_USTAWIEN")});
    EXPECT_EQ(ui.messages.first().kind, MessageKind::Error);
    EXPECT_TRUE(ui.messages.first().text.contains(niezapisywalny));
}

TEST_F(TFormZadaniaFormTest, HelpManualAndUpdatePageByLanguageCode)
{
    const QString program = QCoreApplication::applicationDirPath();
    const QString witryna = QStringLiteral("https://arvelin.example/");
    const QString aktualizacja = QStringLiteral("https://arvelin.example/update.php?id=ARV&ver=1.3.5.0");
    // Only the exact code "PL" gets the local HTML help and a visible PDF item. "EN" and "pl" open
    // the site instead, so the codes are compared with case.
    const struct { const char *kod; bool pdf; QStringList otwarte; } przypadki[] = {
        {"PL", true, {program + QStringLiteral("/help/index.html"), program + QStringLiteral("/arvelin.pdf"), aktualizacja, witryna}},
        {"EN", false, {witryna, program + QStringLiteral("/arvelin.pdf"), aktualizacja, witryna}},
        {"pl", false, {witryna, program + QStringLiteral("/arvelin.pdf"), aktualizacja, witryna}},
    };
    for (const auto &p : przypadki) {
        // Globals outlive each run of the windows, so they are reset before each language.
        ResetujGlobalne();
        ui.opened.clear();
        uruchom([&](TFormZadaniaForm &okno) {
            EXPECT_EQ(okno.PomocPDF1->isVisible(), p.pdf) << p.kod;
            okno.Pomoc2Click();
            okno.PomocPDF1Click();
            okno.Sprawdczyjestnowawersjaprogramu1Click();
            // Another anchor opens nothing, which leaves four entries for the five calls.
            okno.HTMLabel1AnchorClick(QStringLiteral("innakotwica"));
            // section takes the text between the label's first pair of double quotes, which is the
            // first link target in its HTML.
            Q_EMIT okno.HTMLabel1->linkActivated(okno.HTMLabel1->text().section(QLatin1Char('"'), 1, 1));
        }, QString::fromLatin1(p.kod));
        EXPECT_EQ(ui.opened, p.otwarte) << p.kod;
    }
}

TEST_F(TFormZadaniaFormTest, TheDecipheredTemplatePictureGoesWhenTheProgramCloses)
{
    QString plik;
    uruchom([&](TFormZadaniaForm &) {
        plik = PlikOdszyfrowanegoTla();
        zapiszPlik(plik, "\xFF\xD8 picture");
    });
    // The file written during the run is gone once the windows close.
    ASSERT_TRUE(plik.endsWith(QStringLiteral("/_tempfileshp")));
    EXPECT_FALSE(QFileInfo::exists(plik));
}

TEST_F(TFormZadaniaFormTest, TheBuildPutsTheManualBesideTheProgram)
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QFileInfo html(program.filePath(QStringLiteral("help/index.html")));
    const QFileInfo pdf(program.filePath(QStringLiteral("arvelin.pdf")));
    ASSERT_TRUE(html.isFile());
    ASSERT_TRUE(pdf.isFile());
    QFile strona(html.filePath());
    ASSERT_TRUE(strona.open(QIODevice::ReadOnly));
    const QString tresc = QString::fromUtf8(strona.readAll());
    EXPECT_TRUE(tresc.contains(QStringLiteral("lang=\"pl\"")));
    // Every picture the manual shows was made by the build.
    const QRegularExpression obraz(QStringLiteral("<img src=\"([^\"]+)\""));
    int obrazy = 0;
    // The counter advances once per img match. Each src is resolved against the help folder and
    // must load as an image.
    for (auto it = obraz.globalMatch(tresc); it.hasNext(); ++obrazy) {
        const QString plik = it.next().captured(1);
        EXPECT_FALSE(QImage(html.dir().filePath(plik)).isNull()) << plik.toStdString();
    }
    EXPECT_GE(obrazy, 3);
    QFile dokument(pdf.filePath());
    ASSERT_TRUE(dokument.open(QIODevice::ReadOnly));
    // A PDF file begins with the bytes "%PDF-".
    EXPECT_TRUE(dokument.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 100000) << "the pictures are in the PDF too";
}

TEST_F(TFormZadaniaFormTest, TheManualPdfReadsAsPlainTextAndKeepsHeadingsWithTheirText)
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString pdf = program.filePath(QStringLiteral("arvelin.pdf"));
    QFile html(program.filePath(QStringLiteral("help/index.html")));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    QStringList naglowki;
    // Captures the text of each h2 or h3, including one that follows an empty anchor.
    const QRegularExpression naglowek(QStringLiteral("<h[23][^>]*>(?:<a [^>]*></a>)?([^<]+)</h[23]>"));
    for (auto it = naglowek.globalMatch(QString::fromUtf8(html.readAll())); it.hasNext();)
        naglowki << it.next().captured(1).trimmed();
    ASSERT_GE(naglowki.size(), 10);

    const auto tekstStron = [&](const QStringList &argumenty) {
        QProcess pdftotext;
        // The -f and -l options pick a page range. The "-" output argument sends the text to
        // standard output.
        pdftotext.start(QStringLiteral("pdftotext"), argumenty + QStringList{pdf, QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) must be installed";
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    };
    // No ligature glyphs: a search for "filtry" finds the word.
    const QString calosc = tekstStron({});
    EXPECT_TRUE(calosc.contains(QStringLiteral("filtry")));
    // U+FB00 to U+FB06 are Unicode's Latin ligature presentation forms, such as fi and fl, which
    // break a search for the plain letters.
    for (const QChar c : calosc)
        EXPECT_FALSE(c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06) << "ligature U+" << std::hex << int(c.unicode());

    // No page ends with a heading: the text it heads follows it on the same page.
    const int strony = int(calosc.count(QChar(u'\f')));
    ASSERT_GE(strony, 3);
    for (int i = 1; i <= strony; ++i) {
        QStringList linie = tekstStron({QStringLiteral("-f"), QString::number(i), QStringLiteral("-l"), QString::number(i)})
                                .split(u'\n', Qt::SkipEmptyParts);
        // Drops trailing blank lines, the page's own number and a lone form feed. For example, a
        // page ending "Filtry", "4", "\f" leaves "Filtry", and that fails when "Filtry" is a
        // heading.
        while (!linie.isEmpty() && (linie.last().trimmed().isEmpty() || linie.last().trimmed().toInt() == i
                                    || linie.last().trimmed() == QStringLiteral("\f")))
            linie.removeLast();
        ASSERT_FALSE(linie.isEmpty()) << "page " << i;
        EXPECT_FALSE(naglowki.contains(linie.last().trimmed())) << "page " << i << " ends with "
                                                                 << linie.last().toStdString();
    }
}

TEST_F(TFormZadaniaFormTest, AMissingFileAndAFileNoProgramOpensAreToldApart)
{
    const QString folder = sciezka(QStringLiteral("program"));
    const QString html = folder + QStringLiteral("/help/index.html");
    const QString pdf = folder + QStringLiteral("/arvelin.pdf");
    const QString aktualizacja = QStringLiteral("https://arvelin.example/update.php?id=ARV&ver=1.3.5.0");
    const struct Przypadek {
        void (TFormZadaniaForm::*polecenie)();
        QString cel;
        bool plikJest;
        const char *klucz;
        const char *program;  ///< the words naming what is missing
    } przypadki[] = {
        // No manual in the program folder: nothing is handed over.
        {&TFormZadaniaForm::Pomoc2Click, html, false, "TXT_NIE_MOZNA_OTWORZYC", "Brak tego pliku"},
        {&TFormZadaniaForm::PomocPDF1Click, pdf, false, "TXT_NIE_MOZNA_OTWORZYC_PDF", "Brak tego pliku"},
        // The manual is there, but no program takes it.
        {&TFormZadaniaForm::Pomoc2Click, html, true, "TXT_BRAK_PRZEGLADARKI", "Potrzebna jest przeglądarka internetowa"},
        {&TFormZadaniaForm::PomocPDF1Click, pdf, true, "TXT_BRAK_PRZEGLADARKI_PDF",
         "Potrzebny jest program do przeglądania plików PDF"},
        // An address is never missing: only a browser can be.
        {&TFormZadaniaForm::Sprawdczyjestnowawersjaprogramu1Click, aktualizacja, true, "TXT_BRAK_PRZEGLADARKI",
         "Potrzebna jest przeglądarka internetowa"},
    };
    uruchom([&](TFormZadaniaForm &okno) {
        // Points the commands at a temporary program folder. Each case then creates or removes the
        // manual there.
        gFolderProgramu = folder + QLatin1Char('/');
        // Every open fails, so an existing file or an address can only end in a no-viewer message.
        ui.openSucceeds = false;
        for (const Przypadek &p : przypadki) {
            // The folder is removed for each case, so no file left by an earlier case remains. An
            // https address is never written as a file.
            QDir(folder).removeRecursively();
            if (p.plikJest && !p.cel.startsWith(QLatin1String("https:")))
                zapiszPlik(p.cel, "manual");
            ui.opened.clear();
            ui.messages.clear();
            (okno.*p.polecenie)();
            // A missing file is never handed to the open call. An existing file or an address is
            // handed over exactly once.
            EXPECT_EQ(ui.opened, p.plikJest ? QStringList{p.cel} : QStringList()) << p.klucz;
            ASSERT_EQ(ui.messageKeys(), QStringList{QString::fromLatin1(p.klucz)});
            const ScriptedUiServices::Message &m = ui.messages.at(0);
            EXPECT_EQ(m.kind, MessageKind::Error);
            EXPECT_TRUE(m.text.startsWith(QStringLiteral("Nie można otworzyć [") + p.cel + QStringLiteral("]"))) << p.klucz;
            EXPECT_TRUE(m.text.contains(QString::fromUtf8(p.program))) << m.text.toStdString();
        }
    });
}

TEST_F(TFormZadaniaFormTest, LanguageCodeDecidesQtDialogsButDateNamesStayTheUsers)
{
    // Delphi's TDateTime counts days from 30 December 1899, hence the difference of the two Julian
    // day numbers.
    const delphi::TDateTime dzien = QDate(1701, 3, 28).toJulianDay() - QDate(1899, 12, 30).toJulianDay();
    // Each language with the user's locale pinned to another one.
    const struct { const char *kod; QLocale uzytkownika; const char *anuluj; const char *data; } przypadki[] = {
        {"PL", QLocale(QLocale::German, QLocale::Germany), "Anuluj", "28 Mär 1701, Montag"},
        {"PL", QLocale(QLocale::English, QLocale::UnitedStates), "Anuluj", "28 Mar 1701, Monday"},
        {"EN", QLocale(QLocale::Polish, QLocale::Poland), "Cancel", "28 mar 1701, poniedziałek"},
        {"pl", QLocale(QLocale::Polish, QLocale::Poland), "Cancel", "28 mar 1701, poniedziałek"},
    };
    for (const auto &p : przypadki) {
        ResetujGlobalne();
        delphi::UseLocale(p.uzytkownika);
        uruchom([&](TFormZadaniaForm &) {
            EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(p.anuluj)) << p.kod;
            EXPECT_EQ(delphi::FormatDateTime(QStringLiteral("d MMM yyyy, dddd"), dzien), QString::fromUtf8(p.data)) << p.kod;
        }, QString::fromLatin1(p.kod));
    }
}

TEST_F(TFormZadaniaFormTest, ProgramSettingsAreTakenOnlyOnZapiszAndKeptAcrossARestart)
{
    const QString nowy = sciezka(QStringLiteral("Nowe projekty"));
    uruchom([&](TFormZadaniaForm &okno) {
        // Zamknij: nothing taken, though the dialog's controls changed.
        ui.folderAnswers = {nowy};
        gdyPokazany([](QWidget *dialog) {
            auto *d = static_cast<TFormUstawieniaVX *>(dialog);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Ustawienia programu"));
            EXPECT_EQ(d->AdvEditProjektFolder->text(), KnownFolders::defaultProjectsFolder());
            EXPECT_TRUE(d->AdvOfficeCheckBoxNowaWersja->isChecked());
            d->AdvGlowButton2Click();
            d->AdvOfficeCheckBoxNowaWersja->setChecked(false);
            d->AdvGlowButton7->click();
        });
        okno.UstawieniaProgramu();
        EXPECT_EQ(gFolderProjektow, KnownFolders::defaultProjectsFolder());
        EXPECT_TRUE(okno.Wartosci.SprawdzNowaWersja);

        // Zapisz: folder, font, colour and option taken.
        ui.folderAnswers = {nowy};
        ui.colourAnswers = {0x00FF00};
        gdyPokazany([](QWidget *dialog) {
            auto *d = static_cast<TFormUstawieniaVX *>(dialog);
            EXPECT_EQ(d->Kolor(), 8421504);
            d->AdvGlowButton2Click();
            d->AdvGlowButtonAllFonts->click();
            d->AdvComboBoxCzcionka->setCurrentText(QStringLiteral("DejaVu Serif"));
            d->PanelKolor->click();
            d->AdvOfficeCheckBoxNowaWersja->setChecked(false);
            d->AdvGlowButton5->click();
        });
        okno.UstawieniaProgramu();
        // The new folder is taken with a trailing separator added.
        EXPECT_EQ(gFolderProjektow, nowy + QLatin1Char('/'));
        EXPECT_EQ(okno.Wartosci.FontName, QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(okno.Wartosci.FontColor, 0x00FF00);
        EXPECT_FALSE(okno.Wartosci.SprawdzNowaWersja);
        // Creating the folder keeps the restart from falling back to the default, which happens
        // when a stored folder is missing.
        QDir().mkpath(nowy);
    });
    // Reset so that the second run gets its values only from the settings file written at the
    // first close.
    ResetujGlobalne();
    uruchom([&](TFormZadaniaForm &okno) {
        EXPECT_EQ(gFolderProjektow, nowy + QLatin1Char('/'));
        EXPECT_EQ(okno.Wartosci.FontName, QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(okno.Wartosci.FontColor, 0x00FF00);
        EXPECT_FALSE(okno.Wartosci.SprawdzNowaWersja);
    });
}

TEST_F(TFormZadaniaFormTest, AboutBoxShowsNameVersionAndLink)
{
    uruchom([&](TFormZadaniaForm &okno) {
        EXPECT_EQ(FormOProgramie->windowTitle(), QStringLiteral("Arvelin - v.1.3.5.0"));
        EXPECT_TRUE(FormOProgramie->HTMLabel1->text().contains(QStringLiteral("https://arvelin.example/")));
        gdyPokazany([this](QWidget *dialog) {
            EXPECT_EQ(dialog, FormOProgramie);
            // The first activation opens the link. The second fails with no browser, is still
            // recorded in ui.opened and adds the message.
            Q_EMIT FormOProgramie->HTMLabel1->linkActivated(QStringLiteral("https://arvelin.example/"));
            // Without a browser the link says what it could not open.
            ui.openSucceeds = false;
            Q_EMIT FormOProgramie->HTMLabel1->linkActivated(QStringLiteral("https://arvelin.example/"));
            FormOProgramie->AdvGlowButton1->click();
        });
        okno.Oprogramie1Click();
        EXPECT_FALSE(FormOProgramie->isVisible());
    });
    EXPECT_EQ(ui.opened, (QStringList{QStringLiteral("https://arvelin.example/"), QStringLiteral("https://arvelin.example/")}));
    ASSERT_EQ(ui.messageKeys(), QStringList{QStringLiteral("TXT_BRAK_PRZEGLADARKI")});
    EXPECT_TRUE(ui.messages.at(0).text.contains(QStringLiteral("https://arvelin.example/")));
}

TEST_F(TFormZadaniaFormTest, MenusAndButtonsRunTheirCommands)
{
    OknaProgramu okna;
    TFormZadaniaForm &okno = okna.Start();
    okno.show();
    QStringList menu;
    for (QAction *glowna : okno.menuBar()->actions()) {
        menu.append(glowna->text());
        for (QAction *pozycja : glowna->menu()->actions())
            menu.append(QStringLiteral("  ") + (pozycja->isSeparator() ? QStringLiteral("-") : pozycja->text()));
    }
    EXPECT_EQ(menu, (QStringList{"Plik", "  Zamknij", "Ustawienia", "  Ustawienia programu", "Pomoc", "  Pomoc",
                                 "  Pomoc (PDF)", "  -", "  Sprawdź, czy jest nowa wersja programu", "  -",
                                 "  O programie ..."}));
    EXPECT_EQ(okno.SpeedButton4->text(), QStringLiteral("nowy projekt ..."));
    EXPECT_EQ(okno.SpeedButton1->text(), QStringLiteral("otwórz projekt ..."));

    // Menu 2 is Pomoc. Its action 3, counting the separator at index 2, is the new-version check.
    okno.menuBar()->actions().at(2)->menu()->actions().at(3)->trigger();
    EXPECT_EQ(ui.opened, QStringList{okno.AdresStronyAktualizacji()});
    okno.SpeedButton3->click();  // "zakończ" closes and writes the settings
    EXPECT_FALSE(okno.isVisible());
    EXPECT_TRUE(QFileInfo(plikIni()).isFile());
}

TEST_F(TFormZadaniaFormTest, TemplateEditorButtonIsHiddenUnlessTheSwitchAsksForIt)
{
    uruchom([](TFormZadaniaForm &okno) {
        ASSERT_NE(FormSzablon, nullptr);
        ASSERT_NE(FormZnacznik, nullptr);
        EXPECT_EQ(FormZnacznik->windowTitle(), QStringLiteral("Edycja znacznika"));
        EXPECT_FALSE(okno.Button1->isVisible());
        okno.UwzglednijArgumenty({QStringLiteral("--template-editor")});
        // The first argument is taken as the program path, so a lone switch is ignored.
        EXPECT_FALSE(okno.Button1->isVisible()) << "the first argument is the program";
        okno.UwzglednijArgumenty({QStringLiteral("arvelin"), QStringLiteral("--template-editor")});
        ASSERT_TRUE(okno.Button1->isVisible());

        okno.FolderSzablonow = QStringLiteral("/szablony/");
        gdyPokazany([](QWidget *dialog) {
            EXPECT_EQ(dialog, FormSzablon);
            FormSzablon->reject();
        });
        okno.Button1->click();
        // Opening the template editor hands it the start window's template folder.
        EXPECT_EQ(FormSzablon->FolderSzablonow, QStringLiteral("/szablony/"));
    });
}

TEST_F(TFormZadaniaFormTest, ProjectFilesTakeWebPhotosFromTheDownloadCache)
{
    const QString adres = QStringLiteral("https://zdjecia.example/jan.jpg");
    const QString plik = sciezka(QStringLiteral("wywod.pdr"));
    const QString tekst = QStringLiteral("Project_Szablon=1\r\nItems_Items_1_ID=1\r\nItems_Items_1_Picture=") + adres
        + QStringLiteral("\r\nItems_Items_2_ID=2\r\nItems_Items_2_Picture=/zdjecia/anna.jpg\r\nItems_Count=2\r\n");
    // Written as UTF-16 text after the FF FE byte-order mark. The length in bytes is twice the
    // number of code units.
    writeFile(plik, QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(tekst.utf16()), tekst.size() * 2));
    const auto zdjecia = [&] {
        const std::unique_ptr<Q_Projekt> projekt = WczytajProjekt(plik, KnownFolders::templatesFolder());
        EXPECT_NE(projekt, nullptr);
        return projekt ? QStringList{projekt->DaneRamki(1).Picture, projekt->DaneRamki(2).Picture} : QStringList();
    };
    uruchom([&](TFormZadaniaForm &) {
        zapiszPlik(FolderPobranychZdjec() + NazwaPlikuPobranego(adres), "jpeg");
        // While the windows exist, the web address resolves to the cached download, and the local
        // path is left unchanged.
        EXPECT_EQ(zdjecia(), (QStringList{FolderPobranychZdjec() + NazwaPlikuPobranego(adres), QStringLiteral("/zdjecia/anna.jpg")}));
    });
    EXPECT_EQ(zdjecia().first(), adres);  // the hook goes with the windows
    EXPECT_TRUE(ui.questions.isEmpty());
}

TEST_F(TFormZadaniaFormTest, ABrokenTemplateTextEndsTheCommandWithAMessageAndTheWindowGoesOn)
{
    const QString plik = sciezka(QStringLiteral("wywod.pdr"));
    const QString tekst = QStringLiteral("Project_Szablon=7\r\nItems_Count=0\r\n");
    writeFile(plik, QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(tekst.utf16()), tekst.size() * 2));
    // Template definition 0 gets a width that is not a number, so reading the project fails.
    gDefinicjeSzablonow[0] = QStringLiteral("Szablon_Width=szeroki\r\n");
    TFormZadaniaForm okno(QStringLiteral("PL"));
    okno.show();
    // The open command runs twice. Each run must end with exactly one error naming the bad value,
    // and the window must take the second command as well.
    for (int i = 0; i < 2; ++i) {
        ui.openFileAnswers << plik;
        okno.SpeedButton1->click();
        ASSERT_EQ(ui.messages.size(), i + 1);
        EXPECT_EQ(ui.messages[i].kind, MessageKind::Error);
        EXPECT_EQ(ui.messages[i].text, gJezyk.Pobierz(QStringLiteral("TXT_BLAD_LICZBY"), QStringLiteral("szeroki")));
    }
    EXPECT_TRUE(okno.isVisible());
}

} // namespace
