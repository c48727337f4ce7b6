#include "app/Komunikaty.h"

#include "model/Globals.h"

#include <QFileInfo>
#include <QUrl>

QString TekstKomunikatu(const QString &klucz, const QString &wstawka)
{
    return gJezyk.Pobierz(klucz, wstawka);
}

QString TekstWyniku(const Wynik &wynik)
{
    QStringList czesci;
    if (!wynik.Klucz.isEmpty())
        czesci << TekstKomunikatu(wynik.Klucz, wynik.Wstawka);
    if (!wynik.Szczegoly.isEmpty())
        czesci << wynik.Szczegoly;
    return czesci.join(u'\n');
}

void PokazKomunikat(const QString &klucz, const QString &wstawka, MessageKind rodzaj)
{
    uiServices().showMessage(rodzaj, klucz, TekstKomunikatu(klucz, wstawka));
}

Answer Zapytaj(const QString &klucz, const QString &wstawka)
{
    return uiServices().ask(klucz, TekstKomunikatu(klucz, wstawka), gJezyk.Pobierz(QStringLiteral("TXT_UWAGA")));
}

bool OtworzWPulpicie(const QString &plikLubAdres, const QString &kluczBledu)
{
    const QUrl adres = desktopUrl(plikLubAdres);
    const bool jest = !adres.isLocalFile() || QFileInfo::exists(adres.toLocalFile());
    if (jest && uiServices().openInDesktop(plikLubAdres))
        return true;
    PokazKomunikat(kluczBledu, plikLubAdres, MessageKind::Error);
    return false;
}
