#pragma once

#include "model/TUstawieniaElementu.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

// A parameter set of display styles of the other program's tree views. This
// program only looks sets up by id: for a view's set name and for the default
// line count of union descriptions. The styles are kept with their defaults.
class ZestawParametrow
{
public:
    static constexpr int LiczbaStylow = 11;
    static constexpr int LiczbaKolorowPokolen = 10;

    /// Id -1, the default set name, and generation colours cycling through
    /// the three colours of the other program.
    ZestawParametrow();

    int Id = -1;
    QString Nazwa;
    bool PokazOpisZwiazku = true; // union descriptions are shown
    QString ZnacznikUrodzenia = QStringLiteral("*");
    QString ZnacznikZgonu = QStringLiteral("+");
    QString NazwaObrazu = QStringLiteral("Image15");
    std::array<TUstawieniaElementu, LiczbaStylow> Style;
    std::array<int, LiczbaKolorowPokolen> KoloryPokolenPrzodkow{};
    std::array<int, LiczbaKolorowPokolen> KoloryPokolenPotomkow{};
};

using ListaZestawowParametrow = std::vector<std::unique_ptr<ZestawParametrow>>;

/// The program's parameter sets; empty, since nothing in the program makes one.
extern ListaZestawowParametrow gZestawyParametrow;

/// The first set in the list with the id, or null.
ZestawParametrow *ZnajdzZestaw(const ListaZestawowParametrow &lista, int id);

/// The set with the id, else the set with id -1, or null: the set a view uses.
ZestawParametrow *ZnajdzZestawLubDomyslny(const ListaZestawowParametrow &lista, int id);
