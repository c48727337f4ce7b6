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

class TFormGedcomImport;
extern TFormGedcomImport *FormGedcomImport;

class TFormGedcomImport : public QDialog
{
    Q_OBJECT

public:
    /// Builds the form, captioned "Import GEDCOM".
    explicit TFormGedcomImport(QWidget *rodzic = nullptr);

    /// "Importuj": imports the file into the current database, silently when
    /// there is no sender. A file that cannot be read is reported unless
    /// silent and leaves the form open; after an import the form closes.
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

    QLineEdit *AdvFileNameEditProgram;
    QToolButton *PrzyciskPliku;        ///< the edit's "..." button
    QCheckBox *CheckBoxUsun;           ///< "Usuń dane przed importem"
    QTableWidget *ValueListEditor1;    ///< the header lines, hidden
    QPushButton *BitBtn1;              ///< "Importuj"
    QPushButton *BitBtn2;              ///< "Zamknij"

private:
    void pokazNaglowek();

    FormularzImportuGedcom m_formularz;
};
