// ziarna_obrazow FOLDER: writes the seeds of fuzz_template_picture, small
// pictures the program meets (JPEG with a resolution, baseline and
// progressive, PNG plain and interlaced, BMP with the 40-byte and the
// version 5 header and run-length coded, PPM, PGM, GIF plain and
// interlaced, and the enciphered JPEG of a template), each after the byte
// that chooses the path.

#include "charts/SzyfrPlikow.h"
#include "tests/support/ZdjeciaNaPokaz.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

bool zapisz(const QString &sciezka, char wybor, const QByteArray &dane)
{
    QFile f(sciezka);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(1, wybor) + dane) == dane.size() + 1;
}

QByteArray obraz(const char *format)
{
    QImage obraz(24, 16, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    QPainter(&obraz).fillRect(12, 0, 12, 16, Qt::blue);
    obraz.setDotsPerMeterX(11811);
    obraz.setDotsPerMeterY(11811);
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, format, 50);
    return bufor.data();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ziarna_obrazow FOLDER\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool dobrze = folder.mkpath(QStringLiteral("."));
    for (const char *format : {"jpg", "png", "bmp", "ppm", "pgm"})
        dobrze = dobrze && zapisz(folder.filePath(QStringLiteral("obraz.") + QLatin1String(format)), 0, obraz(format));
    // GIF: a plain one; an interlaced one with a transparent index, a local
    // table and its picture placed inside a larger screen.
    const auto wzor = [](int x, int y) { return (x / 3 + y / 2) % 4; };
    const QByteArray paleta("\xDC\x1E\x1E\x1E\x1E\xDC\x1E\xC8\x1E\xF0\xF0\xF0", 12);
    OpisGif przeplot;
    przeplot.ekran = QSize(30, 20);
    przeplot.ramka = QRect(3, 2, 24, 17);
    przeplot.paleta = paleta;
    przeplot.paletaLokalna = paleta;
    przeplot.przezroczysty = 2;
    przeplot.przeplot = true;
    dobrze = dobrze && zapisz(folder.filePath(QStringLiteral("obraz.gif")), 0, GifZPikseli(24, 16, paleta, wzor));
    // The shapes whose data must cover their rows: progressive, interlaced, run-length, version 5.
    const QByteArray czerwony("\xDC\x1E\x1E", 3), niebieski("\x1E\x1E\xDC", 3);
    dobrze = dobrze && zapisz(folder.filePath(QStringLiteral("progresywny.jpg")), 0,
                              JpegPolowek({24, 16}, czerwony, niebieski, true, true));
    dobrze = dobrze && zapisz(folder.filePath(QStringLiteral("przeplot.png")), 0,
                              PngZWiersza({24, 16}, 8, 6, WierszPolowek(24, czerwony + '\xFF', niebieski + '\x80'), {}, true));
    dobrze = dobrze && zapisz(folder.filePath(QStringLiteral("v5.bmp")), 0, BmpPolowek({24, 16}, czerwony, niebieski));
    dobrze = dobrze && zapisz(folder.filePath(QStringLiteral("rle.bmp")), 0, BmpRle8Polowek({24, 16}, czerwony, niebieski));
    dobrze = dobrze && zapisz(folder.filePath(QStringLiteral("przeplot.gif")), 0, GifZOpisu(przeplot, wzor));
    // The enciphered form goes through the program's own cipher.
    const QString jawny = folder.filePath(QStringLiteral("jawny.tmp")), szyfr = folder.filePath(QStringLiteral("szyfr.tmp"));
    QFile f(jawny);
    dobrze = dobrze && f.open(QIODevice::WriteOnly) && f.write(obraz("jpg")) > 0;
    f.close();
    dobrze = dobrze && ZaszyfrujPlik(jawny, szyfr, HasloObrazowSzablonow());
    QFile s(szyfr);
    dobrze = dobrze && s.open(QIODevice::ReadOnly) && zapisz(folder.filePath(QStringLiteral("szablon.shp")), 1, s.readAll());
    QFile::remove(jawny);
    QFile::remove(szyfr);
    return dobrze ? 0 : 1;
}
