// Writes the PDF of a template filled with sample persons, to look at:
//
//   arvelin_pdf_sample --template <id> --out <file.pdf> [--a3] [--margin <mm>]
//                      [--password <text>] [--tlo <1|2>] [--pictures <templates folder>]
#include "DefinicjeSzablonow.h"
#include "EksportPdf.h"
#include "Globals.h"
#include "ObrazySzablonow.h"
#include "PrzykladowyProjekt.h"
#include "Q_Szablony.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    // The platform has to be set before QGuiApplication is constructed, because it is chosen then;
    // offscreen lets this run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Allows images of up to 1024 MB to be read, so large template pictures can load.
    QImageReader::setAllocationLimit(1024);

    QCommandLineParser cli;
    // Defaults: a margin of 0, background variant 1, and the built-in templates folder.
    cli.addOptions({{"template", "Template id.", "id"},
                    {"out", "PDF to write.", "file"},
                    {"a3", "A3 paper instead of A4."},
                    {"margin", "Margin in millimetres.", "mm", "0"},
                    {"password", "Password of the file.", "text"},
                    {"tlo", "Background variant.", "n", "1"},
                    {"pictures", "Templates folder.", "folder", QStringLiteral(ARVELIN_TEMPLATES_DIR)}});
    cli.addHelpOption();
    cli.process(app);

    QTemporaryDir robocze;
    // Program data goes to a temporary folder that is removed on exit; the trailing slash is
    // needed because paths are joined to it directly.
    gFolderDanychProgramu = robocze.path() + QLatin1Char('/');
    WczytajDefinicjeSzablonow();
    Q_Szablony katalog;
    katalog.Wczytaj(QDir(cli.value("pictures")).absolutePath() + QLatin1Char('/'));
    const int id = cli.value("template").toInt();
    // A missing or non-numeric --template gives id 0, which passes only if the catalogue has a
    // template 0.
    if (!katalog.JestSzablon(id) || !cli.isSet("out")) {
        std::fprintf(stderr, "usage: --template <id> --out <file.pdf>\n");
        return 2;
    }
    // Photos for the sample persons are created under the temporary folder.
    const Q_Projekt projekt = PrzykladowyProjekt(katalog.PobierzSzablon(id), robocze.filePath("zdjecia"),
                                                 cli.value("tlo").toInt());
    const QString tlo = PlikTla(projekt.SzablonProjektu, projekt.Tlo, false);
    // A4 unless --a3 is given; an unset password is an empty string.
    OpcjeEksportuPdf opcje{cli.value("out"), !cli.isSet("a3"), cli.value("margin").toInt(), cli.value("password")};
    QString blad;
    if (!ZapiszPdfWywodu(projekt, tlo, opcje, &blad)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(opcje.Plik), qPrintable(blad));
        return 1;
    }
    return 0;
}
