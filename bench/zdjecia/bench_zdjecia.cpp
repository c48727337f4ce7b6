// Pictures as a user meets them, each case in a fresh process: one picture
// of each kind drawn into a frame (time, memory peak), and template 9 with
// its 63 person frames each showing a distinct file of one kind: none (the
// floor: the chart alone), ordinary 6 Mpx JPEGs, real pictures (progressive
// photos, flat coats of arms, 16-bit PNGs, A4 scans) and hostile ones
// (progressive JPEGs declaring 8192 x 8192 in a few hundred bytes, progressive
// JPEGs whose coefficients take just under what the decoding budget holds,
// 35-byte GIFs declaring 11585 x 11585): the first draw in a window and a
// resize. The chart cases run in interleaved rounds; the median counts.
// Goal: each hostile chart within 2 x the ordinary one's time + 0.5 s and
// its peak + 150 MB.
//
//   bench_zdjecia [case...]
#include "bench/common/PomiaryBench.h"
#include "charts/BudzetDekodowania.h"
#include "charts/DefinicjeSzablonow.h"
#include "charts/Q_Szablony.h"
#include "charts/RysownikWywodu.h"
#include "charts/ZdjecieDoRysowania.h"
#include "model/Globals.h"
#include "tests/support/ZdjeciaNaPokaz.h"
#include "tools/samplechart/PrzykladowyProjekt.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int Runde = 3;
constexpr int SzerokoscOkna = 1600;

QByteArray zapisany(const QImage &obraz, const char *format, bool progresywny = false, int jakosc = 90)
{
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    QImageWriter zapis(&bufor, format);
    zapis.setQuality(jakosc);
    zapis.setProgressiveScanWrite(progresywny);
    zapis.write(obraz);
    return bajty;
}

// A photograph's worth of detail: noise over a gradient, so that it encodes as photos do.
QImage fotografia(QSize rozmiar)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    quint32 los = 12345;
    for (int y = 0; y < rozmiar.height(); ++y) {
        QRgb *wiersz = reinterpret_cast<QRgb *>(obraz.scanLine(y));
        for (int x = 0; x < rozmiar.width(); ++x) {
            los = los * 1664525u + 1013904223u;
            const int szum = int(los >> 27);
            wiersz[x] = qRgb((x * 255 / rozmiar.width() + szum) & 0xFF, (y * 255 / rozmiar.height() + szum) & 0xFF,
                             (128 + szum) & 0xFF);
        }
    }
    return obraz;
}

QByteArray plikPrzypadku(const QString &przypadek)
{
    if (przypadek == QLatin1String("herb8.png"))
        return HerbPng({6000, 6000}, 8);
    if (przypadek == QLatin1String("herb16.png"))
        return HerbPng({6000, 6000}, 16);
    if (przypadek == QLatin1String("a4_600dpi.png"))
        return SkanPng({4960, 7016});
    if (przypadek == QLatin1String("a3_600dpi.png"))
        return SkanPng({7016, 9920});
    if (przypadek == QLatin1String("skan_10000x14000.png"))
        return SkanPng({10000, 14000});
    if (przypadek == QLatin1String("gradient16.png"))
        return GradientPng16({3000, 4000});
    if (przypadek == QLatin1String("szary_7087x4724.jpg"))
        return zapisany(fotografia({7087, 4724}).convertToFormat(QImage::Format_Grayscale8), "JPEG");
    if (przypadek == QLatin1String("zdjecie_6mpx.jpg"))
        return zapisany(fotografia({3000, 2000}), "JPEG");
    if (przypadek == QLatin1String("progresywne_6mpx.jpg"))
        return zapisany(fotografia({3000, 2000}), "JPEG", true);
    if (przypadek == QLatin1String("bomba_gif_11585.gif"))
        return GifDeklarujacy({11585, 11585});
    if (przypadek == QLatin1String("progresywna_8192.jpg"))
        return JpegDeklarujacy(zapisany(fotografia({64, 48}), "JPEG", true), {8192, 8192});
    if (przypadek == QLatin1String("bomba_progresywna_16384.jpg"))
        return JpegDeklarujacy(zapisany(fotografia({64, 48}), "JPEG", true), {16384, 16384});
    if (przypadek == QLatin1String("herb.gif"))
        return GifZPikseli(6000, 6000, QByteArray("\xDC\x1E\x1E\x1E\x1E\xDC", 6),
                           [](int x, int) { return x < 3000 ? 0 : 1; });
    // 3 bytes a pixel of coefficients (colour stored at half size each way) and its rows: 99 % of the budget.
    if (przypadek == QLatin1String("progresywny_pod_budzetem.jpg"))
        return JpegDeklarujacy(zapisany(fotografia({64, 48}), "JPEG", true), {6656, 6656});
    return {};
}

