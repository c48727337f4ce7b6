#pragma once

#include <QByteArray>
#include <QString>

// Template pictures are shipped enciphered: the whole file is one RC4 stream
// over the JPEG bytes, keyed by the 16-byte MD5 digest of a password.

// Deciphers the file zrodlo into cel; false when a path or the password is
// empty, zrodlo is no regular file or larger than any template picture, or a
// file cannot be read or written (cel is then left as it was).
bool OdszyfrujPlik(const QString &zrodlo, const QString &cel, const QByteArray &haslo);

// Deciphers a template picture as OdszyfrujPlik does; also false, as soon as
// the first block shows it, when the deciphered bytes do not start like a JPEG.
bool OdszyfrujObrazSzablonu(const QString &zrodlo, const QString &cel, const QByteArray &haslo);

// Enciphers the file zrodlo into cel; same rules and results as OdszyfrujPlik.
bool ZaszyfrujPlik(const QString &zrodlo, const QString &cel, const QByteArray &haslo);

// Returns the RC4 key derived from a password: its MD5 digest.
QByteArray KluczSzyfruObrazow(const QByteArray &haslo);

// Returns the password of the shipped template pictures (a build setting).
QByteArray HasloObrazowSzablonow();
