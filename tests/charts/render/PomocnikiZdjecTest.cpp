/*
 * Tests the photo helpers end to end: splitting stored colours, placing a picture fitted or scaled
 * in a frame, drawing it with its mat or a placeholder, clipping and caching decodes in
 * ZdjecieDoRysowania, reading size and resolution from headers, and preparing a JPEG copy. Each
 * test writes its own files into a temporary directory, draws onto a black canvas and checks
 * single pixels whose colours follow from the expected layout. The decode counter is global, so
 * tests compare its value before and after. One test points the global data folder at its
 * temporary directory and ends with ResetujGlobalne, so later tests see the defaults.
 */
#include "model/Globals.h"
#include "charts/PomocnikiZdjec.h"
#include "charts/DekoderZdjec.h"
#include "charts/ZdjecieDoRysowania.h"
#include "tests/support/ZdjeciaNaPokaz.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cmath>

namespace {

// A picture whose left half is red and right half blue, saved losslessly.
QString zapiszObraz(const QTemporaryDir &dir, const QString &nazwa, QSize rozmiar)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    // The right half takes the odd column: at width 201 red covers columns 0 to 99 and blue 100 to
    // 200.
    QPainter(&obraz).fillRect(rozmiar.width() / 2, 0, rozmiar.width() - rozmiar.width() / 2, rozmiar.height(), Qt::blue);
    const QString sciezka = dir.filePath(nazwa);
    EXPECT_TRUE(obraz.save(sciezka));
    return sciezka;
}

// Black everywhere, so any pixel the code under test leaves unpainted reads black.
QImage plotno(QSize rozmiar = QSize(300, 300))
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    obraz.fill(Qt::black);
    return obraz;
}

} // namespace

TEST(PomocnikiZdjec, RozkladKoloru)
{
    struct Przypadek { int kolor; int r, g, b; };
    // Colours keep red in the lowest byte: 0x00FF8040 gives r 0x40, g 0x80, b 0xFF, 8421504 is
    // 0x808080, and -1 is expected as white.
    const Przypadek przypadki[] = {
        {-1, 255, 255, 255},
        {255, 255, 0, 0},
        {0x00FF8040, 0x40, 0x80, 0xFF},
        {8421504, 128, 128, 128},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kolor);
        const SkladoweKoloru s = RozlozKolor(p.kolor);
        EXPECT_EQ(s.czerwony, p.r);
        EXPECT_EQ(s.zielony, p.g);
        EXPECT_EQ(s.niebieski, p.b);
        EXPECT_EQ(KolorRGB(p.kolor), QColor(p.r, p.g, p.b));
    }
    // Colour 255 is pure red, and the second argument becomes its alpha.
    EXPECT_EQ(KolorARGB(255, 128), QColor(255, 0, 0, 128));
    // clWindow names the current window background.
    EXPECT_EQ(KolorRGB(static_cast<int>(0x80000005u)), QGuiApplication::palette().color(QPalette::Base).toRgb());
}

TEST(PomocnikiZdjec, UlozenieDopasowaneISkalowane)
{
    struct Przypadek { QSize zdjecie; bool gora, lewo; QRect oczekiwane; };
    // A 2000x1000 picture in 500x500 scales by 0.25 to 500x250; with gora false it is centred
    // down, (500-250)/2 = 125, and x stays 0 because the width fills the box. Upright pictures
    // centre across instead.
    const Przypadek dopasowane[] = {
        {{2000, 1000}, true, true, {0, 0, 500, 250}},
        {{2000, 1000}, false, true, {0, 125, 500, 250}},
        {{2000, 1000}, false, false, {0, 125, 500, 250}},
        {{1000, 2000}, false, false, {125, 0, 250, 500}},
        {{1000, 2000}, true, true, {0, 0, 250, 500}},
    };
    for (const auto &p : dopasowane) {
        // Folds x and y into one number so each case is told apart in the trace.
        SCOPED_TRACE(p.oczekiwane.x() * 1000 + p.oczekiwane.y());
        const UlozenieZdjecia u = UlozDopasowane(p.zdjecie, {500, 500}, p.gora, p.lewo);
        EXPECT_EQ(u.prostokat, p.oczekiwane);
        EXPECT_DOUBLE_EQ(u.skala, 0.25);
    }
    // The margin of 15 leaves 500x500; 1000x2000 at 0.25 is 250x500, centred across at 15 +
    // (500-250)/2 = 140. The next case shows a wide picture stays at the top margin rather than
    // centred down.
    EXPECT_EQ(UlozSkalowane({1000, 2000}, {530, 530}, 15).prostokat, QRect(140, 15, 250, 500));
    EXPECT_EQ(UlozSkalowane({2000, 1000}, {530, 530}, 15).prostokat, QRect(15, 15, 500, 250));
    EXPECT_DOUBLE_EQ(UlozSkalowane({2000, 1000}, {530, 530}, 15).skala, 0.25);
}

