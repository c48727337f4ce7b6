#pragma once

#include <QString>

// The style of one element of the other program's tree drawing. Only
// constructed with its defaults here; nothing in this program draws with it.
struct TUstawieniaElementu
{
    QString CzcionkaNazwa = QStringLiteral("Tahoma");
    QString CzcionkaOpisu = QStringLiteral("Tahoma");
    int Rozmiar = 8;
    int KolorRamki = 8421504;     // grey
    int KolorZaznaczenia = 65535; // yellow
    int KolorTla = 16777215;      // white
    int StylRamki = 0;
};
