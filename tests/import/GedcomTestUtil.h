#pragma once

#include "import/BledyGedcom.h"
#include "import/Gedcom.h"
#include "import/PlikGedcom.h"
#include "import/PrzebiegiGedcom.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// Event names as the numbered texts would give them: "T" and the number.
inline QString tekstTestowy(int numer)
{
    return QStringLiteral("T%1").arg(numer);
}

// A file read through the loader and the record passes.
struct WczytanyGedcom
{
    PlikGedcom plik;
    _Gedcom dane;
    BledyGedcom bledy;
};

inline void przejdzRekordy(WczytanyGedcom &w)
{
    PrzebiegiGedcom przebiegi(w.plik.Linie(), tekstTestowy);
    przebiegi.Wczytaj(w.dane);
    w.bledy = przebiegi.Bledy();
}

inline std::unique_ptr<WczytanyGedcom> wczytajTekst(const QByteArray &tekst)
{
    auto w = std::make_unique<WczytanyGedcom>();
    EXPECT_TRUE(w->plik.WczytajDane(tekst)) << w->plik.Blad().toStdString();
    przejdzRekordy(*w);
    return w;
}

inline std::unique_ptr<WczytanyGedcom> wczytajPlik(const QString &sciezka)
{
    auto w = std::make_unique<WczytanyGedcom>();
    EXPECT_TRUE(w->plik.Wczytaj(sciezka)) << w->plik.Blad().toStdString();
    przejdzRekordy(*w);
    return w;
}

// The first person record of the store with the cross-reference, or null.
inline _Osoba *znajdzOsobe(_Gedcom &dane, const QString &odnosnik)
{
    for (_Osoba &r : dane.RekordyOsob) {
        if (r.Odnosnik == odnosnik)
            return &r;
    }
    return nullptr;
}

inline QString daneTestowe(const char *nazwa)
{
    return QStringLiteral(ARVELIN_TEST_DATA_DIR "/data/") + QString::fromUtf8(nazwa);
}

// How a line left out is listed: its number and text, why (a key
// TXT_GEDCOM_POWOD_...), and the lines under it that went with it, the last
// of them `ostatni`. A level-0 line whose record is left out is told as
// the record (`rekord`).
inline QString pominiety(const char *powod, int numer, const QString &tekst, int podNim = 0, int ostatni = 0,
                         bool rekord = false)
{
    QString razem;
    if (podNim == 1)
        razem = KomunikatGedcom(QStringLiteral("TXT_GEDCOM_Z_WIERSZEM"), {QString::number(ostatni)});
    else if (podNim > 1)
        razem = KomunikatGedcom(QStringLiteral("TXT_GEDCOM_Z_WIERSZAMI"),
                                {QString::number(podNim), QString::number(ostatni)});
    return KomunikatGedcom(rekord ? QStringLiteral("TXT_GEDCOM_REKORD_POMINIETY")
                                  : QStringLiteral("TXT_GEDCOM_WIERSZ_POMINIETY"),
                           {QString::number(numer), tekst,
                            KomunikatGedcom(QString::fromLatin1(powod), {}), razem});
}

// A raw line without a level, listed alone.
inline QString bezPoziomu(int numer, const QString &tekst)
{
    return pominiety("TXT_GEDCOM_POWOD_BEZ_POZIOMU", numer, tekst);
}
