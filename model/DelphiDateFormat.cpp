/*
 * Formats a day-count time stamp with a letter pattern, and reads "h:m[:s]" text back as a time.
 * One function-local FormatSettings object is shared by every call: it is built on first use from
 * fixed separators and formats plus the system locale, UseLocale refills only its locale parts,
 * and ResetFormatSettings rebuilds it. FormatDateTime creates one Formatter per call. The
 * Formatter splits the value into a QDate and a QTime once, then walks the pattern in runs of one
 * repeated character, appending each run's text to a single output string. Named sub-patterns are
 * expanded through recursive append calls, and a 12-hour flag, once set, stays on for the rest of
 * that call.
 */
#include "model/DelphiDateFormat.h"

#include "model/DelphiStrings.h"

namespace delphi {

namespace {

// The pattern expands nested patterns ("c", "ddddd", "t") one level deep only,
// so a pattern naming itself cannot recurse.
constexpr int MaxNesting = 2;

void fillFromLocale(FormatSettings &s, const QLocale &locale)
{
    // An empty decimal point text falls back to '.'; otherwise only its first character is kept.
    s.DecimalSeparator = locale.decimalPoint().isEmpty() ? QLatin1Char('.')
                                                         : locale.decimalPoint().at(0);
    s.TimeAMString = locale.amText();
    s.TimePMString = locale.pmText();
    s.ShortMonthNames.clear();
    s.LongMonthNames.clear();
    // Qt numbers months 1 to 12 while the lists start at index 0, so a month m is later looked up
    // at index m - 1.
    for (int m = 1; m <= 12; ++m) {
        s.ShortMonthNames << locale.standaloneMonthName(m, QLocale::ShortFormat);
        s.LongMonthNames << locale.standaloneMonthName(m, QLocale::LongFormat);
    }
    s.ShortDayNames.clear();
    s.LongDayNames.clear();
    for (int i = 0; i < 7; ++i) {
        // Qt's standaloneDayName takes 1 for Monday to 7 for Sunday; mapping index 0 to 7 puts
        // Sunday first, matching dayOfWeekIndex.
        const int qtDay = i == 0 ? 7 : i; // Sunday first
        s.ShortDayNames << locale.standaloneDayName(qtDay, QLocale::ShortFormat);
        s.LongDayNames << locale.standaloneDayName(qtDay, QLocale::LongFormat);
    }
}

// The fixed separators and formats are set first; fillFromLocale then writes only names, AM/PM
// texts and the decimal separator, so it leaves them as they are.
FormatSettings freshSettings()
{
    FormatSettings s;
    s.DateSeparator = QLatin1Char('/');
    s.TimeSeparator = QLatin1Char(':');
    s.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    s.LongDateFormat = QStringLiteral("d mmmm yyyy");
    s.ShortTimeFormat = QStringLiteral("hh:nn");
    s.LongTimeFormat = QStringLiteral("hh:nn:ss");
    fillFromLocale(s, QLocale::system());
    return s;
}

// Built on the first call; every caller gets this same object, so a change made through
// formatSettings() applies to every later FormatDateTime.
FormatSettings &settings()
{
    static FormatSettings s = freshSettings();
    return s;
}

bool startsWithNoCase(const QString &text, qsizetype at, QLatin1String what)
{
    // mid stops at the end of the text, so a tail shorter than `what` differs in size and SameText
    // returns false rather than reading past the end.
    return SameText(text.mid(at, what.size()), what);
}

class Formatter
{
public:
    // The value is split once here; later tokens only read m_date and m_time.
    explicit Formatter(TDateTime value)
        : m_date(ToQDate(value)), m_time(ToQTime(value)) {}

    QString run(const QString &pattern)
    {
        // Each FormatDateTime call builds a fresh Formatter, so m_out starts empty and m_use12Hour
        // starts false.
        append(pattern);
        return m_out;
    }

private:
    void append(const QString &pattern);
    void number(int value, int digits);
    // QDate::dayOfWeek gives 1 for Monday to 7 for Sunday; % 7 turns Sunday into 0 and leaves
    // Monday to Saturday as 1 to 6, the indexes of the Sunday-first lists.
    int dayOfWeekIndex() const { return m_date.dayOfWeek() % 7; } // Sunday 0
    bool twelveHourAhead(const QString &pattern, qsizetype from) const;
    qsizetype amPm(const QString &pattern, qsizetype at);

