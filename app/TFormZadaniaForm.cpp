/*
 * Builds the start window and routes its commands. The constructor sets the language, caption and
 * folders, reads the settings file through UstawieniaIni, and then builds the menu and the
 * launcher page. A new project and an opened one both end in pokazWywod, which hands the Q_Projekt
 * to the chart window and runs that window modally, so the launcher waits until it closes. The
 * settings stay in Wartosci from construction until closeEvent writes them. The projects folder
 * lives in the global gFolderProjektow meanwhile, and the other windows are reached through
 * globals that are checked for null before use.
 */
#include "app/TFormZadaniaForm.h"

#include "model/DelphiDateFormat.h"
#include "model/Globals.h"
#include "app/JezykProgramu.h"
#include "platform/KnownFolders.h"
#include "app/Komunikaty.h"
#include "app/ObslugaBledow.h"
#include "app/OknaProgramu.h"
#include "app/ProjektWywodu.h"
#include "app/TFormEdycjaDanych.h"
#include "app/TFormOProgramie.h"
#include "app/TFormSzablon.h"
#include "app/TFormUstawieniaVX.h"
#include "app/TFormWyborTestuVX.h"
#include "app/TWywodPrzodkowForm.h"
#include "app/WygladOkien.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

TFormZadaniaForm::TFormZadaniaForm(const QString &kodJezyka, QWidget *rodzic)
    : QMainWindow(rodzic)
{
    // The version appears in the caption and in the query of the update page's address
    // (AdresStronyAktualizacji).
    WersjaProgramu = QStringLiteral("1.3.5.0");
    // The language must be set before the caption, which takes APP_NAME from gJezyk.
    UstawJezykProgramu(kodJezyka);
    gUzyjFolderuMultimediow = true;
    setWindowTitle(gJezyk.Pobierz(QStringLiteral("APP_NAME")) + QStringLiteral(" -  v. ") + WersjaProgramu);
    // UstawFoldery also reads the settings, so Wartosci is filled before the menu and the interior
    // are built.
    UstawFoldery();

    // OpenDialog2 is only a request that OpenProjekt copies; the chart window's ZmeinProjekt
    // copies it too, through FormZadaniaForm.
    OpenDialog2.title = QStringLiteral("Otwórz");
    OpenDialog2.filter = QStringLiteral("Pliki projektów|*.pdr");
    OpenDialog2.defaultSuffix = QStringLiteral("pdr");

    zbudujMenu();
    zbudujWnetrze();
    // Hidden until UwzglednijArgumenty finds its flag on the command line.
    Button1->hide();
    // The PDF manual is offered only when the texts are Polish.
    PomocPDF1->setVisible(gTeksty.JestPolski());
}

void TFormZadaniaForm::zbudujMenu()
{
    QMenu *plik = menuBar()->addMenu(QStringLiteral("Plik"));
    plik->addAction(QStringLiteral("Zamknij"), this, &TFormZadaniaForm::AdvGlowButton1Click);
    QMenu *ustawienia = menuBar()->addMenu(QStringLiteral("Ustawienia"));
    ustawienia->addAction(QStringLiteral("Ustawienia programu"), this, &TFormZadaniaForm::UstawieniaProgramu);
    QMenu *pomoc = menuBar()->addMenu(QStringLiteral("Pomoc"));
    pomoc->addAction(QStringLiteral("Pomoc"), this, &TFormZadaniaForm::Pomoc2Click);
    // The action is kept so that the constructor can hide it.
    PomocPDF1 = pomoc->addAction(QStringLiteral("Pomoc (PDF)"), this, &TFormZadaniaForm::PomocPDF1Click);
    pomoc->addSeparator();
    pomoc->addAction(QStringLiteral("Sprawdź, czy jest nowa wersja programu"), this,
                     &TFormZadaniaForm::Sprawdczyjestnowawersjaprogramu1Click);
    pomoc->addSeparator();
    pomoc->addAction(QStringLiteral("O programie ..."), this, &TFormZadaniaForm::Oprogramie1Click);
}

