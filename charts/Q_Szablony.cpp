/*
 * Builds the catalogue of templates in a fixed order. Ids from kPierwszyZTekstu up are read from
 * the definition texts, indexed by id minus 7, and lower ids come from SzablonZKodu. The
 * catalogue's ID, Family and LastIndeksParent then overwrite whatever was built. Lookups by id
 * return copies, or an empty template when the id is absent.
 */
#include "charts/Q_Szablony.h"

#include "charts/DefinicjeSzablonow.h"
#include "charts/SzablonyWKodzie.h"

#include <algorithm>

namespace {

struct WpisKatalogu
{
    int id;
    bool family;
    int lastIndeksParent;
};

// Catalogue order. These values win over those of a definition text.
constexpr WpisKatalogu kKatalog[] = {
    {3, true, 7},   {7, true, 7},    {8, true, 7},    {9, false, 63}, {10, false, 31},
    {11, true, 15}, {12, false, 31}, {13, false, 15}, {14, true, 15}, {1, false, 7},
    {5, false, 15}, {4, false, 7},   {2, false, 15},  {6, false, 31},
};

constexpr int kPierwszyZTekstu = 7;

Q_Szablon zbuduj(const WpisKatalogu &wpis)
{
    Q_Szablon s;
    // For example, id 9 reads gDefinicjeSzablonow[2], while id 3 is built by code.
    if (wpis.id >= kPierwszyZTekstu)
        s.WczytajZTekstu(gDefinicjeSzablonow.at(std::size_t(wpis.id - kPierwszyZTekstu)));
    else
        s = SzablonZKodu(wpis.id);
    // These are set after building, so a definition text cannot change them.
    s.ID = wpis.id;
    s.Family = wpis.family;
    s.LastIndeksParent = wpis.lastIndeksParent;
    return s;
}

} // namespace

void Q_Szablony::Wczytaj(const QString &folder)
{
    FolderSzablonow = folder;
    for (const WpisKatalogu &wpis : kKatalog) {
        // An EConvertError from WczytajZTekstu leaves Wczytaj; the templates added before it stay
        // in Lista.
        Q_Szablon s = zbuduj(wpis);
        s.FolderSzablonow = folder;
        Dodaj(s);
    }
}

void Q_Szablony::Dodaj(const Q_Szablon &szablon)
{
    Lista.append(szablon);
}

int Q_Szablony::LiczbaSzablonow() const
{
    return int(Lista.size());
}

Q_Szablon Q_Szablony::SzablonNr(int pozycja) const
{
    if (pozycja < 0 || pozycja >= Lista.size())
        return Q_Szablon();
    return Lista.at(pozycja);
}

bool Q_Szablony::JestSzablon(int id) const
{
    return std::any_of(Lista.cbegin(), Lista.cend(), [id](const Q_Szablon &s) { return s.ID == id; });
}

Q_Szablon Q_Szablony::PobierzSzablon(int id) const
{
    // The first template with that ID wins.
    const auto it = std::find_if(Lista.cbegin(), Lista.cend(), [id](const Q_Szablon &s) { return s.ID == id; });
    return it == Lista.cend() ? Q_Szablon() : *it;
}
