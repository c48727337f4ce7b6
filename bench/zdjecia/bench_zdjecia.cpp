// Pictures as a user meets them, each case in a fresh process.
//
// One picture drawn into a 300 x 400 frame (time in ms, memory peak over the
// process's, drawn or the reason refused): ordinary, progressive and grey
// photos, 24 Mpx camera photos, 20 MB scans, coats of arms and 1-bit scans
// (PNG, GIF), the real pictures once refused (a progressive 4:4:4 24 Mpx
// photo, an interlaced 6000 x 6000 RGBA coat of arms, an A4 scan as a BMP with
// the version-5 header), pictures at the 300 Mpx cap, files that cannot hold
// the pixels they declare (progressive JPEGs under 2 KB declaring 4600 to
// 16384 each way, PNG, BMP and GIF streams that end early) and complete
// pictures that are costly to decode (flat interlaced PNGs, run-length BMPs).
//
// Template 9 in the chart window (see WykresWOknie.h) with each of its 63
// person frames showing a distinct file of one set, then three PDFs, a JPEG
// and a BMP; the sets run in interleaved rounds, the median counts:
//   wykres_bez_zdjec      no photos: the floor
//   wykres_zwykle         6 Mpx JPEGs: the ordinary chart
//   wykres_aparat         24 Mpx camera photos, baseline 4:2:0 q90, ~4 MB
//   wykres_aparat_prog    the same photos saved progressive
//   wykres_skany          A4 600 dpi colour scans, q95 4:4:4, ~20 MB
//   wykres_niepelne_jpeg  progressive JPEGs under 2 KB declaring 4600 to 12000
//   wykres_niepelne_rozne the same shapes as JPEG, PNG (half interlaced),
//                         BMP (half run-length) and GIF
//   wykres_prawdziwe      progressive 6 Mpx photos, 8- and 16-bit coats of
//                         arms, 1-bit A4 scans (these have no colour to be
//                         told apart by: never counted as shown)
//   wykres_na_granicy     five frames: 300 Mpx baseline, 100 Mpx progressive
//                         4:4:4, the interlaced coat of arms, the progressive
//                         4:4:4 photo, the version-5 BMP scan
//   wykres_kosztowne      flat interlaced 5000 x 5000 PNGs and run-length
//                         BMPs (the window only)
// Goals: each PDF of the camera photos and of the scans at most 40 MB and the
// process at most 700 MB; the progressive photos at most 1.5 x the baseline
// ones' time, the window's thread never blocked over 0.2 s while they decode
// and the first photo shown within 1 s; a chart of incomplete files at most
// 1 s and 150 MB over the ordinary chart.
//
//   bench_zdjecia [case or group...] [--rundy=N]
// Groups: "obrazy" (every single picture), "wykresy" (every chart); none
// named: all. --rundy sets the rounds of the sets compared with each other
// (3 by default; the rest run once). Files are made on first use; a folder
// named by ARVELIN_BENCH_ZDJECIA keeps them for later runs (about 2 GB); a
// folder named by ARVELIN_BENCH_ZRZUT gets each chart's window as last grabbed.
#include "app/Aplikacja.h"
#include "bench/common/PomiaryBench.h"
#include "bench/zdjecia/PlikiZdjec.h"
#include "bench/zdjecia/WykresWOknie.h"
#include "charts/ZdjecieDoRysowania.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

constexpr int RamkiOsob = 63;

const QStringList Obrazy = {
    "zwykle_0.jpg", "prog6mpx_0.jpg", "szary_7087x4724.jpg", "aparat_0.jpg", "aparat_prog_0.jpg", "skan_0.jpg",
    "herb8.png", "herb16.png", "a4_600dpi.png", "a3_600dpi.png", "skan_10000x14000.png", "gradient16.png", "herb.gif",
    "prog444_24mpx.jpg", "herb_przeplot_6000.png", "skan_a4_v5.bmp", "granica_300mpx.jpg",
    "granica_100mpx_prog444.jpg", "niepelny_4600.jpg", "niepelny_6656.jpg", "niepelny_8192.jpg",
    "niepelny_12000.jpg", "niepelny_16384.jpg", "niepelny_12000.png", "niepelny_przeplot_12000.png",
    "niepelny_12000.bmp", "niepelny_rle_12000.bmp", "niepelny_11585.gif", "przeplot_5000_0.png", "rle_5000_0.bmp",
    "przeplot_8000_0.png", "rle_16000_0.bmp"};

