#pragma once

#include "model/QMData.h"

#include <QString>

// A source citation: which source a record cites, where and how reliably.
// The XML reader sets its members one by one.
class TZrodloOdwolanie
{
public:
    /// Sets attached file 1 or 2; any other number changes nothing.
    void UstawPlik(int ktory, const QString &plik);
    /// Attached file 1 or 2 as stored or resolved; "" for any other number.
    QString Plik(int ktory, bool jakZapisany) const;

    int Id = 0;
    int IdObiektu = -1;
    int TypObiektu = 0; // 1 person, 2 family
    int IdZrodla = -1;
    QString Strona;
    int Wiarygodnosc = 0;
    int Prywatne = 10;
    QString Typ;
    QMData WpisData;
    QString WpisTekst;
    QString WpisUwagi;

private:
    QString m_plik;
    QString m_plik2;
};
