#pragma once

// The look every window of the program shares, and the picture of the program.

#include <QSize>
#include <QWidget>

/// Gives the window the program's look: white, Tahoma 8 pt, a fixed client size.
void UstawWygladOkna(QWidget *okno, QSize rozmiar);

/// The picture of the program: a small ancestor chart of three generations,
/// drawn to fit the widget's size.
class ObrazProgramu : public QWidget
{
public:
    explicit ObrazProgramu(QWidget *rodzic = nullptr);

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;
};
