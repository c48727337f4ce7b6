#pragma once

#include <QString>

#include <vector>

class ListaAtrybutow;

// A source, with the ids of its citations.
class TZrodlo
{
public:
    /// Clears the list; without `bezWiodacej` adds the leading entry of code -2;
    /// then appends every attribute name with its code.
    static void KatalogAtrybutow(ListaAtrybutow &lista, bool bezWiodacej);
    /// Stores a text under an attribute code.
    static void UstawAtrybut(TZrodlo &zrodlo, int kod, const QString &wartosc);
    /// The caption of an attribute code (numbered text 7000 + code).
    static QString NazwaAtrybutu(int kod);

    bool Widoczny = true;
    int Id = 0;
    QString Nazwa;
    QString Tytul;
    QString Autor;
    QString Publikacja;
    QString Numer;
    QString Typ;
    QString Tekst;
    QString Uwagi;
    std::vector<int> Odwolania;
};
