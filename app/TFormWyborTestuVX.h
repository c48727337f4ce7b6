#pragma once

// The new-project dialog. In new-project mode it collects a new project's
// name, file, template and optionally its data file, proband, date pattern
// and maiden-name choice; in edit mode it also edits an open project's look
// and writes the settings into that project at OK. It builds no project and
// fills no frames: the caller reads its fields after OK.

#include "app/UstawieniaProjektu.h"

#include <QDialog>

class LadowanieDanych;
class Q_Projekt;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
struct Ustawienia;

class TFormWyborTestuVX : public QDialog
{
    Q_OBJECT

public:
    /// Builds the dialog over the start window's settings (default data
    /// file, remembered date pattern) and its data-file loading.
    TFormWyborTestuVX(Ustawienia &ustawieniaStartu, LadowanieDanych &dane, QWidget *rodzic = nullptr);
    ~TFormWyborTestuVX() override;

    /// Prepares new-project mode, shows the dialog and tells whether it
    /// ended with OK; then OtworzIstniejacy says whether to open the file
    /// in the project-file edit instead of building a project.
    bool PokazNowyProjekt();

    /// Shows the dialog in edit mode for an open project; on OK the project
    /// takes every setting, its name, file and template included. False when cancelled.
    bool EdytujProjekt(Q_Projekt &projekt);

    /// Sets up a new project from the dialog after OK in new-project mode,
    /// drawing its person texts in the given font and colour.
    void WypelnijNowyProjekt(Q_Projekt &projekt, const QString &czcionka, int kolor) const;

    /// The settings as the controls and fields hold them.
    UstawieniaProjektu Wartosci() const;

    /// Loads a project's settings into the dialog, or prepares a new project for null.
    void SetProject(Q_Projekt *projekt);
    /// Shows the template's picture (none outside 1 to 14) and, except for
    /// templates 10 and 13, the white-background box.
    void ShowTemplatePicture(int id);

    /// The first activation of a showing: caption, pages, file name, data box, picture.
    void FormActivate();
    /// The project file follows the name unless it was chosen by hand.
    void AdvEditProjektNazwaChange();
    /// Chooses the project file in a save dialog.
    void AdvGlowButton2Click();
    /// Chooses the template in the template picker.
    void ZmienSzablon();
    /// Shows or hides the data controls by the data box.
    void AdvOfficeCheckBoxOgraniczDoProbantaClick();
    /// Chooses the data file; another file drops the proband.
    void AdvGlowButton1Click();
    /// Loads the data file and picks the proband in the person picker.
    void WskazProbanta();
    /// Fills the font list: every installed font, or only the recommended ones;
    /// selects `wybrana` (see ZbudujListeCzcionek).
    void AdvGlowButtonBestClick(bool wszystkie, const QString &wybrana);
    /// Shows the chosen font in the preview.
    void AdvComboBoxCzcionkaChange();
    /// Chooses the text colour.
    void AdvGlowButton6Click();
    /// "OK": checks the settings, writes an edited project, asks about an existing file, closes.
    void AdvGlowButton4Click();

    /// The swatch colour, a Windows colour value.
    int Kolor() const { return m_kolor; }
    /// Sets the swatch colour (a Windows colour value).
    void UstawKolor(int kolor);

    int IdProbanta = -1;
    QString OpisProbanta;
    QString FolderProjektow;
    bool NowyProjekt = true;
    int NrSzablonu = 1;
    Q_Projekt *Projekt = nullptr;  ///< not owned; null in new-project mode
    bool PlikWybranyRecznie = false;
    bool OtworzIstniejacy = false;
    bool PierwszaAktywacja = true;

    QTabWidget *AdvOfficePagerUstawienia = nullptr;
    QWidget *AdvOfficePageGenealogiaDane = nullptr;
    QWidget *AdvOfficePageUstInne = nullptr;
    QLineEdit *AdvEditProjektNazwa = nullptr;
    QLineEdit *AdvEditProjektPlik = nullptr;
    QPushButton *AdvGlowButton2 = nullptr;  ///< "Zmień ..." of the project file: save dialog
    QLabel *Image1 = nullptr;  ///< template thumbnail; double click opens the picker
    QPushButton *AdvGlowButton4 = nullptr;  ///< "Zmień ..." of the template: template picker
    QCheckBox *AdvOfficeCheckBoxOgraniczDoProbanta = nullptr;
    QLineEdit *AdvEditPlikDane = nullptr;
    QPushButton *AdvGlowButton1 = nullptr;  ///< "Zmień ..." of the data file (GEDCOM/XML export)
    QLineEdit *AdvEditProbant = nullptr;
    QPushButton *AdvGlowButtonWybierzProbant = nullptr;
    QComboBox *AdvComboBoxFormatDat = nullptr;
    QCheckBox *AdvOfficeCheckBoxRodowe = nullptr;
    QComboBox *AdvComboBoxCzcionka = nullptr;
    QPushButton *AdvGlowButtonBest = nullptr;
    QPushButton *AdvGlowButtonAllFonts = nullptr;
    QLabel *Label2 = nullptr;  ///< "Podgląd czcionki": preview of the chosen font
    QPushButton *PanelKolor = nullptr;
    QPushButton *AdvGlowButton6 = nullptr;  ///< "Zmień ..." of the text colour: colour dialog
    QCheckBox *AdvOfficeCheckBoxStepiaKolor = nullptr;
    QPushButton *AdvGlowButton5 = nullptr;  ///< "OK"
    QPushButton *AdvGlowButton3 = nullptr;  ///< "Zamknij"

protected:
    void showEvent(QShowEvent *zdarzenie) override;
    /// Enter in the name edit moves on; Enter or a double click on the file
    /// edit opens the save dialog; a double click on the picture opens the picker.
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    QWidget *zbudujStroneProjektu();
    QWidget *zbudujStroneWygladu();
    /// Shows the project page with the focus on a control.
    void pokazBlad(const BladUstawienProjektu &blad);
    /// The font chosen in the list, or the project's when none is: the list buttons keep it.
    QString wybranaCzcionka() const;
    /// Puts the proband's description into its edit, showing its start.
    void pokazProbanta(const QString &opis);

    Ustawienia &m_ustawieniaStartu;
    LadowanieDanych &m_dane;
    QFormLayout *m_ukladProjektu = nullptr;
    int m_kolor = 0;
};

/// The one new-project dialog, created at start-up.
extern TFormWyborTestuVX *FormWyborTestuVX;
