// From a GEDCOM file to finished chart PDFs: the fixture imported, template 9
// (six generations) and template 3 (with the partner's side) filled and
// exported, the files read back with poppler-utils and qpdf.
//
// Set ARVELIN_ZACHOWAJ_PDF=1 to keep the written files (their folder is
// printed) and look at them.
#include "charts/DefinicjeSzablonow.h"
#include "model/DelphiDateFormat.h"
#include "charts/EksportPdf.h"
#include "model/Globals.h"
#include "import/ImportGedcom.h"
#include "charts/ObrazySzablonow.h"
#include "model/QMBaza.h"
#include "charts/Q_Szablony.h"
#include "charts/WypelnianieWywodu.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Outcome of one external tool run. `kod` stays -1 when the process could not be waited for or did
// not exit normally, so `ASSERT_EQ(kod, 0)` fails with the install hint instead of reading empty
// output.
struct Wynik
{
    int kod = -1;
    QString wyjscie;
};

Wynik uruchom(const QString &program, const QStringList &argumenty)
{
    // Waits up to 60 s. A failed start, a timeout or a crash all give the default `{-1, ""}`. Only
    // standard output is kept, decoded as UTF-8; standard error is dropped.
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
}

// A sepia studio portrait, so that the photos on the page look like photos.
void zapiszPortret(const QString &plik, QSize rozmiar, int odcien)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    // `odcien` darkens all three channels by the same amount. For example, 30 gives (170, 150,
    // 120) and 60 gives (140, 120, 90).
    obraz.fill(QColor(200 - odcien, 180 - odcien, 150 - odcien));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 45, 35));
    // The shoulders start at 65% of the height and are a full height tall, so their lower half
    // runs off the picture.
    p.drawEllipse(QRectF(rozmiar.width() * 0.15, rozmiar.height() * 0.65, rozmiar.width() * 0.7, rozmiar.height()));
    p.setBrush(QColor(190, 160, 130));
    p.drawEllipse(QPointF(rozmiar.width() * 0.5, rozmiar.height() * 0.42), rozmiar.width() * 0.18,
                  rozmiar.height() * 0.2);
    p.end();
    // A failed ASSERT here ends only this helper and marks the test failed. The caller goes on.
    ASSERT_TRUE(obraz.save(plik, "JPEG", 90));
}

