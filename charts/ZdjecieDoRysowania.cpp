#include "charts/ZdjecieDoRysowania.h"

#include "charts/DekoderZdjec.h"
#include "charts/NaglowekZdjecia.h"

#include <QBrush>
#include <QCache>
#include <QMutex>
#include <QPainter>
#include <QSet>
#include <QWaitCondition>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A picture is kept at up to three times the size asked for (the magnifier
// shows the chart at three times the window), as long as that stays within
// this many pixels or the size asked for.
constexpr double PikseleZapasu = 1'000'000;

// Returns the size at which to keep a region of `czesc` pixels drawn at
// `wynikowy`: at the region's own aspect, so that a drawing of it whose
// sides round otherwise (the magnifier's) finds it large enough both ways.
QSize rozmiarZapasu(QSize wynikowy, QSize czesc)
{
    const double pole = double(wynikowy.width()) * wynikowy.height();
    const double skala = std::clamp(std::sqrt(PikseleZapasu / pole), 1.0, 3.0)
        * std::max(double(wynikowy.width()) / czesc.width(), double(wynikowy.height()) / czesc.height());
    return QSize(static_cast<int>(std::ceil(czesc.width() * skala)), static_cast<int>(std::ceil(czesc.height() * skala)))
        .expandedTo(wynikowy)
        .boundedTo(czesc);
}

// Returns the kept picture brought to `rozmiar`: itself when it is that size.
QImage doRozmiaru(const QImage &obraz, QSize rozmiar)
{
    return obraz.size() == rozmiar ? obraz : obraz.scaled(rozmiar, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The chart window draws every photo again at each redraw (a resize, the
// magnifier at three times the size). Pictures decoded lately are kept by
// file and region, up to a bound on their memory; a picture larger than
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

    std::optional<Wynik> blad(const QString &plik)
    {
        const QMutexLocker blokada(&mutex_);
        if (const Wynik *w = bledy_.object(plik))
            return *w;
        return std::nullopt;
    }

    void dodajBlad(const QString &plik, const Wynik &powod)
    {
        const QMutexLocker blokada(&mutex_);
        bledy_.insert(plik, new Wynik(powod));
    }

private:
    static constexpr qsizetype NajwiecejKiB = 96 * 1024;
    QMutex mutex_;
    QWaitCondition zwolniony_;
    QSet<QString> dekodowane_; // files a frame is decoding now
    QCache<QString, QImage> obrazy_{NajwiecejKiB};
    QCache<QString, Wynik> bledy_{1000}; // why a file's decode failed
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

} // namespace

ZdjecieDoRysowania::ZdjecieDoRysowania(const QString &plik, const std::optional<Q_Wycinek> &wycinek)
{
    OcenaZdjecia ocena = OcenZdjecie(plik);
    sciezka_ = std::move(ocena.sciezka);
    powod_ = ocena.wynik;
    if (!powod_)
        return;
    naglowek_ = std::move(*ocena.naglowek);
    pelny_ = naglowek_.rozmiar;
    orientacja_ = naglowek_.orientacja;
    if (const std::optional<Wynik> blad = zdekodowane().blad(naglowek_.tozsamosc)) {
        powod_ = *blad;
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
    return zdekodowany(pomniejsz ? wPliku : zrodlo_.size());
}

QImage ZdjecieDoRysowania::zdekodowany(QSize wynikowy) const
{
    const QSize pionowy = RozmiarPionowy(wynikowy, orientacja_);
    const QString &tozsamosc = naglowek_.tozsamosc;
    const QString klucz = tozsamosc.isEmpty()
        ? QString()
        : tozsamosc + QStringLiteral("|%1,%2,%3,%4")
                           .arg(zrodlo_.x()).arg(zrodlo_.y()).arg(zrodlo_.width()).arg(zrodlo_.height());
    const auto zapamietany = [&]() -> std::optional<QImage> {
        const std::optional<QImage> obraz = zdekodowane().znajdz(klucz);
        if (obraz && obraz->width() >= pionowy.width() && obraz->height() >= pionowy.height())
            return doRozmiaru(*obraz, pionowy);
        return std::nullopt;
    };
    std::optional<DekodowaniePliku> wylacznie;
    if (!klucz.isEmpty()) {
        if (const std::optional<QImage> obraz = zapamietany())
            return *obraz;
        wylacznie.emplace(tozsamosc);
        if (const std::optional<QImage> obraz = zapamietany())
            return *obraz; // decoded by another frame meanwhile
    }
    const QSize rozmiar = klucz.isEmpty() || !naglowek_.plan
        ? wynikowy
        : naglowek_.plan->rozmiarZapasu(zrodlo_, wynikowy, rozmiarZapasu(wynikowy, zrodlo_.size()));
    const WynikDekodowania wynik = DekodujZdjecie(sciezka_, naglowek_, zrodlo_, rozmiar);
    if (wynik.obraz.isNull()) {
        powod_ = wynik.powod;
        if (!tozsamosc.isEmpty())
            zdekodowane().dodajBlad(tozsamosc, powod_);
        return {};
    }
    const QImage obraz = ObrocPionowo(wynik.obraz, orientacja_);
    if (!klucz.isEmpty())
        zdekodowane().dodaj(klucz, obraz);
    return doRozmiaru(obraz, pionowy);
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
    return obraz(docelowy);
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
