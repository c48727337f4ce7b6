/*
 * Holds the shared parts of decode plans: the reasons reported with the format and size, and
 * CzytajWiersze. CzytajWiersze feeds into SkalerPowierzchniowy only the rows that the scaler needs
 * for the region.
 */
#include "charts/PlanDekodowania.h"

#include "charts/SkalerPowierzchniowy.h"

#include <vector>

Wynik PlanDekodowania::ponadPamiec() const
{
    // Decoded whole: a PNG holds any picture, transparency too, row by row.
    return powodZFormatem("TXT_ZDJECIE_PONAD_PAMIEC_CALY");
}

Wynik PlanDekodowania::powodZFormatem(const char *klucz) const
{
    // The format is upper-cased: "png" at 6000×6000 gives "PNG 6000 × 6000".
    return Wynik::Blad(QLatin1String(klucz), QStringLiteral("%1 %2 × %3")
                                                 .arg(QString::fromLatin1(format_.toUpper()))
                                                 .arg(rozmiar_.width())
                                                 .arg(rozmiar_.height()));
}

Wynik PlanDekodowania::niepelny() const
{
    return Wynik::Blad(QStringLiteral("TXT_ZDJECIE_NIEPELNE"),
                       QStringLiteral("%1 × %2").arg(rozmiar_.width()).arg(rozmiar_.height()));
}

Wynik PlanDekodowania::nieczytelny(const QString &sciezka)
{
    return Wynik::Blad(QStringLiteral("TXT_ZDJECIE_NIECZYTELNE"), sciezka);
}

bool CzytajWiersze(ZrodloWierszy &zrodlo, const QRectF &wycinek, QSize docelowy, QImage &obraz)
{
    SkalerPowierzchniowy skaler(zrodlo.szerokosc(), wycinek, docelowy);
    // One buffer is reused for every row; a negative width gives an empty buffer.
    std::vector<QRgb> wiersz(std::size_t(std::max(zrodlo.szerokosc(), 0)));
    // Reading stops at the scaler's last needed row or at the source's last row, whichever comes
    // first. Rows before pierwszyWiersz are never asked for.
    const int koniec = std::min(zrodlo.wysokosc(), skaler.zaOstatnimWierszem());
    for (int y = skaler.pierwszyWiersz(); y < koniec; ++y) {
        // A failed row abandons the decode and leaves obraz as it was.
        if (!zrodlo.czytaj(y, wiersz.data()))
            return false;
        skaler.dodajWiersz(y, wiersz.data());
    }
    obraz = skaler.obraz();
    return true;
}
