/*
 * Imports a GEDCOM file into gBaza through the FormularzImportuGedcom held in m_formularz. The
 * path and the delete-before-import flag are copied from the controls into it; it then imports and
 * is left holding the header rows, the skipped-record errors and an error text. Results are
 * reported through UiServices messages, and a null sender makes the run silent, hiding every
 * informational or error message except the warnings after a successful import. CzytnikGedcom
 * wraps that silent run as a reader callback, which turns any result other than success into an
 * exception.
 */
#include "app/TFormGedcomImport.h"

#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "app/Komunikaty.h"
#include "platform/UiServices.h"
#include "app/WygladOkien.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// What was left out of the file, one per line, with their count when not
// all are listed.
QString TekstBledowRekordow(const QString &plik, const BledyGedcom &bledy)
{
    // The errors in Pierwsze are listed one per line. The total line is added only when more
    // errors exist than were listed; for example, 250 errors with 20 listed end with a line
    // carrying 250.
    QString tekst = TekstKomunikatu(QStringLiteral("TXT_GEDCOM_POMINIETO"), plik) + QStringLiteral("\n\n")
                    + bledy.Pierwsze().join(u'\n');
    if (bledy.Liczba() > bledy.Pierwsze().size())
        tekst += QLatin1Char('\n') + TekstKomunikatu(QStringLiteral("TXT_GEDCOM_BLEDY_RAZEM"),
                                                      QString::number(bledy.Liczba()));
    return tekst;
}

} // namespace

TFormGedcomImport::TFormGedcomImport(QWidget *rodzic)
    : QDialog(rodzic)
{
    UstawWygladOkna(this, QSize(440, 160));
    setWindowTitle(QStringLiteral("Import GEDCOM"));

    AdvFileNameEditProgram = new QLineEdit;
    PrzyciskPliku = new QToolButton;
    PrzyciskPliku->setText(QStringLiteral("..."));
    connect(PrzyciskPliku, &QToolButton::clicked, this, &TFormGedcomImport::WybierzPlik);
    CheckBoxUsun = new QCheckBox(QStringLiteral("Usuń dane przed importem"));

    ValueListEditor1 = new QTableWidget(0, 2);
    ValueListEditor1->setHorizontalHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Wartość")});
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ValueListEditor1->hide();

    BitBtn1 = new QPushButton(QStringLiteral("Importuj"));
    BitBtn1->setDefault(true);
    // The button is passed as the sender, so an import started by a click is never silent.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(BitBtn1); });
    BitBtn2 = new QPushButton(QStringLiteral("Zamknij"));
    connect(BitBtn2, &QPushButton::clicked, this, &TFormGedcomImport::BitBtn2Click);

    auto *plik = new QGridLayout;
    plik->addWidget(new QLabel(QStringLiteral("Plik GEDCOM")), 0, 0, 1, 2);
    plik->addWidget(AdvFileNameEditProgram, 1, 0);
    plik->addWidget(PrzyciskPliku, 1, 1);
    plik->addWidget(CheckBoxUsun, 2, 0, 1, 2);

    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(BitBtn1);
    przyciski->addWidget(BitBtn2);

    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(plik);
    uklad->addWidget(ValueListEditor1, 1);
    uklad->addStretch(1);
    uklad->addLayout(przyciski);
}

FormularzImportuGedcom::Wynik TFormGedcomImport::BitBtn1Click(QObject *sender)
{
    using Wynik = FormularzImportuGedcom::Wynik;
    // Only a null sender makes the run silent; CzytnikGedcom is what passes one.
    const bool cichy = sender == nullptr;
    m_formularz.Plik = AdvFileNameEditProgram->text();
    m_formularz.UsunDane = CheckBoxUsun->isChecked();
    Wynik wynik;
    {
        // The busy cursor covers only the import itself and is gone before any message is shown.
        const BusyCursor zajety;
        wynik = m_formularz.Importuj(gBaza);
    }
    // The header table is refilled after every run, whatever the result.
    pokazNaglowek();
    pokazWynik(wynik, cichy);
    // After a missing file the dialog stays open with focus on the path. Only a successful import
    // closes it, with OK; every other result keeps the dialog open.
    if (wynik == Wynik::BrakPliku && !cichy)
        AdvFileNameEditProgram->setFocus();
    else if (wynik == Wynik::Zaimportowano)
        accept();
    return wynik;
}

