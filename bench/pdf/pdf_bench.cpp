// Fills template 9 (six generations) from a synthetic GEDCOM file of 100,000
// persons (or the count given) and exports the chart as a PDF; prints one
// line per figure, each the best of a few runs:
//   fill_s       filling the chart's frames from the database
//   floor_s      writing a PDF whose one page is the template picture's JPEG
//                bytes as they are (no decoding, no drawing)
//   export_s     the PDF export of the filled chart, unprotected and with a password
//   export_full  the same for the template with every frame filled and photos
//                in most of them (the synthetic file's pedigrees are thinner)
//   ..._to_floor the export against the floor (the target is at most 3)
//
//   arvelin_pdf_bench [PERSONS] [SAMPLE.pdf]
//
// With SAMPLE.pdf the fully filled chart is also written there, to look at.

#include "charts/DefinicjeSzablonow.h"
#include "charts/EksportPdf.h"
#include "tools/gedcomgen/GeneratorGedcom.h"
#include "model/Globals.h"
#include "import/ImportGedcom.h"
#include "charts/NaglowekJpeg.h"
#include "charts/ObrazySzablonow.h"
#include "bench/render/PrzykladowyProjekt.h"
#include "bench/common/PomiaryBench.h"
#include "model/QMBaza.h"
#include "charts/Q_Szablony.h"
#include "charts/WypelnianieWywodu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

// How many ancestors of the person the six generations of the chart can hold.
int liczbaPrzodkow(const QMBaza &baza, int idOsoby, int n)
{
    if (2 * n > 63)
        return 0;
    const TRodzina *r = baza.ZnajdzRodzineDziecka(idOsoby, false);
    if (!r)
        return 0;
    int liczba = 0;
    if (baza.ZnajdzOsobe(r->Maz))
        liczba += 1 + liczbaPrzodkow(baza, r->Maz, 2 * n);
    if (baza.ZnajdzOsobe(r->Zona))
        liczba += 1 + liczbaPrzodkow(baza, r->Zona, 2 * n + 1);
    return liczba;
}

// The person with the fullest chart.
int wybierzProbanta(const QMBaza &baza)
{
    int najlepszy = -1, najwiecej = -1;
    for (int i = 0; i < baza.LiczbaOsob(); ++i) {
        const int id = baza.Osoba(i)->Id;
        const int liczba = liczbaPrzodkow(baza, id, 1);
        if (liczba > najwiecej) {
            najwiecej = liczba;
            najlepszy = id;
        }
    }
    return najlepszy;
}

// The generated file names photos it does not ship: a scanned portrait
// stands in for each one the chart shows.
void utworzZdjecia(const Q_Projekt &projekt)
{
    QImage portret(1200, 1600, QImage::Format_RGB32);
    portret.fill(QColor(190, 170, 140));
    QPainter p(&portret);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(70, 50, 40));
    p.drawEllipse(QRectF(200, 1000, 800, 1200));
    p.setBrush(QColor(200, 165, 135));
    p.drawEllipse(QPointF(600, 650), 230, 300);
    p.end();
    for (const Q_RamkaDane &d : projekt.Items) {
        if (d.Picture.isEmpty() || QFileInfo::exists(d.Picture))
            continue;
        QDir().mkpath(QFileInfo(d.Picture).path());
        portret.save(d.Picture, "JPEG", 90);
    }
}

