#include "charts/PolaTekstu.h"

namespace {
const QString kZnakLinii = QStringLiteral("#23_#24");
}

QString ZakodujLinie(QString tekst)
{
    tekst.replace(QLatin1String("\r\n"), kZnakLinii);
    tekst.replace(QLatin1Char('\n'), kZnakLinii);
    tekst.replace(QLatin1Char('\r'), kZnakLinii);
    return tekst;
}

QString OdkodujLinie(QString tekst)
{
    return tekst.replace(kZnakLinii, QLatin1String("\r\n"));
}

QString PrefiksPozycji(int n)
{
    return QStringLiteral("Items_%1_").arg(n);
}