void zapisz(const QString &plik, const QByteArray &dane)
{
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly) || f.write(dane) != dane.size())
        std::abort();
}

// One picture drawn into a frame of 300 x 400 as the chart does.
void jedenObraz(const QString &przypadek, const QTemporaryDir &robocze)
{
    const QString plik = robocze.filePath(przypadek);
    zapisz(plik, plikPrzypadku(przypadek));
    QImage ramka(300, 400, QImage::Format_RGB32);
    BudzetDekodowania::zacznijPomiar();
    zerujSzczyt();
    const qint64 przed = pamiecProcesu("VmRSS:");
    QElapsedTimer zegar;
    zegar.start();
    ramka.fill(Qt::white);
    QPainter painter(&ramka);
    const ZdjecieDoRysowania zdjecie(plik);
    zdjecie.rysuj(painter, QRectF(0, 0, 300, 400));
    painter.end();
    const double czas = zegar.nsecsElapsed() / 1e9;
    std::printf("%-28s %6.0f KB  s_first=%.3f peak_MB=%.1f reserved_MB=%.1f %s\n", qPrintable(przypadek),
                QFileInfo(plik).size() / 1024.0, czas, (szczytPamieci() - przed) / 1e6,
                BudzetDekodowania::najwiecejZajete() / 1e6,
                zdjecie.powod() ? "drawn" : qPrintable(zdjecie.powod().Klucz));
}

