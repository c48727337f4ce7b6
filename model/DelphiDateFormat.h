#pragma once

// Date patterns in the form stored projects and settings use: "d"/"dd" day,
// "m"/"mm" month (minutes right after an hour), "mmm"/"mmmm" month names,
// "yy"/"yyyy" year, "/" and ":" the separators below, quoted text literal,
// letters in either case. QDate::toString reads such patterns differently.

#include "model/DelphiDateTime.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace delphi {

/// What the formatter and the number readers take from the user's locale.
struct FormatSettings
{
    QChar DateSeparator;
    QChar TimeSeparator;
    QChar DecimalSeparator;
    QString ShortDateFormat;
    QString LongDateFormat;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QString TimeAMString;
    QString TimePMString;
    QStringList ShortMonthNames; ///< January first
    QStringList LongMonthNames;
    QStringList ShortDayNames; ///< Sunday first
    QStringList LongDayNames;
};

/// The program-wide settings (one GUI thread; tests pin them).
FormatSettings &formatSettings();

/// Takes names, AM/PM texts and the decimal separator from the locale: the
/// user's locale, which tests pin here. The program's language plays no part.
void UseLocale(const QLocale &locale);

/// Back to the system locale, separators "/" and ":", short date "dd/mm/yyyy",
/// long date "d mmmm yyyy", times "hh:nn" and "hh:nn:ss".
void ResetFormatSettings();

/// The value written with the pattern (see the header comment).
QString FormatDateTime(const QString &pattern, TDateTime value);

/// Reads "h:m" or "h:m:s" (with the given separator, surrounding blanks
/// allowed) as a fraction of a day; false when the text is not such a time.
bool TryStrToTime(const QString &text, QChar separator, TDateTime &value);

} // namespace delphi
