/*
 * Builds the display-options dialog and its printable report. The constructor lays out one tab of
 * switches and a union-description choice, then initialises m_dostepnosc; showEvent loads the
 * controls from the global switches, Przelaczniki reads them back, and ZapiszZmiany hands them to
 * m_dostepnosc and closes. Drukuj builds the report with DokumentRaportu from the public report
 * fields and shows it in frmPreview until no printer change is asked for.
 */
#include "app/TFormDostep.h"

#include "model/Globals.h"
#include "model/Pomocnicze.h"
#include "app/PoleWyboruZawijane.h"
#include "app/TfrmPreview.h"
#include "app/WygladOkien.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>


std::unique_ptr<QTextDocument> DokumentRaportu(const QString &tytul,
                                               const QList<QPair<QString, QString>> &pozycje)
{
    auto dokument = std::make_unique<QTextDocument>();
    QTextCursor kursor(dokument.get());
    QTextCharFormat zwykly;
    zwykly.setFontWeight(QFont::Normal);
    zwykly.setFontPointSize(10);
    QTextCharFormat wyrozniony = zwykly;
    wyrozniony.setFontWeight(QFont::Bold);
    QTextCharFormat tytulowy = wyrozniony;
    tytulowy.setFontPointSize(14);

    bool pierwszy = true;
    // The first call reuses the document's initial empty block and each later one opens a new
    // block, so a title and two entries give exactly three paragraphs and no empty one in front.
    const auto akapit = [&] {
        if (!pierwszy)
            kursor.insertBlock();
        pierwszy = false;
    };
    if (!tytul.isEmpty()) {
        akapit();
        kursor.insertText(tytul, tytulowy);
    }
    for (const auto &[nazwa, wartosc] : pozycje) {
        akapit();
        kursor.insertText(nazwa, wyrozniony);
        // The separating space takes the plain format so the bold stops at the name.
        kursor.insertText(QStringLiteral(" "), zwykly);
        kursor.insertText(wartosc, zwykly);
    }
    // With no title and no entries the document holds just its one empty block.
    return dokument;
}

TFormDostep::TFormDostep(QWidget *rodzic)
    : QDialog(rodzic)
{
    UstawWygladOkna(this, QSize(428, 530));
    setWindowTitle(QStringLiteral("Sposób i zakres wyświetlania danych"));

    // Literals are read as UTF-8 so the Polish letters survive.
    const auto pole = [](const char *tekst) { return new QCheckBox(QString::fromUtf8(tekst)); };
    CheckBoxNazwiskoDuzeLitery = pole("Wyświetlaj nazwisko osoby dużymi literami");
    CheckBoxIDJakoLiczba = pole("Traktuj identyfikator osoby/związku jako liczbę");
    CheckBoxIDNaFormularzuRodzinnym = pole("Pokaż ID osoby na formularzu rodzinnym");
    CheckBoxIDwOpisieOsoby = pole("Pokaż ID osoby w opisie osoby");
    // This caption is long, so it uses the wrapping check box; the others are plain QCheckBox.
    CheckBoxUkryjDaneZwiazku = new PoleWyboruZawijane(
        QStringLiteral("Ukryj informację o związku gdy brak daty i miejsca zawarcia lub zakończenia "));
    CheckBoxDodajKoncowke = pole("Dodawaj końcówkę ' r.' po datach");
    CheckBoxPokazDateChrztu = pole("Pokaż datę chrztu gdy brak daty urodzenia");
    ComboBoxOpisZwiazku = new QComboBox;
    // The order is the index stored in PokazOpisZwiazekSposob: 0 civil only, 1 church only, 2
    // civil then church, 3 church then civil.
    ComboBoxOpisZwiazku->addItems({QStringLiteral("zawsze ze ślubu cywilnego"),
                                   QStringLiteral("zawsze ze ślubu kościelnego"),
                                   QStringLiteral("ze ślubu cywilnego, a następnie z kościelnego"),
                                   QStringLiteral("ze ślubu kościelnego, a następnie z cywilnego")});

    auto *ogolne = new QWidget;
    auto *ukladOgolne = new QVBoxLayout(ogolne);
    for (QCheckBox *p : {CheckBoxNazwiskoDuzeLitery, CheckBoxIDJakoLiczba, CheckBoxIDNaFormularzuRodzinnym,
                         CheckBoxIDwOpisieOsoby, CheckBoxUkryjDaneZwiazku, CheckBoxDodajKoncowke,
                         CheckBoxPokazDateChrztu})
        ukladOgolne->addWidget(p);
    ukladOgolne->addSpacing(8);
    ukladOgolne->addWidget(new QLabel(QStringLiteral("Do opisu związku pobierz dane ")));
    ukladOgolne->addWidget(ComboBoxOpisZwiazku);
    ukladOgolne->addStretch(1);
    PageControl = new QTabWidget;
    PageControl->addTab(ogolne, QStringLiteral("Ogólne"));

    BitBtn1 = new QPushButton(QStringLiteral("Zapisz"));
    // As the default button, Zapisz takes Enter.
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Zamknij"));
    connect(BitBtn1, &QPushButton::clicked, this, &TFormDostep::ZapiszZmiany);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // Adding and editing comments are offered but do nothing.
    Button3 = new QPushButton(QStringLiteral("Dostosuj ..."));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(QStringLiteral("AddComment"));
    PopupMenu1->addAction(QStringLiteral("EdytujKomentarz"));
    Drukuj1 = PopupMenu1->addAction(QStringLiteral("Drukuj"));
    connect(Drukuj1, &QAction::triggered, this, &TFormDostep::Drukuj);
    ListaKomentarzy = new QPushButton(QStringLiteral("Komentarze ..."));
    connect(ListaKomentarzy, &QPushButton::clicked, this, [this] { ListaKomentarzyClick(ListaKomentarzy); });
    auto *dol = new QHBoxLayout;
    dol->addWidget(Button3);
    dol->addWidget(ListaKomentarzy);
    dol->addStretch(1);
    dol->addWidget(BitBtn1);
    dol->addWidget(BitBtn2);

    auto *uklad = new QVBoxLayout(this);
    uklad->addWidget(PageControl, 1);
    uklad->addLayout(dol);

    m_dostepnosc.InitDisplayOptions();
}

