// Renders a template filled with sample persons, to look at:
//
//   arvelin_render_sample --template <id> [--scale <s>] [--tlo <1|2>]
//                         [--out <file.png>] [--export <file.jpg|file.bmp>]
//                         [--pictures <templates folder>]
//
// --out draws the chart at the scale (default 0.25) as the window and the
// export draw it; --export writes the picture export itself.
#include "charts/EksportObrazu.h"
#include "model/Globals.h"
#include "charts/ObrazySzablonow.h"
#include "bench/render/PrzykladowyProjekt.h"
#include "charts/Q_Szablony.h"
#include "charts/DefinicjeSzablonow.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdio>

// Loads the template catalogue from --pictures, builds a sample project for the chosen template
// and background variant, then writes the drawn chart, the picture export, or both. Returns 2 for
// an unknown template and 1 when a file cannot be written.
int main(int argc, char **argv)
{
    // Must be set before QGuiApplication is built, since the platform plugin is chosen then;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The limit is in megabytes, so images needing up to 1024 MB to decode can be read.
    QImageReader::setAllocationLimit(1024);

    QCommandLineParser cli;
    cli.addOptions({{"template", "Template id.", "id"},
                    {"scale", "Target pixels per template pixel.", "s", "0.25"},
                    {"tlo", "Background variant.", "n", "1"},
                    {"out", "PNG to write.", "file"},
                    {"export", "Picture export to write.", "file"},
                    {"pictures", "Templates folder.", "folder", QStringLiteral(ARVELIN_TEMPLATES_DIR)}});
    cli.addHelpOption();
    cli.process(app);

    QTemporaryDir robocze;
    // The program's data folder points into the temporary directory, which is removed when robocze
    // goes out of scope.
    gFolderDanychProgramu = robocze.path() + QLatin1Char('/');
    WczytajDefinicjeSzablonow();
    Q_Szablony katalog;
    katalog.Wczytaj(QDir(cli.value("pictures")).absolutePath() + QLatin1Char('/'));
    // toInt gives 0 when --template is missing or not a number, so id 0 goes through the
    // JestSzablon check.
    const int id = cli.value("template").toInt();
    if (!katalog.JestSzablon(id)) {
        std::fprintf(stderr, "no template %d\n", id);
        return 2;
    }
    const Q_Projekt projekt = PrzykladowyProjekt(katalog.PobierzSzablon(id), robocze.filePath("zdjecia"),
                                                 cli.value("tlo").toInt());
    const QString tlo = PlikTla(projekt.SzablonProjektu, projekt.Tlo, false);
    // A missing picture is only reported; drawing goes on with the empty path.
    if (tlo.isEmpty())
        std::fprintf(stderr, "template %d has no picture in %s\n", id, qPrintable(cli.value("pictures")));

    // --out and --export are independent. With neither set, nothing is written and the exit code
    // is 0.
    if (cli.isSet("out") && !ObrazWywodu(projekt, tlo, cli.value("scale").toDouble()).save(cli.value("out"))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(cli.value("out")));
        return 1;
    }
    QString blad;
    // blad receives the export's error text for the message below.
    if (cli.isSet("export") && !ZapiszObrazWywodu(projekt, tlo, cli.value("export"), &blad)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(cli.value("export")), qPrintable(blad));
        return 1;
    }
    return 0;
}
