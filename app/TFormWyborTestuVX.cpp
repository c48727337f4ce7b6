/*
 * Runs the project dialog used both to create a project and to edit one. Its first page holds the
 * name, file, template, data source, proband and date format; its second page holds the font, text
 * colour and white-background box. PokazNowyProjekt or EdytujProjekt resets the fields and calls
 * exec; showEvent then runs FormActivate, which acts once per such call. OK goes through
 * AdvGlowButton4Click, which reads Wartosci, validates it, writes edits into the project or asks
 * about an existing file, and only then accepts. Projekt is set only while EdytujProjekt's exec
 * runs, and PlikWybranyRecznie decides whether typing a name rewrites the project file path.
 */
#include "app/TFormWyborTestuVX.h"

#include "platform/FontFamilies.h"

#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "app/Komunikaty.h"
#include "app/LadowanieDanych.h"
#include "charts/ObrazySzablonow.h"
#include "app/OpcjeUstawien.h"
#include "model/Pliki.h"
#include "charts/PomocnikiZdjec.h"
#include "app/PrzyciskiOkna.h"
#include "model/QMBaza.h"
#include "model/QM_OpisOsoby.h"
#include "charts/Q_Projekt.h"
#include "app/TFormListaOsobVX.h"
#include "app/TFormSzablony.h"
#include "app/Ustawienia.h"
#include "app/WygladOkien.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

// Starts null; nothing in this file sets it.
TFormWyborTestuVX *FormWyborTestuVX = nullptr;

namespace {

// Image1 takes this size, and its frame is 2 px larger so that a 1 px border fits on each side.
constexpr QSize RozmiarMiniaturyProjektu(200, 140);

/// Rows of the project page shown only while the data box is ticked.
constexpr int PierwszyWierszDanych = 4;
// Form rows 0..3 hold the name, file, template and data checkbox; rows 4..7 hold the data file,
// proband, date format and maiden-name box. Inserting a row above row 4 would shift these indices.
constexpr int OstatniWierszDanych = 7;

// autoDefault is off so that Enter, with one of these buttons focused, does not press it.
QPushButton *przyciskZmien(const QString &tekst = QStringLiteral("Zmień ..."))
{
    auto *p = new QPushButton(tekst);
    p->setAutoDefault(false);
    return p;
}

/// A control with its button on the right.
QHBoxLayout *wierszZPrzyciskiem(QWidget *pole, QPushButton *przycisk)
{
    auto *wiersz = new QHBoxLayout;
    wiersz->addWidget(pole, 1);
    wiersz->addWidget(przycisk);
    return wiersz;
}

/// The folder of a path the user sees, for a file dialog to start in; empty when there is none.
QString folderPliku(const QString &plik)
{
    return plik.isEmpty() ? QString() : QFileInfo(KnownFolders::localPath(plik)).absolutePath();
}

bool jestKlawiszemEnter(QEvent *zdarzenie)
{
    if (zdarzenie->type() != QEvent::KeyPress)
        return false;
    const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
    return klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
}

} // namespace

// Both references are stored as they are, so the objects they name must outlive the dialog.
TFormWyborTestuVX::TFormWyborTestuVX(Ustawienia &ustawieniaStartu, LadowanieDanych &dane, QWidget *rodzic)
    : QDialog(rodzic)
    , m_ustawieniaStartu(ustawieniaStartu)
    , m_dane(dane)
{
    setWindowTitle(QStringLiteral("Nowy projekt"));
    UstawWygladOkna(this, QSize(645, 475));

    AdvOfficePagerUstawienia = new QTabWidget;
    AdvOfficePageGenealogiaDane = zbudujStroneProjektu();
    AdvOfficePageUstInne = zbudujStroneWygladu();
    // The filter tests widgets of both pages: installed once they all exist.
    for (QWidget *pole : std::initializer_list<QWidget *>{AdvEditProjektNazwa, AdvEditProjektPlik, Image1})
        pole->installEventFilter(this);
    AdvOfficePagerUstawienia->addTab(AdvOfficePageGenealogiaDane, QStringLiteral("  Ustawienia projektu  "));
    AdvOfficePagerUstawienia->addTab(AdvOfficePageUstInne, QStringLiteral(" Ustawienia wyglądu "));

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(AdvOfficePagerUstawienia, 1);
    const PrzyciskiOkna przyciski = DodajPrzyciskiOkna(this, uklad, QStringLiteral("OK"));
    AdvGlowButton5 = przyciski.glowny;
    AdvGlowButton3 = przyciski.zamknij;
    // OK does not accept directly; AdvGlowButton4Click validates the values first and may refuse.
    connect(AdvGlowButton5, &QPushButton::clicked, this, &TFormWyborTestuVX::AdvGlowButton4Click);
}

