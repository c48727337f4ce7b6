#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// An attribute catalogue: names in the order added, each with the code that
// the record's setter understands. The readers look attribute names up in it
// without regard to letter case; the first entry of a name wins.
class ListaAtrybutow
{
public:
    /// Removes every entry.
    void Wyczysc();
    /// Appends a name with its code.
    void Dodaj(const QString &nazwa, int kod);

    /// Number of entries.
    int Liczba() const { return int(m_pozycje.size()); }
    /// Name of the entry at an index.
    const QString &Nazwa(int i) const { return m_pozycje.at(i).first; }
    /// Code of the entry at an index.
    int Kod(int i) const { return m_pozycje.at(i).second; }

    /// Code of the first entry whose name equals the given one without regard
    /// to letter case; nothing when no entry matches.
    std::optional<int> ZnajdzKod(const QString &nazwa) const;

private:
    std::vector<std::pair<QString, int>> m_pozycje;
    // Case-folded name -> code of the first entry with that folded name.
    QHash<QString, int> m_poNazwie;
    // Exact spelling of an entry -> the same code; spares the case folding
    // for names written as the catalogue writes them.
    QHash<QString, int> m_poPisowni;
};
