#pragma once

// The bar of buttons at the bottom of the pickers and the new-project dialog.

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

struct PrzyciskiOkna
{
    QPushButton *glowny = nullptr;   ///< the window's own action, in bold
    QPushButton *zamknij = nullptr;  ///< "Zamknij", which cancels the window
    QHBoxLayout *pasek = nullptr;    ///< the bar holding them
};

/// Adds to the window's layout a bar with the main button and "Zamknij" on
/// the right; neither takes Enter from the other controls.
PrzyciskiOkna DodajPrzyciskiOkna(QDialog *okno, QVBoxLayout *uklad, const QString &tekstGlownego);
