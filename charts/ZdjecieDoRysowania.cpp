#include "charts/ZdjecieDoRysowania.h"

#include "charts/NaglowekZdjecia.h"

#include "platform/KnownFolders.h"

#include <QBrush>
#include <QCache>
#include <QFile>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QSet>
#include <QWaitCondition>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>

#include <sys/stat.h>

namespace {

// JPEG decodes straight at 1/2, 1/4 or 1/8 of its size. When such a size is
// only a little larger than the one drawn, decoding at it and leaving the
// last step to the painter saves a full smoothing pass over the picture.
// The reader takes a scale only when the size asked for divides the
// picture's by at least that much, so the sizes are rounded down (a pixel
// short is left to the painter).
QSize rozmiarDekodowania(QSize zrodlo, QSize docelowy)
{
    QSize wybrany = zrodlo;
    for (int dzielnik = 2; dzielnik <= 8; dzielnik *= 2) {
        const QSize mniejszy(zrodlo.width() / dzielnik, zrodlo.height() / dzielnik);
        if (mniejszy.width() + 1 < docelowy.width() || mniejszy.height() + 1 < docelowy.height())
            break;
        wybrany = mniejszy;
    }
    const bool blisko = wybrany.width() * 4 <= docelowy.width() * 5 && wybrany.height() * 4 <= docelowy.height() * 5;
    return blisko ? wybrany : docelowy;
}

void otworz(QImageReader &czytnik, const QString &plik)
{
    czytnik.setFileName(KnownFolders::localPath(plik));
    czytnik.setAutoTransform(false);
}

// The chart window draws every photo again at each redraw (a resize, the
// magnifier at three times the size). Pictures decoded lately are kept by
// file, part and size, up to a bound on their memory; a picture larger than
// a quarter of it (a template picture at window size) is not kept, so that
// it does not push the photos out. Frames that show one file decode it one
// after another: a frame drawn at the size of another takes its picture, and
// a picture decoded whole is in memory once, however many frames show it.
class ZdjeciaZdekodowane
{
public:
    void zajmijPlik(const QString &plik)
    {
        QMutexLocker blokada(&mutex_);
        while (dekodowane_.contains(plik))
            zwolniony_.wait(&mutex_);
        dekodowane_.insert(plik);
    }

    void zwolnijPlik(const QString &plik)
    {
        const QMutexLocker blokada(&mutex_);
        dekodowane_.remove(plik);
        zwolniony_.wakeAll();
    }

    std::optional<QImage> znajdz(const QString &klucz)
    {
        const QMutexLocker blokada(&mutex_);
        if (const QImage *obraz = obrazy_.object(klucz))
            return *obraz;
        return std::nullopt;
    }

    void dodaj(const QString &klucz, const QImage &obraz)
    {
        const qsizetype kib = obraz.sizeInBytes() / 1024 + 1;
        if (kib > NajwiecejKiB / 4)
            return;
        const QMutexLocker blokada(&mutex_);
        obrazy_.insert(klucz, new QImage(obraz), kib);
    }

private:
    static constexpr qsizetype NajwiecejKiB = 96 * 1024;
    QMutex mutex_;
    QWaitCondition zwolniony_;
    QSet<QString> dekodowane_; // files a frame is decoding now
    QCache<QString, QImage> obrazy_{NajwiecejKiB};
};

ZdjeciaZdekodowane &zdekodowane()
{
    static ZdjeciaZdekodowane pamiec;
    return pamiec;
}

// Holds a file for one decoder while it lives.
class DekodowaniePliku
{
public:
    explicit DekodowaniePliku(const QString &plik) : plik_(plik) { zdekodowane().zajmijPlik(plik_); }
    ~DekodowaniePliku() { zdekodowane().zwolnijPlik(plik_); }
    DekodowaniePliku(const DekodowaniePliku &) = delete;
    DekodowaniePliku &operator=(const DekodowaniePliku &) = delete;

private:
    QString plik_;
};

// A file rewritten in place keeps its path and may keep its length and, within
// a clock tick, its times: the hash of its first bytes tells it apart too.
QString tozsamoscPliku(const QString &plik, size_t odcisk)
{
    const QByteArray sciezka = QFile::encodeName(KnownFolders::localPath(plik));
    struct stat s {};
    if (::stat(sciezka.constData(), &s) != 0)
        return {};
    return QString::fromLocal8Bit(sciezka)
        + QStringLiteral("|%1:%2|%3|%4.%5|%6.%7|%8")
              .arg(s.st_dev).arg(s.st_ino).arg(s.st_size)
              .arg(s.st_mtim.tv_sec).arg(s.st_mtim.tv_nsec)
              .arg(s.st_ctim.tv_sec).arg(s.st_ctim.tv_nsec)
              .arg(odcisk);
}

} // namespace

