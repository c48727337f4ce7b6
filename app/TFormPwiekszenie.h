#pragma once

// The photo viewer: one picture file fitted to the window or at a chosen
// zoom, with an optional title and description, and a button that opens the
// file in the desktop's own program. Made anew for each picture, without
// owner; it frees itself when closed.

#include <QDialog>
#include <QImage>
#include <QSize>

class PoleRysunku;
class QAction;
class QActionGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

class TFormPwiekszenie : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPwiekszenie(QWidget *rodzic = nullptr);
    ~TFormPwiekszenie() override;

    /// Prepares the window for a file, a title and a description; true when
    /// the file exists and is a picture the viewer shows (only then is it shown).
    bool OpenPicture(const QString &plik, const QString &tytul, const QString &opis);

    /// For a picture just exported: a click on it does nothing, the cursor is
    /// the arrow and its context menu is the zoom menu.
    void UstawDlaEksportu();

    /// Drops the drawn picture so that the next paint draws it anew.
    void ZwolnijBufor();
    /// Draws the picture into the buffer for the picture area's size, unless there is one.
    void RysujBufor();

    /// "Dopasuj do rozmiarów okna": the picture fitted to the window.
    void Powiksz1Click();
    /// A zoom item: the picture's panel at `procent` of the picture's size (fitting when nothing was drawn yet).
    void Rozmiarorginalny1Click(int procent);
    /// "Otwórz zdjęcie za pomocą domyślnego programu": the desktop opens the file.
    void Button1Click();
    /// "Opcje wyświetlania": the zoom menu below the button.
    void Button2Click();

    QString PlikZdjecia;             ///< the file shown; empty until OpenPicture accepts one
    QSize RozmiarZdjecia{0, 0};      ///< the picture's size, known once drawn
    QImage Bufor;                    ///< the picture as last drawn for the picture area
    bool WstrzymajRysowanie = false; ///< while set, painting does nothing

    QFrame *Panel1 = nullptr;  ///< title bar (hidden without a title)
    QLabel *PanelTytul = nullptr;
    QScrollArea *ScrollBox1 = nullptr;  ///< scroll area holding the picture
    QFrame *PanelZdjecieIMG = nullptr;
    PoleRysunku *PaintBoxZdjecie = nullptr;
    QFrame *Panel2 = nullptr;  ///< bottom panel: description and buttons
    QGroupBox *GroupBox1 = nullptr;  ///< " Opis zdjęcia ": description box
    QPlainTextEdit *Memo1 = nullptr;  ///< read-only description text
    QWidget *Panel5 = nullptr;  ///< row of the two buttons
    QPushButton *Button1 = nullptr;  ///< "Otwórz zdjęcie za pomocą domyślnego programu"
    QPushButton *Button2 = nullptr;  ///< "Opcje wyświetlania": shows the zoom menu
    QMenu *PopupMenu1 = nullptr;  ///< zoom menu: fit to window, 25% to 150 %
    QAction *Powiksz1 = nullptr;  ///< "Dopasuj do rozmiarów okna"
    QList<QAction *> Powiekszenia;  ///< "25%" to "150 %", each with its percentage as data

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    QActionGroup *m_grupa = nullptr;
    QMetaObject::Connection m_zamykanie;
};
