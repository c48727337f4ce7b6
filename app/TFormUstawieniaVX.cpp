/*
 * Builds the settings dialog with three pages. The first holds program settings: projects folder,
 * default font, colour of descriptions and the update check. The second holds PDF export settings:
 * file, paper, margin and password. The third holds the image export file. SetupPage chooses the
 * one visible page and the window title; the constructor calls it with 0, so every tab stays
 * hidden until a page from 1 to 3 is chosen. The three path edits are read-only and change only
 * through the pickers opened by their buttons or a double click, or Enter for the projects folder.
 * The two save-file pickers each remember the last folder of their own kind. Zapisz checks the
 * values with SprawdzOpcje and closes with OK only when they pass; Zamknij rejects.
 */
#include "app/TFormUstawieniaVX.h"

#include "charts/PomocnikiZdjec.h"
#include "app/Komunikaty.h"
#include "app/OpcjeUstawien.h"
#include "app/PoleWyboruZawijane.h"
#include "charts/EksportPdf.h"
#include "platform/UiServices.h"
#include "app/WygladOkien.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

/// A read-only edit with a "Zmień ..." button beside it.
QHBoxLayout *poleZPrzyciskiem(QLineEdit *pole, QPushButton *przycisk)
{
    // Read-only, so the path changes only through the picker the button opens; the edit takes the
    // row's spare width.
    pole->setReadOnly(true);
    auto *wiersz = new QHBoxLayout;
    wiersz->addWidget(pole, 1);
    wiersz->addWidget(przycisk);
    return wiersz;
}

/// Lets only the characters the PDF password takes into the edit, typed or
/// pasted, and tells `odrzucono` the first character it kept out.
class WalidatorHasla : public QValidator
{
public:
    WalidatorHasla(std::function<void(const QString &)> odrzucono, QObject *rodzic)
        : QValidator(rodzic)
        , m_odrzucono(std::move(odrzucono))
    {
    }

    State validate(QString &tekst, int &) const override
    {
        // A text that is accepted as a whole ends the check at once; the scan below runs only to
        // name a character that fails.
        if (HasloPdfDozwolone(tekst))
            return Acceptable;
        // toUcs4 walks whole code points, so a character outside the basic plane is named as one
        // character and not as half of a surrogate pair.
        for (const uint znak : tekst.toUcs4()) {
            const QString jeden = QString::fromUcs4(reinterpret_cast<const char32_t *>(&znak), 1);
            if (!HasloPdfDozwolone(jeden)) {
                m_odrzucono(jeden);
                break;
            }
        }
        // Invalid makes QLineEdit refuse the whole edit, so a paste holding one bad character adds
        // nothing. When no single character fails on its own, the text is still refused but
        // nothing is named.
        return Invalid;
    }

private:
    std::function<void(const QString &)> m_odrzucono;
};

} // namespace

TFormUstawieniaVX::TFormUstawieniaVX(QWidget *rodzic)
    : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Ustawienia"));
    UstawWygladOkna(this, QSize(575, 317));

    m_strony = new QTabWidget(this);
    m_stronaOgolne = zbudujStroneOgolne();
    m_stronaPdf = zbudujStronePdf();
    m_stronaObrazu = zbudujStroneObrazu();
    // The filter tests the edits of all pages: installed once they all exist.
    for (QLineEdit *pole : {AdvEditProjektFolder, AdvEditPlikPDF, AdvEditJPEG})
        pole->installEventFilter(this);
    m_strony->addTab(m_stronaOgolne, QStringLiteral("    &Ogólne     "));
    m_strony->addTab(m_stronaPdf, QStringLiteral(" Ogólne "));
    m_strony->addTab(m_stronaObrazu, QStringLiteral("Ogólne"));

    AdvGlowButton5 = new QPushButton(QStringLiteral("Zapisz"), this);
    QFont pogrubiona = AdvGlowButton5->font();
    pogrubiona.setBold(true);
    AdvGlowButton5->setFont(pogrubiona);
    AdvGlowButton5->setDefault(true);
    AdvGlowButton7 = new QPushButton(QStringLiteral("Zamknij"), this);
    // Zapisz goes through AdvGlowButton4Click, which checks the values first; Zamknij rejects
    // without any check.
    connect(AdvGlowButton5, &QPushButton::clicked, this, &TFormUstawieniaVX::AdvGlowButton4Click);
    connect(AdvGlowButton7, &QPushButton::clicked, this, &QDialog::reject);

    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(AdvGlowButton5);
    przyciski->addWidget(AdvGlowButton7);
    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(m_strony, 1);
    uklad->addLayout(przyciski);
    // With 0, all three tabs are hidden and the title stays "Ustawienia" until SetupPage is called
    // with 1 to 3.
    SetupPage(0);
}

