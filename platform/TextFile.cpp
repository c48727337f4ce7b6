#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

bool isRegularFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QByteArray readAtMost(QFile &file, qint64 maxBytes)
{
    // The file may have grown since its size was taken: go on to its end, or
    // to one byte past the cap.
    QByteArray bytes;
    while (bytes.size() <= maxBytes) {
        const qint64 left = std::max<qint64>(file.size() - bytes.size(), 0);
        const QByteArray part = file.read(std::min<qint64>(left, maxBytes - bytes.size()) + 1);
        if (part.isEmpty())
            break;
        bytes += part;
    }
    return bytes;
}

TextFile readTextFile(const QString &path, qint64 maxBytes)
{
    TextFile result;
    const QFileInfo info(path);
    if (!info.exists())
        return result;
    result.status = TextFile::Status::Unreadable;
    // Only regular files: a pipe or device named like a settings file must not block us.
    if (!isRegularFile(path))
        return result;
    if (info.size() > maxBytes) {
        result.status = TextFile::Status::TooLarge;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray bytes = readAtMost(file, maxBytes);
    if (file.error() != QFileDevice::NoError)
        return result;
    if (bytes.size() > maxBytes) {
        result.status = TextFile::Status::TooLarge;
        return result;
    }
    result.status = TextFile::Status::Read;
    result.text = decodeText(bytes);
    return result;
}

QString decodeText(const QByteArray &bytes)
{
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        encoding = QStringConverter::Utf16LE;
    else if (bytes.startsWith("\xFE\xFF"))
        encoding = QStringConverter::Utf16BE;
    // Without ConvertInitialBom the decoder drops the mark itself.
    QStringDecoder decoder(encoding);
    return decoder.decode(bytes);
}
