#pragma once

// Time stamps as the data files and the rest of the program hold them: a
// double counting days since 30 December 1899, the fraction being the time of
// day. Before that day the integer part is negative and the fraction still
// counts forward from midnight (-1.25 is 29 December 1899, 06:00).

#include <QDate>
#include <QTime>

#include <optional>

namespace delphi {

using TDateTime = double;

inline constexpr qint64 MSecsPerDay = 86400000;

/// The first and last calendar years a TDateTime may name.
inline constexpr int MinYear = 1;
inline constexpr int MaxYear = 9999;

/// True when the three numbers name a day of years 1 to 9999.
bool IsValidDate(int year, int month, int day);

/// The day at midnight; false (value untouched) when it is no valid day.
bool TryEncodeDate(int year, int month, int day, TDateTime &value);

/// The day and time of day; false (value untouched) when either is invalid.
bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                       int msec, TDateTime &value);

/// The time of day alone (no date part); false when out of range.
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime &value);

/// The value of a Qt date and time (time zones ignored).
TDateTime FromQDateTime(const QDate &date, const QTime &time = QTime(0, 0));

/// The calendar day of a value.
QDate ToQDate(TDateTime value);

/// The time of day of a value, to the millisecond.
QTime ToQTime(TDateTime value);

/// A key that orders values by calendar time (raw doubles do not before 1899).
qint64 ToMSecs(TDateTime value);

/// The same time of day, months later; a day past the month's end becomes its last day.
TDateTime IncMonth(TDateTime value, int months);

/// The same time of day, days later.
TDateTime IncDay(TDateTime value, int days);

/// As IncMonth with twelve months a year.
TDateTime IncYear(TDateTime value, int years);

/// Today at midnight: the pinned day when one is pinned, else the system's.
TDateTime Date();

/// Pins "today" (tests); an empty value goes back to the system clock.
void PinToday(std::optional<QDate> day);

} // namespace delphi