TFormWyborTestuVX::~TFormWyborTestuVX() = default;

QWidget *TFormWyborTestuVX::zbudujStroneProjektu()
{
    auto *strona = new QWidget;
    AdvEditProjektNazwa = new QLineEdit;
    connect(AdvEditProjektNazwa, &QLineEdit::textChanged, this, &TFormWyborTestuVX::AdvEditProjektNazwaChange);

    AdvEditProjektPlik = new QLineEdit;
    // Read-only: the path changes only from the name, through AdvEditProjektNazwaChange, or from
    // the save dialog.
    AdvEditProjektPlik->setReadOnly(true);
    AdvGlowButton2 = przyciskZmien();
    connect(AdvGlowButton2, &QPushButton::clicked, this, &TFormWyborTestuVX::AdvGlowButton2Click);

    auto *panelSzablon = new QFrame;
    panelSzablon->setFrameShape(QFrame::Box);
    panelSzablon->setFixedSize(RozmiarMiniaturyProjektu + QSize(2, 2));
    // Placed at (1,1) inside the frame so that it sits within the border.
    Image1 = new QLabel(panelSzablon);
    Image1->setGeometry(1, 1, RozmiarMiniaturyProjektu.width(), RozmiarMiniaturyProjektu.height());
    Image1->setCursor(Qt::PointingHandCursor);
    AdvGlowButton4 = przyciskZmien();
    connect(AdvGlowButton4, &QPushButton::clicked, this, &TFormWyborTestuVX::ZmienSzablon);
    auto *szablon = new QHBoxLayout;
    szablon->addWidget(panelSzablon);
    szablon->addWidget(AdvGlowButton4, 0, Qt::AlignTop);
    szablon->addStretch(1);

    AdvOfficeCheckBoxOgraniczDoProbanta = new QCheckBox(QStringLiteral("Dane do projektu pobierz z pliku GEDCOM lub QM"));
    AdvEditPlikDane = new QLineEdit;
    AdvEditPlikDane->setReadOnly(true);
    AdvEditPlikDane->setToolTip(QStringLiteral("Źródło danych genealogicznych (*.ged, *.qm, *.qm8)  "));
    AdvGlowButton1 = przyciskZmien();
    connect(AdvGlowButton1, &QPushButton::clicked, this, &TFormWyborTestuVX::AdvGlowButton1Click);

    AdvEditProbant = new QLineEdit;
    AdvEditProbant->setReadOnly(true);
    AdvEditProbant->setToolTip(QStringLiteral("Probant (osoba, wobec której określane będą nazwy relacji rodzinnych)"));
    AdvGlowButtonWybierzProbant = przyciskZmien(QStringLiteral("Wybierz ..."));
    connect(AdvGlowButtonWybierzProbant, &QPushButton::clicked, this, &TFormWyborTestuVX::WskazProbanta);

    AdvComboBoxFormatDat = new QComboBox;
    // Editable with NoInsert: the user may type a format of their own, but it is never added to
    // the list.
    AdvComboBoxFormatDat->setEditable(true);
    AdvComboBoxFormatDat->setInsertPolicy(QComboBox::NoInsert);
    AdvComboBoxFormatDat->setMaxVisibleItems(16);
    AdvComboBoxFormatDat->addItems({QStringLiteral("dd-MM-yyyy"), QStringLiteral("d-MM-yyyy"),
                                    QStringLiteral("d MMM yyyy"), QStringLiteral("MM-dd-yyyy"),
                                    QStringLiteral("MM/dd/yyyy"), QStringLiteral("MMM d, yyyy")});
    AdvComboBoxFormatDat->setCurrentIndex(0);

    AdvOfficeCheckBoxRodowe = new QCheckBox(QStringLiteral("Wyświetl nazwisko rodowe"));
    // Both boxes run the same handler, which reads only the data box to decide which rows are
    // shown.
    for (QCheckBox *pole : {AdvOfficeCheckBoxOgraniczDoProbanta, AdvOfficeCheckBoxRodowe})
        connect(pole, &QCheckBox::clicked, this, &TFormWyborTestuVX::AdvOfficeCheckBoxOgraniczDoProbantaClick);

    m_ukladProjektu = new QFormLayout(strona);
    m_ukladProjektu->addRow(QStringLiteral("Nazwa projektu:"), AdvEditProjektNazwa);
    m_ukladProjektu->addRow(QStringLiteral("Plik projektu:"), wierszZPrzyciskiem(AdvEditProjektPlik, AdvGlowButton2));
    m_ukladProjektu->addRow(QStringLiteral("Szablon:"), szablon);
    m_ukladProjektu->addRow(AdvOfficeCheckBoxOgraniczDoProbanta);
    m_ukladProjektu->addRow(QStringLiteral("Plik danych:"), wierszZPrzyciskiem(AdvEditPlikDane, AdvGlowButton1));
    m_ukladProjektu->addRow(QStringLiteral("Probant:"), wierszZPrzyciskiem(AdvEditProbant, AdvGlowButtonWybierzProbant));
    m_ukladProjektu->addRow(QStringLiteral("Format dat:"), AdvComboBoxFormatDat);
    m_ukladProjektu->addRow(AdvOfficeCheckBoxRodowe);
    // The data box starts unticked, so rows 4..7 start hidden.
    AdvOfficeCheckBoxOgraniczDoProbantaClick();
    return strona;
}

