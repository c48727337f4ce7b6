// Photos stand upright by their EXIF orientation, while clip rectangles keep
// meaning pixels of the file: Qt's own reader of the orientation is the
// reference for all eight values.
#include "charts/EksportObrazu.h"
#include "charts/OrientacjaZdjecia.h"
#include "charts/PomocnikiZdjec.h"
#include "charts/ZdjecieDoRysowania.h"
#include "tests/support/JpegZOrientacja.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Four quadrants of clearly different colours, wider than high.
QImage cztery(QSize rozmiar)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    const int w = rozmiar.width() / 2, h = rozmiar.height() / 2;
    QPainter p(&obraz);
    p.fillRect(0, 0, w, h, Qt::red);
    p.fillRect(w, 0, rozmiar.width() - w, h, Qt::green);
    p.fillRect(0, h, w, rozmiar.height() - h, Qt::blue);
    p.fillRect(w, h, rozmiar.width() - w, rozmiar.height() - h, Qt::yellow);
    return obraz;
}

QString zapisz(const QTemporaryDir &dir, const QByteArray &dane, int orientacja)
{
    const QString plik = dir.filePath(QStringLiteral("telefon%1.jpg").arg(orientacja));
    QFile f(plik);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dane);
    return plik;
}

QImage pionowoWgQt(const QString &plik)
{
    QImageReader czytnik(plik);
    czytnik.setAutoTransform(true);
    return czytnik.read().convertToFormat(QImage::Format_RGB32);
}

struct PrzypadekOrientacji
{
    int exif;
    Q_Wycinek naPionowym; // the clip (4, 3, 14, 9) of a 40 x 30 file on the upright picture
};

const PrzypadekOrientacji Orientacje[] = {
    {1, {4, 3, 14, 9}},    // as stored
    {2, {26, 3, 36, 9}},   // mirrored
    {3, {26, 21, 36, 27}}, // half a turn
    {4, {4, 21, 14, 27}},  // flipped
    {5, {3, 4, 9, 14}},    // transposed
    {6, {21, 4, 27, 14}},  // a quarter clockwise
    {7, {21, 26, 27, 36}}, // transverse
    {8, {3, 26, 9, 36}},   // a quarter anticlockwise
};

bool blisko(QRgb a, const QColor &b)
{
    return std::abs(qRed(a) - b.red()) < 24 && std::abs(qGreen(a) - b.green()) < 24 && std::abs(qBlue(a) - b.blue()) < 24;
}

QList<int> wartosci(const Q_Wycinek &w)
{
    return {w.Left, w.Top, w.Right, w.Bottom};
}

} // namespace

TEST(OrientacjaZdjecia, ZdjecieStoiJakUQtAWycinekZostajeWPikselachPliku)
{
    QTemporaryDir dir;
    const QSize plikowy(40, 30);
    const Q_Wycinek wycinek{4, 3, 14, 9};
    for (const PrzypadekOrientacji &p : Orientacje) {
        SCOPED_TRACE(p.exif);
        const QString plik = zapisz(dir, JpegZOrientacja(cztery(plikowy), p.exif), p.exif);
        const QImage wzor = pionowoWgQt(plik);
        const ZdjecieDoRysowania zdjecie(plik);
        EXPECT_EQ(zdjecie.rozmiarPliku(), plikowy);
        EXPECT_EQ(zdjecie.rozmiar(), wzor.size());
        EXPECT_EQ(zdjecie.obraz().convertToFormat(QImage::Format_RGB32), wzor);
        // Each file pixel lands where the transform takes its centre (the PDF places by it).
        const QTransform t = zdjecie.naCel(QRectF(QPointF(), QSizeF(wzor.size())));
        QImageReader surowy(plik);
        surowy.setAutoTransform(false);
        const QImage plikowe = surowy.read().convertToFormat(QImage::Format_RGB32);
        for (const QPoint piksel : {QPoint(0, 0), QPoint(39, 0), QPoint(5, 29), QPoint(33, 21)}) {
            const QPointF srodek = t.map(QPointF(piksel) + QPointF(0.5, 0.5)) - QPointF(0.5, 0.5);
            EXPECT_EQ(wzor.pixel(srodek.toPoint()), plikowe.pixel(piksel)) << piksel.x() << ", " << piksel.y();
        }

        // The clip maps onto the upright picture and back, and draws there.
        const OrientacjaZdjecia o = zdjecie.orientacja();
        EXPECT_EQ(wartosci(WycinekPionowy(wycinek, plikowy, o)), wartosci(p.naPionowym));
        EXPECT_EQ(wartosci(WycinekWPliku(p.naPionowym, plikowy, o)), wartosci(wycinek));
        const QRect naPionowym(QPoint(p.naPionowym.Left, p.naPionowym.Top),
                               QPoint(p.naPionowym.Right - 1, p.naPionowym.Bottom - 1));
        EXPECT_EQ(ZdjecieDoRysowania(plik, wycinek).obraz().convertToFormat(QImage::Format_RGB32),
                  wzor.copy(naPionowym));
        EXPECT_EQ(ZdjecieDoRysowania(plik, wycinek).rozmiar(), naPionowym.size());
    }
}

