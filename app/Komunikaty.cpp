#include "app/Komunikaty.h"

#include "model/Globals.h"

#include <QFileInfo>
#include <QUrl>

QString TekstKomunikatu(const QString &klucz, const QString &wstawka)
{
    QString tekst = gJezyk.Pobierz(klucz);
    const qsizetype miejsce = tekst.indexOf(QLatin1String("%s"));
    if (miejsce >= 0)
        tekst.replace(miejsce, 2, wstawka);
    return tekst;
}

void PokazKomunikat(const QString &klucz, const QString &wstawka, MessageKind rodzaj)
{
    uiServices().showMessage(rodzaj, klucz, TekstKomunikatu(klucz, wstawka));
}

Answer Zapytaj(const QString &klucz, const QString &wstawka)
{
    return uiServices().ask(klucz, TekstKomunikatu(klucz, wstawka), gJezyk.Pobierz(QStringLiteral("TXT_UWAGA")));
}

bool OtworzWPulpicie(const QString &plikLubAdres)
{
    const QUrl adres = desktopUrl(plikLubAdres);
    const bool jest = !adres.isLocalFile() || QFileInfo::exists(adres.toLocalFile());
    if (jest && uiServices().openInDesktop(plikLubAdres))
        return true;
    PokazKomunikat(QStringLiteral("TXT_NIE_MOZNA_OTWORZYC"), plikLubAdres, MessageKind::Error);
    return false;
}
