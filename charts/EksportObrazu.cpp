#include "charts/EksportObrazu.h"

#include "platform/KnownFolders.h"
#include "charts/PomocnikiZdjec.h"
#include "charts/RysownikWywodu.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace {

constexpr double SkalaEksportu = 0.25;

} // namespace

QSize RozmiarEksportuObrazu(const Q_Szablon &szablon)
{
    return QSize(static_cast<int>(szablon.Width * SkalaEksportu), static_cast<int>(szablon.Height * SkalaEksportu));
}

QString ZamienRozszerzenie(const QString &plik, const QString &rozszerzenie)
{
    const QString obecne = QFileInfo(plik).suffix();
    const QString bezRozszerzenia = obecne.isEmpty() ? plik : plik.left(plik.size() - obecne.size() - 1);
    return bezRozszerzenia + rozszerzenie;
}

QString DomyslnyPlikEksportuObrazu(const QString &plikProjektu)
{
    return ZamienRozszerzenie(plikProjektu, QStringLiteral(".jpeg"));
}

bool EksportDoJpeg(const QString &plik)
{
    const QString rozszerzenie = QFileInfo(plik).suffix().toUpper();
    return rozszerzenie == QLatin1String("JPEG") || rozszerzenie == QLatin1String("JPG");
}

QImage ObrazWywodu(const Q_Projekt &projekt, const QString &plikTla, double skala)
{
    const Q_Szablon &szablon = projekt.SzablonProjektu;
    const QSize rozmiar(static_cast<int>(szablon.Width * skala), static_cast<int>(szablon.Height * skala));
    if (rozmiar.isEmpty())
        return {};
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter painter(&obraz);
    // The template picture decodes while the frames' photos do.
    DrawFrames(painter, projekt, skala, [&](QPainter &p) {
        RysujZdjecieDopasowane(p, QRect(QPoint(0, 0), rozmiar), plikTla, true, true);
    });
    return obraz;
}

Wynik ZapiszObrazWywodu(const Q_Projekt &projekt, const QString &plikTla, const QString &plik)
{
    const QImage obraz = ObrazWywodu(projekt, plikTla, SkalaEksportu);
    if (obraz.isNull())
        return Wynik::Blad(QStringLiteral("TXT_SZABLON_BEZ_ROZMIARU"));
    QSaveFile wyjscie(KnownFolders::localPath(plik));
    if (!wyjscie.open(QIODevice::WriteOnly))
        return Wynik::BladSystemu(wyjscie.errorString());
    const bool jpeg = EksportDoJpeg(plik);
    QImageWriter zapis(&wyjscie, jpeg ? "jpeg" : "bmp");
    if (jpeg)
        zapis.setQuality(90);
    if (!zapis.write(obraz))
        return Wynik::BladSystemu(zapis.errorString());
    if (!wyjscie.commit())
        return Wynik::BladSystemu(wyjscie.errorString());
    return {};
}
