#pragma once

// The current user's registry, read only, in the manner of the desktop's
// registry calls: open a key, then ask for its values by name. A value read
// as the wrong type is a failure (no value), never a conversion.

#include "platform/KnownFolders.h"
#include "platform/RegistryExport.h"

#include <optional>

class Registry
{
public:
    /// The registry as the export file at `exportFile` holds it; a missing
    /// or unreadable file is a registry without keys.
    explicit Registry(const QString &exportFile = KnownFolders::registryExport());

    /// The registry that `data` holds.
    explicit Registry(RegistryExport data);

    /// The export behind this registry (its status says whether a file was read).
    const RegistryExport &data() const { return m_data; }

    /// Opens the key at `path` below HKEY_CURRENT_USER ("\"-separated, letter
    /// case ignored); never creates it. False, with no key open, when it does not exist.
    bool openKey(const QString &path);

    /// Closes the open key.
    void closeKey();

    /// Whether a key is open.
    bool hasOpenKey() const { return m_open; }

    /// Whether the open key has a value of that name ("" is the default value).
    bool valueExists(const QString &name) const;

    /// The type of the value; nothing when it does not exist.
    std::optional<RegistryType> valueType(const QString &name) const;

    /// A DWORD value as a signed 32-bit integer (values from 2^31 up come
    /// back negative); nothing when missing or of another type.
    std::optional<qint32> readInteger(const QString &name) const;

    /// A DWORD value read as a flag: any value but 0 is true; nothing as readInteger.
    std::optional<bool> readBool(const QString &name) const;

    /// A string value (plain or expandable, not expanded) up to its first
    /// zero character; nothing when missing or of another type.
    std::optional<QString> readString(const QString &name) const;

private:
    const RegistryValue *find(const QString &name) const;

    RegistryExport m_data;
    QString m_openKey;
    bool m_open = false;
};
