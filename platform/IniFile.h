#pragma once

// INI files with the rules of the desktop's profile calls: "[section]" and
// "key=value" lines; section and key names match without regard to letter
// case (the first match wins); blanks around names and values are dropped;
// values are otherwise taken as they stand (no quotes, no escapes, commas
// kept); flags are "1" and "0". Changes stay in memory until save().

#include "platform/TextFile.h"

#include <QString>
#include <QStringList>

class IniFile
{
public:
    /// Files larger than this are not read: a settings file never comes near it.
    static constexpr qint64 MaxFileBytes = 1024 * 1024;

    /// Reads `path` (UTF-8, or UTF-16 with a byte-order mark). A missing,
    /// unreadable or too large file reads as empty; status() tells which.
    explicit IniFile(const QString &path);

    /// The file this object reads and saves.
    const QString &path() const { return m_path; }

    /// How reading the file went.
    TextFile::Status status() const { return m_status; }

    /// The value of `key` in `section`, or `defaultValue` when there is none.
    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;

    /// The value as a decimal integer with an optional sign; `defaultValue`
    /// when missing, not a number or outside 32 bits.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;

    /// readInteger with 1 or 0 for the default, compared with 0: any other number is true.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    /// Sets `key` in `section`, adding either when missing. Line breaks in
    /// the value become blanks, so a value can never add lines of its own.
    void writeString(const QString &section, const QString &key, const QString &value);

    /// Sets `key` to the decimal text of `value`.
    void writeInteger(const QString &section, const QString &key, int value);

    /// Sets `key` to "1" or "0".
    void writeBool(const QString &section, const QString &key, bool value);

    /// Writes the whole file as UTF-8 into a temporary file renamed into
    /// place, so a failure leaves the old file whole. False when it fails.
    bool save() const;

private:
    struct Location
    {
        qsizetype sectionLine = -1;  ///< the "[section]" line, -1 when the section is missing
        qsizetype keyLine = -1;      ///< the key's line, -1 when the key is missing
        qsizetype insertAt = -1;     ///< where a new key of the section goes
    };

    Location locate(const QString &section, const QString &key) const;

    QString m_path;
    QStringList m_lines;
    TextFile::Status m_status;
};