// A set of files for the person frames: the k-th frame's file name (empty: none).
struct Zestaw
{
    const char *nazwa;
    std::function<QString(int)> plik;
    bool porownywany; // in every round; else in the first only
    bool eksporty;
};

QString numerowany(const char *wzor, int k)
{
    return QString::fromLatin1(wzor).arg(k);
}

const std::vector<Zestaw> &zestawy()
{
    static const std::vector<Zestaw> z{
        {"wykres_bez_zdjec", [](int) { return QString(); }, true, true},
        {"wykres_zwykle", [](int k) { return numerowany("zwykle_%1.jpg", k); }, true, true},
        {"wykres_aparat", [](int k) { return numerowany("aparat_%1.jpg", k); }, true, true},
        {"wykres_aparat_prog", [](int k) { return numerowany("aparat_prog_%1.jpg", k); }, true, true},
        {"wykres_skany", [](int k) { return numerowany("skan_%1.jpg", k); }, false, true},
        {"wykres_niepelne_jpeg", [](int k) { return numerowany("niepelny_%1.jpg", BokNiepelnego(k)); }, false, true},
        {"wykres_niepelne_rozne",
         [](int k) {
             static const char *const wzory[8] = {"niepelny_%1.jpg", "niepelny_%1.png",     "niepelny_%1.bmp",
                                                  "niepelny_%1.gif", "niepelny_%1.jpg",     "niepelny_przeplot_%1.png",
                                                  "niepelny_rle_%1.bmp", "niepelny_%1.gif"};
             return numerowany(wzory[k % 8], BokNiepelnego(k));
         },
         false, true},
        {"wykres_prawdziwe",
         [](int k) {
             static const char *const wzory[4] = {"prog6mpx_%1.jpg", "herb8.png", "herb16.png", "a4_600dpi.png"};
             return k % 4 == 0 ? numerowany(wzory[0], k) : QString::fromLatin1(wzory[k % 4]);
         },
         false, true},
        {"wykres_na_granicy",
         [](int k) {
             static const QStringList pliki = {"granica_300mpx.jpg", "granica_100mpx_prog444.jpg",
                                               "herb_przeplot_6000.png", "prog444_24mpx.jpg", "skan_a4_v5.bmp"};
             return pliki.value(k);
         },
         false, true},
        {"wykres_kosztowne",
         [](int k) { return numerowany(k % 2 ? "rle_5000_%1.bmp" : "przeplot_5000_%1.png", k); }, false, false},
    };
    return z;
}

const Zestaw *zestaw(const QString &nazwa)
{
    for (const Zestaw &z : zestawy())
        if (nazwa == QLatin1String(z.nazwa))
            return &z;
    return nullptr;
}

QStringList plikiZestawu(const Zestaw &z)
{
    QStringList nazwy;
    for (int k = 0; k < RamkiOsob; ++k)
        if (const QString n = z.plik(k); !n.isEmpty())
            nazwy += n;
    return nazwy;
}

// One picture drawn into a frame of 300 x 400 as the chart does.
void jedenObraz(const QString &nazwa, const QString &plik)
{
    QImage ramka(300, 400, QImage::Format_RGB32);
    zerujSzczyt();
    const qint64 przed = pamiecProcesu("VmRSS:");
    QElapsedTimer zegar;
    zegar.start();
    ramka.fill(Qt::white);
    QPainter painter(&ramka);
    const ZdjecieDoRysowania zdjecie(plik);
    zdjecie.rysuj(painter, QRectF(0, 0, 300, 400));
    painter.end();
    const double czas = zegar.nsecsElapsed() / 1e6;
    std::printf("%-28s %8.0f KB  ms=%.1f peak_MB=%.1f %s\n", qPrintable(nazwa), QFileInfo(plik).size() / 1024.0,
                czas, (szczytPamieci() - przed) / 1e6, zdjecie.powod() ? "drawn" : qPrintable(zdjecie.powod().Klucz));
}

