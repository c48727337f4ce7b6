#pragma once

// The "system's 8-bit code page": the Windows ANSI code page that old data
// files were written in. It is a setting (windows-1250 unless the INI says
// otherwise) and is decoded through iconv.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

/// The code page used when no default has been set.
inline constexpr const char *DomyslneKodowanieAnsi = "windows-1250";

/// The iconv name of the current 8-bit code page.
QByteArray KodowanieAnsi();

/// Makes the named code page current; false, and no change, when iconv does
/// not know the name.
bool UstawKodowanieAnsi(const QByteArray &nazwa);

/// Decodes bytes in the current code page. A byte or sequence the code page
/// leaves undefined, or one cut off at the end, becomes U+FFFD.
QString DekodujAnsi(QByteArrayView bajty);
