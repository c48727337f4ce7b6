/*
 * Turns the text of a registry export into a table of current-user keys and a flat list of value
 * entries. readFile bounds and decodes the file through readTextFile and hands the text to parse.
 * parse checks the header, walks logical lines, maps each key line to a key index through
 * keyIndex, and appends each value line tagged with that index and its order. finish then sorts
 * the entries and keeps only the last line for each name, so value can binary-search them and
 * keyExists can scan the key table.
 */
#include "platform/RegistryExport.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringTokenizer>

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

const QLatin1String HeaderVersion5("Windows Registry Editor Version 5.00");
const QLatin1String HeaderVersion4("REGEDIT4");

QByteArray utf16LE(const QString &text)
{
    QStringEncoder encoder(QStringConverter::Utf16LE);
    return encoder.encode(text);
}

/// Reads a quoted text starting at `pos` (on the opening quote); "\\" and
/// "\"" stand for "\" and """, any other backslash is kept. Leaves `pos`
/// after the closing quote.
std::optional<QString> readQuoted(QStringView line, qsizetype &pos)
{
    // For example, at `"a\"b"=...` with pos 0 this gives a"b and leaves pos on "="; a line with no
    // closing quote gives nothing.
    if (pos >= line.size() || line.at(pos) != QLatin1Char('"'))
        return std::nullopt;
    QString text;
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('"')) {
            pos = i + 1;
            return text;
        }
        if (c == QLatin1Char('\\') && i + 1 < line.size()
            && (line.at(i + 1) == QLatin1Char('\\') || line.at(i + 1) == QLatin1Char('"'))) {
            ++i;
        }
        text += line.at(i);
    }
    return std::nullopt;
}

bool isHexNumber(QStringView digits, qsizetype maxDigits)
{
    // Capping at eight digits keeps every accepted number within quint32, so toUInt cannot
    // overflow; two digits give one byte.
    if (digits.isEmpty() || digits.size() > maxDigits)
        return false;
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')))
            return false;
    }
    return true;
}

/// Comma-separated hex bytes of one or two digits; empty items are passed over.
std::optional<QByteArray> hexBytes(QStringView list)
{
    QByteArray bytes;
    // Item by item: a list of all the items would take several times the text.
    for (QStringView item : qTokenize(list, QLatin1Char(','))) {
        // For example, "01, ,ff" yields the two bytes 0x01 0xff; an empty list yields an empty
        // array, which counts as valid data.
        item = item.trimmed();
        if (item.isEmpty())
            continue;
        if (!isHexNumber(item, 2))
            return std::nullopt;
        bytes.append(char(item.toUInt(nullptr, 16)));
    }
    return bytes;
}

bool isStringType(RegistryType type)
{
    return type == RegistryType::String || type == RegistryType::ExpandString
        || type == RegistryType::MultiString;
}

/// The data after "=": a quoted text, "dword:", "hex:" or "hex(N):".
std::optional<RegistryValue> parseData(QStringView data, bool version5)
{
    RegistryValue value;
    if (data.startsWith(QLatin1Char('"'))) {
        qsizetype pos = 0;
        const std::optional<QString> text = readQuoted(data, pos);
        if (!text)
            return std::nullopt;
        value.type = RegistryType::String;
        // The terminating zero is stored with the text: "ab" becomes 61 00 62 00 00 00.
        value.data = utf16LE(*text + QChar(0));
        return value;
    }
    if (data.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
        const QStringView digits = data.mid(6).trimmed();
        if (!isHexNumber(digits, 8))
            return std::nullopt;
        const quint32 number = digits.toUInt(nullptr, 16);
        value.type = RegistryType::Dword;
        // The lowest byte comes first: dword:00000010 is stored as 10 00 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            value.data.append(char((number >> shift) & 0xFF));
        return value;
    }
    if (!data.startsWith(QLatin1String("hex"), Qt::CaseInsensitive))
        return std::nullopt;
    const qsizetype colon = data.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    // This is the text between "hex" and ":": empty for a plain hex:, and "(7)" for hex(7):.
    const QStringView kind = data.mid(3, colon - 3);
    value.type = RegistryType::Binary;
    if (!kind.isEmpty()) {
        if (kind.size() < 3 || !kind.startsWith(QLatin1Char('(')) || !kind.endsWith(QLatin1Char(')')))
            return std::nullopt;
        const QStringView number = kind.mid(1, kind.size() - 2);
        if (!isHexNumber(number, 8))
            return std::nullopt;
        // Any number of up to eight hex digits is kept as the type, including one the enum does
        // not name; hex(b): gives Qword.
        value.type = RegistryType(number.toUInt(nullptr, 16));
    }
    std::optional<QByteArray> bytes = hexBytes(data.mid(colon + 1));
    if (!bytes)
        return std::nullopt;
    // In a version 4 export, string-type bytes are then read as UTF-8 and re-encoded as UTF-16LE
    // below.
    value.data = *bytes;
    // Older exports hold string bytes in an 8-bit form; keep one form (UTF-16LE) inside.
    if (!version5 && isStringType(value.type))
        value.data = utf16LE(QString::fromUtf8(value.data));
    return value;
}

