#pragma once

// The GEDCOM import form: the file, whether to empty the data first, and the
// import command. The program makes it once at start and never shows it;
// the data-file loading imports GEDCOM files through it, silently.

#include "import/FormularzImportuGedcom.h"
#include "app/LadowanieDanych.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

class TFormGedcomImport : public QDialog
{
    Q_OBJECT

public:
    /// Builds the form, captioned "Import GEDCOM".
    explicit TFormGedcomImport(QWidget *rodzic = nullptr);

    /// "Importuj": imports the file into the current database, silently when
    /// there is no sender. A file that cannot be read is reported unless
    /// silent and leaves the form open; after an import the form closes.
    /// What was left out (a warning) and a file without its end line are
    /// reported even when silent, the end of the import only when not.
    FormularzImportuGedcom::Wynik BitBtn1Click(QObject *sender);

    /// "Zamknij": closes the form.
    void BitBtn2Click();

    /// Asks for a GEDCOM file and puts it in the file-name edit.
    void WybierzPlik();

    /// The GEDCOM reader as the data-file loading calls it: the file goes into
    /// the edit, the box that empties the data is ticked and the import runs
    /// silently into the database the loading made current. Throws
    /// std::runtime_error, with the reason, when the file cannot be read.
    CzytnikDanych CzytnikGedcom();

    QLineEdit *AdvFileNameEditProgram = nullptr;
    QToolButton *PrzyciskPliku = nullptr;        ///< the edit's "..." button
    QCheckBox *CheckBoxUsun = nullptr;           ///< "Usuń dane przed importem"
    QTableWidget *ValueListEditor1 = nullptr;    ///< the header lines, hidden
    QPushButton *BitBtn1 = nullptr;              ///< "Importuj"
    QPushButton *BitBtn2 = nullptr;              ///< "Zamknij"

private:
    void pokazNaglowek();
    void pokazWynik(FormularzImportuGedcom::Wynik wynik, bool cichy);

    FormularzImportuGedcom m_formularz;
};