    QDate m_date;
    QTime m_time;
    QString m_out;
    // Current depth of append calls, checked against MaxNesting.
    int m_level = 0;
    // Once set by an AM/PM token or by the look-ahead, every later hour token in this call, nested
    // patterns included, uses the 12-hour clock.
    bool m_use12Hour = false;
};

// Loading a database formats many dates (photo captions): a non-negative
// number is written without a temporary string.
void Formatter::number(int value, int digits)
{
    if (value < 0) {
        // Only negative values take this path: QString::arg with the same width and '0' fill.
        m_out += QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
        return;
    }
    // Digits are collected least significant first; 16 places are more than enough for the at most
    // 10 digits of a non-negative int.
    char reversed[16];
    int n = 0;
    do {
        reversed[n++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    // Pads with zeros up to `digits` but never cuts: number(7, 2) writes "07", and number(123, 2)
    // writes "123".
    for (int k = n; k < digits; ++k)
        m_out += QLatin1Char('0');
    while (n > 0)
        m_out += QLatin1Char(reversed[--n]);
}

// An hour token is on the 12-hour clock when an AM/PM token follows it before
// the next hour token (quoted text skipped).
bool Formatter::twelveHourAhead(const QString &pattern, qsizetype from) const
{
    // Either quote character toggles the same flag, so letters between quotes are skipped.
    bool quoted = false;
    for (qsizetype i = from; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (!quoted && (c == QLatin1Char('a') || c == QLatin1Char('A'))) {
            // The first unquoted 'a' decides the answer: it counts only when it starts one of the
            // three AM/PM forms, so "aaaa" (a day name) gives false.
            return startsWithNoCase(pattern, i, QLatin1String("AM/PM"))
                || startsWithNoCase(pattern, i, QLatin1String("A/P"))
                || startsWithNoCase(pattern, i, QLatin1String("AMPM"));
        } else if (!quoted && (c == QLatin1Char('h') || c == QLatin1Char('H'))) {
            // A later hour token ends the search, because that token does its own look-ahead.
            return false;
        }
    }
    return false;
}

// Writes the token that starts with "a" at `at`; returns how many characters it used.
qsizetype Formatter::amPm(const QString &pattern, qsizetype at)
{
    // Hour 12 and later are PM.
    const bool pm = m_time.hour() >= 12;
    const FormatSettings &s = settings();
    if (startsWithNoCase(pattern, at, QLatin1String("AM/PM"))) {
        // The text is taken from the pattern itself, so its case is kept: "am/pm" at 15:00 writes
        // "pm", and "AM/PM" at 09:00 writes "AM".
        m_out += pattern.mid(at + (pm ? 3 : 0), 2);
        m_use12Hour = true;
        return 5;
    }
    if (startsWithNoCase(pattern, at, QLatin1String("A/P"))) {
        // The letter after the slash, at offset 2, is used for PM: "a/p" at 15:00 writes "p".
        m_out += pattern.mid(at + (pm ? 2 : 0), 1);
        m_use12Hour = true;
        return 3;
    }
    if (startsWithNoCase(pattern, at, QLatin1String("AMPM"))) {
        m_out += pm ? s.TimePMString : s.TimeAMString;
        m_use12Hour = true;
        return 4;
    }
    // Checked before "AAA" so that four a's give the long day name instead of the short one
    // followed by a literal 'a'.
    if (startsWithNoCase(pattern, at, QLatin1String("AAAA"))) {
        m_out += s.LongDayNames.value(dayOfWeekIndex());
        return 4;
    }
    if (startsWithNoCase(pattern, at, QLatin1String("AAA"))) {
        m_out += s.ShortDayNames.value(dayOfWeekIndex());
        return 3;
    }
    // Any other 'a' is written as it stands, and only one character is consumed, so "aa" is
    // written through two calls.
    m_out += pattern.at(at);
    return 1;
}

void Formatter::append(const QString &pattern)
{
    // The top-level call runs at level 1 and one nested expansion at level 2; any deeper expansion
    // writes nothing.
    if (m_level >= MaxNesting)
        return;
    ++m_level;
    const FormatSettings &s = settings();
    QChar lastToken;
    qsizetype i = 0;
    // The pattern is consumed in runs of one repeated character, with `count` holding the run's
    // length; "dd/mm" gives the runs "dd", "/" and "mm".
    while (i < pattern.size()) {
        const QChar starter = pattern.at(i);
        qsizetype count = 1;
        while (i + count < pattern.size() && pattern.at(i + count) == starter)
            ++count;
        QChar token(delphi::AsciiUpper(starter.unicode()));
        if (token >= QLatin1Char('A') && token <= QLatin1Char('Z')) {
            // Only letters update lastToken, so in "hh:mm" the ':' is passed over and the "mm" run
            // becomes minutes.
            if (token == QLatin1Char('M') && lastToken == QLatin1Char('H'))
                token = QLatin1Char('N');
            lastToken = token;
        }
        switch (token.unicode()) {
        case 'Y':
            // "y" or "yy" writes a two-digit year (2024 gives "24"); three or more y's write four
            // digits.
            if (count <= 2)
                number(m_date.year() % 100, 2);
            else
                number(m_date.year(), 4);
            break;
        case 'M':
            // "m" writes the month without padding and "mm" pads to two digits; "mmm" writes the
            // short name and four or more m's the long name. value() gives an empty string if the
            // list has fewer than 12 names.
            if (count <= 2)
                number(m_date.month(), int(count));
            else
                m_out += (count == 3 ? s.ShortMonthNames : s.LongMonthNames).value(m_date.month() - 1);
            break;
        case 'D':
            // "d" and "dd" write the day number, "ddd" the short day name and "dddd" the long one.
            // "ddddd" expands the short date format and six or more d's the long date format.
            if (count <= 2)
                number(m_date.day(), int(count));
            else if (count == 3)
                m_out += s.ShortDayNames.value(dayOfWeekIndex());
            else if (count == 4)
                m_out += s.LongDayNames.value(dayOfWeekIndex());
            else
                append(count == 5 ? s.ShortDateFormat : s.LongDateFormat);
            break;
        case 'H': {
            // Uses the 12-hour clock if an earlier AM/PM token set the flag or one follows before
            // the next hour token. On that clock 0 becomes 12, 13 becomes 1, and 12 stays 12.
            m_use12Hour = m_use12Hour || twelveHourAhead(pattern, i + count);
            int hour = m_time.hour();
            if (m_use12Hour)
                hour = hour == 0 ? 12 : (hour > 12 ? hour - 12 : hour);
            // The width is capped at two, so "hhh" writes the same as "hh".
            number(hour, int(qMin<qsizetype>(count, 2)));
            break;
        }
        case 'N':
            number(m_time.minute(), int(qMin<qsizetype>(count, 2)));
            break;
        case 'S':
            number(m_time.second(), int(qMin<qsizetype>(count, 2)));
            break;
        case 'Z':
            // "z" writes milliseconds unpadded; "zzz" or more pads them to three digits.
            number(m_time.msec(), int(qMin<qsizetype>(count, 3)));
            break;
        // "t" expands the short time format; "tt" or more expands the long one.
        case 'T':
            append(count == 1 ? s.ShortTimeFormat : s.LongTimeFormat);
            break;
        // A run of 'c' of any length writes the short date, then the long time only when the time
        // is not exactly midnight.
        case 'C':
            append(s.ShortDateFormat);
            if (m_time.msecsSinceStartOfDay() != 0) {
                m_out += QLatin1Char(' ');
                append(s.LongTimeFormat);
            }
            break;
        case 'A':
            // amPm reports how many characters it used and the run's count is ignored; `continue`
            // skips the `i += count` below.
            i += amPm(pattern, i);
            continue;
        case '/':
        case ':': {
            // The separator is repeated once per character of the run, and a null separator writes
            // nothing.
            const QChar sep = token == QLatin1Char('/') ? s.DateSeparator : s.TimeSeparator;
            if (!sep.isNull())
                m_out += QString(count, sep);
            break;
        }
        case '\'':
        case '"': {
            // The text up to the next matching quote is copied without its quotes, and an unclosed
            // quote takes the rest of the pattern. A doubled quote "''" finds its close right
            // away, so it writes nothing and moves i past both characters.
            const qsizetype close = pattern.indexOf(starter, i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            m_out += pattern.mid(i + 1, end - i - 1);
            i = close < 0 ? end : end + 1;
            continue;
        }
        default:
            // Everything else, the era letters included, stands for itself.
            m_out += QString(count, starter);
            break;
        }
        i += count;
    }
    // Restored so that a later expansion at the same depth can still run.
    --m_level;
}

} // namespace

FormatSettings &formatSettings()
{
    return settings();
}

void UseLocale(const QLocale &locale)
{
    // Changes only the locale-derived parts of the shared settings; formats and separators are
    // kept.
    fillFromLocale(settings(), locale);
}

void ResetFormatSettings()
{
    // Replaces the whole shared object, discarding any formats or separators a caller changed.
    settings() = freshSettings();
}

QString FormatDateTime(const QString &pattern, TDateTime value)
{
    return Formatter(value).run(pattern);
}

bool TryStrToTime(const QString &text, QChar separator, TDateTime &value)
{
    // Blanks and controls around the text are trimmed, then the text is split on the separator.
    // There must be 2 or 3 fields, each made of 1 to 4 digits with no sign. A missing seconds
    // field stays 0.
    const QList<QStringView> fields = Trim(QStringView(text)).split(separator);
    if (fields.size() < 2 || fields.size() > 3)
        return false;
    int hms[3] = {0, 0, 0};
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QStringView f = fields.at(i);
        if (f.isEmpty() || f.size() > 4)
            return false;
        for (QChar c : f) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        hms[i] = f.toInt();
    }
    // The range checks are left to TryEncodeTime: "9:5" gives 09:05:00, while "25:00" gives false.
    return TryEncodeTime(hms[0], hms[1], hms[2], 0, value);
}

} // namespace delphi
