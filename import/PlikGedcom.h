#pragma once

// A GEDCOM file loaded whole: its lines decoded into memory and its header
// scanned. For files too large to hold, StrumienGedcom walks the lines instead.

#include "import/LinieGedcom.h"
#include "import/NaglowekGedcom.h"
#include "import/StrumienGedcom.h"

#include <QByteArray>
#include <QString>

class PlikGedcom
{
public:
    /// How the bytes were decoded.
    using Kodowanie = StrumienGedcom::Kodowanie;

    /// Reads the file; false, with Blad() telling why, when it cannot be
    /// read or decoded. A failed read leaves no lines.
    bool Wczytaj(const QString &sciezka);
    /// The same for the bytes of a file already in memory.
    bool WczytajDane(QByteArray dane);

    /// The lines of the last file read.
    const LinieGedcom &Linie() const { return m_linie; }
    /// Its header.
    const NaglowekGedcom &Naglowek() const { return m_naglowek; }
    /// The character set from CHAR: 0 none seen, 1 UTF-8, 2 any other.
    int KodowanieZnakow() const { return m_naglowek.KodowanieZnakow; }
    /// How its bytes were decoded.
    Kodowanie UzyteKodowanie() const { return m_kodowanie; }
    /// Why the last read failed; empty after a success.
    const QString &Blad() const { return m_blad; }

private:
    bool wczytaj(StrumienGedcom &strumien, bool otwarty);

    LinieGedcom m_linie;
    NaglowekGedcom m_naglowek;
    Kodowanie m_kodowanie = Kodowanie::Utf8;
    QString m_blad;
};