QWidget *TFormUstawieniaVX::zbudujStroneOgolne()
{
    auto *strona = new QWidget;
    AdvEditProjektFolder = new QLineEdit;
    auto *zmienFolder = new QPushButton(QStringLiteral("Zmień ..."));
    connect(zmienFolder, &QPushButton::clicked, this, &TFormUstawieniaVX::AdvGlowButton2Click);

    AdvComboBoxCzcionka = new QComboBox;
    AdvComboBoxCzcionka->setMaxVisibleItems(16);
    AdvGlowButtonBest = new QPushButton(QStringLiteral("Pokaż w liście  tylko zalecane czcionki"));
    AdvGlowButtonAllFonts = new QPushButton(QStringLiteral("Pokaż w liście wszystkie czcionki"));
    // wybranaCzcionka falls back to NazwaCzcionki while the list is empty, so even the first
    // refill has a current choice to pass on.
    connect(AdvGlowButtonBest, &QPushButton::clicked, this, [this] { WypelnijListeCzcionek(false, wybranaCzcionka()); });
    connect(AdvGlowButtonAllFonts, &QPushButton::clicked, this, [this] { WypelnijListeCzcionek(true, wybranaCzcionka()); });
    auto *czcionki = new QVBoxLayout;
    czcionki->addWidget(AdvGlowButtonBest, 0, Qt::AlignLeft);
    czcionki->addWidget(AdvGlowButtonAllFonts, 0, Qt::AlignLeft);

    PanelKolor = new QPushButton;
    PanelKolor->setFixedSize(60, 22);
    auto *zmienKolor = new QPushButton(QStringLiteral("Zmień ..."));
    // The swatch is a button too: clicking it opens the same colour choice as its "Zmień ..."
    // button.
    connect(PanelKolor, &QPushButton::clicked, this, &TFormUstawieniaVX::AdvGlowButton6Click);
    connect(zmienKolor, &QPushButton::clicked, this, &TFormUstawieniaVX::AdvGlowButton6Click);
    auto *kolor = new QHBoxLayout;
    kolor->addWidget(PanelKolor);
    kolor->addWidget(zmienKolor);
    kolor->addStretch(1);

    AdvOfficeCheckBoxNowaWersja = new PoleWyboruZawijane(
        QStringLiteral("Automatycznie sprawdzaj, czy jest nowa wersja programu (wymagane połączenie z Internetem)"));

    auto *uklad = new QFormLayout(strona);
    uklad->addRow(QStringLiteral("Folder na projekty:"), poleZPrzyciskiem(AdvEditProjektFolder, zmienFolder));
    uklad->addRow(QStringLiteral("Domyślna czcionka:"), AdvComboBoxCzcionka);
    uklad->addRow(QString(), czcionki);
    uklad->addRow(QStringLiteral("Kolor opisów:"), kolor);
    uklad->addRow(AdvOfficeCheckBoxNowaWersja);
    // Gives the swatch a style and m_kolor a value before any colour is chosen.
    UstawKolor(0);
    return strona;
}

