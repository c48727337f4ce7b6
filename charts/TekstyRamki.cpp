#include "charts/TekstyRamki.h"

int WysokoscLinii(const Q_Ramka &ramka, int liczbaLinii)
{
    return liczbaLinii > 0 ? ramka.H / liczbaLinii : 0;
}

QString TekstLinii(const Q_RamkaDane &dane, int linia, int liczbaLinii)
{
    switch (linia) {
    case 1:
        return dane.Line1;
    case 2:
        return dane.Line2;
    case 3:
        return liczbaLinii == 3 ? dane.Line3 + QLatin1Char(' ') + dane.Line4 : dane.Line3;
    case 4:
        return dane.Line4;
    default:
        return QString();
    }
}
