#pragma once

// ANSEL (ANSI Z39.47, the MARC-8 Latin set with the GEDCOM additions): the
// 8-bit set that many GEDCOM files declare with "CHAR ANSEL".

#include <QByteArrayView>
#include <QString>

/// Decodes ANSEL bytes. Combining marks, which ANSEL writes before their
/// letter, are applied to the letter that follows (composed where Unicode has
/// the letter); a mark with no letter after it is dropped, and so are the
/// marks of a run longer than the four before a letter; undefined bytes
/// become U+FFFD. Linear in the length of the bytes.
QString DekodujAnsel(QByteArrayView bajty);