QWidget *TFormUstawieniaVX::zbudujStronePdf()
{
    auto *strona = new QWidget;
    AdvEditPlikPDF = new QLineEdit;
    auto *zmienPlik = new QPushButton(QStringLiteral("Zmień ..."));
    connect(zmienPlik, &QPushButton::clicked, this, &TFormUstawieniaVX::AdvGlowButton1Click);

    auto *papier = new QGroupBox(QStringLiteral(" Format papieru: "));
    AdvOfficeRadioButtonA4 = new QRadioButton(QStringLiteral("A4"));
    AdvOfficeRadioButtonA3 = new QRadioButton(QStringLiteral("A3"));
    AdvOfficeRadioButtonA4->setChecked(true);
    auto *papierUklad = new QHBoxLayout(papier);
    papierUklad->addWidget(AdvOfficeRadioButtonA4);
    papierUklad->addWidget(AdvOfficeRadioButtonA3);
    papierUklad->addStretch(1);
    // Only A4's toggled signal is connected. The two radio buttons share the group box and exclude
    // each other, so choosing A3 unchecks A4 and fires this too, and the limit follows either
    // paper.
    connect(AdvOfficeRadioButtonA4, &QRadioButton::toggled, this, &TFormUstawieniaVX::ustawLimitMarginesu);

    AdvEditMargines = new QLineEdit(QStringLiteral("0"));
    AdvEditMargines->setAlignment(Qt::AlignRight);
    AdvEditMargines->setMaximumWidth(60);
    // The top starts at the A4 limit, matching the A4 button checked above; the edit owns the
    // validator.
    m_walidatorMarginesu = new QIntValidator(0, NajwiekszyMargines(true), AdvEditMargines);
    AdvEditMargines->setValidator(m_walidatorMarginesu);

    AdvEditHaslo = new QLineEdit;
    // PasswordEchoOnEdit shows the characters while they are being typed and masks them otherwise.
    AdvEditHaslo->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    LabelPominietyZnak = new QLabel;
    LabelPominietyZnak->setStyleSheet(QStringLiteral("color: #B00000;"));
    LabelPominietyZnak->hide();
    // A letter the password cannot take is named at once, not dropped silently.
    AdvEditHaslo->setValidator(new WalidatorHasla(
        [this](const QString &znak) {
            LabelPominietyZnak->setText(QStringLiteral("Pominięto „%1”: to nie jest znak ASCII.").arg(znak));
            LabelPominietyZnak->show();
        },
        AdvEditHaslo));
    // A refused edit changes no text, so the warning stays until the next accepted change hides
    // it.
    connect(AdvEditHaslo, &QLineEdit::textChanged, LabelPominietyZnak, &QLabel::hide);
    auto *wierszHasla = new QHBoxLayout;
    wierszHasla->addWidget(AdvEditHaslo, 1);
    wierszHasla->addWidget(LabelPominietyZnak);
    auto *uwagaHasla = new QLabel(QStringLiteral("Tylko znaki ASCII: litery bez polskich znaków, cyfry, spacja i symbole."));
    uwagaHasla->setWordWrap(true);

    auto *uklad = new QFormLayout(strona);
    uklad->addRow(QStringLiteral("Nazwa pliku PDF:"), poleZPrzyciskiem(AdvEditPlikPDF, zmienPlik));
    uklad->addRow(papier);
    uklad->addRow(QStringLiteral("Margines [mm]"), AdvEditMargines);
    uklad->addRow(QStringLiteral("Hasło od otwarcia pliku:"), wierszHasla);
    uklad->addRow(QString(), uwagaHasla);
    return strona;
}

QWidget *TFormUstawieniaVX::zbudujStroneObrazu()
{
    auto *strona = new QWidget;
    AdvEditJPEG = new QLineEdit;
    AdvGlowButton3 = new QPushButton(QStringLiteral("Zmień ..."));
    connect(AdvGlowButton3, &QPushButton::clicked, this, &TFormUstawieniaVX::ZapiszDoJPEG);
    auto *uklad = new QFormLayout(strona);
    uklad->addRow(QStringLiteral("Nazwa pliku:"), poleZPrzyciskiem(AdvEditJPEG, AdvGlowButton3));
    return strona;
}

