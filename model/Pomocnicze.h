#pragma once

// Small helpers for texts, numbers and time stamps that every subsystem uses.

#include "model/DelphiDateTime.h"

#include <QString>

/// The integer in the text (leading blanks allowed, trailing not); the default
/// when the text is blank or not an integer.
int StrToIntDefault(const QString &tekst, int domyslna);

/// As StrToIntDefault for a floating-point number with the locale's decimal separator.
double StrToFloatDefault(const QString &tekst, double domyslna);

/// A time of day "h:m" or "h:m:s" as a fraction of a day; 0 when the text is not one.
delphi::TDateTime CzytajZnacznikCzasu(const QString &tekst);

/// The time stamp written with the date pattern; "" when no date is set (day 10 or earlier).
QString ZnacznikCzasuNaTekst(delphi::TDateTime wartosc, const QString &wzorzec);

/// The whole years of RoznicaDat alone.
int PelneLataMiedzy(delphi::TDateTime poczatek, delphi::TDateTime koniec);

/// Whole years, then months, then days from start to end (stepping, each
/// count capped at 1001, 21 and 51); 0, 0, 0 when start is after end. Always true.
bool RoznicaDat(delphi::TDateTime poczatek, delphi::TDateTime koniec, int &lata, int &miesiace,
                int &dni);

/// Head, separator and tail; only the head when the tail is blank, only the
/// tail when the head is empty.
QString PolaczTeksty(const QString &glowa, const QString &separator, const QString &ogon);

/// The footer text of the display-options report, trimmed.
QString TekstStopkiRaportu();
