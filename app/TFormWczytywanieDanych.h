#pragma once

// The loading-progress dialog: a small modeless window with one bar and one
// total per kind of record while an XML export is read. It only draws the
// state LicznikiWczytywania keeps.

#include "import/xml/LicznikiWczytywania.h"

#include <QDialog>

#include <array>

class QLabel;
class QProgressBar;

class TFormWczytywanieDanych : public QDialog, public PostepWczytywania
{
public:
    explicit TFormWczytywanieDanych(QWidget *rodzic = nullptr);

    /// Bars back to 0, totals emptied, the window repainted at once.
    void ResetCounters() override;
    /// Moves the bar of a kind; its first update also sets the total and repaints the window.
    void UpdateCounter(int rodzaj, int wartosc, int suma) override;

    /// The state the window shows.
    const LicznikiWczytywania &Liczniki() const { return m_liczniki; }

private:
    void PokazWiersz(int i);

    LicznikiWczytywania m_liczniki;
    std::array<QProgressBar *, LicznikiWczytywania::LiczbaWierszy> m_paski{};
    std::array<QLabel *, LicznikiWczytywania::LiczbaWierszy> m_sumy{};
};

/// The dialog made with the other windows at start; nothing shows it.
extern TFormWczytywanieDanych *FormWczytywanieDanych;