ZdjecieDoRysowania::ZdjecieDoRysowania(const QString &plik, const std::optional<Q_Wycinek> &wycinek)
    : plik_(plik)
{
    const OcenaZdjecia ocena = OcenZdjecie(plik);
    powod_ = ocena.wynik;
    if (!powod_)
        return;
    QImageReader czytnik;
    otworz(czytnik, plik);
    pelny_ = czytnik.size();
    if (!pelny_.isValid()) {
        calosc_ = czytnik.read();
        pelny_ = calosc_.size();
    }
    tozsamosc_ = tozsamoscPliku(plik, ocena.naglowek->odcisk);
    orientacja_ = czytnik.transformation();
    if (pelny_.isEmpty()) {
        powod_ = Wynik::Blad(QStringLiteral("TXT_ZDJECIE_NIECZYTELNE"), plik);
        return;
    }
    if (!wycinek) {
        zrodlo_ = QRect(QPoint(0, 0), pelny_);
        return;
    }
    // Compared before any subtraction, so hostile values cannot overflow.
    const Q_Wycinek &w = *wycinek;
    if (w.Right <= w.Left || w.Bottom <= w.Top)
        return;
    const int lewo = std::max(w.Left, 0), gora = std::max(w.Top, 0);
    const int prawo = std::min(w.Right, pelny_.width()), dol = std::min(w.Bottom, pelny_.height());
    if (prawo > lewo && dol > gora)
        zrodlo_ = QRect(lewo, gora, prawo - lewo, dol - gora);
}

QImage ZdjecieDoRysowania::obraz(QSize docelowy) const
{
    if (!jest())
        return {};
    const QSize wPliku = RozmiarPionowy(docelowy, orientacja_); // a quarter turn swaps the sides both ways
    const bool pomniejsz = wPliku.isValid() && !wPliku.isEmpty()
        && wPliku.width() < zrodlo_.width() && wPliku.height() < zrodlo_.height();
    const QString klucz = tozsamosc_.isEmpty()
        ? QString()
        : tozsamosc_ + QStringLiteral("|%1,%2,%3,%4|%5x%6")
                           .arg(zrodlo_.x()).arg(zrodlo_.y()).arg(zrodlo_.width()).arg(zrodlo_.height())
                           .arg(docelowy.width()).arg(docelowy.height());
    if (klucz.isEmpty())
        return ObrocPionowo(obrazWPliku(wPliku, pomniejsz), orientacja_);
    if (const std::optional<QImage> zapamietany = zdekodowane().znajdz(klucz))
        return *zapamietany;
    const DekodowaniePliku wylacznie(tozsamosc_);
    if (const std::optional<QImage> zapamietany = zdekodowane().znajdz(klucz))
        return *zapamietany; // decoded by another frame meanwhile
    const QImage wynik = ObrocPionowo(obrazWPliku(wPliku, pomniejsz), orientacja_);
    zdekodowane().dodaj(klucz, wynik);
    return wynik;
}

