#pragma once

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
