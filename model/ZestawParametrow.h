#pragma once

#include <QString>

#include <memory>
#include <vector>

// A parameter set of display styles of the other program's tree views. This
// program only looks sets up by id: for a view's set name and for the default
// line count of union descriptions.
class ZestawParametrow
{
public:
    /// Id -1 and the default set name.
    ZestawParametrow();

    int Id = -1;
    QString Nazwa;
    bool PokazOpisZwiazku = true; // union descriptions are shown
};

using ListaZestawowParametrow = std::vector<std::unique_ptr<ZestawParametrow>>;

/// The program's parameter sets; empty, since nothing in the program makes one.
extern ListaZestawowParametrow gZestawyParametrow;

/// The first set in the list with the id, or null.
ZestawParametrow *ZnajdzZestaw(const ListaZestawowParametrow &lista, int id);

/// The set with the id, else the set with id -1, or null: the set a view uses.
ZestawParametrow *ZnajdzZestawLubDomyslny(const ListaZestawowParametrow &lista, int id);
