#pragma once

// String rules that stored files and the rest of the program rely on, kept in
// one place: they differ from Qt's own (QString::trimmed also drops Unicode
// spaces, QString::toUpper changes every letter, toInt accepts trailing blanks).

#include <QString>
#include <QStringView>

namespace delphi {

/// Removes leading and trailing characters up to U+0020 (controls and blank).
QString Trim(const QString &s);
QString TrimLeft(const QString &s);
QString TrimRight(const QString &s);
/// The same rules on a view, without copying.
QStringView Trim(QStringView s);
QStringView TrimLeft(QStringView s);
QStringView TrimRight(QStringView s);

/// Changes the ASCII letters a-z only.
constexpr char16_t AsciiUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
}
QString UpperCase(const QString &s);
/// Changes the ASCII letters A-Z only.
QString LowerCase(const QString &s);

/// Equal when equal after changing ASCII letters to upper case.
bool SameText(const QString &a, const QString &b);

/// Optional leading blanks, an optional sign, then decimal digits only; the
/// value must fit a signed 32-bit integer. Returns false otherwise.
bool TryStrToInt(const QString &s, int &value);
bool TryStrToInt(QStringView s, int &value);

/// As TryStrToInt; throws EConvertError naming the text when it fails.
int StrToInt(const QString &s);

/// As TryStrToInt; gives the default when it fails.
int StrToIntDef(const QString &s, int defaultValue);

/// Optional leading blanks, an optional sign, decimal digits with at most one
/// decimal separator, and an optional exponent ("e" or "E", sign, digits).
/// Returns false for anything else, or for a value out of range.
bool TryStrToFloat(const QString &s, double &value, QChar decimalSeparator);

} // namespace delphi
