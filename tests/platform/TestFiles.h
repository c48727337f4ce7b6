/*
 * Turns text into the bytes of one of four encodings, with or without a byte order mark, and
 * writes or reads fixture files with those bytes; encoded feeds writeFile, and readFile returns
 * exactly what a reader under test would see on disk.
 */
#pragma once

// Writing fixture files in the encodings the readers must handle.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringEncoder>

enum class Encoding { Utf8, Utf8Bom, Utf16LEBom, Utf16BEBom };

inline QByteArray encoded(const QString &text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8: return text.toUtf8();
    case Encoding::Utf8Bom: return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    // WriteBom makes the encoder put the UTF-16 byte order mark before the text, matching the
    // marked UTF-8 case above.
    case Encoding::Utf16LEBom: return QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom).encode(text);
    case Encoding::Utf16BEBom: return QStringEncoder(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom).encode(text);
    }
    return {};
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure just like a failed open, and qFatal ends the whole test run
    // rather than let a test go on with a partial fixture.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, the same result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