class WywodZGedcom : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetujGlobalne();
        delphi::UseLocale(QLocale(QLocale::Polish, QLocale::Poland));
        gFormatDaty = QStringLiteral("dd-MM-yyyy");
        // The folder is kept whenever the variable is set, whatever its value, even an empty one.
        katalog.setAutoRemove(!qEnvironmentVariableIsSet("ARVELIN_ZACHOWAJ_PDF"));
        if (!katalog.autoRemove())
            std::printf("PDFs kept in %s\n", qPrintable(katalog.path()));
        gFolderDanychProgramu = katalog.path() + QLatin1Char('/');

        plikDanych = katalog.filePath(QStringLiteral("rodzina.ged"));
        // The fixture is copied so the import works on a copy in the temporary folder.
        // `plikDanych` is also the key by which `wypelniony` hands the base to the filling.
        ASSERT_TRUE(QFile::copy(QStringLiteral(ARVELIN_TEST_DATA_DIR "/rodzina.ged"), plikDanych));
        ASSERT_TRUE(QDir(katalog.path()).mkdir(QStringLiteral("zdjecia")));
        // Three portraits of different shapes: upright, square and wide. Each is darker than the
        // one before.
        zapiszPortret(katalog.filePath(QStringLiteral("zdjecia/portret1.jpg")), QSize(600, 800), 0);
        zapiszPortret(katalog.filePath(QStringLiteral("zdjecia/portret2.jpg")), QSize(800, 800), 30);
        zapiszPortret(katalog.filePath(QStringLiteral("zdjecia/portret3.jpg")), QSize(900, 700), 60);

        OpcjeImportuGedcom opcje;
        opcje.UsunDane = true;
        ASSERT_TRUE(ImportujGedcom(baza, plikDanych, opcje).Wczytano);

        WczytajDefinicjeSzablonow();
        // Templates come from the build's `bin/Schematy` folder, so the tests need the built
        // template files.
        szablony.Wczytaj(QStringLiteral(ARVELIN_BINARY_DIR "/bin/Schematy/"));
    }
    // Globals are reset after the test too, so the next test does not start from this one's date
    // format and data folder.
    void TearDown() override { ResetujGlobalne(); }

    // A linear search returning the first person whose first name and surname both match. It gives
    // -1 when there is none, and that -1 is then used as `ProbantID`.
    int idOsoby(const QString &imie, const QString &nazwisko) const
    {
        for (int i = 0; i < baza.LiczbaOsob(); ++i) {
            const TDaneOsoby *o = baza.Osoba(i);
            if (o->ImiePierwsze == imie && o->Nazwisko == nazwisko)
                return o->Id;
        }
        return -1;
    }

    Q_Projekt wypelniony(int idSzablonu)
    {
        Q_Projekt p;
        p.Szablon = idSzablonu;
        p.SzablonProjektu = szablony.PobierzSzablon(idSzablonu);
        p.Name = QStringLiteral("Wywód rodziny Wiśniewskich");
        p.File = plikDanych;
        p.ProbantID = idOsoby(QStringLiteral("Zdzisław"), QStringLiteral("Wiśniewski"));
        // The resolver gives the filling this test's base only for `plikDanych`, and `nullptr` for
        // any other file name.
        WypelnianieWywodu wypelnianie([this](const QString &plik) { return plik == plikDanych ? &baza : nullptr; });
        // This is EXPECT, not ASSERT, so the project is still returned after a failed fill and the
        // caller's checks report what is missing.
        EXPECT_TRUE(wypelnianie.Wypelnij(p));
        return p;
    }

    QString eksport(const Q_Projekt &p, bool a4, const QString &haslo)
    {
        // One file per template: template 9 is written as `szablon_9.pdf`. An empty `haslo` leaves
        // the file without a password.
        OpcjeEksportuPdf opcje{katalog.filePath(QStringLiteral("szablon_%1.pdf").arg(p.Szablon)), a4, 10, haslo};
        // `::Wynik` names the export's result type, not the tool outcome struct of this anonymous
        // namespace.
        const ::Wynik wynik = ZapiszPdfWywodu(p, PlikTla(p.SzablonProjektu, p.Tlo, false), opcje);
        EXPECT_TRUE(wynik) << qPrintable(wynik.Klucz + wynik.Szczegoly);
        // The path is returned even when the export failed, so the tools then fail on the file.
        return opcje.Plik;
    }

    QTemporaryDir katalog;
    QString plikDanych;
    QMBaza baza;
    Q_Szablony szablony;
};