// Template 9 with a distinct file of the kind ("wykres_" and a picture's
// case) in each of its person frames; "wykres_bez_zdjec" shows none.
void wykres(const QString &przypadek, const QTemporaryDir &robocze)
{
    WczytajDefinicjeSzablonow();
    Q_Szablony katalog;
    katalog.Wczytaj(QDir(QStringLiteral(ARVELIN_TEMPLATES_DIR)).absolutePath() + QLatin1Char('/'));
    Q_Projekt projekt = PrzykladowyProjekt(katalog.PobierzSzablon(9), robocze.filePath(QStringLiteral("przyklad")));
    const QByteArray dane = plikPrzypadku(przypadek.sliced(QStringLiteral("wykres_").size()));
    int zdjecia = 0;
    for (Q_RamkaDane &d : projekt.Items) {
        if (d.ID >= 100 || zdjecia == 63 || dane.isEmpty())
            continue;
        d.Picture = robocze.filePath(QStringLiteral("zdjecie_%1").arg(zdjecia++));
        d.UstawWycinek(-1, -1, -1, -1);
        zapisz(d.Picture, dane);
    }
    const Q_Szablon &s = projekt.SzablonProjektu;
    const double skala = double(SzerokoscOkna) / s.Width;
    const auto rysuj = [&](double k) {
        QImage okno(QSize(int(s.Width * skala * k), int(s.Height * skala * k)), QImage::Format_RGB32);
        okno.fill(Qt::white);
        QPainter painter(&okno);
        DrawFrames(painter, projekt, skala * k);
    };
    zerujSzczyt();
    const qint64 przed = pamiecProcesu("VmRSS:");
    QElapsedTimer zegar;
    zegar.start();
    rysuj(1);
    const double pierwszy = zegar.nsecsElapsed() / 1e9;
    zegar.restart();
    rysuj(0.9);
    const double zmiana = zegar.nsecsElapsed() / 1e9;
    std::printf("%-28s %d photos  s_first=%.3f s_resize=%.3f peak_MB=%.1f\n", qPrintable(przypadek), zdjecia,
                pierwszy, zmiana, (szczytPamieci() - przed) / 1e6);
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs a case in a fresh process; its line, and the figures it names.
std::map<QString, double> wDziecku(const QString &przypadek)
{
    QProcess dziecko;
    dziecko.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--dziecko"), przypadek});
    dziecko.waitForFinished(-1);
    const QString wyjscie = QString::fromUtf8(dziecko.readAllStandardOutput());
    std::fputs(qPrintable(wyjscie), stdout);
    std::fflush(stdout);
    std::map<QString, double> pola;
    static const QRegularExpression pole(QStringLiteral("(s_first|s_resize|peak_MB)=([0-9.]+)"));
    auto dopasowania = pole.globalMatch(wyjscie);
    while (dopasowania.hasNext()) {
        const auto d = dopasowania.next();
        pola[d.captured(1)] = d.captured(2).toDouble();
    }
    return pola;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(1024);
    const QStringList argumenty = app.arguments().mid(1);
    if (argumenty.size() == 2 && argumenty[0] == QLatin1String("--dziecko")) {
        QTemporaryDir robocze;
        gFolderDanychProgramu = robocze.path() + QLatin1Char('/');
        if (argumenty[1].startsWith(QLatin1String("wykres_")))
            wykres(argumenty[1], robocze);
        else
            jedenObraz(argumenty[1], robocze);
        return 0;
    }
    const QStringList obrazy = {"zdjecie_6mpx.jpg", "progresywne_6mpx.jpg", "szary_7087x4724.jpg", "herb8.png",
                                "herb16.png", "a4_600dpi.png", "a3_600dpi.png", "skan_10000x14000.png",
                                "gradient16.png", "herb.gif", "bomba_gif_11585.gif",
                                "progresywny_pod_budzetem.jpg", "bomba_progresywna_16384.jpg"};
    std::printf("one picture into a 300 x 400 frame, each in a fresh process\n");
    for (const QString &p : obrazy)
        if (argumenty.isEmpty() || argumenty.contains(p))
            wDziecku(p);
    const QString podloga = QStringLiteral("wykres_bez_zdjec"), zwykly = QStringLiteral("wykres_zdjecie_6mpx.jpg");
    const QStringList prawdziwe = {"wykres_progresywne_6mpx.jpg", "wykres_herb8.png", "wykres_herb16.png",
                                   "wykres_a4_600dpi.png"};
    const QStringList wrogie = {"wykres_progresywna_8192.jpg", "wykres_progresywny_pod_budzetem.jpg",
                                "wykres_bomba_gif_11585.gif"};
    const QStringList wykresy = QStringList{podloga, zwykly} + prawdziwe + wrogie;
    std::map<QString, std::map<QString, std::vector<double>>> wyniki;
    std::printf("template 9, window %d px wide, then 10 %% smaller; %d interleaved rounds\n", SzerokoscOkna, Runde);
    for (int r = 0; r < Runde; ++r)
        for (const QString &w : wykresy)
            if (argumenty.isEmpty() || argumenty.contains(w))
                for (const auto &[pole, wartosc] : wDziecku(w))
                    wyniki[w][pole].push_back(wartosc);
    if (!wyniki.count(zwykly))
        return 0;
    auto &zwykle = wyniki[zwykly];
    const double czasZwykly = mediana(zwykle["s_first"]), szczytZwykly = mediana(zwykle["peak_MB"]);
    for (const QString &w : wykresy) {
        if (!wyniki.count(w))
            continue;
        auto &m = wyniki[w];
        const double czas = mediana(m["s_first"]), zmiana = mediana(m["s_resize"]), szczyt = mediana(m["peak_MB"]);
        QString ocena = w == podloga ? QStringLiteral("floor") : w == zwykly ? QStringLiteral("ordinary") : QString();
        if (wrogie.contains(w)) {
            const bool cel = czas <= 2 * czasZwykly + 0.5 && zmiana <= 2 * mediana(zwykle["s_resize"]) + 0.5
                && szczyt <= szczytZwykly + 150;
            ocena = cel ? QStringLiteral("goal met") : QStringLiteral("goal MISSED");
        }
        std::printf("median %-38s s_first=%.3f s_resize=%.3f peak_MB=%.1f  x%.1f ordinary time  %s\n", qPrintable(w),
                    czas, zmiana, szczyt, czas / czasZwykly, qPrintable(ocena));
    }
    return 0;
}
