#pragma once

// Texts held once: equal texts handed out as one shared string, so that a
// place, a name or a source reference that many records carry costs its
// memory once, in the record store and in the database that copies from it.

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <unordered_set>

class TekstyWspolne
{
public:
    /// The shared string equal to tekst (a null string for an empty one).
    QString Tekst(QStringView tekst);

private:
    struct Skrot
    {
        using is_transparent = void;
        // Seeded per process, so that a file cannot be made to collide.
        size_t operator()(QStringView s) const noexcept { return qHash(s, QHashSeed::globalSeed()); }
    };
    struct Rowne
    {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
    };
    std::unordered_set<QString, Skrot, Rowne> m_teksty;
};
