#pragma once

#include <QString>

#include <utility>
#include <vector>

// Texts of a record that only the XML export fills and that nothing in the
// program shows (custom fields, contacts, free texts), kept by attribute code
// so that a record without them costs one empty vector.
class TekstyDodatkowe
{
public:
    /// The text stored under the code, or "".
    QString Tekst(int kod) const
    {
        for (const auto &[k, tekst] : m_teksty) {
            if (k == kod)
                return tekst;
        }
        return QString();
    }

    /// Stores the text under the code; an empty text removes it.
    void Ustaw(int kod, const QString &tekst)
    {
        for (auto it = m_teksty.begin(); it != m_teksty.end(); ++it) {
            if (it->first != kod)
                continue;
            if (tekst.isEmpty())
                m_teksty.erase(it);
            else
                it->second = tekst;
            return;
        }
        if (!tekst.isEmpty())
            m_teksty.emplace_back(kod, tekst);
    }

private:
    std::vector<std::pair<int, QString>> m_teksty;
};