// The least any export must do: read the picture and write it into a page.
void zapiszSamoTlo(const QString &plik, const QString &plikTla)
{
    QFile wejscie(plikTla);
    if (!wejscie.open(QIODevice::ReadOnly))
        return;
    const QByteArray jpeg = wejscie.readAll();
    const auto naglowek = CzytajNaglowekJpeg(jpeg);
    if (!naglowek)
        return;
    const QSize r = naglowek->rozmiar;
    const double w = 842, h = w * r.height() / r.width();
    const QByteArray tresc = QStringLiteral("q %1 0 0 %2 0 %3 cm /Im0 Do Q").arg(w).arg(h).arg(595 - h).toLatin1();
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> polozenia;
    const auto obiekt = [&](const QByteArray &tekst) {
        polozenia.append(pdf.size());
        pdf += QByteArray::number(polozenia.size()) + " 0 obj\n" + tekst + "\nendobj\n";
    };
    obiekt("<< /Type /Catalog /Pages 2 0 R >>");
    obiekt("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    obiekt("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 842 595] /Contents 4 0 R"
           " /Resources << /XObject << /Im0 5 0 R >> >> >>");
    obiekt("<< /Length " + QByteArray::number(tresc.size()) + " >>\nstream\n" + tresc + "\nendstream");
    obiekt("<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(r.width()) + " /Height "
           + QByteArray::number(r.height()) + (naglowek->skladowe == 1 ? " /ColorSpace /DeviceGray" : " /ColorSpace /DeviceRGB")
           + " /BitsPerComponent 8 /Filter /DCTDecode /Length " + QByteArray::number(jpeg.size()) + " >>\nstream\n"
           + jpeg + "\nendstream");
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(polozenia.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype p : polozenia)
        pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(polozenia.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    QFile wyjscie(plik);
    if (wyjscie.open(QIODevice::WriteOnly))
        wyjscie.write(pdf);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(1024);
    const int osoby = argc > 1 ? std::atoi(argv[1]) : 100000;

    QTemporaryDir robocze;
    if (!robocze.isValid() || osoby < 1) {
        std::fprintf(stderr, "usage: arvelin_pdf_bench [PERSONS] [SAMPLE.pdf]\n");
        return 2;
    }
    gFolderDanychProgramu = robocze.path() + QLatin1Char('/');
    const QString plikDanych = robocze.filePath(QStringLiteral("dane.ged"));
    {
        std::ofstream wyjscie(plikDanych.toStdString(), std::ios::binary);
        OpcjeGeneratora opcje;
        opcje.liczbaOsob = osoby;
        GenerujGedcom(wyjscie, opcje);
    }
    QMBaza baza;
    gBaza = &baza;
    if (!ImportujGedcom(baza, plikDanych, OpcjeImportuGedcom()).Wczytano) {
        std::fprintf(stderr, "cannot import %s\n", qPrintable(plikDanych));
        return 1;
    }

    WczytajDefinicjeSzablonow();
    Q_Szablony katalog;
    katalog.Wczytaj(QStringLiteral(ARVELIN_TEMPLATES_DIR "/"));
    Q_Projekt pusty;
    pusty.Szablon = 9;
    pusty.SzablonProjektu = katalog.PobierzSzablon(9);
    pusty.Name = QStringLiteral("Wywód");
    pusty.File = plikDanych;
    pusty.ProbantID = wybierzProbanta(baza);
    WypelnianieWywodu wypelnianie([&baza](const QString &) { return &baza; });

    Q_Projekt projekt = pusty;
    wypelnianie.Wypelnij(projekt);
    utworzZdjecia(projekt);
    int zdjecia = 0;
    for (const Q_RamkaDane &d : projekt.Items)
        zdjecia += d.Picture.isEmpty() ? 0 : 1;
    std::printf("pdf persons=%d frames=%lld photos=%d\n", osoby, static_cast<long long>(projekt.Items.size()), zdjecia);

    const double wypelnij = najlepszyCzas([&] {
        Q_Projekt p = pusty;
        wypelnianie.Wypelnij(p);
    });
    std::printf("pdf persons=%d fill_s=%.5f\n", osoby, wypelnij);

    const QString tlo = PlikTla(projekt.SzablonProjektu, projekt.Tlo, false);
    const QString plikPdf = robocze.filePath(QStringLiteral("wywod.pdf"));
    const double podloga = najlepszyCzas([&] { zapiszSamoTlo(plikPdf, tlo); });
    std::printf("pdf floor_s=%.3f\n", podloga);

    const Q_Projekt pelny = PrzykladowyProjekt(pusty.SzablonProjektu, robocze.filePath(QStringLiteral("przyklad")));
    struct Eksport
    {
        const char *nazwa;
        const Q_Projekt &projekt;
        QString haslo;
    };
    const Eksport eksporty[] = {
        {"export", projekt, QString()},
        {"export_protected", projekt, QStringLiteral("haslo")},
        {"export_full", pelny, QString()},
        {"export_full_protected", pelny, QStringLiteral("haslo")},
    };
    for (const Eksport &e : eksporty) {
        const OpcjeEksportuPdf opcje{plikPdf, true, 10, e.haslo};
        bool zapisany = true;
        const double czas = najlepszyCzas([&] { zapisany = ZapiszPdfWywodu(e.projekt, tlo, opcje) && zapisany; });
        if (!zapisany) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(plikPdf));
            return 1;
        }
        std::printf("pdf %s_s=%.3f %s_to_floor=%.2f file_MB=%.1f\n", e.nazwa, czas, e.nazwa, czas / podloga,
                    QFileInfo(plikPdf).size() / 1e6);
    }
    if (argc > 2 && !ZapiszPdfWywodu(pelny, tlo, OpcjeEksportuPdf{QString::fromLocal8Bit(argv[2]), true, 10, QString()})) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    gBaza = nullptr;
    return 0;
}