void TFormZadaniaForm::zbudujWnetrze()
{
    auto *wnetrze = new QWidget;
    UstawWygladOkna(wnetrze, QSize(668, 391));
    // The window takes the font that UstawWygladOkna gave the interior, so the menu bar uses the
    // same font.
    setFont(wnetrze->font());
    setCentralWidget(wnetrze);
    // With a fixed-size constraint the window keeps the size its layout asks for, and the user
    // cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    auto *obraz = new ObrazProgramu;
    obraz->setFixedSize(300, 210);

    // Each launcher entry is a flat, left-aligned button in 21-pixel Tahoma that turns blue under
    // the mouse.
    const auto przycisk = [](const QString &tekst) {
        auto *p = new QPushButton(tekst);
        p->setFlat(true);
        QFont czcionka(QStringLiteral("Tahoma"));
        czcionka.setPixelSize(21);
        p->setFont(czcionka);
        p->setCursor(Qt::PointingHandCursor);
        p->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px 12px; }"
                                        "QPushButton:hover { color: #1F5FA8; }"));
        return p;
    };
    SpeedButton4 = przycisk(QStringLiteral("nowy projekt ..."));
    SpeedButton1 = przycisk(QStringLiteral("otwórz projekt ..."));
    SpeedButton3 = przycisk(QStringLiteral("zakończ"));
    // Both read the template catalogue, whose texts may break with a conversion error.
    connect(SpeedButton4, &QPushButton::clicked, this, Chroniony([this] { AdvGlowButton7Click(); }));
    connect(SpeedButton1, &QPushButton::clicked, this, Chroniony([this] { OpenProjekt(); }));
    connect(SpeedButton3, &QPushButton::clicked, this, &TFormZadaniaForm::AdvGlowButton1Click);
    Button1 = new QPushButton(QStringLiteral("Edytor szablonów"));
    connect(Button1, &QPushButton::clicked, this, &TFormZadaniaForm::Button1Click);

    auto *przyciski = new QVBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(SpeedButton4);
    przyciski->addWidget(SpeedButton1);
    przyciski->addWidget(SpeedButton3);
    przyciski->addStretch(1);

    auto *srodek = new QHBoxLayout;
    srodek->addWidget(obraz, 0, Qt::AlignCenter);
    srodek->addSpacing(24);
    srodek->addLayout(przyciski, 1);

    // The address is escaped once and used both as the link target and as its visible text, so its
    // characters cannot break the markup.
    const QString www = gJezyk.Pobierz(QStringLiteral("APP_WWW")).toHtmlEscaped();
    HTMLabel1 = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(www));
    HTMLabel1->setTextFormat(Qt::RichText);
    connect(HTMLabel1, &QLabel::linkActivated, this, [](const QString &adres) { OtworzWPulpicie(adres); });

    auto *uklad = new QVBoxLayout(wnetrze);
    uklad->setContentsMargins(16, 16, 16, 8);
    uklad->addLayout(srodek, 1);
    auto *stopka = new QHBoxLayout;
    stopka->addWidget(HTMLabel1, 0, Qt::AlignLeft);
    stopka->addStretch(1);
    stopka->addWidget(Button1);
    uklad->addLayout(stopka);
}

void TFormZadaniaForm::UstawFoldery()
{
    // These are set before anything is read, so every later date conversion through
    // delphi::formatSettings uses this separator and pattern.
    delphi::FormatSettings &format = delphi::formatSettings();
    format.DateSeparator = QLatin1Char('-');
    format.ShortDateFormat = QStringLiteral("dd/mm/yyyy");

    PlikIniQM = KnownFolders::otherProgramIni();
    FolderUzytkownika = KnownFolders::userFolder();
    gFolderDanychProgramu = FolderUzytkownika;
    FolderProjektowDomyslny = KnownFolders::defaultProjectsFolder();
    // A folder that cannot be made is met later by whatever writes there.
    QDir().mkpath(FolderUzytkownika);
    QDir().mkpath(FolderProjektowDomyslny);
    PlikIni = FolderUzytkownika + QStringLiteral("arvelin.ini");
    // FolderProjektowDomyslny must be known by now, because it is passed to CzytajUstawienia.
    UstawieniaIni(true);
    gFolderProgramu = KnownFolders::programFolder();
    FolderSzablonow = KnownFolders::templatesFolder();
}