// The chart of a set, each frame with a file of its own: a name several
// frames share is copied for each.
void wykres(const Zestaw &z, const PlikiZdjec &pliki)
{
    QTemporaryDir kopie;
    PrzebiegWykresu p{{}, pliki.folderPrzykladu(), z.eksporty};
    const QStringList nazwy = plikiZestawu(z);
    for (int k = 0; k < nazwy.size(); ++k) {
        p.zdjecia += pliki.sciezka(nazwy[k]);
        if (nazwy.count(nazwy[k]) > 1) {
            p.zdjecia.last() = kopie.filePath(QStringLiteral("%1_%2").arg(k).arg(nazwy[k]));
            QFile::copy(pliki.sciezka(nazwy[k]), p.zdjecia.last());
        }
    }
    ZmierzWykres(QLatin1String(z.nazwa), p);
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

using Pola = std::map<QString, double>;

// Runs a case in a fresh process; prints its line, returns the figures it names.
Pola wDziecku(const QString &przypadek, const QString &folder)
{
    QProcess dziecko;
    dziecko.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    dziecko.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--dziecko"), przypadek, folder});
    dziecko.waitForFinished(-1);
    const QString wyjscie = QString::fromUtf8(dziecko.readAllStandardOutput());
    std::fputs(qPrintable(wyjscie), stdout);
    if (dziecko.exitStatus() != QProcess::NormalExit || dziecko.exitCode() != 0)
        std::printf("%s: the process ended abnormally (code %d)\n", qPrintable(przypadek), dziecko.exitCode());
    std::fflush(stdout);
    Pola pola;
    static const QRegularExpression pole(QStringLiteral("(\\w+)=(-?[0-9.]+)"));
    auto dopasowania = pole.globalMatch(wyjscie);
    while (dopasowania.hasNext()) {
        const auto d = dopasowania.next();
        pola[d.captured(1)] = d.captured(2).toDouble();
    }
    return pola;
}

double najwiekszyPdf(Pola &p)
{
    return std::max({p["pdf_a4_MB"], p["pdf_a3_MB"], p["pdf_password_MB"]});
}

QString ocena(bool cel)
{
    return cel ? QStringLiteral("goal met") : QStringLiteral("goal MISSED");
}

// The medians of the sets side by side, judged by the goals.
void podsumuj(std::map<QString, std::map<QString, std::vector<double>>> &wyniki)
{
    std::map<QString, Pola> m;
    for (auto &[zestaw, pola] : wyniki)
        for (auto &[pole, wartosci] : pola)
            m[zestaw][pole] = mediana(wartosci);
    const auto jest = [&](const char *z) { return m.count(QLatin1String(z)) > 0; };
    std::printf("\nmedians\n");
    for (auto &[z, p] : m) {
        std::printf("%-24s shown=%.0f/%.0f", qPrintable(z), p["shown"], p["photos"]);
        for (const char *pole : {"s_first_photo", "s_all_photos", "block_max_s", "resize_block_s", "s_total"})
            std::printf(" %s=%.2f", pole, p[QLatin1String(pole)]);
        if (p.count(QStringLiteral("pdf_a4_MB")))
            std::printf(" pdf_max_MB=%.1f", najwiekszyPdf(p));
        std::printf(" peak_MB=%.0f\n", p["peak_MB"]);
    }
    std::printf("\ngoals\n");
    for (const char *z : {"wykres_aparat", "wykres_skany"}) {
        if (!jest(z))
            continue;
        Pola &p = m[QLatin1String(z)];
        const double pdf = najwiekszyPdf(p);
        std::printf("%-24s largest PDF %.1f MB (<= 40), peak %.0f MB (<= 700): %s\n", z, pdf, p["peak_MB"],
                    qPrintable(ocena(pdf <= 40 && p["peak_MB"] <= 700 && p["shown"] == p["photos"])));
    }
    if (jest("wykres_aparat_prog")) {
        Pola &p = m[QStringLiteral("wykres_aparat_prog")];
        const double podstawa = jest("wykres_aparat") ? m[QStringLiteral("wykres_aparat")]["s_total"] : -1;
        const double krotnosc = podstawa > 0 ? p["s_total"] / podstawa : -1;
        std::printf("%-24s %.2f x the baseline photos' time (<= 1.5), longest block %.2f s (<= 0.2), first photo "
                    "%.2f s (<= 1): %s\n",
                    "wykres_aparat_prog", krotnosc, p["block_max_s"], p["s_first_photo"],
                    qPrintable(ocena(krotnosc > 0 && krotnosc <= 1.5 && p["block_max_s"] <= 0.2
                                     && p["s_first_photo"] >= 0 && p["s_first_photo"] <= 1)));
    }
    // Judged against the ordinary chart, as the goal says, and against the
    // floor: a chart of refused files draws no photos, so the floor is its
    // honest measure (the ordinary chart's own photos hide up to its cost).
    for (const char *z : {"wykres_niepelne_jpeg", "wykres_niepelne_rozne"}) {
        if (!jest(z))
            continue;
        Pola &p = m[QLatin1String(z)];
        std::printf("%-24s", z);
        for (const auto &[odniesienie, opis] :
             {std::pair{"wykres_zwykle", "the ordinary chart"}, std::pair{"wykres_bez_zdjec", "the floor"}}) {
            if (!jest(odniesienie))
                continue;
            Pola &o = m[QLatin1String(odniesienie)];
            const double czas = p["s_total"] - o["s_total"], szczyt = p["peak_MB"] - o["peak_MB"];
            std::printf(" over %s %+.2f s (<= 1) %+.0f MB (<= 150): %s;", opis, czas, szczyt,
                        qPrintable(ocena(czas <= 1 && szczyt <= 150)));
        }
        std::printf(" longest block %.2f s\n", p["block_max_s"]);
    }
    if (jest("wykres_kosztowne")) {
        Pola &p = m[QStringLiteral("wykres_kosztowne")];
        std::printf("%-24s longest block %.2f s while they decode (<= 0.2), all shown after %.2f s: %s\n",
                    "wykres_kosztowne", p["block_max_s"], p["s_all_photos"], qPrintable(ocena(p["block_max_s"] <= 0.2)));
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplikacja app(argc, argv);
    const QStringList argumenty = app.arguments().mid(1);
    if (argumenty.size() == 3 && argumenty[0] == QLatin1String("--dziecko")) {
        const PlikiZdjec pliki(argumenty[2]);
        if (const Zestaw *z = zestaw(argumenty[1]))
            wykres(*z, pliki);
        else
            jedenObraz(argumenty[1], pliki.sciezka(argumenty[1]));
        return 0;
    }
    int rundy = 3;
    QStringList wybrane;
    for (const QString &a : argumenty) {
        if (a.startsWith(QLatin1String("--rundy=")))
            rundy = std::max(1, a.mid(8).toInt());
        else
            wybrane += a;
    }
    const auto wybrany = [&](const QString &nazwa, const char *grupa) {
        return wybrane.isEmpty() || wybrane.contains(nazwa) || wybrane.contains(QLatin1String(grupa));
    };
    QStringList obrazy, potrzebne;
    for (const QString &o : Obrazy)
        if (wybrany(o, "obrazy"))
            obrazy += o;
    std::vector<const Zestaw *> wykresy;
    for (const Zestaw &z : zestawy())
        if (wybrany(QLatin1String(z.nazwa), "wykresy")) {
            wykresy.push_back(&z);
            potrzebne += plikiZestawu(z);
        }

    QTemporaryDir tymczasowy;
    const PlikiZdjec pliki(tymczasowy.path());
    pliki.przygotuj(obrazy + potrzebne);
    const QString folder = tymczasowy.path();
    if (!wykresy.empty())
        pliki.folderPrzykladu();

    if (!obrazy.isEmpty())
        std::printf("one picture into a 300 x 400 frame, each in a fresh process\n");
    for (const QString &o : obrazy)
        wDziecku(o, folder);
    if (wykresy.empty())
        return 0;
    std::printf("template 9 in the chart window, then the exports; %d interleaved rounds\n", rundy);
    std::map<QString, std::map<QString, std::vector<double>>> wyniki;
    for (int r = 0; r < rundy; ++r)
        for (const Zestaw *z : wykresy)
            if (r == 0 || z->porownywany)
                for (const auto &[pole, wartosc] : wDziecku(QLatin1String(z->nazwa), folder))
                    wyniki[QLatin1String(z->nazwa)][pole].push_back(wartosc);
    podsumuj(wyniki);
    return 0;
}