void TFormGedcomImport::pokazWynik(FormularzImportuGedcom::Wynik wynik, bool cichy)
{
    using Wynik = FormularzImportuGedcom::Wynik;
    switch (wynik) {
    case Wynik::BrakPliku:
        if (!cichy)
            uiServices().showMessage(MessageKind::Information, QString(), gTeksty.Tekst(TekstNr::GedcomBrakPliku));
        break;
    // A missing database shows no message here, silent or not.
    case Wynik::BrakBazy:
        break;
    case Wynik::BladPliku:
        if (!cichy) {
            // The message key is also passed as the message's key to showMessage; the text adds
            // the importer's error below the formatted message.
            const QString klucz = QStringLiteral("TXT_KOM_NIEZNANY_FORMAT");
            uiServices().showMessage(MessageKind::Error, klucz,
                                     TekstKomunikatu(klucz, m_formularz.Plik) + QStringLiteral("\n\n")
                                         + m_formularz.Blad);
        }
        break;
    case Wynik::Zaimportowano:
        // What was left out and a file cut short are told even when silent:
        // the file is read, so what was left out is a warning.
        if (m_formularz.Bledy.Liczba() > 0)
            uiServices().showMessage(MessageKind::Warning, QStringLiteral("TXT_GEDCOM_POMINIETO"),
                                     TekstBledowRekordow(m_formularz.Plik, m_formularz.Bledy));
        if (m_formularz.BezZakonczenia)
            PokazKomunikat(QStringLiteral("TXT_GEDCOM_NIEPELNY"), m_formularz.Plik, MessageKind::Error);
        if (!cichy)
            uiServices().showMessage(MessageKind::Information, QString(),
                                     gTeksty.Tekst(TekstNr::GedcomKoniecImportu));
        break;
    }
}

void TFormGedcomImport::BitBtn2Click()
{
    reject();
}

void TFormGedcomImport::WybierzPlik()
{
    FileDialogRequest prosba;
    prosba.title = QStringLiteral("Plik GEDCOM");
    prosba.filter = FormularzImportuGedcom::Filtr;
    // Without a current path no start folder is set, and the dialog opens where openFileName
    // decides.
    if (const QString obecny = AdvFileNameEditProgram->text(); !obecny.isEmpty())
        prosba.startFolder = QFileInfo(KnownFolders::localPath(obecny)).absolutePath();
    const QString wybrany = uiServices().openFileName(prosba);
    if (!wybrany.isEmpty())
        AdvFileNameEditProgram->setText(wybrany);
}

CzytnikDanych TFormGedcomImport::CzytnikGedcom()
{
    // The loading has made its new database current; the form imports into gBaza.
    return [this](QMBaza &, const QString &plik) {
        // The callback fills the controls as a user would, with data deletion ticked, and then
        // runs the import silently.
        AdvFileNameEditProgram->setText(plik);
        CheckBoxUsun->setChecked(true);
        if (BitBtn1Click(nullptr) != FormularzImportuGedcom::Wynik::Zaimportowano)
            throw std::runtime_error(m_formularz.Blad.toStdString());
    };
}

void TFormGedcomImport::pokazNaglowek()
{
    const auto &wiersze = m_formularz.Naglowek;
    // The row count is set first, so every setItem index is valid and rows left over from a longer
    // earlier header are dropped.
    ValueListEditor1->setRowCount(int(wiersze.size()));
    for (int i = 0; i < int(wiersze.size()); ++i) {
        // The table takes ownership of each new item.
        ValueListEditor1->setItem(i, 0, new QTableWidgetItem(wiersze[i].first));
        ValueListEditor1->setItem(i, 1, new QTableWidgetItem(wiersze[i].second));
    }
}
