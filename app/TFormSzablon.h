#pragma once

// The template editor, a developer tool: shows a template picture, lets the
// developer draw numbered frames on it with the mouse, aligns them generation
// by generation and writes the template's definition text into a memo, from
// which it is copied into the program's resources. It changes nothing
// outside itself.

#include "charts/Q_Szablon.h"
#include "platform/UiServices.h"
#include "app/ZnacznikSzablonu.h"

#include <QDialog>
#include <QImage>

class PoleRysunku;
class QLineEdit;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

class TFormSzablon : public QDialog
{
    Q_OBJECT

public:
    /// Size of the drawing surface, which the scroll box shows a part of.
    static constexpr int RozmiarPola = 2000;

    /// A new template, no picture, no band.
    explicit TFormSzablon(QWidget *rodzic = nullptr);

    /// "Nowy": a new template without frames on a picture file chosen in the picture dialog.
    void Button1Click();
    /// "Load ID": the built-in template whose id is in the id edit, on its plain picture.
    void Button2Click();
    /// "Zapisz": the template's definition text into the memo.
    void Button3Click();
    /// "Wyrównaj": aligns the frames of each generation, then repaints.
    void Button4Click();

    /// Draws the picture, the frames with their second rectangles and the band.
    void PaintBox1Paint(QPainter &painter) const;
    /// Starts the band at a point of the drawing surface.
    void PaintBox1MouseDown(QPoint punkt);
    /// Moves the band's far corner while dragging.
    void PaintBox1MouseMove(QPoint punkt);
    /// Ends the drag: the band becomes a frame through the frame dialog.
    void PaintBox1MouseUp();

    Q_Szablon Szablon;
    QString FolderSzablonow;          ///< set by the start window
    QImage Obraz;                     ///< the picture as drawn; null when there is none
    double Skala = 1;                 ///< picture pixels per screen pixel
    ZaznaczenieSzablonu Zaznaczenie;  ///< the band in picture pixels
    bool Przeciaganie = false;        ///< a drag is under way
    FileDialogRequest OpenPictureDialog1;

    QScrollArea *ScrollBox1;
    PoleRysunku *PaintBox1;
    QPushButton *Button1;             ///< "Nowy"
    QLineEdit *AdvEditIdSzablon;
    QPushButton *Button2;             ///< "Load ID"
    QPushButton *Button4;             ///< "Wyrównaj"
    QPushButton *Button3;             ///< "Zapisz"
    QPlainTextEdit *MemoSzablon;

private:
    /// Forgets the band and draws the picture file into a new Obraz, fitted
    /// to the drawing surface; hands back the picture's size.
    QSize narysujObraz(const QString &plik);
    /// A point of the surface in picture pixels.
    QPoint wPikselachObrazu(QPoint punkt) const;
    /// A rectangle in picture pixels on the surface.
    QRect naEkranie(int x1, int y1, int x2, int y2) const;
};

/// The one template editor, created at start-up.
extern TFormSzablon *FormSzablon;