TEST(OrientacjaZdjecia, WycinekBezWartosciIPozaZdjeciem)
{
    const QSize plikowy(40, 30);
    const OrientacjaZdjecia obrot = QImageIOHandler::TransformationRotate90;
    // No clip stays none, whatever the orientation.
    EXPECT_EQ(wartosci(WycinekWPliku(Q_Wycinek{}, plikowy, obrot)), (QList<int>{-1, -1, -1, -1}));
    EXPECT_EQ(wartosci(WycinekPionowy(Q_Wycinek{}, plikowy, obrot)), (QList<int>{-1, -1, -1, -1}));
    // A clip dragged past the upright picture's bottom is held to it: the
    // same pixels are drawn, and no edge can become -1 in the file.
    EXPECT_EQ(wartosci(WycinekWPliku(Q_Wycinek{10, 20, 20, 41}, plikowy, obrot)), (QList<int>{20, 10, 40, 20}));
    EXPECT_EQ(wartosci(WycinekWPliku(Q_Wycinek{10, 20, 20, 41}, plikowy, QImageIOHandler::TransformationRotate180)),
              (QList<int>{20, 0, 30, 10}));
    // An unturned picture keeps its clip exactly as stored.
    EXPECT_EQ(wartosci(WycinekWPliku(Q_Wycinek{10, 20, 20, 41}, plikowy, QImageIOHandler::TransformationNone)),
              (QList<int>{10, 20, 20, 41}));
}

TEST(OrientacjaZdjecia, EkranPodgladIPrzegladarkaRysujaZdjeciePionowo)
{
    // A 4:3 phone photo stored on its side (orientation 6) is drawn 3:4 with
    // its red quadrant (the file's top left) at the top right.
    QTemporaryDir dir;
    const QString plik = zapisz(dir, JpegZOrientacja(cztery(QSize(400, 300)), 6), 6);
    QImage plotno(600, 600, QImage::Format_RGB32);
    plotno.fill(Qt::black);
    QRect rozmiar, rysunek;
    {
        QPainter p(&plotno);
        ASSERT_TRUE(RysujZdjecieDopasowane(p, QRect(0, 0, 600, 600), plik, true, true, &rozmiar, &rysunek));
    }
    EXPECT_EQ(rozmiar.size(), QSize(300, 400));
    EXPECT_EQ(rysunek.size(), QSize(450, 600));
    EXPECT_TRUE(blisko(plotno.pixel(340, 100), Qt::red));
    EXPECT_TRUE(blisko(plotno.pixel(100, 100), Qt::blue));
    EXPECT_TRUE(blisko(plotno.pixel(340, 500), Qt::green));
    EXPECT_TRUE(blisko(plotno.pixel(100, 500), Qt::yellow));

    // The photo viewer's variant: 300 x 400 at scale 1.25 inside a 15-pixel margin, centred across.
    double skala = 0;
    QPoint przesuniecie;
    {
        QPainter p(&plotno);
        ASSERT_TRUE(RysujZdjecieSkalowane(p, QRect(0, 0, 530, 530), 15, plik, -1, &rozmiar, &skala, &przesuniecie));
    }
    EXPECT_EQ(rozmiar.size(), QSize(300, 400));
    EXPECT_DOUBLE_EQ(skala, 1.25);
    EXPECT_EQ(przesuniecie, QPoint(77, 15));
    EXPECT_TRUE(blisko(plotno.pixel(77 + 280, 15 + 100), Qt::red));
    EXPECT_TRUE(blisko(plotno.pixel(77 + 90, 15 + 400), Qt::yellow));
}

TEST(OrientacjaZdjecia, WywodPokazujeZdjecieZTelefonuPionowo)
{
    // The chart picture (as the screen and the export draw it): a 3:4 photo
    // place holding a photo stored 400 x 300 with "turn a quarter clockwise".
    QTemporaryDir dir;
    const QString plik = zapisz(dir, JpegZOrientacja(cztery(QSize(400, 300)), 6), 6);
    Q_Projekt projekt;
    projekt.SzablonProjektu.Width = 1400;
    projekt.SzablonProjektu.Height = 1000;
    projekt.SzablonProjektu.Items = {Q_Ramka(1, 2, 100, 100, 600, 200, 800, 100, 450, 600, false)};
    Q_RamkaDane d;
    d.ID = 1;
    d.Picture = plik;
    projekt.DodajRamkeDane(d);
    const QImage wywod = ObrazWywodu(projekt, dir.filePath(QStringLiteral("brak.jpg")), 1.0);
    // The photo fills its place inside the 5 % inset: (822, 130, 405, 540).
    const auto w = [&](double x, double y) { return wywod.pixel(822 + int(x * 405), 130 + int(y * 540)); };
    EXPECT_TRUE(blisko(w(0.35, 0.35), Qt::blue));
    EXPECT_TRUE(blisko(w(0.65, 0.35), Qt::red));
    EXPECT_TRUE(blisko(w(0.35, 0.65), Qt::yellow));
    EXPECT_TRUE(blisko(w(0.65, 0.65), Qt::green));
}
