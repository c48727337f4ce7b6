#include "import/TekstyWspolne.h"

QString TekstyWspolne::Tekst(QStringView tekst)
{
    if (tekst.isEmpty())
        return QString();
    auto it = m_teksty.find(tekst);
    if (it == m_teksty.end())
        it = m_teksty.insert(tekst.toString()).first;
    return *it;
}
