#pragma once

#include "model/QMData.h"

#include <QString>

class ListaAtrybutow;
template<class R>
class TabelaAtrybutow;

// A photo or other media file. The photo-owner pass of the database fills the
// owner fields and the two caption texts.
class TZdjecie
{
public:
    /// Clears the list when asked, then appends every attribute name with its code.
    static void KatalogAtrybutow(ListaAtrybutow &lista, bool wyczysc);
    /// Stores a text under an attribute code with that code's conversion.
    static void UstawAtrybut(TZdjecie &zdjecie, int kod, const QString &wartosc);

    /// The path as stored, or resolved ("[#]" stands for the media folder).
    QString Plik(bool jakZapisany) const;
    /// Sets the path and marks the current database's photos as changed.
    void UstawPlik(const QString &plik);
    /// Sets the name and marks the current database's photos as changed.
    void UstawNazwe(const QString &nazwa);

    QString Nazwa;
    bool Widoczny = true;
    int Id = 0;
    QMData Data;
    int Prywatne = 0;
    QString Opis;
    QString Kategoria;
    int Typ = 1;
    int TypWlasciciela = -1; // 1 person, 2 family, 3 event, 4 grave card, 5 place
    bool Domyslne = false; // the owner's default photo
    int TypWlasciciela2 = -10;
    int IdWlasciciela = -1;
    QString OpisWlasciciela; // caption: who owns the photo
    QString NazwaTypuWlasciciela; // caption: what kind of record owns it

private:
    static const TabelaAtrybutow<TZdjecie> &Tabela();

    QString m_plik;
};
