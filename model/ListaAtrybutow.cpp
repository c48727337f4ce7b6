/*
 * Keeps entries in order beside two hashes, one by exact spelling and one by case-folded name,
 * each giving the code of the first matching entry.
 */
#include "model/ListaAtrybutow.h"

void ListaAtrybutow::Wyczysc()
{
    m_pozycje.clear();
    m_poNazwie.clear();
    m_poPisowni.clear();
}

void ListaAtrybutow::Dodaj(const QString &nazwa, int kod)
{
    m_pozycje.emplace_back(nazwa, kod);
    const auto pierwsza = m_poNazwie.constFind(nazwa.toCaseFolded());
    if (pierwsza == m_poNazwie.constEnd()) {
        m_poNazwie.insert(nazwa.toCaseFolded(), kod);
        m_poPisowni.insert(nazwa, kod);
    } else if (!m_poPisowni.contains(nazwa)) {
        m_poPisowni.insert(nazwa, pierwsza.value());
    }
}

std::optional<int> ListaAtrybutow::ZnajdzKod(const QString &nazwa) const
{
    const auto dokladnie = m_poPisowni.constFind(nazwa);
    if (dokladnie != m_poPisowni.constEnd())
        return dokladnie.value();
    const auto bezWielkosci = m_poNazwie.constFind(nazwa.toCaseFolded());
    if (bezWielkosci != m_poNazwie.constEnd())
        return bezWielkosci.value();
    return std::nullopt;
}