QWidget *TFormWyborTestuVX::zbudujStroneWygladu()
{
    auto *strona = new QWidget;
    AdvComboBoxCzcionka = new QComboBox;
    AdvComboBoxCzcionka->setMaxVisibleItems(16);
    connect(AdvComboBoxCzcionka, &QComboBox::currentIndexChanged, this, &TFormWyborTestuVX::AdvComboBoxCzcionkaChange);
    AdvGlowButtonBest = przyciskZmien(QStringLiteral("Pokaż w liście  tylko zalecane czcionki"));
    AdvGlowButtonAllFonts = przyciskZmien(QStringLiteral("Pokaż w liście wszystkie czcionki"));
    // Each button passes the current choice along, so rebuilding the list keeps the selected font
    // when it is still listed.
    connect(AdvGlowButtonBest, &QPushButton::clicked, this, [this] { AdvGlowButtonBestClick(false, wybranaCzcionka()); });
    connect(AdvGlowButtonAllFonts, &QPushButton::clicked, this, [this] { AdvGlowButtonBestClick(true, wybranaCzcionka()); });
    auto *listy = new QVBoxLayout;
    listy->addWidget(AdvGlowButtonBest, 0, Qt::AlignLeft);
    listy->addWidget(AdvGlowButtonAllFonts, 0, Qt::AlignLeft);

    Label2 = new QLabel(QStringLiteral("Podgląd czcionki"));
    QFont podglad(QStringLiteral("Tahoma"));
    podglad.setPixelSize(16);
    Label2->setFont(podglad);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setMinimumHeight(48);

    PanelKolor = new QPushButton;
    PanelKolor->setAutoDefault(false);
    PanelKolor->setFixedSize(60, 22);
    AdvGlowButton6 = przyciskZmien();
    for (QPushButton *p : {PanelKolor, AdvGlowButton6})
        connect(p, &QPushButton::clicked, this, &TFormWyborTestuVX::AdvGlowButton6Click);
    auto *kolor = new QHBoxLayout;
    kolor->addWidget(PanelKolor);
    kolor->addWidget(AdvGlowButton6);
    kolor->addStretch(1);

    AdvOfficeCheckBoxStepiaKolor = new QCheckBox(QStringLiteral("Białe tło dla ramek z danymi"));
    AdvOfficeCheckBoxStepiaKolor->setChecked(true);

    auto *uklad = new QFormLayout(strona);
    uklad->addRow(QStringLiteral("Czcionka:"), AdvComboBoxCzcionka);
    uklad->addRow(QString(), listy);
    uklad->addRow(Label2);
    uklad->addRow(QStringLiteral("Kolor tekstów:"), kolor);
    uklad->addRow(AdvOfficeCheckBoxStepiaKolor);
    // Sets the swatch and m_kolor together, so the two agree before any project sets a colour.
    UstawKolor(8421504);
    return strona;
}

