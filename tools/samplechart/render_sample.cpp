// Renders a template filled with sample persons, to look at:
//
//   arvelin_render_sample --template <id> [--scale <s>] [--tlo <1|2>]
//                         [--out <file.png>] [--export <file.jpg|file.bmp>]
//                         [--pictures <templates folder>] [--long-names] [--group <id>]
//                         [--photo <file>] [--group-picture <file>]
//                         [--data <file.ged> [--proband <id>]]
//                         [--pdf <file.pdf> [--a3] [--margin <mm>]]
//
// --out draws the chart at the scale (default 0.25) as the window and the
// export draw it; --export writes the picture export itself, --pdf the PDF
// export. --long-names gives every person the longest texts, --group puts
// the group photo into that object frame; --photo shows that file in every
// person frame with a photo, --group-picture in the group's object frame
// (its outline kept). --data fills the chart from a
// GEDCOM file as the program does, for the proband with that internal id
// (default the file's first person). --sizes prints
// the smallest text of the PDF layout in points (paper and margin as --pdf).
#include "charts/EksportObrazu.h"
#include "charts/EksportPdf.h"
#include "charts/UkladPdf.h"
#include "model/Globals.h"
#include "charts/ObrazySzablonow.h"
#include "tools/samplechart/PrzykladowyProjekt.h"
#include "charts/Q_Szablony.h"
#include "charts/DefinicjeSzablonow.h"
#include "charts/WypelnianieWywodu.h"
#include "import/ImportGedcom.h"
#include "model/QMBaza.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The person frames whose birth or death date is not shown whole, and those
// whose name ends in "…" at a size above the chart's smallest name.
struct NaruszeniaCiecia
{
    int daty = 0;
    int imiona = 0;
};

void sprawdzCiecie(const Q_RamkaDane &dane, const UkladRamki &uklad, int najmniejszeImie, NaruszeniaCiecia &n)
{
    QStringList teksty;
    for (const LiniaRamki &l : uklad.linie)
        teksty.append(l.tekst);
    const QString pokazane = teksty.join(QLatin1Char(' '));
    for (const QString &opis : {dane.Line3.trimmed(), dane.Line4.trimmed()}) {
        if (!pokazane.contains(opis.left(KoniecDaty(opis))))
            ++n.daty;
    }
    for (const LiniaRamki &l : uklad.linie) {
        const QString poczatek = l.tekst.chopped(l.tekst.endsWith(QChar(0x2026)) ? 1 : 0);
        const bool imie = dane.Line1.contains(poczatek) || dane.Line2.contains(poczatek);
        if (l.tekst.endsWith(QChar(0x2026)) && imie && l.rozmiar > najmniejszeImie)
            ++n.imiona;
    }
}

// The smallest text of the PDF layout, in points on the page, how many
// lines are under 4 points, every line that ends in "…" with its size, and
// what the cut rule forbids: a date not whole, a name cut above the chart's
// smallest name.
void wypiszRozmiary(const Q_Projekt &projekt, bool a4, int margines)
{
    const Q_Szablon &s = projekt.SzablonProjektu;
    const StronaPdf strona = UlozStronePdf(a4, margines, s.Width, s.Height);
    const double naPunkty = strona.skala * strona.przesuniecie.m11();
    double najmniejszy = 1e9;
    QString ktory;
    int linii = 0, pod4 = 0, podPodloga = 0;
    QStringList uciete;
    NaruszeniaCiecia naruszenia;
    const int najmniejszeImie = NajmniejszeImieWywodu(projekt);
    for (const Q_Ramka &ramka : s.Items) {
        const UkladRamki uklad = UlozRamke(s, ramka, projekt.DaneRamki(ramka.Id), projekt.Font, projekt.Font_Kolor,
                                           SzerokoscTekstu, najmniejszeImie);
        if (!uklad.obiekt)
            sprawdzCiecie(projekt.DaneRamki(ramka.Id), uklad, najmniejszeImie, naruszenia);
        const UkladRamkiPdf u = UlozRamkePdf(s, ramka, projekt.DaneRamki(ramka.Id), projekt.Font, projekt.Font_Kolor,
                                             [](const QString &, int r) { return r; }, SzerokoscTekstu, {},
                                             najmniejszeImie);
        for (qsizetype i = 0; i < u.linie.size(); ++i) {
            const TekstPdf &t = u.linie.at(i);
            if (t.tekst.trimmed().isEmpty())
                continue;
            const double pt = t.rozmiar * naPunkty;
            ++linii;
            pod4 += pt < 4;
            const LiniaRamki &l = uklad.linie.at(std::min(i, uklad.linie.size() - 1));
            podPodloga += t.rozmiar < NajmniejszyRozmiar(l.regulaPdf) - 1;
            if (t.tekst.endsWith(QChar(0x2026)))
                uciete.append(QStringLiteral("  frame %1, %2 pt: \"%3\"").arg(ramka.Id).arg(pt, 0, 'f', 2).arg(t.tekst));
            if (pt < najmniejszy) {
                najmniejszy = pt;
                ktory = QStringLiteral("frame %1 \"%2\"").arg(ramka.Id).arg(t.tekst);
            }
        }
    }
    std::printf("template %d %s margin %d mm: %d lines, smallest %.2f pt (%s), %d under 4 pt, %d under the floor\n",
                s.ID, a4 ? "A4" : "A3", margines, linii, najmniejszy, qPrintable(ktory), pod4, podPodloga);
    std::printf("%d frames with a date not whole, %d names cut above the chart's smallest name (%d template px)\n",
                naruszenia.daty, naruszenia.imiona, najmniejszeImie);
    std::printf("%d lines end in an ellipsis\n", int(uciete.size()));
    for (const QString &linia : uciete)
        std::printf("%s\n", qPrintable(linia));
}

