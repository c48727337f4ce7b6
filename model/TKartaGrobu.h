#pragma once

#include <QString>

#include <vector>

class ListaAtrybutow;

// A grave card: the grave, its cemetery and the persons it names.
class TKartaGrobu
{
public:
    /// Clears the list; without `bezWiodacej` adds the leading entry of code -2;
    /// then appends every attribute name with its code.
    static void KatalogAtrybutow(ListaAtrybutow &lista, bool bezWiodacej);
    /// Stores a text under an attribute code with that code's conversion.
    static void UstawAtrybut(TKartaGrobu &karta, int kod, const QString &wartosc);
    /// The caption of an attribute code (numbered text 7200 + code).
    static QString NazwaAtrybutu(int kod);

    /// The card names the person.
    bool DotyczyOsoby(int idOsoby) const;
    /// Takes every mention of the person off the card.
    void UsunOsobe(int idOsoby);

    bool Widoczny = true;
    int Id = -1;
    QString Nazwa;
    QString Chara1;
    QString Chara2;
    QString Chara3;
    QString Rodzina;
    QString CmNazwa;
    QString CmAdres;
    QString CmKwatera;
    QString CmKartaNr;
    QString CmTyp1;
    QString CmTyp2;
    QString CmTyp3;
    QString Inskrypcja;
    QString Opiekun;
    QString DataOplacenia;
    QString Uwagi;
    QString Fi;
    QString La;
    std::vector<int> Osoby;
    std::vector<int> Zdjecia;
    int IdDomyslne = -1;
};
