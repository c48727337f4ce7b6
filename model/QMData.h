#pragma once

#include "model/DelphiDateTime.h"

#include <QString>

#include <cstdint>

// One part of a genealogical date: a day, a month and a year, each 0 when not given.
class CzescDaty
{
public:
    int Rok = 0;
    // Two bytes each: a large database holds several dates per record.
    std::int16_t Dzien = 0;
    std::int16_t Miesiac = 0;

    /// Sets the three components. The day (0 to 31) and month (0 to 12) come checked.
    void Ustaw(int dzien, int miesiac, int rok);
    /// Day, month and year back to 0.
    void Wyczysc();
    /// True when day, month and year are all 0.
    bool JestPusta() const { return Dzien == 0 && Miesiac == 0 && Rok == 0; }
    /// True when day, month and year are all given.
    bool JestPelna() const { return Dzien != 0 && Miesiac != 0 && Rok != 0; }
    /// The calendar day the three components name; 0 when they name none.
    delphi::TDateTime Wartosc() const;

    bool operator==(const CzescDaty &) const = default;
};

// A genealogical date as the data files give it: a day, a month and year or a
// year, with a qualifier (before, after, about, from, to), a range of two
// parts, or the mark that the date is unknown.
class QMData
{
public:
    /// Stored form of an unknown date.
    static inline const QString ZapisNieznanej = QStringLiteral("#NN#");
    /// Display text of an unknown date.
    static inline const QString TekstNieznanej = QStringLiteral("N.N.");

    CzescDaty Data1;
    CzescDaty Data2;
    /// 1 exact, 2 before, 3 after, 4 from (a range with Data2), 5 to,
    /// 6 and 7 about, 8 from about, 9 to about, 0 like 8 (and like 4 in a range).
    /// One byte: a large database holds several dates per record.
    std::uint8_t Kwalifikator = 1;
    bool Nieznana = false;

    /// Both parts empty and the qualifier exact; Nieznana and the values stay.
    void Wyczysc();
    /// Reads the stored form "#QDDMMYYYY" with an optional "?DDMMYYYY" second
    /// part; any other text is read as free text.
    void UstawZZapisu(const QString &tekst);
    /// Reads free text: "DD.MM.YYYY", "MM.YYYY" or "YYYY", after a qualifier
    /// word, or two such dates joined by " - ". Always true.
    bool UstawZTekstu(const QString &tekst);
    /// The display text in the language of gTeksty; with tylkoRok only the
    /// qualifier and the year of the first part.
    QString Tekst(bool tylkoRok) const;
    /// Year × 440 + month × 32 + day of the first part; -1 unknown, -2 empty.
    double KluczSortowania() const;
    /// True when the first part is empty.
    bool JestPusta() const { return Data1.JestPusta(); }
    /// True when the first part has day, month and year.
    bool JestPelna() const { return Data1.JestPelna(); }
    /// True when the qualifier is not "exact".
    bool MaKwalifikator() const { return Kwalifikator != 1; }
    /// The day (1), month (2) or year (3) of the first part; 0 otherwise.
    int Skladnik(int rodzaj) const;
    /// The year of the first part, or -1 when it is not given.
    int RokLubBrak() const { return Data1.Rok != 0 ? Data1.Rok : -1; }
    /// The first day the first part can mean, at midnight; false when there is none.
    bool NajwczesniejszaData(delphi::TDateTime &wynik) const;
    /// The last moment the first part can mean; false when there is none.
    bool NajpozniejszaData(delphi::TDateTime &wynik) const;

    bool operator==(const QMData &) const = default;
};

static_assert(sizeof(QMData) <= 20, "a date is held by every record several times");