// Prepares a new project and returns true on OK. The flags are cleared first, so that typing a
// name fills in the file path. NrSzablonu keeps the value from the previous showing, and
// SetProject(nullptr) leaves the font list unchanged.
bool TFormWyborTestuVX::PokazNowyProjekt()
{
    PlikWybranyRecznie = false;
    NowyProjekt = true;
    PierwszaAktywacja = true;
    AdvEditProjektNazwa->clear();
    FolderProjektow = gFolderProjektow;
    AdvEditPlikDane->clear();
    AdvEditProbant->clear();
    IdProbanta = -1;
    SetProject(nullptr);
    OtworzIstniejacy = false;
    return exec() == QDialog::Accepted;
}

// Edits a project and returns true on OK. PlikWybranyRecznie is set to true, so renaming the
// project does not move its file. Setting the name text triggers the change handler, but that flag
// makes the handler do nothing.
bool TFormWyborTestuVX::EdytujProjekt(Q_Projekt &projekt)
{
    PlikWybranyRecznie = true;
    NowyProjekt = false;
    PierwszaAktywacja = true;
    SetProject(&projekt);
    AdvEditProjektNazwa->setText(projekt.Name);
    AdvEditProjektPlik->setText(projekt.PlikProjektu);
    FolderProjektow = gFolderProjektow;
    NrSzablonu = projekt.Szablon;
    const bool ok = exec() == QDialog::Accepted;
    // The project may go before the next showing; the dialog keeps no hold on it.
    Projekt = nullptr;
    if (!ok)
        return false;
    // Only the name, file and template are copied here; the other settings were written into the
    // project by ZapiszEdycjeProjektu before accept.
    projekt.Name = AdvEditProjektNazwa->text();
    projekt.PlikProjektu = AdvEditProjektPlik->text();
    projekt.Szablon = NrSzablonu;
    return true;
}

// Builds the values from the current fields, so it is meaningful only after an accepted
// PokazNowyProjekt.
void TFormWyborTestuVX::WypelnijNowyProjekt(Q_Projekt &projekt, const QString &czcionka, int kolor) const
{
    UstawNowyProjekt(Wartosci(), czcionka, kolor, projekt);
}

UstawieniaProjektu TFormWyborTestuVX::Wartosci() const
{
    UstawieniaProjektu u;
    u.Nazwa = AdvEditProjektNazwa->text();
    u.PlikProjektu = AdvEditProjektPlik->text();
    u.NrSzablonu = NrSzablonu;
    u.DaneZPliku = AdvOfficeCheckBoxOgraniczDoProbanta->isChecked();
    u.PlikDanych = AdvEditPlikDane->text();
    u.Probant = AdvEditProbant->text();
    u.IdProbanta = IdProbanta;
    u.FormatDaty = AdvComboBoxFormatDat->currentText();
    u.NazwiskoRodowe = AdvOfficeCheckBoxRodowe->isChecked();
    // With no font selected (index -1), the font is left empty.
    u.Czcionka = AdvComboBoxCzcionka->currentIndex() >= 0 ? AdvComboBoxCzcionka->currentText() : QString();
    u.KolorTekstow = m_kolor;
    u.BialeTlo = AdvOfficeCheckBoxStepiaKolor->isChecked();
    return u;
}

// Loads the project's values into the fields; with null, only the date format and the data fields
// are reset. Projekt is assigned first because AdvGlowButtonBestClick returns early without it.
void TFormWyborTestuVX::SetProject(Q_Projekt *projekt)
{
    Projekt = projekt;
    // The state used for no data source: the file and proband are cleared, the id is -1 and the
    // maiden-name box is ticked.
    const auto bezDanych = [this] {
        AdvEditPlikDane->clear();
        AdvEditProbant->clear();
        IdProbanta = -1;
        AdvOfficeCheckBoxRodowe->setChecked(true);
    };
    if (!projekt) {
        AdvComboBoxFormatDat->setCurrentText(m_ustawieniaStartu.FormatDaty);
        bezDanych();
        return;
    }
    // A project without a data file keeps whatever date format the combo holds; the check below
    // falls back to the start settings when that is empty.
    if (projekt->File.isEmpty()) {
        bezDanych();
    } else {
        AdvEditPlikDane->setText(projekt->File);
        pokazProbanta(projekt->Probant);
        IdProbanta = projekt->ProbantID;
        AdvComboBoxFormatDat->setCurrentText(projekt->FormatDaty);
        AdvOfficeCheckBoxRodowe->setChecked(projekt->FormatNazwisko);
    }
    if (AdvComboBoxFormatDat->currentText().isEmpty())
        AdvComboBoxFormatDat->setCurrentText(m_ustawieniaStartu.FormatDaty);
    UstawKolor(projekt->Font_Kolor);
    AdvOfficeCheckBoxStepiaKolor->setChecked(projekt->Tlo == 1);
    // Rebuilds the list with the recommended fonts and selects the project's font.
    AdvGlowButtonBestClick(false, projekt->Font);
}

