#include "charts/EksportObrazu.h"

#include "platform/KnownFolders.h"
#include "charts/PomocnikiZdjec.h"
#include "charts/RysownikWywodu.h"
#include "charts/ZdjecieDoRysowania.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace {

constexpr double SkalaEksportu = 0.25;

// The picture under the frames. A template picture of the template's own
// size, as they come, decodes straight at the chart's size and is drawn on
// as it is: no second picture of that size, no copy. Any other is fitted on
// white (a placeholder box when it cannot be read).
QImage tloWywodu(const Q_Szablon &szablon, const QString &plikTla, QSize rozmiar)
{
    const ZdjecieDoRysowania tlo(plikTla);
    if (tlo.calyObraz() && tlo.rozmiar() == QSize(szablon.Width, szablon.Height)) {
        QImage obraz = tlo.obraz(rozmiar);
        if (obraz.size() == rozmiar && obraz.format() == QImage::Format_RGB32)
            return obraz;
    }
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter painter(&obraz);
    RysujZdjecieDopasowane(painter, QRect(QPoint(0, 0), rozmiar), plikTla, true, true);
    return obraz;
}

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

QImage ObrazWywodu(const Q_Projekt &projekt, const QString &plikTla, double skala, PrzebiegEksportu *przebieg)
{
    if (przebieg)
        przebieg->Pominiete.clear();
    const Q_Szablon &szablon = projekt.SzablonProjektu;
    const QSize rozmiar(static_cast<int>(szablon.Width * skala), static_cast<int>(szablon.Height * skala));
    if (rozmiar.isEmpty())
        return {};
    // The photos decode in other threads while the template picture does here.
    RamkiDoRysowania ramki(projekt, skala);
    QImage obraz = tloWywodu(szablon, plikTla, rozmiar);
    QPainter painter(&obraz);
    if (!przebieg) {
        ramki.rysuj(painter);
        return obraz;
    }
    ramki.rysuj(painter, przebieg->Postep);
    przebieg->Pominiete = ramki.pominiete();
    return obraz;
}

Wynik ZapiszObrazWywodu(const Q_Projekt &projekt, const QString &plikTla, const QString &plik,
                        PrzebiegEksportu *przebieg)
{
    const QImage obraz = ObrazWywodu(projekt, plikTla, SkalaEksportu, przebieg);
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
