#pragma once

// The drawing state the other program keeps inside a saved tree view. This
// program builds it with its defaults so that a view holds what the other
// program's does, and never reads it.

#include "model/TUstawieniaElementu.h"
#include "model/ZestawParametrow.h"

#include <QStringList>

#include <array>
#include <memory>
#include <vector>

/// The texts of an element and their style.
struct ObiektGraficzny
{
    QStringList Teksty;
    TUstawieniaElementu Styl;
};

/// The union part of an element, with its own drawing.
struct TElementZwiazek
{
    int IdRodziny = -1;
    ObiektGraficzny Obiekt;
};

/// One element of the tree: a person with its union and its child elements.
struct TElement
{
    int IdOsoby = -1;
    int IdRodziny = -1;
    TElementZwiazek Zwiazek;
    ObiektGraficzny Obiekt;
    std::vector<std::unique_ptr<TElement>> Przodkowie;
    std::vector<std::unique_ptr<TElement>> Potomkowie;
};

/// The page of the drawing: margins, scale factors and the drawing objects it owns.
struct TObiektGraf
{
    int MarginesLewy = 20;
    int MarginesGorny = 20;
    int MarginesPrawy = 20;
    int MarginesDolny = 20;
    std::array<double, 5> Wspolczynniki{1.0, 0.3, 0.5, 0.6, 6.0};
    int Flaga = 1;
    std::array<std::unique_ptr<ObiektGraficzny>, 4> Obiekty;
};

/// The layout settings of a view beside its properties: header and footer
/// fonts, text sizes, the year it was made in and its own parameter set.
struct TUstawiniaWidoku
{
    /// The current year ("today" as pinned by tests).
    TUstawiniaWidoku();

    QString CzcionkaNaglowka = QStringLiteral("Tahoma");
    QString CzcionkaStopki = QStringLiteral("Tahoma");
    int RozmiarTekstu = 12;
    int RozmiarTekstuMaly = 10;
    int Rok = 0;
    ZestawParametrow Zestaw;
};
