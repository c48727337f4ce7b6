#pragma once

// A JPEG as a phone writes it: the pixels as the sensor saw them and an EXIF
// orientation (1 to 8) that tells how they turn upright.

#include <QBuffer>
#include <QByteArray>
#include <QImage>

inline QByteArray JpegZOrientacja(const QImage &obraz, int orientacja)
{
    QByteArray jpeg;
    QBuffer bufor(&jpeg);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "JPEG", 95);
    // Little-endian TIFF header and one IFD entry: Orientation (0x0112), SHORT,
    // one value; then the offset of no next IFD.
    QByteArray tiff("II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 18);
    tiff.append(char(orientacja)).append(QByteArray(7, '\0'));
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1("\xFF\xE1", 2);
    app1.append(char(0)).append(char(exif.size() + 2)).append(exif);
    jpeg.insert(2, app1); // right after the start-of-image marker
    return jpeg;
}
