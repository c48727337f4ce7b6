/*
 * Reads an embedded UTF-8 table into key and value pairs in file order; a resource that cannot be
 * opened gives an empty list.
 */
#include "model/TabelaTekstow.h"

#include <QFile>

QList<QPair<QString, QString>> CzytajTabeleTekstow(const QString &sciezkaZasobu)
{
    QList<QPair<QString, QString>> pary;
    QFile plik(sciezkaZasobu);
    if (!plik.open(QIODevice::ReadOnly))
        return pary;
    const QString tresc = QString::fromUtf8(plik.readAll());
    for (const QString &linia : tresc.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype rowna = linia.indexOf(QLatin1Char('='));
        // A line without "=", or one that starts with it, has no key and is skipped.
        if (rowna <= 0)
            continue;
        QString wartosc = linia.mid(rowna + 1);
        if (wartosc.endsWith(QLatin1Char('\r')))
            wartosc.chop(1);
        wartosc.replace(QLatin1String("\\n"), QLatin1String("\n"));
        pary.append({linia.left(rowna), wartosc});
    }
    return pary;
}
