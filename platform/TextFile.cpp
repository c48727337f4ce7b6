#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

TextFile readTextFile(const QString &path, qint64 maxBytes)
{
    TextFile result;
    const QFileInfo info(path);
    if (!info.exists())
        return result;
    result.status = TextFile::Status::Unreadable;
    // Only regular files: a pipe or device named like a settings file must not block us.
    if (!info.isFile())
        return result;
    if (info.size() > maxBytes) {
        result.status = TextFile::Status::TooLarge;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    // The file may have grown since the size check; read one byte past the cap to see it.
    const QByteArray bytes = file.read(maxBytes + 1);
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
