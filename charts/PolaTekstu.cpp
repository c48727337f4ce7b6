#include "charts/PolaTekstu.h"

namespace {
const QString kZnakLinii = QStringLiteral("#23_#24");
}

// Both directions build the result in one pass: QString::replace moves the
// rest of a long text once for every thousand matches when the lengths differ.

QString ZakodujLinie(QString tekst)
{
    if (!tekst.contains(QLatin1Char('\r')) && !tekst.contains(QLatin1Char('\n')))
        return tekst;
    QString wynik;
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            wynik += c;
            continue;
        }
        wynik += kZnakLinii;
        if (c == QLatin1Char('\r') && i + 1 < tekst.size() && tekst.at(i + 1) == QLatin1Char('\n'))
            ++i;
    }
    return wynik;
}

QString OdkodujLinie(QString tekst)
{
    qsizetype znak = tekst.indexOf(kZnakLinii);
    if (znak < 0)
        return tekst;
    QString wynik;
    wynik.reserve(tekst.size());
    qsizetype od = 0;
    for (; znak >= 0; od = znak + kZnakLinii.size(), znak = tekst.indexOf(kZnakLinii, od))
        wynik.append(QStringView(tekst).sliced(od, znak - od)).append(QLatin1String("\r\n"));
    wynik.append(QStringView(tekst).sliced(od));
    return wynik;
}

QString PrefiksPozycji(int n)
{
    return QStringLiteral("Items_%1_").arg(n);
}
