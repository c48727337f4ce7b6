/*
 * Keeps the first Pokazywane error messages and a count of all errors, fills language texts with
 * their inserts and quotes file lines for messages.
 */
#include "import/BledyGedcom.h"

#include "model/Globals.h"

void BledyGedcom::Dodaj(const QString &komunikat)
{
    Dodaj([&komunikat] { return komunikat; });
}

void BledyGedcom::Wyczysc()
{
    m_pierwsze.clear();
    m_liczba = 0;
}

void BledyGedcom::Dolacz(const BledyGedcom &inne)
{
    // This list's messages stay first and the other's fill only free slots, while the count takes
    // all of them: 18 shown plus 5 gives 20 shown, count 23.
    for (const QString &komunikat : inne.m_pierwsze) {
        if (m_pierwsze.size() < Pokazywane)
            m_pierwsze.append(komunikat);
    }
    m_liczba += inne.m_liczba;
}

QString KomunikatGedcom(const QString &klucz, std::initializer_list<QString> wstawki)
{
    QString tekst = gJezyk.Pobierz(klucz);
    qsizetype od = 0;
    for (const QString &wstawka : wstawki) {
        // The search resumes past the last insert, so a "%s" inside an insert is never filled.
        const qsizetype miejsce = tekst.indexOf(QLatin1String("%s"), od);
        if (miejsce < 0)
            break;
        tekst.replace(miejsce, 2, wstawka);
        od = miejsce + wstawka.size();
    }
    return tekst;
}

QString CytatWiersza(QStringView linia)
{
    constexpr qsizetype najdluzszy = 60;
    QString cytat = linia.left(najdluzszy).toString();
    // A cut at 60 units can split a surrogate pair; the lone high half is dropped.
    if (cytat.size() == najdluzszy && cytat.back().isHighSurrogate())
        cytat.chop(1);
    for (QChar &c : cytat) {
        if (c < u' ')
            c = u' ';
    }
    cytat = cytat.trimmed();
    if (linia.size() > najdluzszy)
        cytat += u'…';
    return cytat;
}
