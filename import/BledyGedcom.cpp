#include "import/BledyGedcom.h"

void BledyGedcom::Dodaj(const QString &komunikat)
{
    if (m_pierwsze.size() < Pokazywane)
        m_pierwsze.append(komunikat);
    ++m_liczba;
}

void BledyGedcom::Wyczysc()
{
    m_pierwsze.clear();
    m_liczba = 0;
}

QString BledyGedcom::Komunikat() const
{
    QString tekst = m_pierwsze.join(u'\n');
    if (m_liczba > m_pierwsze.size())
        tekst += QStringLiteral("\n... %1 errors in all").arg(m_liczba);
    return tekst;
}