void TFormUstawieniaVX::SetupPage(int strona)
{
    const struct { QWidget *widok; const char *tytul; } strony[] = {
        {m_stronaOgolne, "Ustawienia programu"},
        {m_stronaPdf, "Eksport PDF"},
        {m_stronaObrazu, "Eksport do formatu JPEG, BMP"},
    };
    // Anything outside 1 to 3 becomes 0. Tab i is shown only when i + 1 equals the page, so
    // SetupPage(2) leaves just the PDF tab visible, titled "Eksport PDF".
    m_strona = strona >= 1 && strona <= 3 ? strona : 0;
    for (int i = 0; i < 3; ++i)
        m_strony->setTabVisible(i, i + 1 == m_strona);
    if (m_strona == 0)
        return;
    m_strony->setCurrentWidget(strony[m_strona - 1].widok);
    setWindowTitle(QString::fromUtf8(strony[m_strona - 1].tytul));
    // Only the program page uses the font list; it is refilled on each call with the recommended
    // fonts, NazwaCzcionki passed as the choice.
    if (m_strona == 1)
        WypelnijListeCzcionek(false, NazwaCzcionki);
}

QString TFormUstawieniaVX::wybranaCzcionka() const
{
    // An empty list has index -1, so the stored NazwaCzcionki is kept in place of an empty name.
    return AdvComboBoxCzcionka->currentIndex() >= 0 ? AdvComboBoxCzcionka->currentText() : NazwaCzcionki;
}

void TFormUstawieniaVX::WypelnijListeCzcionek(bool wszystkie, const QString &wybrana)
{
    const ListaCzcionek lista = ZbudujListeCzcionek(wszystkie, ZainstalowaneCzcionki(), wybrana);
    // The list is cleared before each refill, so entries do not pile up when the two font buttons
    // are used in turn.
    AdvComboBoxCzcionka->clear();
    AdvComboBoxCzcionka->addItems(lista.nazwy);
    AdvComboBoxCzcionka->setCurrentIndex(lista.wybrana);
}

void TFormUstawieniaVX::AdvGlowButton2Click()
{
    const QString folder = uiServices().chooseFolder(QStringLiteral("Folder na projekty"), AdvEditProjektFolder->text());
    // An empty result means the picker was cancelled; a chosen folder is stored as
    // FolderZSeparatorem returns it.
    if (!folder.isEmpty())
        AdvEditProjektFolder->setText(FolderZSeparatorem(folder));
}

void TFormUstawieniaVX::AdvGlowButton6Click()
{
    // No value means the colour dialog was cancelled, and the old colour stays.
    if (const std::optional<int> kolor = uiServices().chooseColour(m_kolor))
        UstawKolor(*kolor);
}

void TFormUstawieniaVX::UstawKolor(int kolor)
{
    m_kolor = kolor;
    PanelKolor->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #808080;")
                                  .arg(KolorRGB(kolor).name()));
}

void TFormUstawieniaVX::wybierzPlikDoZapisu(QLineEdit *pole, const QString &filtr, int indeksFiltra,
                                           const QString &rozszerzenie, QString &ostatniFolder)
{
    FileDialogRequest zadanie;
    zadanie.title = QStringLiteral("Zapisz jako");
    const QString wpisany = pole->text();
    // lastIndexOf gives -1 when there is no '/', so the name then starts at 0. "C:/a/b.pdf" splits
    // into "C:/a/" and "b.pdf", while "b.pdf" alone has no folder part.
    const qsizetype poczatekNazwy = wpisany.lastIndexOf(u'/') + 1;
    const QString folderPola = wpisany.left(poczatekNazwy);
    // The typed folder is offered only when it exists as a directory; otherwise the last folder
    // chosen for this kind of file is offered.
    zadanie.startFolder = !folderPola.isEmpty() && QFileInfo(folderPola).isDir() ? folderPola : ostatniFolder;
    zadanie.fileName = wpisany.mid(poczatekNazwy);
    zadanie.filter = filtr;
    zadanie.filterIndex = indeksFiltra;
    zadanie.defaultSuffix = rozszerzenie;
    const QString plik = uiServices().saveFileName(zadanie);
    if (plik.isEmpty())
        return;
    // ostatniFolder is the caller's member, m_folderPdf or m_folderObrazu, so each kind of file
    // keeps its own last folder.
    ostatniFolder = QFileInfo(plik).absolutePath();
    pole->setText(plik);
}

