#pragma once

// The frame editor "Edycja danych": a person's texts, deceased flag and photo
// (of which a part may be marked), or a free object's text with its font or
// its picture. It never touches the project: the chart window gives it the
// frame's values and takes them back on OK. Created once at start-up, it
// keeps its controls, the photo folder and the last preview between showings.

#include "app/EdycjaRamki.h"
#include "charts/OrientacjaZdjecia.h"

#include <QDialog>
#include <QImage>

class PoleRysunku;
class QCheckBox;
class QGroupBox;
class QLabel;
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
    /// The line in the preview of the mode that says why its photo is not shown.
    QLabel *OpisBrakuZdjecia() const;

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
    Q_Wycinek WycinekZdjecia;              ///< in pixels of the photo file; -1 for none
    QImage BitmapaPodgladu;
    double SkalaPodgladu = 1;              ///< upright photo pixels per preview pixel
    QSize RozmiarPlikuPodgladu;            ///< the previewed photo's size as its file stores it
    OrientacjaZdjecia OrientacjaPodgladu;  ///< how the previewed photo turns upright
    QString FolderZdjec;                   ///< where the picture dialog opens when there is no photo
    bool Przeciaganie = false;
    bool Aktywowany = false;               ///< the preparation of this showing is done

    QTabWidget *AdvOfficePagerUstawienia = nullptr;
    QWidget *AdvOfficePagerOgolne = nullptr;
    QWidget *AdvOfficePageObiekt = nullptr;
    QLineEdit *AdvEditImie = nullptr;
    QLineEdit *AdvEditNazwisko = nullptr;
    QLineEdit *AdvEditDataUr = nullptr;
    QCheckBox *AdvOfficeChecZmarla = nullptr;
    QLineEdit *AdvEditDataZg = nullptr;
    QLineEdit *AdvEditZdjecieDane = nullptr;
    QPushButton *AdvGlowButton1 = nullptr;  ///< "Zmień ..." of the person's photo
    QPushButton *AdvGlowButton2 = nullptr;  ///< "Usuń" of the person's photo
    QWidget *Panel1 = nullptr;  ///< person photo preview panel (part is marked here)
    PoleRysunku *PaintBoxRysEdit = nullptr;
    QLabel *OpisBrakuZdjeciaDane = nullptr;  ///< why the person's photo is not shown
    QCheckBox *AdvOfficeCheckBoxPunktDane = nullptr;
    QToolButton *AdvGlowButtonWstawObiekt = nullptr;
    QMenu *PopupMenu1 = nullptr;  ///< object menu "Tekst" / "Zdjęcie": object kind
    QGroupBox *AdvGroupBoxWstawTxt = nullptr;
    QTextEdit *MemoTekst = nullptr;
    QPushButton *btnFontColor = nullptr;
    QGroupBox *AdvGroupBoxWstawZd = nullptr;
    QLineEdit *AdvEditZdjecieObiekt = nullptr;
    QPushButton *AdvGlowButton5 = nullptr;  ///< "Zmień ..." of the object's picture
    QPushButton *AdvGlowButton6 = nullptr;  ///< "Usuń" of the object's picture
    QWidget *Panel2 = nullptr;  ///< object picture preview panel
    PoleRysunku *PaintBoxRysObiekt = nullptr;
    QLabel *OpisBrakuZdjeciaObiekt = nullptr;  ///< why the object's picture is not shown
    QCheckBox *AdvOfficeCheckBoxObiekt = nullptr;
    QCheckBox *AdvOfficeCheckBoxNadrzedny = nullptr;
    QPushButton *AdvGlowButton4 = nullptr;  ///< "Zapisz"
    QPushButton *AdvGlowButton3 = nullptr;  ///< "Zamknij"

protected:
    void showEvent(QShowEvent *zdarzenie) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    QWidget *zbudujStroneOsoby();
    QWidget *zbudujStroneObiektu();
    /// A preview panel of the given size holding a preview, wired for marking
    /// a part, and the hidden line that says why a photo is not shown.
    QWidget *zbudujPodglad(PoleRysunku *&podglad, QLabel *&opis, QSize rozmiar);
    /// Puts frame data into the controls of both modes' pages and the part field.
    void pokazDane(const Q_RamkaDane &dane);
    void rysujPodglad(QPainter &painter) const;
    /// The marked part on the upright preview photo, and setting it from there.
    Q_Wycinek wycinekPionowy() const;
    void ustawWycinekPionowy(const Q_Wycinek &wycinek);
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
