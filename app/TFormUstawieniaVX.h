#pragma once

// The settings and export-options dialog: program settings (page 1), PDF
// export options (page 2) and the picture export's file (page 3). It stores
// nothing itself; callers fill it, show it and read it back on OK. Created
// once, its controls keep their values from one showing to the next.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QIntValidator;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TFormUstawieniaVX : public QDialog
{
    Q_OBJECT

public:
    explicit TFormUstawieniaVX(QWidget *rodzic = nullptr);

    /// Shows only the tab of page 1, 2 or 3 and sets the caption; page 1 also
    /// fills the font list with the recommended fonts. Another value hides every tab.
    void SetupPage(int strona);

    /// Fills the font list: every installed font when `wszystkie`, else the
    /// recommended ones; selects `wybrana` (see ZbudujListeCzcionek).
    void WypelnijListeCzcionek(bool wszystkie, const QString &wybrana);

    /// Opens the folder chooser at the folder in the edit.
    void AdvGlowButton2Click();
    /// Opens the colour dialog at the swatch colour.
    void AdvGlowButton6Click();
    /// Opens the save dialog for the PDF file.
    void AdvGlowButton1Click();
    /// Opens the save dialog for the picture file.
    void ZapiszDoJPEG();
    /// "Zapisz": closes with OK unless the page's values are refused (then says why).
    void AdvGlowButton4Click();

    /// The swatch colour, a Windows colour value.
    int Kolor() const { return m_kolor; }
    /// Sets the swatch colour (a Windows colour value).
    void UstawKolor(int kolor);

    /// Whether A4 paper is chosen (else A3).
    bool PapierA4() const;
    /// The margin in millimetres; 0 when the edit holds no valid margin.
    int Margines() const;

    /// The page chosen by SetupPage, 0 when none.
    int Strona() const { return m_strona; }

    /// The font the list should select; set before SetupPage(1).
    QString NazwaCzcionki;

    // Page 1
    QLineEdit *AdvEditProjektFolder = nullptr;
    QComboBox *AdvComboBoxCzcionka = nullptr;
    QPushButton *AdvGlowButtonBest = nullptr;
    QPushButton *AdvGlowButtonAllFonts = nullptr;
    QPushButton *PanelKolor = nullptr;
    QCheckBox *AdvOfficeCheckBoxNowaWersja = nullptr;
    // Page 2
    QLineEdit *AdvEditPlikPDF = nullptr;
    QRadioButton *AdvOfficeRadioButtonA4 = nullptr;  ///< "A4" paper of the PDF export (default)
    QRadioButton *AdvOfficeRadioButtonA3 = nullptr;  ///< "A3" paper of the PDF export
    QLineEdit *AdvEditMargines = nullptr;
    QLineEdit *AdvEditHaslo = nullptr;
    QLabel *LabelPominietyZnak = nullptr;  ///< beside the password: the last letter it did not take
    // Page 3
    QLineEdit *AdvEditJPEG = nullptr;
    QPushButton *AdvGlowButton3 = nullptr;  ///< "Zmień ..." of the picture file: runs ZapiszDoJPEG
    // Buttons
    QPushButton *AdvGlowButton5 = nullptr;  ///< "Zapisz"
    QPushButton *AdvGlowButton7 = nullptr;  ///< "Zamknij"

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
    void showEvent(QShowEvent *zdarzenie) override;

private:
    QWidget *zbudujStroneOgolne();
    QWidget *zbudujStronePdf();
    QWidget *zbudujStroneObrazu();
    /// Lets the user choose the file of `pole` in a save dialog that starts at
    /// the field's folder and name; a bare name, or a folder that is not
    /// there, starts in `ostatniFolder`, which remembers the folder chosen.
    void wybierzPlikDoZapisu(QLineEdit *pole, const QString &filtr, int indeksFiltra, const QString &rozszerzenie,
                             QString &ostatniFolder);
    void ustawLimitMarginesu();
    /// The font chosen in the list, or NazwaCzcionki when none is: the list buttons keep it.
    QString wybranaCzcionka() const;

    QTabWidget *m_strony = nullptr;
    QIntValidator *m_walidatorMarginesu = nullptr;
    QWidget *m_stronaOgolne = nullptr;
    QWidget *m_stronaPdf = nullptr;
    QWidget *m_stronaObrazu = nullptr;
    int m_strona = 0;
    int m_kolor = 0;
    QString m_folderPdf;
    QString m_folderObrazu;
};
