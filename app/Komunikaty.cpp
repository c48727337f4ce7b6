/*
 * Turns language-table keys into the texts shown to the user. TekstKomunikatu fetches a text from
 * gJezyk and fills its placeholder. The message, question and desktop-opening helpers hand that
 * text, with its key, to uiServices.
 */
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
    // The reason comes first and the system's words second. Either part may be absent, and a
    // result with neither gives empty text.
    return czesci.join(u'\n');
}

void PokazKomunikat(const QString &klucz, const QString &wstawka, MessageKind rodzaj)
{
    uiServices().showMessage(rodzaj, klucz, TekstKomunikatu(klucz, wstawka));
}

Answer Zapytaj(const QString &klucz, const QString &wstawka, Answer domyslna)
{
    return uiServices().ask(klucz, TekstKomunikatu(klucz, wstawka), gJezyk.Pobierz(QStringLiteral("TXT_UWAGA")),
                            domyslna);
}

bool OtworzWPulpicie(const QString &plikLubAdres, ProgramOtwierajacy program)
{
    struct Klucze { const char *brakPliku; const char *brakProgramu; };
    static constexpr Klucze klucze[] = {
        {"TXT_NIE_MOZNA_OTWORZYC", "TXT_BRAK_PRZEGLADARKI"},
        {"TXT_NIE_MOZNA_OTWORZYC_PDF", "TXT_BRAK_PRZEGLADARKI_PDF"},
        {"TXT_NIE_MOZNA_OTWORZYC_OBRAZ", "TXT_BRAK_PRZEGLADARKI_OBRAZOW"},
    };
    // The table's rows follow the enum's order, so the enum value picks the pair of keys.
    const Klucze &k = klucze[int(program)];
    const QUrl adres = desktopUrl(plikLubAdres);
    // A local file is checked first, so a missing file gets its own message rather than the one
    // about a missing program.
    if (adres.isLocalFile() && !QFileInfo::exists(adres.toLocalFile())) {
        PokazKomunikat(QLatin1String(k.brakPliku), plikLubAdres, MessageKind::Error);
        return false;
    }
    if (uiServices().openInDesktop(plikLubAdres))
        return true;
    PokazKomunikat(QLatin1String(k.brakProgramu), plikLubAdres, MessageKind::Error);
    return false;
}
