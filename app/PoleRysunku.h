#pragma once

// A plain drawing surface: its owner paints it through a function and hears
// its mouse through signals. The chart, the magnifier, the editor's photo
// previews and the photo viewer are all such surfaces.

#include <QWidget>

#include <functional>

class PoleRysunku : public QWidget
{
    Q_OBJECT

public:
    explicit PoleRysunku(QWidget *rodzic = nullptr);

    /// Paints the surface; nothing is painted while it is empty.
    std::function<void(QPainter &)> Rysuj;

Q_SIGNALS:
    /// A mouse button went down at a point of the surface.
    void Nacisniecie(QPoint punkt, Qt::MouseButton przycisk);
    /// The mouse moved to a point of the surface (with or without a button held).
    void Ruch(QPoint punkt);
    /// A mouse button was released.
    void Zwolnienie(QPoint punkt);
    /// The surface was clicked (pressed and released over it).
    void Klikniecie();

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;
    void mousePressEvent(QMouseEvent *zdarzenie) override;
    void mouseMoveEvent(QMouseEvent *zdarzenie) override;
    void mouseReleaseEvent(QMouseEvent *zdarzenie) override;
};
