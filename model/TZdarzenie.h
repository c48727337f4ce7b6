#pragma once

#include "model/QMData.h"

#include <QString>

#include <vector>

class ListaAtrybutow;

// An event: of a person (`Dotyczy` 1), of a family (2) or of neither (-1).
class TZdarzenie
{
public:
    /// Clears the list when asked, then appends every attribute name with its code.
    static void KatalogAtrybutow(ListaAtrybutow &lista, bool wyczysc);
    /// Stores a text under an attribute code with that code's conversion.
    static void UstawAtrybut(TZdarzenie &zdarzenie, int kod, const QString &wartosc);

    int Id = 0;
    QString Nazwa;
    QString Miejsce;
    QString Grupa;
    QString Rodzina;
    QMData Data;
    QString Opis;
    int Prywatne = 0;
    int Dotyczy = -1;
    int IDDotyczy = -1;
    std::vector<int> Zdjecia;
};
