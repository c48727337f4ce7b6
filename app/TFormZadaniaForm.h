#pragma once

// The start window: the program's main window, a small launcher from which
// every other window is opened. Its constructor decides the folders, the
// language code and the settings; closing it writes the settings and ends
// the program.

#include "app/LadowanieDanych.h"
#include "platform/UiServices.h"
#include "app/Ustawienia.h"

#include <QMainWindow>

#include <memory>

class Q_Projekt;
class QAction;
class QLabel;
class QPushButton;

class TFormZadaniaForm : public QMainWindow
{
    Q_OBJECT

public:
    /// Sets the language code (for tests: the program always starts with "PL"),
    /// the caption, the folders and reads the settings.
    explicit TFormZadaniaForm(const QString &kodJezyka = QStringLiteral("PL"), QWidget *rodzic = nullptr);

    /// Folders and date settings, then the settings file; run once by the constructor.
    void UstawFoldery();

    /// Reads the settings file into the fields (`czytaj`) or writes them into
    /// it; false only when writing failed.
    bool UstawieniaIni(bool czytaj);

    /// "nowy projekt ...": a project set up in the new-project dialog, filled
    /// from its data file and shown in the chart window as not yet saved.
    void AdvGlowButton7Click();
    /// The new project the new-project dialog describes after OK, its frames
    /// filled from the data file; null when no catalogue holds its template.
    std::unique_ptr<Q_Projekt> NowyProjektZDialogu();
    /// "otwórz projekt ...": a project file chosen in the open dialog, shown in the chart window.
    void OpenProjekt();
    /// Shows the project file in the chart window as saved; a file that
    /// cannot be read or names no known template is reported instead.
    void OtworzPlikProjektu(const QString &plik);

    /// "zakończ" and "Zamknij": closes the window, which ends the program.
    void AdvGlowButton1Click();
    /// "Ustawienia programu": edits the settings in the settings dialog.
    void UstawieniaProgramu();
    /// "Pomoc": the manual "help/index.html" beside the program ("PL"), else the web site.
    void Pomoc2Click();
    /// "Pomoc (PDF)": the manual beside the program.
    void PomocPDF1Click();
    /// "Sprawdź, czy jest nowa wersja programu": the update page in the browser.
    void Sprawdczyjestnowawersjaprogramu1Click();
    /// "O programie ...": the About box.
    void Oprogramie1Click();
    /// The command line (program name first): "--template-editor" shows the template editor's button.
    void UwzglednijArgumenty(const QStringList &argumenty);
    /// Opens the template editor on the templates folder (a developer tool; the button is hidden).
    void Button1Click();
    /// Opens what an anchor names; only "nowawersja" (the update page) is known.
    void HTMLabel1AnchorClick(const QString &kotwica);

    /// The update page's address for this version.
    QString AdresStronyAktualizacji() const;

    QString WersjaProgramu;
    QString FolderUzytkownika;        ///< the per-user folder, trailing "/"
    QString PlikIni;                  ///< FolderUzytkownika + "arvelin.ini"
    QString PlikIniQM;                ///< the other program's INI
    QString FolderProjektowDomyslny;  ///< <documents>/Arvelin/
    QString FolderSzablonow;          ///< <program folder>/Schematy/
    Ustawienia Wartosci;              ///< the settings kept in the settings file
    bool PierwszaAktywacja = true;
    FileDialogRequest OpenDialog2;    ///< the open dialog for project files
    LadowanieDanych Dane;             ///< the data file and its database (gBaza)

    QPushButton *SpeedButton4 = nullptr;  ///< "nowy projekt ..."
    QPushButton *SpeedButton1 = nullptr;  ///< "otwórz projekt ..."
    QPushButton *SpeedButton3 = nullptr;  ///< "zakończ"
    QPushButton *Button1 = nullptr;       ///< the template editor; hidden unless the program starts with it asked for
    QAction *PomocPDF1 = nullptr;  ///< menu "Pomoc (PDF)": PDF manual (Polish only)
    QLabel *HTMLabel1 = nullptr;  ///< web site link under the buttons

protected:
    void showEvent(QShowEvent *zdarzenie) override;
    void closeEvent(QCloseEvent *zdarzenie) override;

private:
    void zbudujMenu();
    void zbudujWnetrze();
    /// Hands the project to the chart window, marked as changed or saved, and shows it modally.
    void pokazWywod(std::unique_ptr<Q_Projekt> projekt, bool zmieniony);
};
