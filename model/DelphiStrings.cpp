/*
 * Implements ASCII-only text rules: trimming of characters up to U+0020, case changes limited to
 * the letters a-z and A-Z, case-insensitive comparison, and strict integer and decimal parsing.
 * The QString trims work on views and copy only when something was cut. StrToInt and StrToIntDef
 * wrap TryStrToInt, one throwing and the other giving a default on failure. TryStrToFloat rebuilds
 * the accepted text in C form before converting it.
 */
#include "model/DelphiStrings.h"

#include "model/ConvertError.h"
#include "model/Globals.h"

#include <cmath>
#include <limits>

namespace delphi {

namespace {

// Every code unit up to 0x20 counts, including tab, newline and NUL.
bool isBlankOrControl(QChar c) { return c.unicode() <= 0x20; }

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Copies a run of digits from s at i into out; returns how many there were.
qsizetype takeDigits(const QString &s, qsizetype &i, QString &out)
{
    // i is left just past the digits, so the caller carries on reading from there.
    const qsizetype start = i;
    while (i < s.size() && isDigit(s.at(i)))
        out += s.at(i++);
    return i - start;
}

QChar asciiLower(QChar c)
{
    const char16_t u = c.unicode();
    // Adding 32 moves A-Z onto a-z; every other code unit is returned as it is.
    return (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + 32)) : c;
}

} // namespace




QStringView TrimLeft(QStringView s)
{
    qsizetype first = 0;
    while (first < s.size() && isBlankOrControl(s.at(first)))
        ++first;
    // If everything is trimmed, first equals size and the view is empty.
    return s.sliced(first);
}

QStringView TrimRight(QStringView s)
{
    qsizetype last = s.size();
    while (last > 0 && isBlankOrControl(s.at(last - 1)))
        --last;
    return s.first(last);
}

QStringView Trim(QStringView s)
{
    return TrimRight(TrimLeft(s));
}

namespace {

// A text with nothing to cut is shared rather than copied.
QString sharedIfWhole(const QString &s, QStringView part)
{
    // An equal size means nothing was trimmed, so the original QString is returned and shares its
    // data instead of copying it.
    return part.size() == s.size() ? s : part.toString();
}

} // namespace

QString Trim(const QString &s)
{
    return sharedIfWhole(s, Trim(QStringView(s)));
}

QString TrimLeft(const QString &s)
{
    return sharedIfWhole(s, TrimLeft(QStringView(s)));
}

QString TrimRight(const QString &s)
{
    return sharedIfWhole(s, TrimRight(QStringView(s)));
}

QString UpperCase(const QString &s)
{
    QString out(s);
    // Only a-z are changed: "żółw" becomes "żółW".
    for (QChar &c : out)
        c = QChar(AsciiUpper(c.unicode()));
    return out;
}

QString LowerCase(const QString &s)
{
    QString out(s);
    for (QChar &c : out)
        c = asciiLower(c);
    return out;
}

bool SameText(const QString &a, const QString &b)
{
    // ASCII case mapping never changes length, so texts of different sizes can be rejected at
    // once.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiUpper(a.at(i).unicode()) != AsciiUpper(b.at(i).unicode()))
            return false;
    }
    return true;
}

bool TryStrToInt(const QString &s, int &value)
{
    return TryStrToInt(QStringView(s), value);
}

bool TryStrToInt(QStringView s, int &value)
{
    qsizetype i = 0;
    // Only spaces are skipped, not tabs; any character after the digits, a trailing blank
    // included, makes the parse fail.
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+'))) {
        negative = s.at(i) == QLatin1Char('-');
        ++i;
    }
    // Empty text or a lone sign fails.
    if (i >= s.size())
        return false;
    qint64 magnitude = 0;
    // The negative limit is one larger, so "-2147483648" is accepted while "2147483648" fails. The
    // magnitude is held in 64 bits and checked after each digit, so it cannot overflow.
    const qint64 limit = negative ? qint64(std::numeric_limits<int>::max()) + 1
                                  : qint64(std::numeric_limits<int>::max());
    for (; i < s.size(); ++i) {
        if (!isDigit(s.at(i)))
            return false;
        magnitude = magnitude * 10 + (s.at(i).unicode() - u'0');
        if (magnitude > limit)
            return false;
    }
    value = int(negative ? -magnitude : magnitude);
    return true;
}

int StrToInt(const QString &s)
{
    int value = 0;
    // The message is the TXT_BLAD_LICZBY text from gJezyk, given the rejected text.
    if (!TryStrToInt(s, value))
        throw EConvertError(gJezyk.Pobierz(QStringLiteral("TXT_BLAD_LICZBY"), s));
    return value;
}

int StrToIntDef(const QString &s, int defaultValue)
{
    int value = 0;
    return TryStrToInt(s, value) ? value : defaultValue;
}

bool TryStrToFloat(const QString &s, double &value, QChar decimalSeparator)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    QString plain; // the number in the C locale's form
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
        plain += s.at(i++);
    qsizetype digits = takeDigits(s, i, plain);
    if (i < s.size() && s.at(i) == decimalSeparator) {
        plain += QLatin1Char('.');
        ++i;
        digits += takeDigits(s, i, plain);
    }
    // The count covers both sides of the separator, so ".5" and "5." pass, while "." alone or "-"
    // fails.
    if (digits == 0)
        return false;
    if (i < s.size() && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E'))) {
        plain += QLatin1Char('e');
        ++i;
        if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
            plain += s.at(i++);
        // An exponent needs at least one digit, so "1e" and "1e+" fail.
        if (takeDigits(s, i, plain) == 0)
            return false;
    }
    // Anything left over, trailing blanks included, fails.
    if (i != s.size())
        return false;
    bool ok = false;
    const double parsed = plain.toDouble(&ok);
    // A value that overflows, such as "1e999", is rejected.
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

} // namespace delphi