// The chart filled anew from a GEDCOM file, as a new project is.
bool wypelnijZDanych(Q_Projekt &projekt, QMBaza &baza, const QString &plik, const QString &proband)
{
    gBaza = &baza;
    const WynikImportuGedcom wynik = ImportujGedcom(baza, plik, {});
    if (!wynik.Wczytano || baza.LiczbaOsob() == 0)
        return false;
    gFormatDaty = QStringLiteral("dd-MM-yyyy");
    projekt.File = plik;
    projekt.ProbantID = proband.isEmpty() ? baza.Osoba(0)->Id : proband.toInt();
    WypelnianieWywodu wypelnianie([&baza](const QString &) { return &baza; });
    return wypelnianie.WypelnijPonownie(projekt);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(1024);

    QCommandLineParser cli;
    cli.addOptions({{"template", "Template id.", "id"},
                    {"scale", "Target pixels per template pixel.", "s", "0.25"},
                    {"tlo", "Background variant.", "n", "1"},
                    {"out", "PNG to write.", "file"},
                    {"export", "Picture export to write.", "file"},
                    {"pictures", "Templates folder.", "folder", QStringLiteral(ARVELIN_TEMPLATES_DIR)},
                    {"long-names", "Every person with the longest texts."},
                    {"group", "Object frame that holds the group photo.", "id", "0"},
                    {"photo", "Picture file for every person photo.", "file"},
                    {"group-picture", "Picture file for the group's object frame.", "file"},
                    {"data", "GEDCOM file to fill the chart from.", "file"},
                    {"proband", "Internal id of the proband (with --data).", "id"},
                    {"pdf", "PDF export to write.", "file"},
                    {"a3", "PDF on A3 (else A4)."},
                    {"margin", "PDF margin in millimetres.", "mm", "10"},
                    {"sizes", "Print the smallest PDF text size."}});
    cli.addHelpOption();
    cli.process(app);

    QTemporaryDir robocze;
    gFolderDanychProgramu = robocze.path() + QLatin1Char('/');
    WczytajDefinicjeSzablonow();
    Q_Szablony katalog;
    katalog.Wczytaj(QDir(cli.value("pictures")).absolutePath() + QLatin1Char('/'));
    const int id = cli.value("template").toInt();
    if (!katalog.JestSzablon(id)) {
        std::fprintf(stderr, "no template %d\n", id);
        return 2;
    }
    Q_Projekt projekt = PrzykladowyProjekt(katalog.PobierzSzablon(id), robocze.filePath("zdjecia"),
                                           cli.value("tlo").toInt(), cli.isSet("long-names"),
                                           cli.value("group").toInt());
    for (Q_RamkaDane &d : projekt.Items) {
        const bool osoba = d.ID < 100 && !d.Picture.isEmpty() && cli.isSet("photo");
        if (osoba || (d.ID >= 100 && !d.Picture.isEmpty() && cli.isSet("group-picture"))) {
            d.Picture = cli.value(osoba ? "photo" : "group-picture");
            d.UstawWycinek(-1, -1, -1, -1);
        }
    }
    QMBaza baza;
    if (cli.isSet("data") && !wypelnijZDanych(projekt, baza, cli.value("data"), cli.value("proband"))) {
        std::fprintf(stderr, "cannot fill the chart from %s\n", qPrintable(cli.value("data")));
        return 1;
    }
    const QString tlo = PlikTla(projekt.SzablonProjektu, projekt.Tlo, false);
    if (tlo.isEmpty())
        std::fprintf(stderr, "template %d has no picture in %s\n", id, qPrintable(cli.value("pictures")));

    if (cli.isSet("out") && !ObrazWywodu(projekt, tlo, cli.value("scale").toDouble()).save(cli.value("out"))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(cli.value("out")));
        return 1;
    }
    if (cli.isSet("export")) {
        const Wynik wynik = ZapiszObrazWywodu(projekt, tlo, cli.value("export"));
        if (!wynik) {
            std::fprintf(stderr, "cannot write %s: %s %s\n", qPrintable(cli.value("export")),
                         qPrintable(wynik.Klucz), qPrintable(wynik.Szczegoly));
            return 1;
        }
    }
    if (cli.isSet("sizes"))
        wypiszRozmiary(projekt, !cli.isSet("a3"), cli.value("margin").toInt());
    if (cli.isSet("pdf")) {
        OpcjeEksportuPdf opcje;
        opcje.Plik = cli.value("pdf");
        opcje.A4 = !cli.isSet("a3");
        opcje.MarginesMm = cli.value("margin").toInt();
        const Wynik wynik = ZapiszPdfWywodu(projekt, tlo, opcje);
        if (!wynik) {
            std::fprintf(stderr, "cannot write %s: %s %s\n", qPrintable(opcje.Plik), qPrintable(wynik.Klucz),
                         qPrintable(wynik.Szczegoly));
            return 1;
        }
    }
    return 0;
}
