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

class QAction;
class QCheckBox;
class QMenu;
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

    /// Opens the comments menu under `przycisk`.
    void ListaKomentarzyClick(QWidget *przycisk);

    /// The report's title and entries; nothing in the program fills them.
    QString TytulRaportu;
    QList<QPair<QString, QString>> PozycjeRaportu;
    /// The report name in the page header; nothing in the program sets it.
    QString NazwaRaportu;

    QTabWidget *PageControl = nullptr;
    QCheckBox *CheckBoxNazwiskoDuzeLitery = nullptr;
    QCheckBox *CheckBoxIDJakoLiczba = nullptr;
    QCheckBox *CheckBoxIDNaFormularzuRodzinnym = nullptr;
    QCheckBox *CheckBoxIDwOpisieOsoby = nullptr;
    QCheckBox *CheckBoxUkryjDaneZwiazku = nullptr;
    QCheckBox *CheckBoxDodajKoncowke = nullptr;
    QCheckBox *CheckBoxPokazDateChrztu = nullptr;
    QComboBox *ComboBoxOpisZwiazku = nullptr;
    QPushButton *BitBtn1 = nullptr;  ///< "Zapisz"
    QPushButton *BitBtn2 = nullptr;  ///< "Zamknij"
    QPushButton *Button3 = nullptr;  ///< "Dostosuj ...", which does nothing
    QPushButton *ListaKomentarzy = nullptr;  ///< opens the comments menu
    QMenu *PopupMenu1 = nullptr;     ///< "AddComment", "EdytujKomentarz", "Drukuj"
    QAction *Drukuj1 = nullptr;      ///< "Drukuj": prints the report

protected:
    /// Sets the controls from the globals.
    void showEvent(QShowEvent *zdarzenie) override;

private:
    DostepnoscDanych m_dostepnosc;
    std::unique_ptr<QTextDocument> m_raport;
};

/// The one display-options form, created at start-up.
