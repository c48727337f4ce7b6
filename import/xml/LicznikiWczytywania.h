#pragma once

// What the loading-progress dialog shows while an XML export is read: eight
// rows, one per kind of record, each a bar (position out of a maximum) and a
// label with the row's total. The window only draws this state.

#include <QString>

#include <array>

class LicznikiWczytywania
{
public:
    static constexpr int LiczbaWierszy = 8;

    // One row of the dialog.
    struct Wiersz
    {
        QString podpis;  // caption left of the bar
        int rodzaj = 0;  // kind the reader addresses the row by
        int pozycja = 0;
        int maksimum = 100;
        QString suma;    // the count label: the total in decimal, or ""
    };

    LicznikiWczytywania();

    /// Bars back to 0 and count labels emptied.
    void ResetCounters();
    /// Moves the bar of a kind (1 to 8) to the value; a bar still at 0 first
    /// takes the total as its maximum and label. Returns true when the whole
    /// window should be repainted now (the row took its total); any other
    /// kind changes nothing and returns false.
    bool UpdateCounter(int rodzaj, int wartosc, int suma);

    /// The row at a screen position, 0 at the top.
    const Wiersz &WierszNaEkranie(int i) const { return m_wiersze.at(std::size_t(i)); }
    /// The screen position (0 to 7) of the row of a kind; -1 for another kind.
    static int PozycjaRodzaju(int rodzaj);

private:
    std::array<Wiersz, LiczbaWierszy> m_wiersze;
};

// The progress dialog as the reader drives it. The reader makes one when
// loading is not silent; making it shows it, destroying it closes it.
class PostepWczytywania
{
public:
    virtual ~PostepWczytywania() = default;
    /// As LicznikiWczytywania::ResetCounters, then repaints.
    virtual void ResetCounters() = 0;
    /// As LicznikiWczytywania::UpdateCounter, repainting when that says so.
    virtual void UpdateCounter(int rodzaj, int wartosc, int suma) = 0;
};
