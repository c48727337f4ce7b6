#include "charts/EksportObrazu.h"

#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "charts/PomocnikiZdjec.h"
#include "charts/RysownikWywodu.h"
#include "platform/UiServices.h"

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
    RysujZdjecieDopasowane(painter, QRect(QPoint(0, 0), rozmiar), plikTla, true, true);
    DrawFrames(painter, projekt, skala);
    return obraz;
}

bool ZapiszObrazWywodu(const Q_Projekt &projekt, const QString &plikTla, const QString &plik, QString *blad)
{
    const auto niepowodzenie = [&](const QString &powod) {
        if (blad)
            *blad = powod;
        return false;
    };
    const QImage obraz = ObrazWywodu(projekt, plikTla, SkalaEksportu);
    if (obraz.isNull())
        return niepowodzenie(QStringLiteral("The template has no picture size."));
    QSaveFile wyjscie(KnownFolders::localPath(plik));
    if (!wyjscie.open(QIODevice::WriteOnly))
        return niepowodzenie(wyjscie.errorString());
    const bool jpeg = EksportDoJpeg(plik);
    QImageWriter zapis(&wyjscie, jpeg ? "jpeg" : "bmp");
    if (jpeg)
        zapis.setQuality(90);
    if (!zapis.write(obraz))
        return niepowodzenie(zapis.errorString());
    if (!wyjscie.commit())
        return niepowodzenie(wyjscie.errorString());
    return true;
}

bool EksportujObrazWywodu(const Q_Projekt &projekt, const QString &plikTla, const QString &plik,
                          const std::function<void(const QString &)> &pokazPlik)
{
    QString blad;
    bool zapisane;
    {
        const BusyCursor zajety;
        zapisane = ZapiszObrazWywodu(projekt, plikTla, plik, &blad);
    }
    if (!zapisane) {
        uiServices().showMessage(MessageKind::Error, QString(),
                                 QStringLiteral("Cannot create file \"%1\". %2").arg(plik, blad));
        return false;
    }
    uiServices().showMessage(MessageKind::Information, QStringLiteral("TXT_EXPORT_DANYCH"),
                             gJezyk.Pobierz(QStringLiteral("TXT_EXPORT_DANYCH")));
    if (pokazPlik)
        pokazPlik(plik);
    return true;
}
