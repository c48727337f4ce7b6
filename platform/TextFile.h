#pragma once

// Reading a whole text file that came from outside (settings, registry
// exports): bounded in size, decoded by its byte-order mark.

#include <QByteArray>
#include <QString>

class QFile;

struct TextFile
{
    enum class Status {
        Read,        ///< the file was read and decoded
        Missing,     ///< no file at the path
        Unreadable,  ///< not a regular file, or opening or reading failed
        TooLarge,    ///< larger than the cap given to readTextFile
    };

    Status status = Status::Missing;
    QString text;  ///< empty unless status is Read

    /// Whether the file was read.
    bool isRead() const { return status == Status::Read; }
};

/// Whether `path` names a regular file (not a folder, pipe or device), which
/// can be opened without blocking. Every file from outside is read only then.
bool isRegularFile(const QString &path);

/// Reads the open file to its end, but never more than maxBytes + 1 bytes
/// (one more than allowed tells a file too large), allocating only for what
/// the file holds rather than for the cap.
QByteArray readAtMost(QFile &file, qint64 maxBytes);

/// Reads the regular file at `path` when it holds at most `maxBytes` bytes
/// and decodes it with decodeText. Never blocks on devices or pipes.
TextFile readTextFile(const QString &path, qint64 maxBytes);

/// Decodes by the byte-order mark: UTF-8, UTF-16LE or UTF-16BE (the mark is
/// dropped); without a mark UTF-8. Malformed sequences become U+FFFD.
QString decodeText(const QByteArray &bytes);
