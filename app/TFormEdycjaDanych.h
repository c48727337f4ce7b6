#pragma once

// The frame editor "Edycja danych": a person's texts, deceased flag and photo
// (of which a part may be marked), or a free object's text with its font or
// its picture. It never touches the project: the chart window gives it the
// frame's values and takes them back on OK. Created once at start-up, it
// keeps its controls, the photo folder and the last preview between showings.

#include "app/EdycjaRamki.h"

#include <QDialog>
#include <QImage>

class PoleRysunku;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolButton;

class TFormEdycjaDanych : public QDialog
{
    Q_OBJECT

public:
    explicit TFormEdycjaDanych(QWidget *rodzic = nullptr);
    ~TFormEdycjaDanych() override;

    /// Shows the editor modally for the values; on OK they take what the
    /// editor holds. Returns whether it ended with OK.
    bool Edytuj(EdycjaRamki &edycja);
    /// Puts the values into the controls and fields for the next showing.
    void Wczytaj(const EdycjaRamki &edycja);
    /// The values as the controls and fields hold them.
    EdycjaRamki Odczytaj() const;

    /// The photo preview of the mode.
    PoleRysunku *PodgladZdjecia() const;
    /// The photo file edit of the mode.
    QLineEdit *EdycjaZdjecia() const;
    /// The part box of the mode.
    QCheckBox *PoleWycinka() const;

    /// Draws the file (which may be empty) into the preview of the mode, shrunk to the drawn width.
    void PreparePhotoPreview(const QString &plik);

    /// Preparation at the first activation of a showing.
    void FormActivate();
    /// "Zmień ...": chooses a photo in the picture dialog.
    void AdvGlowButton1Click();
    /// "Usuń": removes the photo and its part.
    void AdvGlowButton2Click();
    /// A part box or "Wyświetl jako obiekt nadrzędny": the default part, or none when unticked.
    void AdvOfficeCheckBoxPunktDaneClick();
    /// "Osoba zmarła": the death text is editable exactly when ticked.
    void AdvOfficeChecZmarlaClick();
    /// "Kolor tekstu": the font dialog (with colour) for the text's font.
    void btnFontColorClick();
    /// "Tekst" or "Zdjęcie" of the object menu: shows that group.
    void wstawObiektClick(bool zdjecie);
    /// "Zapisz": tidies the values of the mode and closes with OK.
    void AdvGlowButton4Click();

    int Tryb = TrybOsoby;
    double Proporcja = ProporcjaDomyslna;  ///< height / width of the part the user marks
    Q_Wycinek WycinekZdjecia;              ///< in photo pixels; -1 for none
    QImage BitmapaPodgladu;
    double SkalaPodgladu = 1;              ///< photo pixels per preview pixel
    QString FolderZdjec;                   ///< where the picture dialog opens when there is no photo
    bool Przeciaganie = false;
    bool Aktywowany = false;               ///< the preparation of this showing is done

    QTabWidget *AdvOfficePagerUstawienia;
    QWidget *AdvOfficePagerOgolne;
    QWidget *AdvOfficePageObiekt;
    QLineEdit *AdvEditImie;
    QLineEdit *AdvEditNazwisko;
    QLineEdit *AdvEditDataUr;
    QCheckBox *AdvOfficeChecZmarla;
    QLineEdit *AdvEditDataZg;
    QLineEdit *AdvEditZdjecieDane;
    QPushButton *AdvGlowButton1;  ///< "Zmień ..." of the person's photo
    QPushButton *AdvGlowButton2;  ///< "Usuń" of the person's photo
    QWidget *Panel1;
    PoleRysunku *PaintBoxRysEdit;
    QCheckBox *AdvOfficeCheckBoxPunktDane;
    QToolButton *AdvGlowButtonWstawObiekt;
    QMenu *PopupMenu1;
    QGroupBox *AdvGroupBoxWstawTxt;
    QTextEdit *MemoTekst;
    QPushButton *btnFontColor;
    QGroupBox *AdvGroupBoxWstawZd;
    QLineEdit *AdvEditZdjecieObiekt;
    QPushButton *AdvGlowButton5;  ///< "Zmień ..." of the object's picture
    QPushButton *AdvGlowButton6;  ///< "Usuń" of the object's picture
    QWidget *Panel2;
    PoleRysunku *PaintBoxRysObiekt;
    QCheckBox *AdvOfficeCheckBoxObiekt;
    QCheckBox *AdvOfficeCheckBoxNadrzedny;
    QPushButton *AdvGlowButton4;  ///< "Zapisz"
    QPushButton *AdvGlowButton3;  ///< "Zamknij"

protected:
    void showEvent(QShowEvent *zdarzenie) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    QWidget *zbudujStroneOsoby();
    QWidget *zbudujStroneObiektu();
    /// A preview panel of the given size holding a preview, wired for marking a part.
    QWidget *zbudujPodglad(PoleRysunku *&podglad, QSize rozmiar);
    /// Puts frame data into the controls of both modes' pages and the part field.
    void pokazDane(const Q_RamkaDane &dane);
    void rysujPodglad(QPainter &painter) const;
    void nacisnieciePodgladu(QPoint punkt);
    void ruchNadPodgladem(QPoint punkt);
    /// The text memo's font and colour.
    void ustawCzcionkeTekstu(const QString &nazwa, int rozmiar, bool pogrubiona, bool kursywa, int kolor);

    int m_kolorTekstu = 0;  ///< the memo's text colour, a Windows colour value
    bool m_zdjecieDozwolone = true;
    bool m_nadrzednyWidoczny = false;
};

/// The one frame editor, created at start-up.
extern TFormEdycjaDanych *FormEdycjaDanych;
