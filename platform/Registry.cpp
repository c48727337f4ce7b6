/*
 * Answers registry queries from a RegistryExport held by value: openKey records a key path only
 * when the export knows it, and every read goes through find, which looks up the case-folded name
 * among that key's values. Each typed read then checks the stored type and byte layout, and
 * returns nothing on any mismatch.
 */
#include "platform/Registry.h"

#include <QStringDecoder>

#include <utility>

Registry::Registry(const QString &exportFile)
    : m_data(RegistryExport::readFile(exportFile))
{
}

Registry::Registry(RegistryExport data)
    : m_data(std::move(data))
{
}

bool Registry::openKey(const QString &path)
{
    // Closing first means a failed open leaves no key open, rather than the one before.
    closeKey();
    if (!m_data.keyExists(path))
        return false;
    m_open = true;
    m_openKey = path;
    return true;
}

void Registry::closeKey()
{
    m_open = false;
    m_openKey.clear();
}

const RegistryValue *Registry::find(const QString &name) const
{
    const RegistryExport::Values *values = m_open ? m_data.values(m_openKey) : nullptr;
    if (!values)
        return nullptr;
    // Names are stored case-folded, so "Path" and "PATH" find the same value.
    const auto it = values->constFind(name.toCaseFolded());
    return it == values->constEnd() ? nullptr : &it.value();
}

bool Registry::valueExists(const QString &name) const
{
    return find(name) != nullptr;
}

std::optional<RegistryType> Registry::valueType(const QString &name) const
{
    const RegistryValue *value = find(name);
    return value ? std::optional(value->type) : std::nullopt;
}

std::optional<qint32> Registry::readInteger(const QString &name) const
{
    const RegistryValue *value = find(name);
    if (!value || value->type != RegistryType::Dword || value->data.size() != 4)
        return std::nullopt;
    quint32 number = 0;
    // The bytes are little-endian: 01 00 00 80 builds 0x80000001, which reads back as -2147483647.
    for (int i = 3; i >= 0; --i)
        number = (number << 8) | quint8(value->data.at(i));
    return qint32(number);
}

std::optional<bool> Registry::readBool(const QString &name) const
{
    const std::optional<qint32> number = readInteger(name);
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<QString> Registry::readString(const QString &name) const
{
    const RegistryValue *value = find(name);
    if (!value || (value->type != RegistryType::String && value->type != RegistryType::ExpandString))
        return std::nullopt;
    QStringDecoder decoder(QStringConverter::Utf16LE);
    QString text = decoder.decode(value->data);
    // The stored text keeps its terminating zero: "ab" is 61 00 62 00 00 00, which decodes as
    // "ab\0" and is cut to "ab".
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}
