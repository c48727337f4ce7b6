#pragma once

// The current user's part of a registry export file (".reg", as the
// desktop's registry editor writes it): "[HKEY_CURRENT_USER\...]" key
// lines and "name"=data value lines. Read only; other roots are skipped.

#include "platform/TextFile.h"

#include <QByteArray>
#include <QHash>
#include <QString>

/// Registry value types by their numbers in the export format ("hex(N):").
enum class RegistryType : quint32 {
    None = 0,
    String = 1,
    ExpandString = 2,
    Binary = 3,
    Dword = 4,
    DwordBigEndian = 5,
    Link = 6,
    MultiString = 7,
    Qword = 11,
};

struct RegistryValue
{
    RegistryType type = RegistryType::None;
    /// The bytes as the registry keeps them: a DWORD as 4 bytes little-endian,
    /// a string as UTF-16LE with its terminating zero.
    QByteArray data;
};

class RegistryExport
{
public:
    enum class Status {
        Read,         ///< an export was read
        Missing,      ///< no file: a registry without keys
        Unreadable,   ///< the file could not be read
        TooLarge,     ///< larger than MaxFileBytes
        NotAnExport,  ///< the first line is no export header
    };

    /// Values of one key, by their names in case-folded form ("" is the default value).
    using Values = QHash<QString, RegistryValue>;

    /// An export of the other program's key is a few kilobytes; a whole
    /// registry is far larger and is not read.
    static constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;

    /// Reads the export file at `path` (UTF-16LE with byte-order mark, or UTF-8).
    static RegistryExport readFile(const QString &path);

    /// Parses the text of an export. Broken lines are skipped.
    static RegistryExport parse(const QString &text);

    /// How reading went; every status but Read leaves no keys.
    Status status() const { return m_status; }

    /// Whether the key at `path` (below HKEY_CURRENT_USER, "\"-separated,
    /// letter case ignored) exists, also when only its subkeys are listed.
    bool keyExists(const QString &path) const;

    /// The values of the key at `path`; null when the key lists none of its own.
    const Values *values(const QString &path) const;

    /// `path` in the form keys are compared in: case-folded, without empty parts.
    static QString normalizedKeyPath(const QString &path);

private:
    QHash<QString, Values> m_keys;
    Status m_status = Status::Missing;
};
