#include "import/BledyGedcom.h"

void BledyGedcom::Dodaj(const QString &komunikat)
{
    Dodaj([&komunikat] { return komunikat; });
}

void BledyGedcom::Wyczysc()
{
    m_pierwsze.clear();
    m_liczba = 0;
}

void BledyGedcom::Dolacz(const BledyGedcom &inne)
{
    for (const QString &komunikat : inne.m_pierwsze) {
        if (m_pierwsze.size() < Pokazywane)
            m_pierwsze.append(komunikat);
    }
    m_liczba += inne.m_liczba;
}
