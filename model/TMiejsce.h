#pragma once

#include <QString>

#include <vector>

class ListaAtrybutow;

// One back-reference of a place: who names it and how.
struct TMiejsceOdw
{
    TMiejsceOdw(int rodzaj, int idWlasciciela, int typWlasciciela)
        : Rodzaj(rodzaj), IdWlasciciela(idWlasciciela), TypWlasciciela(typWlasciciela) {}

    // 1 birth, 2 death, 3 burial, 4 funeral, 5 baptism, 6 address of a person;
    // 11 church wedding, 12 civil wedding, 13 engagement, 14 end of a union;
    // 21 event of a person, 22 event of a family, 23 event without subject.
    int Rodzaj;
    int IdWlasciciela; // the person's, family's or event's id
    int TypWlasciciela; // -1 person, -2 family; for an event its subject's id, or its own
};

// A place, found by its name `NAZ`.
class TMiejsce
{
public:
    /// Clears the list when asked, then appends every attribute name with its code.
    static void KatalogAtrybutow(ListaAtrybutow &lista, bool wyczysc);
    /// Stores a text under an attribute code with that code's conversion.
    static void UstawAtrybut(TMiejsce &miejsce, int kod, const QString &wartosc);

    std::vector<TMiejsceOdw> MiejsceOdw;
    std::vector<int> Zdjecia;
    bool Widoczny = true;
    int Id = 1;
    QString NAZ;
    QString KAT;
    QString OPIS;
    QString UL;
    QString NR;
    QString MSC;
    QString KOD;
    QString WOJ;
    QString PN;
    QString SZ;
    QString DL;
    QString Inny; // stored under code 55, which no catalogue name leads to
    int ZDJ_DOM = -1;
};
