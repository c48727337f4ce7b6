// Times the picture export of template 9 (65 frames) filled with sample
// persons and photos, beside the floor measured in the same run: decoding
// the template's JPEG at the export's scale, as the export does, plus
// encoding a JPEG of the export's size.
//
//   arvelin_render_bench [--pictures <templates folder>] [--runs <n>]
#include "charts/DefinicjeSzablonow.h"
#include "charts/EksportObrazu.h"
#include "model/Globals.h"
#include "charts/ObrazySzablonow.h"
#include "tools/samplechart/PrzykladowyProjekt.h"
#include "charts/Q_Szablony.h"
#include "charts/RysownikWywodu.h"
#include "charts/SzyfrPlikow.h"
#include "charts/UkladRamki.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int SzablonPomiaru = 9;

// The best of several runs, in milliseconds.
double najlepszy(int razy, const std::function<void()> &krok)
{
    double najmniej = 1e300;
    for (int i = 0; i < razy; ++i) {
        QElapsedTimer zegar;
        zegar.start();
        krok();
        najmniej = std::min(najmniej, zegar.nsecsElapsed() / 1e6);
    }
    return najmniej;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(1024);
    QCommandLineParser cli;
    cli.addOptions({{"pictures", "Templates folder.", "folder", QStringLiteral(ARVELIN_TEMPLATES_DIR)},
                    {"runs", "Runs per figure (the best counts).", "n", "5"}});
    cli.addHelpOption();
    cli.process(app);
    const int razy = std::max(1, cli.value("runs").toInt());

    QTemporaryDir robocze;
    gFolderDanychProgramu = robocze.path() + QLatin1Char('/');
    WczytajDefinicjeSzablonow();
    Q_Szablony katalog;
    katalog.Wczytaj(QDir(cli.value("pictures")).absolutePath() + QLatin1Char('/'));
    const Q_Projekt projekt =
        PrzykladowyProjekt(katalog.PobierzSzablon(SzablonPomiaru), robocze.filePath("zdjecia"));
    const Q_Szablon &szablon = projekt.SzablonProjektu;
    const QString zaszyfrowany = szablon.FolderSzablonow + szablon.Name + QStringLiteral(".shp");
    const QString plikTla = PlikTla(szablon, 1, false);
    if (plikTla.isEmpty()) {
        std::fprintf(stderr, "no picture of template %d in %s\n", SzablonPomiaru, qPrintable(cli.value("pictures")));
        return 1;
    }
    const QSize rozmiar = RozmiarEksportuObrazu(szablon);

    // The floor: what any export must do at least. A JPEG decodes straight
    // at a quarter of its size, the export's scale.
    const double dekodowanie = najlepszy(razy, [&] {
        QImageReader czytnik(plikTla);
        czytnik.setScaledSize(rozmiar);
        czytnik.read();
    });
    // A same-sized image with the picture's own content: a blank one would encode unrealistically fast.
    QImageReader pomniejszony(plikTla);
    pomniejszony.setScaledSize(rozmiar);
    const QImage probka = pomniejszony.read().convertToFormat(QImage::Format_RGB32);
    const QString plikProbki = robocze.filePath("probka.jpg");
    const double kodowanie = najlepszy(razy, [&] {
        QImageWriter zapis(plikProbki, "jpeg");
        zapis.setQuality(90);
        zapis.write(probka);
    });
    const double podloga = dekodowanie + kodowanie;

    const double odszyfrowanie = najlepszy(razy, [&] {
        OdszyfrujPlik(zaszyfrowany, robocze.filePath("odszyfrowany"), HasloObrazowSzablonow());
    });
    QImage tlo(rozmiar, QImage::Format_RGB32);
    const double ramki = najlepszy(razy, [&] {
        tlo.fill(Qt::white);
        QPainter painter(&tlo);
        DrawFrames(painter, projekt, 0.25);
    });
    // Part of the frames' cost: every frame laid out once more to find the
    // chart's smallest name, down to which larger names shrink.
    const double najmniejszeImie = najlepszy(razy, [&] { NajmniejszeImieWywodu(projekt); });
    const double obrazWywodu = najlepszy(razy, [&] { ObrazWywodu(projekt, plikTla, 0.25); });
    const QString plikEksportu = robocze.filePath("eksport.jpg");
    const double eksport = najlepszy(razy, [&] { ZapiszObrazWywodu(projekt, plikTla, plikEksportu); });

    std::printf("template %d (%s, %lld frames, %d x %d), best of %d runs\n", SzablonPomiaru,
                qPrintable(szablon.Name), static_cast<long long>(szablon.Items.size()), szablon.Width,
                szablon.Height, razy);
    std::printf("floor: decode template JPEG at 1/4 %.1f ms + encode %d x %d JPEG %.1f ms = %.1f ms\n", dekodowanie,
                rozmiar.width(), rozmiar.height(), kodowanie, podloga);
    std::printf("decipher + decode picture: %.1f ms + %.1f ms = %.1f ms (%.2f x floor)\n", odszyfrowanie,
                dekodowanie, odszyfrowanie + dekodowanie, (odszyfrowanie + dekodowanie) / podloga);
    std::printf("render frames at 0.25: %.1f ms (%.2f x floor), of which the chart's smallest name %.1f ms\n", ramki,
                ramki / podloga, najmniejszeImie);
    std::printf("chart picture drawn, background and frames: %.1f ms (%.2f x floor)\n", obrazWywodu,
                obrazWywodu / podloga);
    std::printf("JPEG export, all of it: %.1f ms (%.2f x floor; at most 1.5 x wanted)\n", eksport, eksport / podloga);
    return 0;
}