void TFormUstawieniaVX::AdvGlowButton1Click()
{
    wybierzPlikDoZapisu(AdvEditPlikPDF, QStringLiteral("Pliki PDF|*.pdf"), 0, QStringLiteral("pdf"), m_folderPdf);
}

void TFormUstawieniaVX::ZapiszDoJPEG()
{
    // Filter index 2 is the third filter, the one taking both JPEG and BMP; indexes count from 0,
    // as the PDF call's only filter is 0. A name typed without an extension gets jpeg.
    wybierzPlikDoZapisu(AdvEditJPEG,
                        QStringLiteral("Pliki JPEG|*.jpg;*.jpeg|Pliki BMP|*.bmp|Wszystkie pliki (JPEG, BMP)|*.jpg;*.jpeg;*.bmp"),
                        2, QStringLiteral("jpeg"), m_folderObrazu);
}

void TFormUstawieniaVX::AdvGlowButton4Click()
{
    // Only page 3 checks the JPEG path; every other page passes the PDF path to SprawdzOpcje,
    // along with the page number.
    const QString plik = m_strona == 3 ? AdvEditJPEG->text() : AdvEditPlikPDF->text();
    if (const std::optional<BladOpcji> blad = SprawdzOpcje(m_strona, plik, AdvEditMargines->text(), PapierA4())) {
        // On an error the message is shown and the dialog stays open with the values as typed.
        PokazKomunikat(blad->klucz, blad->wstawka);
        return;
    }
    accept();
}

bool TFormUstawieniaVX::PapierA4() const
{
    return AdvOfficeRadioButtonA4->isChecked();
}

int TFormUstawieniaVX::Margines() const
{
    // CzytajMargines judges the text against the paper checked now; a text it does not accept
    // counts as a 0 mm margin.
    return CzytajMargines(AdvEditMargines->text(), PapierA4()).value_or(0);
}

void TFormUstawieniaVX::ustawLimitMarginesu()
{
    // Only the validator's top moves; a margin already in the edit is not rewritten, and Margines
    // judges it against the new paper.
    m_walidatorMarginesu->setTop(NajwiekszyMargines(PapierA4()));
}

bool TFormUstawieniaVX::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    const bool dwuklik = zdarzenie->type() == QEvent::MouseButtonDblClick;
    const bool enter = zdarzenie->type() == QEvent::KeyPress
        && (static_cast<QKeyEvent *>(zdarzenie)->key() == Qt::Key_Return
            || static_cast<QKeyEvent *>(zdarzenie)->key() == Qt::Key_Enter);
    // The projects folder opens its picker on a double click or Enter. Returning true swallows the
    // event, so the edit never receives it.
    if (obiekt == AdvEditProjektFolder && (dwuklik || enter)) {
        AdvGlowButton2Click();
        return true;
    }
    // The two export edits react only to a double click; all their other events go on to the base
    // filter.
    if (obiekt == AdvEditPlikPDF && dwuklik) {
        AdvGlowButton1Click();
        return true;
    }
    if (obiekt == AdvEditJPEG && dwuklik) {
        ZapiszDoJPEG();
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TFormUstawieniaVX::showEvent(QShowEvent *zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    // Page 1 focuses the folder edit, page 2 Zapisz and page 3 the image file's "Zmień ..."
    // button; with page 0 the focus is left where Qt put it.
    QWidget *fokus = m_strona == 1 ? static_cast<QWidget *>(AdvEditProjektFolder)
                   : m_strona == 2 ? static_cast<QWidget *>(AdvGlowButton5)
                   : m_strona == 3 ? static_cast<QWidget *>(AdvGlowButton3)
                                   : nullptr;
    // A disabled widget cannot take focus, so it is skipped.
    if (fokus && fokus->isEnabled())
        fokus->setFocus();
}