// Reading always returns true. Before writing, the projects folder is copied back from
// gFolderProjektow, because the settings dialog changes that global and not Wartosci.
bool TFormZadaniaForm::UstawieniaIni(bool czytaj)
{
    if (czytaj) {
        Wartosci = CzytajUstawienia(PlikIni, PlikIniQM, FolderProjektowDomyslny);
        gFolderProjektow = Wartosci.FolderNaProjekty;
        return true;
    }
    Wartosci.FolderNaProjekty = gFolderProjektow;
    return ZapiszUstawienia(Wartosci, PlikIni);
}

void TFormZadaniaForm::AdvGlowButton7Click()
{
    // With no dialog, or when the dialog is cancelled, nothing happens.
    if (!FormWyborTestuVX || !FormWyborTestuVX->PokazNowyProjekt())
        return;
    // The dialog chose an existing file, so it opens as saved instead of a new project being
    // built.
    if (FormWyborTestuVX->OtworzIstniejacy) {
        OtworzPlikProjektu(FormWyborTestuVX->AdvEditProjektPlik->text());
        return;
    }
    // A null project (its template is not in the catalogue) shows nothing. A built one is marked
    // changed, since it has never been saved.
    if (std::unique_ptr<Q_Projekt> projekt = NowyProjektZDialogu())
        pokazWywod(std::move(projekt), true);
}

std::unique_ptr<Q_Projekt> TFormZadaniaForm::NowyProjektZDialogu()
{
    auto projekt = std::make_unique<Q_Projekt>();
    // Order matters: the dialog sets projekt->Szablon, which the catalogue lookup reads, and the
    // template is attached before the data fill runs.
    FormWyborTestuVX->WypelnijNowyProjekt(*projekt, Wartosci.FontName, Wartosci.FontColor);
    // The dialog offers only built-in templates, so this holds unless the catalogue itself is broken.
    std::optional<Q_Szablon> szablon = SzablonWbudowany(projekt->Szablon, FolderSzablonow);
    if (!szablon)
        return nullptr;
    projekt->SzablonProjektu = std::move(*szablon);
    // Without a proband this fills nothing and the frames stay empty.
    WypelnianieZDanych(Dane).Wypelnij(*projekt);
    return projekt;
}

void TFormZadaniaForm::OpenProjekt()
{
    // The request is copied, so the start folder never sticks in OpenDialog2. An empty path means
    // the dialog was cancelled.
    FileDialogRequest zadanie = OpenDialog2;
    zadanie.startFolder = gFolderProjektow;
    const QString plik = uiServices().openFileName(zadanie);
    if (!plik.isEmpty())
        OtworzPlikProjektu(plik);
}

void TFormZadaniaForm::OtworzPlikProjektu(const QString &plik)
{
    std::unique_ptr<Q_Projekt> projekt = WczytajProjekt(plik, FolderSzablonow);
    if (!projekt) {
        PokazKomunikat(QStringLiteral("BLAD_WCZYTANIA_PROJEKTU"), plik, MessageKind::Error);
        return;
    }
    pokazWywod(std::move(projekt), false);
}

// Without a chart window the project is destroyed as projekt goes out of scope. exec blocks until
// the chart window closes.
void TFormZadaniaForm::pokazWywod(std::unique_ptr<Q_Projekt> projekt, bool zmieniony)
{
    if (!WywodPrzodkowForm)
        return;
    WywodPrzodkowForm->OpenProject(std::move(projekt));
    WywodPrzodkowForm->SetModified(zmieniony);
    WywodPrzodkowForm->exec();
}

void TFormZadaniaForm::AdvGlowButton1Click()
{
    close();
}

