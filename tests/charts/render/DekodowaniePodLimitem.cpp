// dekodowanie_pod_limitem PLIK SZEROKOSC WYSOKOSC MB: draws the picture at
// the size of a frame as the chart does, its address space limited to MB
// megabytes over what the process took before (0: no limit), and prints
// "obraz WxH" or the key of the reason it was not drawn, then the peak of
// resident memory over the start and the time taken. A decode
// that takes more than the limit fails to allocate: exit 3, or a crash.

#include "charts/ZdjecieDoRysowania.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdio>
#include <new>

#include <sys/resource.h>

namespace {

// A field of /proc/self/status in kB.
qint64 stan(const char *pole)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QByteArray przedrostek = QByteArray(pole) + ':';
    for (QByteArray linia = f.readLine(); !linia.isEmpty(); linia = f.readLine())
        if (linia.startsWith(przedrostek))
            return linia.mid(przedrostek.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Every reader's first use (plugins, tables) before the limit is set, and
// the threads Qt scales large pictures on, whose stacks take address space.
void rozgrzej()
{
    QImage duzy(3000, 3000, QImage::Format_ARGB32_Premultiplied);
    duzy.fill(Qt::blue);
    if (duzy.scaled(300, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).isNull())
        std::fprintf(stderr, "no warm-up\n");
    QTemporaryDir katalog;
    QImage maly(24, 16, QImage::Format_RGB32);
    maly.fill(Qt::red);
    for (const char *format : {"jpg", "png", "bmp", "gif", "ppm", "xpm"}) {
        const QString plik = katalog.filePath(QStringLiteral("a.") + QLatin1String(format));
        maly.save(plik, format);
        ZdjecieDoRysowania(plik).obraz(QSize(12, 8));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: dekodowanie_pod_limitem PLIK SZEROKOSC WYSOKOSC MB\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    QImageReader::setAllocationLimit(1024); // as the program does at start
    rozgrzej();
    // The peak of resident memory measured from here.
    QFile zeruj(QStringLiteral("/proc/self/clear_refs"));
    if (zeruj.open(QIODevice::WriteOnly))
        zeruj.write("5");
    zeruj.close();
    const qint64 rss = stan("VmRSS"), vm = stan("VmSize");
    const qint64 limit = QByteArray(argv[4]).toLongLong();
    if (limit > 0) {
        const rlimit granica{rlim_t(vm * 1024 + limit * 1024 * 1024), rlim_t(vm * 1024 + limit * 1024 * 1024)};
        if (setrlimit(RLIMIT_AS, &granica) != 0)
            return 2;
    }
    try {
        QElapsedTimer czas;
        czas.start();
        const ZdjecieDoRysowania zdjecie(QString::fromLocal8Bit(argv[1]));
        const QImage obraz = zdjecie.obraz(QSize(atoi(argv[2]), atoi(argv[3])));
        const qint64 ms = czas.elapsed();
        if (obraz.isNull())
            std::printf("%s\n", qPrintable(zdjecie.powod().Klucz));
        else
            std::printf("obraz %dx%d\n", obraz.width(), obraz.height());
        std::printf("szczyt RSS +%lld MB, %lld ms\n", (stan("VmHWM") - rss) / 1024, ms);
    } catch (const std::bad_alloc &) {
        std::printf("bad_alloc\n");
        return 3;
    }
    return 0;
}