TEST_F(WywodZGedcom, SixGenerationsOnA4)
{
    const Q_Projekt projekt = wypelniony(9);
    // Six generations hold 1 + 2 + 4 + 8 + 16 + 32 = 63 person frames.
    EXPECT_EQ(projekt.Items.size(), 63);
    EXPECT_FALSE(projekt.DaneRamki(45).Picture.isEmpty()); // a vertical frame of the sixth generation
    const QString pdf = eksport(projekt, true, QString());

    const Wynik info = uruchom(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_EQ(info.kod, 0) << "pdfinfo (poppler-utils, scripts/setup) must be installed";
    // 842 x 595 points is A4 in landscape.
    EXPECT_TRUE(info.wyjscie.contains(QStringLiteral("842 x 595 pts (A4)"))) << qPrintable(info.wyjscie);
    EXPECT_TRUE(info.wyjscie.contains(QStringLiteral("Wywód rodziny Wiśniewskich")));
    EXPECT_TRUE(info.wyjscie.contains(QStringLiteral("Arvelin http://arvelin.example/"))) << qPrintable(info.wyjscie);

    const Wynik tekst = uruchom(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_EQ(tekst.kod, 0);
    for (const char *slowo : {"Zdzisław", "Wiśniewski", "Kozłowska", "Żak", "Dąbrowska", "Śliwa", "Józefa"})
        EXPECT_TRUE(tekst.wyjscie.contains(QString::fromUtf8(slowo))) << slowo;

    // Every font is embedded as a subset with a Unicode map.
    const Wynik czcionki = uruchom(QStringLiteral("pdffonts"), {pdf});
    ASSERT_EQ(czcionki.kod, 0);
    // `mid(2)` drops pdffonts' heading row and its dashed rule. Each remaining row must read yes
    // for embedded, subset and Unicode map.
    const QStringList wiersze = czcionki.wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(wiersze.isEmpty());
    for (const QString &w : wiersze)
        EXPECT_TRUE(w.contains(QStringLiteral(" yes yes yes "))) << qPrintable(w);
}

TEST_F(WywodZGedcom, PartnerSideOnA3UnderAPassword)
{
    const Q_Projekt projekt = wypelniony(3);
    // Frames with negative ids carry the partner's side, filled only by template 3.
    EXPECT_EQ(projekt.DaneRamki(-1).Line1, QStringLiteral("Maria"));
    EXPECT_EQ(projekt.DaneRamki(-2).Line1, QStringLiteral("Józef"));
    const QString haslo = QStringLiteral("Sekret#2024");
    const QString pdf = eksport(projekt, false, haslo);

    // Without the user password pdftotext cannot open the file and exits with a nonzero code.
    EXPECT_NE(uruchom(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).kod, 0);
    const Wynik tekst = uruchom(QStringLiteral("pdftotext"), {QStringLiteral("-upw"), haslo, pdf, QStringLiteral("-")});
    ASSERT_EQ(tekst.kod, 0);
    for (const char *slowo : {"Zdzisław", "Wiśniewski", "Maria", "Żak"})
        EXPECT_TRUE(tekst.wyjscie.contains(QString::fromUtf8(slowo))) << slowo;

    const Wynik info = uruchom(QStringLiteral("pdfinfo"), {QStringLiteral("-upw"), haslo, pdf});
    // 1191 x 842 points is A3 in landscape.
    EXPECT_TRUE(info.wyjscie.contains(QStringLiteral("1191 x 842 pts (A3)"))) << qPrintable(info.wyjscie);

    const Wynik szyfr =
        uruchom(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption"), QStringLiteral("--password=") + haslo, pdf});
    ASSERT_EQ(szyfr.kod, 0) << "qpdf (scripts/setup) must be installed";
    // The one password is checked to open the file both as owner and as user. Text extraction and
    // low-resolution printing are allowed; every kind of modifying and high-resolution printing
    // are refused.
    for (const char *wiersz : {"R = 3", "Supplied password is owner password", "Supplied password is user password",
                               "extract for any purpose: allowed", "print low resolution: allowed",
                               "print high resolution: not allowed", "modify document assembly: not allowed",
                               "modify forms: not allowed", "modify annotations: not allowed",
                               "modify other: not allowed"})
        EXPECT_TRUE(szyfr.wyjscie.contains(QString::fromUtf8(wiersz))) << wiersz << "\n" << qPrintable(szyfr.wyjscie);
    // The encryption parameters are read from qpdf's JSON under encrypt, then parameters. If qpdf
    // fails, the object is empty and the bits check reads 0.
    const Wynik json = uruchom(QStringLiteral("qpdf"), {QStringLiteral("--password=") + haslo, QStringLiteral("--json=2"),
                                                        QStringLiteral("--json-key=encrypt"), pdf});
    const QJsonObject parametry =
        QJsonDocument::fromJson(json.wyjscie.toUtf8()).object()[QStringLiteral("encrypt")][QStringLiteral("parameters")].toObject();
    // Revision 3 with a 128-bit RC4 key, matching the "R = 3" line above.
    EXPECT_EQ(parametry[QStringLiteral("bits")].toInt(), 128);
    EXPECT_EQ(parametry[QStringLiteral("method")].toString(), QStringLiteral("RC4"));
}

} // namespace