void TFormZadaniaForm::UstawieniaProgramu()
{
    TFormUstawieniaVX *dialog = FormUstawieniaVX;
    if (!dialog)
        return;
    dialog->AdvOfficeCheckBoxNowaWersja->setChecked(Wartosci.SprawdzNowaWersja);
    dialog->AdvEditProjektFolder->setText(gFolderProjektow);
    dialog->NazwaCzcionki = Wartosci.FontName;
    dialog->SetupPage(1);
    dialog->UstawKolor(Wartosci.FontColor);
    // On cancel, Wartosci and gFolderProjektow stay as they were.
    if (dialog->exec() != QDialog::Accepted)
        return;
    Wartosci.SprawdzNowaWersja = dialog->AdvOfficeCheckBoxNowaWersja->isChecked();
    // The folder goes to the global; UstawieniaIni copies it into Wartosci when it writes.
    gFolderProjektow = dialog->AdvEditProjektFolder->text();
    // An empty font list (no recommended font installed) keeps the font in use.
    if (!dialog->AdvComboBoxCzcionka->currentText().isEmpty())
        Wartosci.FontName = dialog->AdvComboBoxCzcionka->currentText();
    Wartosci.FontColor = dialog->Kolor();
}

void TFormZadaniaForm::Pomoc2Click()
{
    // Polish texts open the local help page beside the program; any other language opens the web
    // site.
    OtworzWPulpicie(gTeksty.JestPolski() ? KnownFolders::joinPath(gFolderProgramu, QStringLiteral("help/index.html"))
                                         : gJezyk.Pobierz(QStringLiteral("APP_WWW")));
}

void TFormZadaniaForm::PomocPDF1Click()
{
    OtworzWPulpicie(KnownFolders::joinPath(gFolderProgramu, QStringLiteral("arvelin.pdf")),
                    ProgramOtwierajacy::PrzegladarkaPdf);
}

void TFormZadaniaForm::Sprawdczyjestnowawersjaprogramu1Click()
{
    // The menu item shares the anchor handler with the link label.
    HTMLabel1AnchorClick(QStringLiteral("nowawersja"));
}

void TFormZadaniaForm::HTMLabel1AnchorClick(const QString &kotwica)
{
    if (kotwica == QLatin1String("nowawersja"))
        OtworzWPulpicie(AdresStronyAktualizacji());
}

// A reference starting with "/" replaces any path the site address has, keeping only its scheme
// and host.
QString TFormZadaniaForm::AdresStronyAktualizacji() const
{
    const QUrl witryna(gJezyk.Pobierz(QStringLiteral("APP_WWW")));
    return witryna.resolved(QUrl(QStringLiteral("/update.php?id=ARV&ver=") + WersjaProgramu)).toString();
}

void TFormZadaniaForm::UwzglednijArgumenty(const QStringList &argumenty)
{
    // mid(1) skips the program name, so the flag counts anywhere after it.
    if (argumenty.mid(1).contains(QLatin1String("--template-editor")))
        Button1->show();
}

void TFormZadaniaForm::Button1Click()
{
    if (!FormSzablon)
        return;
    // The templates folder is handed over on each opening.
    FormSzablon->FolderSzablonow = FolderSzablonow;
    FormSzablon->exec();
}

void TFormZadaniaForm::Oprogramie1Click()
{
    if (FormOProgramie)
        FormOProgramie->exec();
}

void TFormZadaniaForm::showEvent(QShowEvent *zdarzenie)
{
    QMainWindow::showEvent(zdarzenie);
    // Runs only once: it hands the photos folder to the data editor and places the window. For
    // example, an available area 1920 pixels wide with a 700-pixel frame gives x = left + 610, 40
    // pixels below the top.
    if (!PierwszaAktywacja)
        return;
    PierwszaAktywacja = false;
    if (FormEdycjaDanych)
        FormEdycjaDanych->FolderZdjec = Wartosci.PicturePath;
    if (const QScreen *ekran = screen()) {
        const QRect obszar = ekran->availableGeometry();
        move(obszar.left() + (obszar.width() - frameGeometry().width()) / 2, obszar.top() + 40);
    }
}

void TFormZadaniaForm::closeEvent(QCloseEvent *zdarzenie)
{
    // The photos folder is taken back from the data editor before writing. A failed write is
    // reported, but the window still closes.
    if (FormEdycjaDanych)
        Wartosci.PicturePath = FormEdycjaDanych->FolderZdjec;
    if (!UstawieniaIni(false))
        PokazKomunikat(QStringLiteral("TXT_BLAD_ZAPISU_USTAWIEN"), PlikIni, MessageKind::Error);
    zdarzenie->accept();
}
