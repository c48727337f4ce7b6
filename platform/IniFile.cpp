/*
 * Keeps an INI file in memory as a list of lines. Reads go through locate, which finds a section
 * and key by scanning the lines; writes edit or insert lines; save writes the whole list back.
 * Lines that are not touched, comments and blank lines included, keep their text and order.
 */
#include "platform/IniFile.h"

#include <QSaveFile>

namespace {

/// The section name when `line` is a "[section]" line.
bool sectionName(const QString &line, QString &name)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return false;
    // A header without "]" takes the rest of the line as its name.
    qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (close < 0)
        close = trimmed.size();
    name = trimmed.mid(1, close - 1).trimmed();
    return true;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString singleLine(QString value)
{
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

} // namespace

IniFile::IniFile(const QString &path)
    : m_path(path)
{
    TextFile file = readTextFile(path, MaxFileBytes);
    m_status = file.status;
    if (!file.isRead() || file.text.isEmpty())
        return;
    // The text splits on "\n" and each line loses a trailing "\r", so files with either line
    // ending read alike; save writes "\n" only.
    m_lines = file.text.split(QLatin1Char('\n'));
    for (QString &line : m_lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    // The text's final line break leaves an empty last piece that is no line.
    if (m_lines.last().isEmpty())
        m_lines.removeLast();
}

IniFile::Location IniFile::locate(const QString &section, const QString &key) const
{
    Location at;
    bool inSection = false;
    // Only the first section with the name is searched, and the scan stops at the next header, so
    // a key in a later section of that name is never seen.
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString &line = m_lines.at(i);
        QString name;
        if (sectionName(line, name)) {
            if (inSection)
                break;
            if (at.sectionLine < 0 && sameName(name, section)) {
                inSection = true;
                at.sectionLine = i;
                at.insertAt = i + 1;
            }
            continue;
        }
        if (!inSection)
            continue;
        // insertAt follows the last non-blank line of the section. With "[A]", "x=1", "" and
        // "[B]", a new key of A lands after "x=1" and before the blank line.
        if (!line.trimmed().isEmpty())
            at.insertAt = i + 1;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals >= 0 && sameName(line.left(equals).trimmed(), key)) {
            at.keyLine = i;
            break;
        }
    }
    return at;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Location at = locate(section, key);
    if (at.keyLine < 0)
        return defaultValue;
    const QString &line = m_lines.at(at.keyLine);
    return line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    bool ok = false;
    // A missing key reads as empty text, which fails toInt and so gives the default.
    const int value = readString(section, key, QString()).toInt(&ok, 10);
    return ok ? value : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    const QString line = key + QLatin1Char('=') + singleLine(value);
    const Location at = locate(section, key);
    if (at.keyLine >= 0) {
        m_lines[at.keyLine] = line;
    } else if (at.sectionLine >= 0) {
        m_lines.insert(at.insertAt, line);
    } else {
        // A new section goes at the end, after a blank line unless the file already ends with one.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        m_lines.append(line);
    }
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::save() const
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString text;
    // Every line ends with "\n", the last one included.
    for (const QString &line : m_lines)
        text += line + QLatin1Char('\n');
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
