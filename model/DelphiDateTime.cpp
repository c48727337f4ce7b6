/*
 * Converts between the double day-count stamp and Qt dates and times, and does calendar arithmetic
 * on it. Every reading goes through split, which separates whole days from milliseconds into the
 * day. Every result is built by join, which puts the two back together with the fraction taking
 * the same sign as the day count. Qt's Julian day numbers, offset by DayZero, do the calendar
 * work. Date() uses the day set by PinToday when there is one, and the system date otherwise.
 */
#include "model/DelphiDateTime.h"

#include <cmath>

namespace delphi {

namespace {

// A day count is a Julian day minus this value, so 31 December 1899 is day 1.
const qint64 DayZero = QDate(1899, 12, 30).toJulianDay();

std::optional<QDate> &pinnedToday()
{
    static std::optional<QDate> day;
    return day;
}

// Whole days and milliseconds of the day, as the value's two parts mean them.
struct Parts
{
    qint64 days;
    qint64 msecs;
};

// Far beyond year 9999 either way; values past it (broken data) count as day 0.
constexpr double MaxDays = 1e9;

// Non-finite values and values beyond MaxDays read as day 0 at midnight. The day part is truncated
// toward zero and the fraction's magnitude is taken, so -1.25 splits into day -1 and 21600000 ms
// (06:00). A fraction that rounds up to a full day is clamped to the last millisecond, so the day
// never moves.
Parts split(TDateTime value)
{
    if (!std::isfinite(value) || std::fabs(value) > MaxDays)
        return {0, 0};
    const double whole = std::trunc(value);
    qint64 msecs = std::llround(std::fabs(value - whole) * double(MSecsPerDay));
    if (msecs >= MSecsPerDay)
        msecs = MSecsPerDay - 1;
    return {qint64(whole), msecs};
}

TDateTime join(qint64 days, qint64 msecs)
{
    const double fraction = double(msecs) / double(MSecsPerDay);
    // The inverse of split: day -1 with 06:00 gives -1.25, because the fraction is subtracted when
    // the day count is negative.
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

} // namespace

bool IsValidDate(int year, int month, int day)
{
    return year >= MinYear && year <= MaxYear && QDate::isValid(year, month, day);
}

bool TryEncodeDate(int year, int month, int day, TDateTime &value)
{
    if (!IsValidDate(year, month, day))
        return false;
    value = double(QDate(year, month, day).toJulianDay() - DayZero);
    return true;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime &value)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59
        || msec < 0 || msec > 999)
        return false;
    // The largest input, 23:59:59.999, gives 86399999 ms, which fits an int.
    value = double(((hour * 60 + minute) * 60 + second) * 1000 + msec) / double(MSecsPerDay);
    return true;
}

bool TryEncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                       int msec, TDateTime &value)
{
    TDateTime date = 0;
    TDateTime time = 0;
    if (!TryEncodeDate(year, month, day, date) || !TryEncodeTime(hour, minute, second, msec, time))
        return false;
    // Joined rather than added: day -1 at 06:00 must be -1.25, while -1 + 0.25 would give -0.75.
    value = join(qint64(date), std::llround(time * double(MSecsPerDay)));
    return true;
}

TDateTime FromQDateTime(const QDate &date, const QTime &time)
{
    // An invalid time counts as midnight.
    return join(date.toJulianDay() - DayZero, time.isValid() ? time.msecsSinceStartOfDay() : 0);
}

QDate ToQDate(TDateTime value)
{
    return QDate::fromJulianDay(split(value).days + DayZero);
}

QTime ToQTime(TDateTime value)
{
    return QTime::fromMSecsSinceStartOfDay(int(split(value).msecs));
}

qint64 ToMSecs(TDateTime value)
{
    const Parts p = split(value);
    // -1.25 (06:00) gives -64800000 and -1.5 (12:00) gives -43200000, so the later time gets the
    // larger key even though -1.5 < -1.25 as doubles.
    return p.days * MSecsPerDay + p.msecs;
}

TDateTime IncMonth(TDateTime value, int months)
{
    const Parts p = split(value);
    // QDate::addMonths moves a day past the target month's end to that month's last day.
    const QDate day = QDate::fromJulianDay(p.days + DayZero).addMonths(months);
    return join(day.toJulianDay() - DayZero, p.msecs);
}

TDateTime IncDay(TDateTime value, int days)
{
    const Parts p = split(value);
    return join(p.days + days, p.msecs);
}

TDateTime IncYear(TDateTime value, int years)
{
    return IncMonth(value, years * 12);
}

TDateTime Date()
{
    const std::optional<QDate> &pinned = pinnedToday();
    return FromQDateTime(pinned ? *pinned : QDate::currentDate());
}

void PinToday(std::optional<QDate> day)
{
    pinnedToday() = day;
}

} // namespace delphi