struct ValueLine
{
    QString name;                        ///< case-folded; "" for the default value "@"
    std::optional<RegistryValue> value;  ///< nothing for a deletion ("name"=-)
};

/// A value line "name"=data or @=data; nothing when it is broken.
std::optional<ValueLine> parseValueLine(QStringView line, bool version5)
{
    qsizetype pos = 0;
    QString name;
    // `@=...` names the default value, which is stored under the empty name; `@x=...` fails below
    // because the rest does not start with "=".
    if (line.startsWith(QLatin1Char('@'))) {
        pos = 1;
    } else {
        std::optional<QString> quoted = readQuoted(line, pos);
        if (!quoted)
            return std::nullopt;
        name = *quoted;
    }
    const QStringView rest = line.mid(pos).trimmed();
    if (!rest.startsWith(QLatin1Char('=')))
        return std::nullopt;
    const QStringView data = rest.mid(1).trimmed();
    ValueLine entry{name.toCaseFolded(), std::nullopt};
    // `"name"=-` deletes the value: the entry carries no RegistryValue, and finish drops the name.
    if (data == QLatin1String("-"))
        return entry;
    entry.value = parseData(data, version5);
    // Data that does not parse drops the whole line, rather than keeping the name with no value.
    return entry.value ? std::optional(entry) : std::nullopt;
}

/// The key path below HKEY_CURRENT_USER of a "[...]" key line; nothing for other roots.
std::optional<QString> currentUserPath(QStringView keyName)
{
    // For example, "HKEY_CURRENT_USER\Software\X" gives "Software\X", a bare "HKCU" gives the
    // empty root path, and "HKEY_LOCAL_MACHINE\..." gives nothing.
    const qsizetype separator = keyName.indexOf(QLatin1Char('\\'));
    const QStringView root = separator < 0 ? keyName : keyName.left(separator);
    if (root.compare(QLatin1String("HKEY_CURRENT_USER"), Qt::CaseInsensitive) != 0
        && root.compare(QLatin1String("HKCU"), Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    return separator < 0 ? QString() : keyName.mid(separator + 1).toString();
}

/// Iterates the logical lines of an export: a line ending in "\" (a long
/// hex list) goes on in the next line.
class LogicalLines
{
public:
    explicit LogicalLines(const QString &text) : m_text(text) {}

    // Returns false only once the text is used up; an empty text still gives one empty line.
    bool next(QString &line)
    {
        line.clear();
        while (m_pos <= m_text.size()) {
            // Trimming also drops the "\r" of CRLF line ends before the backslash test.
            QStringView piece = physicalLine().trimmed();
            // For example, "01,02,\" followed by "03" joins into "01,02,03". A backslash on the
            // last physical line is kept, because m_pos has passed the end and no line follows to
            // join.
            if (!piece.endsWith(QLatin1Char('\\')) || m_pos > m_text.size()) {
                line += piece;
                return true;
            }
            line += piece.chopped(1);
        }
        return false;
    }

private:
    QStringView physicalLine()
    {
        qsizetype end = m_text.indexOf(QLatin1Char('\n'), m_pos);
        if (end < 0)
            end = m_text.size();
        const QStringView piece = QStringView(m_text).mid(m_pos, end - m_pos);
        m_pos = end + 1;
        return piece;
    }

    // This holds only a reference, so the text must outlive the iterator, as parse's argument
    // does.
    const QString &m_text;
    qsizetype m_pos = 0;
};

} // namespace

RegistryExport RegistryExport::readFile(const QString &path)
{
    // Files over MaxFileBytes are refused before parsing; for a file that is read, the status
    // comes from parse.
    const TextFile file = readTextFile(path, MaxFileBytes);
    if (file.isRead())
        return parse(file.text);
    RegistryExport result;
    switch (file.status) {
    case TextFile::Status::Missing: result.m_status = Status::Missing; break;
    case TextFile::Status::TooLarge: result.m_status = Status::TooLarge; break;
    default: result.m_status = Status::Unreadable; break;
    }
    return result;
}

RegistryExport RegistryExport::parse(const QString &text)
{
    RegistryExport result;
    result.m_status = Status::NotAnExport;
    LogicalLines lines(text);
    QString line;
    // Leading blank lines are passed over; the first other line must equal one of the headers
    // exactly, after trimming.
    while (lines.next(line) && line.isEmpty()) {
    }
    const bool version5 = line == HeaderVersion5;
    if (!version5 && line != HeaderVersion4)
        return result;
    result.m_status = Status::Read;

    int current = -1;  // the key the value lines belong to; -1 for other roots
    while (lines.next(line)) {
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Key names may hold "]": the key line ends at the last one.
            const qsizetype close = line.lastIndexOf(QLatin1Char(']'));
            // With no "]" at all, the rest of the line is taken as the name: "[a]b]" gives "a]b",
            // and "[abc" gives "abc".
            const QStringView keyName = QStringView(line).mid(1, close < 0 ? -1 : close - 1);
            // A "[-...]" line deletes a key; like a foreign root, it sets current to -1, so the
            // value lines after it are ignored.
            const std::optional<QString> path = keyName.startsWith(QLatin1Char('-'))
                ? std::nullopt : currentUserPath(keyName);
            current = path ? result.keyIndex(normalizedKeyPath(*path)) : -1;
            continue;
        }
        if (current < 0)
            continue;
        if (std::optional<ValueLine> entry = parseValueLine(line, version5)) {
            const bool deleted = !entry->value;
            // The running count of entries serves as the line order that finish uses to let the
            // last line win; deletions are kept here so they can hide earlier lines.
            result.m_values.push_back({current, int(result.m_values.size()), deleted, std::move(entry->name),
                                       deleted ? RegistryValue() : std::move(*entry->value)});
        }
    }
    result.finish();
    return result;
}