TEST(PomocnikiZdjec, DopasowaneRysujeNaMacieZSzaraLinia)
{
    QTemporaryDir dir;
    const QString plik = zapiszObraz(dir, "a.png", {200, 100});
    QImage obraz = plotno();
    QRect rozmiar, rysunek;
    {
        QPainter p(&obraz);
        // 200x100 in a 100x100 frame at (10, 10) scales by 0.5 to 100x50, centred down at y 10 +
        // 25 = 35.
        ASSERT_TRUE(RysujZdjecieDopasowane(p, QRect(10, 10, 100, 100), plik, false, true, &rozmiar, &rysunek));
    }
    // rozmiar reports the whole source picture and rysunek the drawn size at the origin.
    EXPECT_EQ(rozmiar, QRect(0, 0, 200, 100));
    EXPECT_EQ(rysunek, QRect(0, 0, 100, 50));
    // Picture at (10, 35, 100, 50): red left, blue right, a white mat of 3 and a grey line.
    EXPECT_EQ(obraz.pixelColor(30, 60), QColor(Qt::red));
    EXPECT_EQ(obraz.pixelColor(90, 60), QColor(Qt::blue));
    EXPECT_EQ(obraz.pixelColor(60, 86), QColor(Qt::white));
    EXPECT_EQ(obraz.pixelColor(60, 87), QColor(178, 178, 178));
    // Inside the frame but above the fitted picture: the unused part of the frame is not filled.
    EXPECT_EQ(obraz.pixelColor(60, 30), QColor(Qt::black));
}

TEST(PomocnikiZdjec, NieczytelnyPlikDajeZastepnik)
{
    QTemporaryDir dir;
    QFile zly(dir.filePath("zly.jpg"));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    zly.write("to nie jest obraz");
    zly.close();
    // A missing file, a text file named as a JPEG and an empty path must all fail the same way.
    for (const QString &plik : {dir.filePath("brak.png"), zly.fileName(), QString()}) {
        SCOPED_TRACE(plik.toStdString());
        QImage obraz = plotno();
        // Both start non-empty: on failure rozmiar is cleared to an empty rect while rysunek is
        // left untouched.
        QRect rozmiar(1, 1, 1, 1), rysunek(7, 7, 7, 7);
        {
            QPainter p(&obraz);
            EXPECT_FALSE(RysujZdjecieDopasowane(p, QRect(50, 50, 100, 100), plik, true, true, &rozmiar, &rysunek));
        }
        EXPECT_EQ(rozmiar, QRect(0, 0, 0, 0));
        EXPECT_EQ(rysunek, QRect(7, 7, 7, 7));
        // (100, 100) is the frame's centre, where the placeholder is white.
        EXPECT_EQ(obraz.pixelColor(100, 100), QColor(Qt::white));
        // Four pixels above the frame's top, so the halo reaches outside the frame.
        EXPECT_EQ(obraz.pixelColor(100, 46), QColor(89, 89, 89)); // translucent grey halo over black
    }
}