QImage ZdjecieDoRysowania::obrazWPliku(QSize docelowy, bool pomniejsz) const
{
    if (!calosc_.isNull()) {
        const QImage czesc = calosc_.copy(zrodlo_);
        return pomniejsz ? czesc.scaled(docelowy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : czesc;
    }
    QImageReader czytnik;
    otworz(czytnik, plik_);
    if (!calyObraz()) {
        const int dzielnik = pomniejsz && czytnik.format() == "jpeg" ? dzielnikWycinka(docelowy) : 1;
        if (dzielnik > 1)
            return pomniejszonyWycinek(czytnik, dzielnik, docelowy);
        czytnik.setClipRect(zrodlo_);
    }
    if (pomniejsz)
        czytnik.setScaledSize(docelowy); // JPEG decodes straight at a reduced scale
    return czytnik.read();
}

// The reader decodes a JPEG's clip at a reduced scale only when the clip's
// edges lie on that scale's grid, else at full size: ten times the work for a
// photo's thumbnail. The whole picture decodes straight at a reduced scale
// instead, and the clip is cut from it.
int ZdjecieDoRysowania::dzielnikWycinka(QSize docelowy) const
{
    int dzielnik = 1;
    while (dzielnik < 8 && zrodlo_.width() / (2 * dzielnik) >= docelowy.width()
           && zrodlo_.height() / (2 * dzielnik) >= docelowy.height())
        dzielnik *= 2;
    return dzielnik;
}

QImage ZdjecieDoRysowania::pomniejszonyWycinek(QImageReader &czytnik, int dzielnik, QSize docelowy) const
{
    czytnik.setScaledSize(QSize(std::max(1, pelny_.width() / dzielnik), std::max(1, pelny_.height() / dzielnik)));
    const QImage calosc = czytnik.read();
    if (calosc.isNull())
        return {};
    const double sx = static_cast<double>(calosc.width()) / pelny_.width();
    const double sy = static_cast<double>(calosc.height()) / pelny_.height();
    const QPoint lewyGorny(static_cast<int>(std::lround(zrodlo_.left() * sx)),
                           static_cast<int>(std::lround(zrodlo_.top() * sy)));
    const QPoint zaPrawymDolnym(static_cast<int>(std::lround((zrodlo_.left() + zrodlo_.width()) * sx)),
                                static_cast<int>(std::lround((zrodlo_.top() + zrodlo_.height()) * sy)));
    const QRect czesc = QRect(lewyGorny, zaPrawymDolnym - QPoint(1, 1)) & calosc.rect();
    if (czesc.isEmpty())
        return {};
    const QImage wyciety = calosc.copy(czesc);
    return wyciety.size() == docelowy ? wyciety
                                      : wyciety.scaled(docelowy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QTransform ZdjecieDoRysowania::naCel(const QRectF &cel) const
{
    const QSize pionowy = RozmiarPionowy(pelny_, orientacja_);
    if (pionowy.isEmpty())
        return {};
    return PrzeksztalcenieOrientacji(pelny_, orientacja_)
        * QTransform::fromScale(cel.width() / pionowy.width(), cel.height() / pionowy.height())
        * QTransform::fromTranslate(cel.x(), cel.y());
}

void ZdjecieDoRysowania::rysuj(QPainter &painter, const QRectF &cel, bool elipsa) const
{
    rysujObraz(painter, cel, obrazDoRysowania(painter.deviceTransform(), cel), elipsa);
}

QImage ZdjecieDoRysowania::obrazDoRysowania(const QTransform &naUrzadzenie, const QRectF &cel) const
{
    if (!jest() || cel.isEmpty())
        return {};
    const QRectF naUrzadzeniu = naUrzadzenie.mapRect(cel);
    const QSize docelowy(static_cast<int>(std::ceil(naUrzadzeniu.width())),
                         static_cast<int>(std::ceil(naUrzadzeniu.height())));
    if (docelowy.isEmpty())
        return {};
    return obraz(rozmiarDekodowania(rozmiar(), docelowy));
}

void ZdjecieDoRysowania::rysujObraz(QPainter &painter, const QRectF &cel, const QImage &img, bool elipsa)
{
    if (img.isNull() || cel.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (elipsa) {
        // A textured ellipse keeps the oval's edge anti-aliased, which a clip path would not.
        QBrush pedzel(img);
        pedzel.setTransform(QTransform::fromScale(cel.width() / img.width(), cel.height() / img.height())
                            * QTransform::fromTranslate(cel.x(), cel.y()));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(pedzel);
        painter.drawEllipse(cel);
    } else {
        painter.drawImage(cel, img);
    }
    painter.restore();
}
