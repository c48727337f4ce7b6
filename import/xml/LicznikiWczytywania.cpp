/*
 * Builds the eight dialog rows from a fixed table of captions and kinds and moves their bars as
 * the reader reports progress. UpdateCounter finds a row by its kind. The first report after a
 * reset, while the bar is at 0, sets the maximum and the total label.
 */
#include "import/xml/LicznikiWczytywania.h"

namespace {

struct OpisWiersza
{
    const char16_t *podpis;
    int rodzaj;
};

// Screen order; views (kind 6) stand above group photos (kind 5).
constexpr OpisWiersza Wiersze[LicznikiWczytywania::LiczbaWierszy] = {
    {u"Osoby", 1},   {u"Związki", 2},         {u"Zdarzenia", 3}, {u"Zdjęcia", 4},
    {u"Widoki", 6},  {u"Zdjęcia grupowe", 5}, {u"Źródła", 7},   {u"Karty grobów", 8},
};

} // namespace

LicznikiWczytywania::LicznikiWczytywania()
{
    for (int i = 0; i < LiczbaWierszy; ++i) {
        // The captions contain Polish letters, so they are kept as UTF-16 literals and converted
        // once here.
        m_wiersze[std::size_t(i)].podpis = QString::fromUtf16(Wiersze[i].podpis);
        m_wiersze[std::size_t(i)].rodzaj = Wiersze[i].rodzaj;
    }
}

int LicznikiWczytywania::PozycjaRodzaju(int rodzaj)
{
    for (int i = 0; i < LiczbaWierszy; ++i) {
        if (Wiersze[i].rodzaj == rodzaj)
            return i;
    }
    return -1;
}

void LicznikiWczytywania::ResetCounters()
{
    for (Wiersz &w : m_wiersze) {
        w.pozycja = 0;
        w.suma.clear();
    }
}

bool LicznikiWczytywania::UpdateCounter(int rodzaj, int wartosc, int suma)
{
    const int i = PozycjaRodzaju(rodzaj);
    if (i < 0)
        return false;
    Wiersz &w = m_wiersze[std::size_t(i)];
    // Example: after a reset, UpdateCounter(3, 0, 250) sets maximum 250 and label "250" and
    // returns true. The bar is still at 0, so UpdateCounter(3, 1, 250) takes the total again and
    // returns true. Later calls only move the bar.
    const bool pierwsza = w.pozycja == 0;
    if (pierwsza) {
        w.maksimum = suma;
        w.suma = QString::number(suma);
    }
    w.pozycja = wartosc;
    return pierwsza;
}