// Shows a template thumbnail scaled to fit within 200×140 with its aspect kept and centred on
// white. For example, a 400×200 picture becomes 200×100 and is drawn at (0,20). With no picture,
// the label is cleared.
void TFormWyborTestuVX::ShowTemplatePicture(int id)
{
    const QPixmap obraz = FormSzablony ? FormSzablony->Miniatura(id) : QPixmap();
    if (obraz.isNull()) {
        Image1->clear();
    } else {
        QPixmap miniatura(RozmiarMiniaturyProjektu);
        miniatura.fill(Qt::white);
        const QPixmap skalowany = obraz.scaled(RozmiarMiniaturyProjektu, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter p(&miniatura);
        p.drawPixmap((miniatura.width() - skalowany.width()) / 2, (miniatura.height() - skalowany.height()) / 2,
                     skalowany);
        p.end();
        Image1->setPixmap(miniatura);
    }
    // The white-background box is hidden for templates that JedenObrazTla reports as having one
    // background picture.
    AdvOfficeCheckBoxStepiaKolor->setVisible(!JedenObrazTla(id));
}

// Runs on every showEvent but acts only on the first one after each PokazNowyProjekt or
// EdytujProjekt, since both of those set PierwszaAktywacja to true.
void TFormWyborTestuVX::FormActivate()
{
    if (!PierwszaAktywacja)
        return;
    PierwszaAktywacja = false;
    if (NowyProjekt) {
        setWindowTitle(gJezyk.Pobierz(QStringLiteral("TXT_NOWY_PROJEKT")));
        AdvOfficePagerUstawienia->setCurrentWidget(AdvOfficePageGenealogiaDane);
    } else {
        setWindowTitle(gJezyk.Pobierz(QStringLiteral("TXT_PROJEKT")) + QStringLiteral(": [ ")
                       + AdvEditProjektNazwa->text() + QStringLiteral(" ]"));
    }
    // The look tab is hidden for a new project, whose font list SetProject(nullptr) never builds.
    AdvOfficePagerUstawienia->setTabVisible(AdvOfficePagerUstawienia->indexOf(AdvOfficePageUstInne), !NowyProjekt);
    // Recomputes the path with the current FolderProjektow; in PokazNowyProjekt the name was
    // cleared before the folder was set.
    AdvEditProjektNazwaChange();
    // The data box is ticked only when editing a project that has a data file; the next call then
    // shows or hides rows 4..7 to match.
    AdvOfficeCheckBoxOgraniczDoProbanta->setChecked(!NowyProjekt && Projekt && !Projekt->File.isEmpty());
    AdvOfficeCheckBoxOgraniczDoProbantaClick();
    ShowTemplatePicture(NrSzablonu);
    // An empty format falls back to list item 1.
    if (AdvComboBoxFormatDat->currentText().isEmpty())
        AdvComboBoxFormatDat->setCurrentIndex(1);
    // Editing may leave the look tab current from an earlier showing; the name edit gets focus
    // only on the project page.
    if (AdvOfficePagerUstawienia->currentWidget() == AdvOfficePageGenealogiaDane)
        AdvEditProjektNazwa->setFocus();
}

void TFormWyborTestuVX::AdvEditProjektNazwaChange()
{
    if (!PlikWybranyRecznie)
        AdvEditProjektPlik->setText(PlikProjektuZNazwy(FolderProjektow, AdvEditProjektNazwa->text()));
}

// A path chosen here is marked as manual, so later edits to the name no longer overwrite it;
// cancelling changes nothing.
void TFormWyborTestuVX::AdvGlowButton2Click()
{
    FileDialogRequest zadanie;
    zadanie.title = QStringLiteral("Zapisz jako");
    zadanie.startFolder = folderPliku(AdvEditProjektPlik->text());
    zadanie.filter = QStringLiteral("Pliki projektów|*.pdr");
    zadanie.defaultSuffix = QStringLiteral("pdr");
    const QString plik = uiServices().saveFileName(zadanie);
    if (plik.isEmpty())
        return;
    AdvEditProjektPlik->setText(plik);
    PlikWybranyRecznie = true;
}

// The chosen template is taken only when the templates dialog is accepted and returns a number in
// 1..LiczbaSzablonow; otherwise NrSzablonu and the picture stay as they are.
void TFormWyborTestuVX::ZmienSzablon()
{
    if (!FormSzablony)
        return;
    FormSzablony->WybranySzablon = NrSzablonu;
    if (FormSzablony->exec() != QDialog::Accepted)
        return;
    const int wybrany = FormSzablony->WybranySzablon;
    if (wybrany < 1 || wybrany > TFormSzablony::LiczbaSzablonow)
        return;
    NrSzablonu = wybrany;
    ShowTemplatePicture(NrSzablonu);
}

void TFormWyborTestuVX::AdvOfficeCheckBoxOgraniczDoProbantaClick()
{
    const bool zPliku = AdvOfficeCheckBoxOgraniczDoProbanta->isChecked();
    for (int wiersz = PierwszyWierszDanych; wiersz <= OstatniWierszDanych; ++wiersz)
        m_ukladProjektu->setRowVisible(wiersz, zPliku);
    if (!zPliku)
        return;
    if (AdvEditPlikDane->text().isEmpty())
        AdvEditPlikDane->setText(m_ustawieniaStartu.DomyslnyPlikDanych);
    if (AdvEditPlikDane->isEnabled() && AdvEditPlikDane->isVisibleTo(this))
        AdvEditPlikDane->setFocus();
}

// A new data file makes the old proband meaningless, so its id, description and field are cleared.
// The data loader is told the file, and the family data range in the start settings is emptied.
void TFormWyborTestuVX::AdvGlowButton1Click()
{
    FileDialogRequest zadanie;
    zadanie.title = QStringLiteral("Wskaż plik z danym genealogicznymi");
    zadanie.startFolder = folderPliku(AdvEditPlikDane->text());
    zadanie.filter = QStringLiteral("Pliki GEDCOM|*.ged|Plik Brennmark|*.qm8;*.qm|"
                                    "Pliki z danymi genealogicznymi|*.ged;*.qm8;*.qm");
    zadanie.filterIndex = 2;
    const QString plik = uiServices().openFileName(zadanie);
    if (plik.isEmpty())
        return;
    AdvEditPlikDane->setText(plik);
    IdProbanta = -1;
    OpisProbanta.clear();
    AdvEditProbant->clear();
    m_dane.UstawPlikDanych(plik);
    m_ustawieniaStartu.ZakresDanychRodzina.clear();
}

// Loads the database of the current data file and lets the user pick one person. With no database
// or no list window it returns at once; with nothing picked, or an id not found, the proband stays
// unchanged. Only the first chosen id is used.
void TFormWyborTestuVX::WskazProbanta()
{
    gFormatDaty = AdvComboBoxFormatDat->currentText();
    m_dane.UstawPlikDanych(AdvEditPlikDane->text());
    m_dane.LoadBazaDanych();
    if (!gBaza || !FormListaOsobVX)
        return;
    FormListaOsobVX->JedenWybor = true;
    FormListaOsobVX->exec();
    if (FormListaOsobVX->WybraneId.empty())
        return;
    TDaneOsoby *osoba = gBaza->ZnajdzOsobe(FormListaOsobVX->WybraneId.front());
    if (!osoba)
        return;
    IdProbanta = osoba->Id;
    OpisProbanta = osoba->Opis(QM_OpisOsoby());
    pokazProbanta(OpisProbanta);
}

void TFormWyborTestuVX::pokazProbanta(const QString &opis)
{
    AdvEditProbant->setText(opis);
    // The name comes first in the description: a long one shows its start.
    AdvEditProbant->setCursorPosition(0);
}

QString TFormWyborTestuVX::wybranaCzcionka() const
{
    if (AdvComboBoxCzcionka->currentIndex() >= 0)
        return AdvComboBoxCzcionka->currentText();
    return Projekt ? Projekt->Font : QString();
}

// Does nothing while no project is being edited. The chosen name is read before sorting, because
// lista.wybrana indexes the unsorted list. Signals are blocked during clear and addItems, so the
// preview updates just once, at the end. A name missing from the new list leaves no selection.
void TFormWyborTestuVX::AdvGlowButtonBestClick(bool wszystkie, const QString &wybrana)
{
    if (!Projekt)
        return;
    ListaCzcionek lista = ZbudujListeCzcionek(wszystkie, ZainstalowaneCzcionki(), wybrana);
    const QString wybor = lista.wybrana >= 0 ? lista.nazwy.at(lista.wybrana) : QString();
    QCollator porownanie;
    porownanie.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(lista.nazwy.begin(), lista.nazwy.end(), porownanie);
    const QSignalBlocker cisza(AdvComboBoxCzcionka);
    AdvComboBoxCzcionka->clear();
    AdvComboBoxCzcionka->addItems(lista.nazwy);
    AdvComboBoxCzcionka->setCurrentIndex(wybor.isEmpty() ? -1 : int(lista.nazwy.indexOf(wybor)));
    AdvComboBoxCzcionkaChange();
}

void TFormWyborTestuVX::AdvComboBoxCzcionkaChange()
{
    QFont podglad = Label2->font();
    podglad.setFamily(drawnFontFamily(AdvComboBoxCzcionka->currentText()));
    Label2->setFont(podglad);
}

void TFormWyborTestuVX::AdvGlowButton6Click()
{
    // Cancelling the colour dialog leaves the colour unchanged.
    if (const std::optional<int> kolor = uiServices().chooseColour(m_kolor))
        UstawKolor(*kolor);
}

void TFormWyborTestuVX::UstawKolor(int kolor)
{
    m_kolor = kolor;
    // The stored value goes through KolorRGB to become the swatch's background.
    PanelKolor->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #808080;")
                                  .arg(KolorRGB(kolor).name()));
}

