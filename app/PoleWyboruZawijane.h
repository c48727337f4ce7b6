#pragma once

// A check box whose caption wraps at blanks to the width it is given, so a
// long caption keeps its text and still fits a fixed-size dialog.

#include <QCheckBox>

class PoleWyboruZawijane : public QCheckBox
{
    Q_OBJECT

public:
    explicit PoleWyboruZawijane(const QString &tekst, QWidget *rodzic = nullptr);

    bool hasHeightForWidth() const override { return true; }
    /// The height the caption needs, wrapped to `szerokosc`.
    int heightForWidth(int szerokosc) const override;
    /// The caption on one line.
    QSize sizeHint() const override;
    /// As narrow as the caption's longest word.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *zdarzenie) override;
    /// The caption as well as the box toggles it.
    bool hitButton(const QPoint &punkt) const override { return rect().contains(punkt); }

private:
    /// Width of the box and the gap before the caption.
    int wciecie() const;
    QRect obszarTekstu(int szerokosc) const;
};
