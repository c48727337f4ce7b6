/*
 * Hands out one stored copy per distinct text, found through a hashed index and added only when
 * the look-up misses.
 */
#include "import/TekstyWspolne.h"

QString TekstyWspolne::Tekst(QStringView tekst)
{
    if (tekst.isEmpty())
        return QString();
    const auto miejsce = m_indeks.Znajdz(TablicaSkrotow::Skrot(tekst),
                                         [&](size_t pozycja) { return m_teksty[pozycja] == tekst; });
    if (miejsce.pozycja >= 0)
        return m_teksty[size_t(miejsce.pozycja)];
    m_teksty.push_back(tekst.toString());
    // The miss's slot is used before anything else is added to the index.
    m_indeks.Dodaj(miejsce, m_teksty.size() - 1);
    return m_teksty.back();
}