// Defined here, where QTextDocument is complete, so the unique_ptr can delete m_raport.
TFormDostep::~TFormDostep() = default;

void TFormDostep::showEvent(QShowEvent *zdarzenie)
{
    // The switches are read fresh on every show, so changes abandoned with Zamknij do not carry
    // over to the next opening.
    const PrzelacznikiWyswietlania p = PrzelacznikiWyswietlania::ZGlobalnych();
    CheckBoxNazwiskoDuzeLitery->setChecked(p.NazwiskoDuzeLitery);
    CheckBoxIDJakoLiczba->setChecked(p.IDJakoLiczba);
    CheckBoxIDNaFormularzuRodzinnym->setChecked(p.IDNaFormularzuRodzinnym);
    CheckBoxIDwOpisieOsoby->setChecked(p.IDwOpisieOsoby);
    CheckBoxUkryjDaneZwiazku->setChecked(p.UkryjDaneZwiazku);
    CheckBoxDodajKoncowke->setChecked(p.DodajKoncowke);
    // The box is hidden but still read: Przelaczniki copies its state even when the texts are not
    // Polish.
    CheckBoxDodajKoncowke->setVisible(gTeksty.JestPolski());
    CheckBoxPokazDateChrztu->setChecked(p.PokazDateChrztuGdyBrakDatyUr);
    ComboBoxOpisZwiazku->setCurrentIndex(p.PokazOpisZwiazekSposob);
    QDialog::showEvent(zdarzenie);
}

PrzelacznikiWyswietlania TFormDostep::Przelaczniki() const
{
    PrzelacznikiWyswietlania p;
    p.NazwiskoDuzeLitery = CheckBoxNazwiskoDuzeLitery->isChecked();
    p.IDJakoLiczba = CheckBoxIDJakoLiczba->isChecked();
    p.IDNaFormularzuRodzinnym = CheckBoxIDNaFormularzuRodzinnym->isChecked();
    p.IDwOpisieOsoby = CheckBoxIDwOpisieOsoby->isChecked();
    p.UkryjDaneZwiazku = CheckBoxUkryjDaneZwiazku->isChecked();
    p.DodajKoncowke = CheckBoxDodajKoncowke->isChecked();
    p.PokazOpisZwiazekSposob = ComboBoxOpisZwiazku->currentIndex();
    p.PokazDateChrztuGdyBrakDatyUr = CheckBoxPokazDateChrztu->isChecked();
    return p;
}

void TFormDostep::ZapiszZmiany()
{
    m_dostepnosc.ZapiszZmiany(Przelaczniki());
    // Saving happens before accept, so the dialog closes with OK only after the switches have been
    // handed over.
    accept();
}

void TFormDostep::ListaKomentarzyClick(QWidget *przycisk)
{
    // The menu opens at the button's lower-left corner, mapped to screen coordinates.
    PopupMenu1->popup(przycisk->mapToGlobal(QPoint(0, przycisk->height())));
}

void TFormDostep::Drukuj()
{
    // Without a preview window nothing is built or shown.
    if (!frmPreview)
        return;
    // The member keeps the document alive while the preview uses its raw pointer, until the next
    // Drukuj or the form's destruction.
    m_raport = DokumentRaportu(TytulRaportu, PozycjeRaportu);
    // Portrait is set once, before the loop; a printer dialog inside the loop may change it.
    frmPreview->Drukarka().setPageOrientation(QPageLayout::Portrait);
    for (;;) {
        frmPreview->Przygotuj(m_raport.get(), NazwaRaportu, TekstStopkiRaportu(), gTeksty.KodJezyka, TytulRaportu);
        frmPreview->setWindowState(frmPreview->windowState() | Qt::WindowMaximized);
        frmPreview->exec();
        if (!frmPreview->ZmienDrukarke)
            break;
        QPrintDialog ustawienia(&frmPreview->Drukarka(), this);
        // The dialog's answer is not checked: the preview opens again either way.
        ustawienia.exec();
    }
}