TEST(PomocnikiZdjec, SkalowaneOddajeSkaleIPrzesuniecie)
{
    QTemporaryDir dir;
    const QString plik = zapiszObraz(dir, "a.png", {1000, 2000});
    QImage obraz = plotno({600, 600});
    QRect rozmiar;
    double skala = 0;
    QPoint przesuniecie;
    {
        QPainter p(&obraz);
        // The frame is 530x530 at (20, 20) with a margin of 15; 0x00FF00 is the background colour.
        ASSERT_TRUE(RysujZdjecieSkalowane(p, QRect(20, 20, 530, 530), 15, plik, 0x00FF00, &rozmiar, &skala, &przesuniecie));
    }
    EXPECT_EQ(rozmiar, QRect(0, 0, 1000, 2000));
    EXPECT_DOUBLE_EQ(skala, 0.25);
    // The offset is relative to the frame: the picture spans x 160 to 410 on the canvas.
    EXPECT_EQ(przesuniecie, QPoint(140, 15));
    // Inside the margin, so the background covers the whole frame and not only the picture.
    EXPECT_EQ(obraz.pixelColor(25, 25), QColor(0, 255, 0)); // background in Windows colour order
    // The 250-wide picture switches colour at 125: 20 in is red, 230 in is blue.
    EXPECT_EQ(obraz.pixelColor(160 + 20, 300), QColor(Qt::red));
    EXPECT_EQ(obraz.pixelColor(160 + 230, 300), QColor(Qt::blue));
}

TEST(ZdjecieDoRysowania, WycinekPrzecietyZeZdjeciem)
{
    QTemporaryDir dir;
    const QString plik = zapiszObraz(dir, "a.png", {200, 100});
    struct Przypadek { Q_Wycinek wycinek; QSize rozmiar; };
    // Clips are left, top, right, bottom, cut to the 200x100 picture: {150, 50, 5000, 90000} keeps
    // 150..200 by 50..100, 50x50.
    const Przypadek przypadki[] = {
        {{100, 0, 200, 100}, {100, 100}},
        {{150, 50, 5000, 90000}, {50, 50}},            // beyond the picture: cut to it
        {{-30, -30, 10, 10}, {10, 10}},
        {{120, 10, 110, 50}, {0, 0}},                    // right left of left
        {{10, 60, 50, 20}, {0, 0}},                      // bottom above top
        {{10, 10, 10, 50}, {0, 0}},                      // no width
        {{300, 0, 400, 50}, {0, 0}},                     // outside
        {{-2147483647, 0, 2147483647, 50}, {200, 50}}, // no overflow
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.wycinek.Left);
        EXPECT_EQ(ZdjecieDoRysowania(plik, p.wycinek).rozmiar(), p.rozmiar);
    }
    const QImage prawa = ZdjecieDoRysowania(plik, Q_Wycinek{100, 0, 200, 100}).obraz();
    EXPECT_EQ(prawa.size(), QSize(100, 100));
    // The clip is the right half, which is blue.
    EXPECT_EQ(prawa.pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(ZdjecieDoRysowania(plik).obraz(QSize(20, 10)).size(), QSize(20, 10));
}

