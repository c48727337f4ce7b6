/*
 * Reads integers, floats and times of day from text with a fallback, writes time stamps, joins
 * texts and measures the calendar distance between two dates. The distance is found by stepping:
 * whole years from the start, then months from the date those years reach, then days from the date
 * the months reach. Each count is the largest whose date, compared in milliseconds, stays at or
 * before the end.
 */
#include "model/Pomocnicze.h"

#include "model/DelphiDateFormat.h"
#include "model/DelphiStrings.h"
#include "model/Globals.h"

#include <algorithm>
#include <cmath>

int StrToIntDefault(const QString &tekst, int domyslna)
{
    return delphi::Trim(tekst).isEmpty() ? domyslna : delphi::StrToIntDef(tekst, domyslna);
}

double StrToFloatDefault(const QString &tekst, double domyslna)
{
    double wartosc = 0;
    if (delphi::Trim(tekst).isEmpty()
        || !delphi::TryStrToFloat(tekst, wartosc, delphi::formatSettings().DecimalSeparator))
        return domyslna;
    return wartosc;
}

delphi::TDateTime CzytajZnacznikCzasu(const QString &tekst)
{
    delphi::TDateTime wartosc = 0;
    return delphi::TryStrToTime(tekst, QLatin1Char(':'), wartosc) ? wartosc : 0;
}

QString ZnacznikCzasuNaTekst(delphi::TDateTime wartosc, const QString &wzorzec)
{
    // Only the whole-day part is tested, so a bare time of day such as 0.5 truncates to 0 and
    // gives an empty text.
    if (std::trunc(wartosc) <= 10)
        return QString();
    return delphi::FormatDateTime(wzorzec, wartosc);
}

namespace {

// How many steps (at most limit) keep krok(n) at or before koniec. The steps
// grow with n, so counting may start from a guess and correct it.
template <typename Krok>
int policzKroki(Krok krok, qint64 koniec, int limit, int zgadniete = 0)
{
    int n = std::clamp(zgadniete, 0, limit);
    // Example: start 2000-03-01, end 2003-02-28, guess 3; the third anniversary 2003-03-01 is past
    // the end, so n drops to 2, and the next loop cannot raise it again. A negative guess (start
    // after end) clamps to 0 and stays there.
    while (n > 0 && delphi::ToMSecs(krok(n)) > koniec)
        --n;
    while (n < limit && delphi::ToMSecs(krok(n + 1)) <= koniec)
        ++n;
    return n;
}

// The difference of calendar years, a guess within one of the whole years;
// 0 outside years 1 to 9999, where the steps are counted one by one.
int zgadnijLata(delphi::TDateTime poczatek, delphi::TDateTime koniec)
{
    const int od = delphi::ToQDate(poczatek).year();
    const int doRoku = delphi::ToQDate(koniec).year();
    const bool zwykle = od >= 1 && od <= 9999 && doRoku >= 1 && doRoku <= 9999;
    return zwykle ? doRoku - od : 0;
}

} // namespace

int PelneLataMiedzy(delphi::TDateTime poczatek, delphi::TDateTime koniec)
{
    return policzKroki([&](int n) { return delphi::IncYear(poczatek, n); }, delphi::ToMSecs(koniec), 1001,
                       zgadnijLata(poczatek, koniec));
}

bool RoznicaDat(delphi::TDateTime poczatek, delphi::TDateTime koniec, int &lata, int &miesiace,
                int &dni)
{
    const qint64 k = delphi::ToMSecs(koniec);
    lata = PelneLataMiedzy(poczatek, koniec);
    const delphi::TDateTime poLatach = delphi::IncYear(poczatek, lata);
    // Each candidate is taken from the same base by n steps, not by repeated single steps;
    // continuing the example, eleven months from 2002-03-01 reach 2003-02-01, then 27 days reach
    // the end.
    miesiace = policzKroki([&](int n) { return delphi::IncMonth(poLatach, n); }, k, 21);
    const delphi::TDateTime poMiesiacach = delphi::IncMonth(poLatach, miesiace);
    dni = policzKroki([&](int n) { return delphi::IncDay(poMiesiacach, n); }, k, 51);
    return true;
}

QString PolaczTeksty(const QString &glowa, const QString &separator, const QString &ogon)
{
    // The tail is trimmed before the test but the head is not, so a head of blanks still gets the
    // separator.
    if (delphi::Trim(ogon).isEmpty())
        return glowa;
    if (glowa.isEmpty())
        return ogon;
    return glowa + separator + ogon;
}

QString TekstStopkiRaportu()
{
    return delphi::Trim(gStopkaRaportu);
}