// On an invalid value, it shows the message and focuses the field and stays open. When editing, it
// writes the values into the project. For a new project whose file already exists, a Yes answer
// sets OtworzIstniejacy and any other answer keeps the dialog open. The date format is saved into
// the start settings only when the dialog accepts.
void TFormWyborTestuVX::AdvGlowButton4Click()
{
    const QString formatDaty = AdvComboBoxFormatDat->currentText();
    gFormatDaty = formatDaty;
    const UstawieniaProjektu ustawienia = Wartosci();
    if (const std::optional<BladUstawienProjektu> blad = SprawdzUstawieniaProjektu(ustawienia)) {
        PokazKomunikat(blad->klucz);
        pokazBlad(*blad);
        return;
    }
    if (Projekt) {
        ZapiszEdycjeProjektu(ustawienia, *Projekt);
    } else if (PlikIstnieje(ustawienia.PlikProjektu)) {
        if (Zapytaj(QStringLiteral("TXT_PROJEKT_JUZ_ISTNIEJE"), ustawienia.PlikProjektu) != Answer::Yes)
            return;
        OtworzIstniejacy = true;
    }
    m_ustawieniaStartu.FormatDaty = formatDaty;
    accept();
}

void TFormWyborTestuVX::pokazBlad(const BladUstawienProjektu &blad)
{
    // The project page is made current because every field it can focus is on that page.
    AdvOfficePagerUstawienia->setCurrentWidget(AdvOfficePageGenealogiaDane);
    switch (blad.pole) {
    case BladUstawienProjektu::Nazwa: AdvEditProjektNazwa->setFocus(); break;
    case BladUstawienProjektu::PlikDanych: AdvEditPlikDane->setFocus(); break;
    case BladUstawienProjektu::Probant: AdvEditProbant->setFocus(); break;
    }
}

void TFormWyborTestuVX::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    FormActivate();
}

// Returning true consumes the event: Enter in the name moves the focus on instead of pressing OK.
bool TFormWyborTestuVX::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    const bool dwuklik = zdarzenie->type() == QEvent::MouseButtonDblClick;
    if (obiekt == AdvEditProjektNazwa && jestKlawiszemEnter(zdarzenie)) {
        focusNextChild();
        return true;
    }
    if (obiekt == AdvEditProjektPlik && (dwuklik || jestKlawiszemEnter(zdarzenie))) {
        AdvGlowButton2Click();
        return true;
    }
    if (obiekt == Image1 && dwuklik) {
        ZmienSzablon();
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}