TEST(ZdjecieDoRysowania, ZdjecieZdekodowaneRazDopokiPlikSieNieZmieni)
{
    // A redraw of the same photo and region, at its size or smaller (a window
    // made smaller), takes the picture decoded before; the magnifier, three
    // times larger, too; a picture written over it, even of the same
    // length, is decoded anew.
    QTemporaryDir dir;
    const QString plik = dir.filePath("a.bmp"); // any colour, the same length
    // An uncompressed 400x300 BMP has the same length whatever its colour, and the length is
    // returned so the rewrite can be shown to keep it.
    const auto zapisz = [&](Qt::GlobalColor kolor) {
        QImage obraz(400, 300, QImage::Format_RGB32);
        obraz.fill(kolor);
        EXPECT_TRUE(obraz.save(plik));
        return QFileInfo(plik).size();
    };
    const qint64 dlugosc = zapisz(Qt::red);
    const qint64 przed = LiczbaDekodowanZdjec();
    const QImage pierwszy = ZdjecieDoRysowania(plik).obraz(QSize(40, 30));
    EXPECT_EQ(LiczbaDekodowanZdjec(), przed + 1);
    EXPECT_EQ(ZdjecieDoRysowania(plik).obraz(QSize(40, 30)), pierwszy);
    // Both a smaller size and three times the size are served from the one decode, as the
    // unchanged counter below shows.
    EXPECT_EQ(ZdjecieDoRysowania(plik).obraz(QSize(20, 16)).size(), QSize(20, 16));
    EXPECT_EQ(ZdjecieDoRysowania(plik).obraz(QSize(120, 90)).size(), QSize(120, 90));
    EXPECT_EQ(LiczbaDekodowanZdjec(), przed + 1);
    // Another region is another picture.
    EXPECT_EQ(ZdjecieDoRysowania(plik, Q_Wycinek{0, 0, 200, 300}).obraz(QSize(10, 15)).size(), QSize(10, 15));
    EXPECT_EQ(LiczbaDekodowanZdjec(), przed + 2);

    // Equal length means the cache cannot tell the new file from the old by its length alone.
    ASSERT_EQ(zapisz(Qt::green), dlugosc);
    const QImage drugi = ZdjecieDoRysowania(plik).obraz(QSize(40, 30));
    EXPECT_EQ(drugi.pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(LiczbaDekodowanZdjec(), przed + 3);
}

TEST(ZdjecieDoRysowania, WycinekJpegPomniejszonyJakCalyPrzyciety)
{
    // A clip off the reduced scales' grid, drawn at a twentieth: the same
    // pixels as the clip taken from the full picture and smoothed down.
    QTemporaryDir dir;
    // 1206x1600 with the clip 203..1003 by 151..1151, 800x1000, drawn at 40x50, a twentieth.
    const QString plik = zapiszObraz(dir, "a.jpg", {1206, 1600});
    const Q_Wycinek wycinek{203, 151, 1003, 1151};
    const QSize docelowy(40, 50);
    const QImage pomniejszony = ZdjecieDoRysowania(plik, wycinek).obraz(docelowy);
    ASSERT_EQ(pomniejszony.size(), docelowy);
    const QImage wzor = QImage(plik).copy(203, 151, 800, 1000).scaled(docelowy, Qt::IgnoreAspectRatio,
                                                                      Qt::SmoothTransformation);
    // The red-blue border at x 603 sits at 400 in the clip, at 20 after dividing by 20, so columns
    // 19 and 20 get the wider tolerance.
    for (int y = 0; y < docelowy.height(); ++y)
        for (int x = 0; x < docelowy.width(); ++x) {
            // The red and blue border (between columns 19 and 20) may move a fifth of a pixel.
            const int dopuszczalna = x == 19 || x == 20 ? 64 : 12;
            const QRgb a = pomniejszony.pixel(x, y), b = wzor.pixel(x, y);
            // Only red and blue are compared, since the halves differ only in those; 12 allows for
            // JPEG loss.
            ASSERT_LE(std::max(std::abs(qRed(a) - qRed(b)), std::abs(qBlue(a) - qBlue(b))), dopuszczalna)
                << x << ", " << y;
        }
}

namespace {

// The file saved in the format with the resolution (dots per metre, 0: the default).
QByteArray zapisany(const char *format, int dpm)
{
    QImage obraz(300, 120, QImage::Format_RGB32);
    obraz.fill(Qt::gray);
    // With 0 the resolution is left at whatever QImage holds by default.
    if (dpm) {
        obraz.setDotsPerMeterX(dpm);
        obraz.setDotsPerMeterY(dpm);
    }
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    EXPECT_TRUE(obraz.save(&bufor, format));
    return bajty;
}

// The PNG with its pHYs chunk replaced by `phys`, placed right after the image header.
QByteArray zPhys(QByteArray png, const QByteArray &phys)
{
    const qsizetype i = png.indexOf("pHYs");
    if (i > 0)
        png.remove(i - 4, 21);
    // Offset 33 is the 8-byte signature plus the 25-byte IHDR chunk; an empty phys leaves the file
    // without pHYs.
    return png.insert(33, phys);
}

QByteArray phys(int dpm, int jednostka)
{
    using namespace zdjecia_na_pokaz;
    // Pixels per unit across and down, big-endian, then the unit byte, where 1 means metre.
    return kawalekPng("pHYs", slowo32BE(dpm) + slowo32BE(dpm) + QByteArray(1, char(jednostka)));
}

// The BMP with the pixels per metre of its info header replaced.
QByteArray zDpmBmp(QByteArray bmp, qint32 dpm)
{
    // After the 14-byte file header the info header holds size, width, height, planes, bit count,
    // compression and image size, putting horizontal and vertical pixels per metre at 38 and 42.
    qToLittleEndian<qint32>(dpm, bmp.data() + 38);
    qToLittleEndian<qint32>(dpm, bmp.data() + 42);
    return bmp;
}

} // namespace

TEST(PomocnikiZdjec, OdczytRozmiaruIRozdzielczosciZNaglowka)
{
    // Only the header is read, and it gives what the picture decoded whole
    // holds: the format's own resolution, or the default where it keeps none.
    QByteArray zlaSuma = phys(11811, 1);
    // Flipping a bit of the last byte spoils the chunk's CRC, so the chunk is ignored and the
    // default is expected.
    zlaSuma[zlaSuma.size() - 1] = char(zlaSuma.at(zlaSuma.size() - 1) ^ 1);
    struct Przypadek { const char *nazwa; QByteArray dane; QSize rozmiar; int dpi; };
    // 11811 per metre is 299.99 dpi, 300 rounded; 5000 is 127; unit 0, a bad CRC or a zero BMP
    // value give 96. The 35-byte GIF declares 4096x4096 and only its header is read.
    const Przypadek przypadki[] = {
        {"a.jpg", zapisany("JPEG", 11811), {300, 120}, 300},
        {"a.png", zapisany("PNG", 11811), {300, 120}, 300},
        {"a.bmp", zapisany("BMP", 11811), {300, 120}, 300},
        {"domyslna.png", zapisany("PNG", 0), {300, 120}, 96},
        {"bez_phys.png", zPhys(zapisany("PNG", 11811), {}), {300, 120}, 96},
        {"w_calach.png", zPhys(zapisany("PNG", 11811), phys(5000, 1)), {300, 120}, 127},
        {"bez_jednostki.png", zPhys(zapisany("PNG", 11811), phys(5000, 0)), {300, 120}, 96},
        {"zla_suma.png", zPhys(zapisany("PNG", 11811), zlaSuma), {300, 120}, 96},
        {"zero.bmp", zDpmBmp(zapisany("BMP", 11811), 0), {300, 120}, 96},
        {"w_calach.bmp", zDpmBmp(zapisany("BMP", 11811), 5000), {300, 120}, 127},
        {"gif_35_bajtow.gif", GifDeklarujacy({4096, 4096}), {4096, 4096}, 96},
    };
    QTemporaryDir dir;
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        QFile f(dir.filePath(QLatin1String(p.nazwa)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(p.dane);
        f.close();
        double w = 0, h = 0, dpi = 0;
        ASSERT_TRUE(OdczytajRozmiarZdjecia(f.fileName(), w, h, dpi));
        EXPECT_EQ(QSize(int(w), int(h)), p.rozmiar);
        EXPECT_EQ(dpi, p.dpi);
        const QImage zdekodowany(f.fileName());
        ASSERT_FALSE(zdekodowany.isNull());
        // The header answer must match what Qt derives from the decoded picture.
        EXPECT_EQ(dpi, std::round(zdekodowany.dotsPerMeterY() * 0.0254));
    }

    // Pixels that cannot be decoded do not matter: they are never read.
    QByteArray zlePiksele = zapisany("PNG", 11811);
    const qsizetype idat = zlePiksele.indexOf("IDAT");
    ASSERT_GT(idat, 0);
    // Overwriting the 8 bytes after the type spoils the start of the compressed data, so a full
    // decode fails.
    zlePiksele.replace(idat + 4, 8, QByteArray(8, '\xAA'));
    QFile zlePlik(dir.filePath("zle_piksele.png"));
    ASSERT_TRUE(zlePlik.open(QIODevice::WriteOnly));
    zlePlik.write(zlePiksele);
    zlePlik.close();
    ASSERT_TRUE(QImage(zlePlik.fileName()).isNull());
    double w = 0, h = 0, dpi = 0;
    ASSERT_TRUE(OdczytajRozmiarZdjecia(zlePlik.fileName(), w, h, dpi));
    EXPECT_EQ(QSize(int(w), int(h)), QSize(300, 120));
    EXPECT_EQ(dpi, 300);

    QFile zly(dir.filePath("zly.png"));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    zly.write("nie obraz");
    zly.close();
    EXPECT_FALSE(OdczytajRozmiarZdjecia(zly.fileName(), w, h, dpi));
    EXPECT_FALSE(OdczytajRozmiarZdjecia(dir.filePath("brak.jpg"), w, h, dpi));
}

TEST(PomocnikiZdjec, PotokIUrzadzenieToBrakZdjecia)
{
    // Opening a pipe would block until a writer came; a device never ends.
    QTemporaryDir dir;
    const QString potok = dir.filePath("potok.jpg");
    // A named pipe, /dev/zero and a directory must each be refused by all three entry points
    // below.
    ASSERT_EQ(::mkfifo(QFile::encodeName(potok).constData(), 0600), 0);
    for (const QString &plik : {potok, QStringLiteral("/dev/zero"), dir.path()}) {
        SCOPED_TRACE(plik.toStdString());
        double w = 0, h = 0, dpi = 0;
        EXPECT_FALSE(OdczytajRozmiarZdjecia(plik, w, h, dpi));
        EXPECT_FALSE(ZdjecieDoRysowania(plik).jest());
        EXPECT_TRUE(PrzygotujZdjecie(plik).isEmpty());
    }
}

TEST(PomocnikiZdjec, PrzygotowanieZapisujeWycinekJakoJpeg)
{
    QTemporaryDir dir;
    const QString plik = zapiszObraz(dir, "a.png", {200, 100});
    // The trailing slash matters: the copy is written as tempfile.jpg directly inside this folder.
    gFolderDanychProgramu = dir.path() + "/";
    QRect rozmiar;
    // The clip 10..110 by 20..70 yields a 100x50 JPEG.
    const QString cel = PrzygotujZdjecie(plik, Q_Wycinek{10, 20, 110, 70}, &rozmiar);
    EXPECT_EQ(cel, dir.filePath("tempfile.jpg"));
    EXPECT_EQ(rozmiar, QRect(0, 0, 100, 50));
    QImageReader jpeg(cel);
    EXPECT_EQ(jpeg.format(), "jpeg");
    EXPECT_EQ(jpeg.size(), QSize(100, 50));

    // Without a clip the whole picture is copied to the same target path, replacing the earlier
    // copy.
    EXPECT_EQ(PrzygotujZdjecie(plik, std::nullopt, &rozmiar), cel);
    EXPECT_EQ(rozmiar, QRect(0, 0, 200, 100));
    EXPECT_EQ(QImageReader(cel).size(), QSize(200, 100));

    // A stored path written on Windows opens too.
    EXPECT_EQ(PrzygotujZdjecie(QString(plik).replace('/', '\\')), cel);
    EXPECT_EQ(PrzygotujZdjecie(dir.filePath("brak.png")), QString());
    // Right below left is an inverted clip and yields an empty path.
    EXPECT_EQ(PrzygotujZdjecie(plik, Q_Wycinek{50, 0, 40, 10}), QString()); // inverted clip
    // A data folder that does not exist makes the write fail, so the result is empty.
    gFolderDanychProgramu = dir.filePath("brak") + "/";
    EXPECT_EQ(PrzygotujZdjecie(plik), QString());
    // Restores the globals changed above so later tests do not see this test's folder.
    ResetujGlobalne();
}
