/*
 * Decides, without a window, which files the photo viewer opens, how description line breaks are
 * normalised and how large the zoomed panel is.
 */
#include "app/PowiekszenieZdjecia.h"

#include "platform/KnownFolders.h"

#include <QFileInfo>

bool PlikDoPowiekszenia(const QString &plik)
{
    const QFileInfo info(KnownFolders::localPath(plik));
    if (plik.isEmpty() || !info.isFile())
        return false;
    static const QStringList przyjete = {QStringLiteral("BMP"), QStringLiteral("GIF"), QStringLiteral("JPG"),
                                         QStringLiteral("JPEG"), QStringLiteral("PNG")};
    // Only the part after the last dot counts, so "a.tar.PNG" passes as PNG.
    return przyjete.contains(info.suffix().toUpper());
}

QString OpisDoPokazania(const QString &opis)
{
    if (opis.contains(QLatin1String("\r\n")))
        return opis;
    QString wynik = opis;
    return wynik.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QSize RozmiarPowiekszenia(QSize zdjecie, int procent)
{
    const double mnoznik = procent / 100.0;
    // Each side is truncated: 333 × 200 at 150% gives 499 × 300.
    return QSize(static_cast<int>(zdjecie.width() * mnoznik), static_cast<int>(mnoznik * zdjecie.height()));
}