int RegistryExport::keyIndex(const QString &path)
{
    const auto it = m_keys.constFind(path);
    // A new key's index is the table's size before insertion, so indexes run 0, 1, 2 in order of
    // first appearance; a key listed twice keeps its first index.
    return it != m_keys.constEnd() ? *it : *m_keys.insert(path, int(m_keys.size()));
}

void RegistryExport::finish()
{
    // The last line for a name wins, a deletion included. The line order
    // breaks ties, so no stable sort (and its buffer of all entries) is needed.
    std::sort(m_values.begin(), m_values.end(), [](const Entry &a, const Entry &b) {
        // The sort also puts each key's names in order, which value relies on for lower_bound.
        return std::tie(a.key, a.name, a.line) < std::tie(b.key, b.name, b.line);
    });
    const auto sameName = [](const Entry &a, const Entry &b) { return a.key == b.key && a.name == b.name; };
    auto out = m_values.begin();
    for (auto it = m_values.begin(); it != m_values.end();) {
        auto last = it;
        while (last + 1 != m_values.end() && sameName(*it, last[1]))
            ++last;
        // For example, "a"=dword:1 followed by "a"=- leaves the deletion as the last entry, so "a"
        // vanishes; in the other order, "a" keeps its dword.
        if (!last->deleted)
            *out++ = std::move(*last);
        it = last + 1;
    }
    m_values.erase(out, m_values.end());
    m_values.shrink_to_fit();
    m_keys.squeeze();
}

bool RegistryExport::keyExists(const QString &path) const
{
    const QString key = normalizedKeyPath(path);
    // The empty path is the root itself, so it always exists.
    if (key.isEmpty() || m_keys.contains(key))
        return true;
    // The trailing "\" keeps "soft" from matching "software\x"; the scan is linear in the number
    // of keys.
    const QString prefix = key + QLatin1Char('\\');
    for (auto it = m_keys.keyBegin(); it != m_keys.keyEnd(); ++it) {
        if (it->startsWith(prefix))
            return true;
    }
    return false;
}

const RegistryValue *RegistryExport::value(const QString &path, const QString &name) const
{
    const auto key = m_keys.constFind(normalizedKeyPath(path));
    if (key == m_keys.constEnd())
        return nullptr;
    const std::tuple wanted(*key, name.toCaseFolded());
    const auto it = std::lower_bound(m_values.begin(), m_values.end(), wanted, [](const Entry &e, const auto &w) {
        return std::tie(e.key, e.name) < w;
    });
    // lower_bound lands on the first entry not below (key, name); that entry is the value only
    // when both parts match.
    return it != m_values.end() && it->key == *key && it->name == std::get<1>(wanted) ? &it->value : nullptr;
}

QString RegistryExport::normalizedKeyPath(const QString &path)
{
    // For example, "\Software\\X\" becomes "software\x".
    QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return parts.join(QLatin1Char('\\')).toCaseFolded();
}
