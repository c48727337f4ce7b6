#pragma once

// The display-options form. Its constructor derives the program's person
// description format from the other program's display profile; the form
// itself edits the display switches and prints a report, but the program's
// own flow never shows it.

#include "model/DostepnoscDanych.h"

#include <QDialog>
#include <QList>
#include <QPair>

#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class QTextDocument;

/// The report document: the title (when not empty) and each entry's two
/// texts, the first in bold.
std::unique_ptr<QTextDocument> DokumentRaportu(const QString &tytul,
                                               const QList<QPair<QString, QString>> &pozycje);

class TFormDostep : public QDialog
{
    Q_OBJECT

public:
    /// Builds the form and derives FormatOpisuOsoby from the profile "profil_20".
    explicit TFormDostep(QWidget *rodzic = nullptr);
    ~TFormDostep() override;

    /// The profile the description format was derived from.
    const FiltrDanych &FiltrProfilu() const { return m_dostepnosc.FiltrProfilu(); }

    /// The switches as the controls hold them.
    PrzelacznikiWyswietlania Przelaczniki() const;

    /// "Zapisz": writes the controls into the globals, derives the format again, closes with OK.
    void ZapiszZmiany();

    /// Builds the report and shows it in the report preview, again after each change of printer.
    void Drukuj();

    /// The report's title and entries; nothing in the program fills them.
    QString TytulRaportu;
    QList<QPair<QString, QString>> PozycjeRaportu;
    /// The report name in the page header; nothing in the program sets it.
    QString NazwaRaportu;

    QTabWidget *PageControl;
    QCheckBox *CheckBoxNazwiskoDuzeLitery;
    QCheckBox *CheckBoxIDJakoLiczba;
    QCheckBox *CheckBoxIDNaFormularzuRodzinnym;
    QCheckBox *CheckBoxIDwOpisieOsoby;
    QCheckBox *CheckBoxUkryjDaneZwiazku;
    QCheckBox *CheckBoxDodajKoncowke;
    QCheckBox *CheckBoxPokazDateChrztu;
    QComboBox *ComboBoxOpisZwiazku;
    QPushButton *BitBtn1;  ///< "Zapisz"
    QPushButton *BitBtn2;  ///< "Zamknij"

protected:
    /// Sets the controls from the globals.
    void showEvent(QShowEvent *zdarzenie) override;

private:
    DostepnoscDanych m_dostepnosc;
    std::unique_ptr<QTextDocument> m_raport;
};

/// The one display-options form, created at start-up.
extern TFormDostep *FormDostep;
