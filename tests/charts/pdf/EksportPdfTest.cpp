// Chart PDFs of a small template: where the texts land (read back with
// pdftotext), the one soft mask of the person photos and the font subsets
// (read back with libqpdf), and how writing fails and what is opened.
#include "charts/EksportPdf.h"
#include "model/Globals.h"
#include "platform/testing/ScriptedUiServices.h"
#include "charts/UkladPdf.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QFile>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QProcess>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <set>

namespace {

struct Slowo
{
    QRectF ramka; // points, y downward
};

// Word boxes that pdftotext reads from the page, by word.
QMap<QString, Slowo> slowa(const QString &plik)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), plik, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(60000)) << "pdftotext (poppler-utils, scripts/setup) must be installed";
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression wzor(
        QString::fromLatin1(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QMap<QString, Slowo> wynik;
    for (const QRegularExpressionMatch &m : wzor.globalMatch(html)) {
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        wynik.insert(m.captured(5), {QRectF(a, b)});
    }
    return wynik;
}

class EksportPdf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetujGlobalne();
        ASSERT_TRUE(katalog.isValid());
        gFolderDanychProgramu = katalog.path() + QLatin1Char('/');

        // The mask picture: opaque in the middle, fading to the edge.
        QImage maska(64, 64, QImage::Format_Grayscale8);
        maska.fill(Qt::black);
        QPainter pm(&maska);
        QRadialGradient g(32, 32, 32);
        g.setColorAt(0.7, Qt::white);
        g.setColorAt(1, Qt::black);
        pm.fillRect(maska.rect(), g);
        pm.end();
        ASSERT_TRUE(maska.save(katalog.filePath(QStringLiteral("Mask.bmp"))));

        QImage obraz(1400, 1000, QImage::Format_RGB32);
        obraz.fill(QColor(240, 230, 200));
        plikTla = katalog.filePath(QStringLiteral("tlo.jpg"));
        ASSERT_TRUE(obraz.save(plikTla));
        QImage portret(300, 400, QImage::Format_RGB32);
        portret.fill(QColor(120, 80, 60));
        zdjecie = katalog.filePath(QStringLiteral("portret.jpg"));
        ASSERT_TRUE(portret.save(zdjecie));

        Q_Szablon &s = projekt.SzablonProjektu;
        s.ID = 50;
        s.Width = 1400;
        s.Height = 1000;
        s.FolderSzablonow = katalog.path() + QLatin1Char('/');
        s.DodajRamke(Q_Ramka(1, 2, 100, 100, 600, 200, -1, -1, -1, -1, false));
        s.DodajRamke(Q_Ramka(2, 2, 100, 400, 600, 200, -1, -1, -1, -1, false));
        s.DodajRamke(Q_Ramka(3, 2, 900, 900, 700, 200, -1, -1, -1, -1, true));
        s.DodajRamke(Q_Ramka(100, 1, 100, 700, 600, 200, -1, -1, -1, -1, false));
        projekt.Name = QStringLiteral("Wywód");
        osoba(1, QStringLiteral("Żółkiewski"));
        osoba(2, QStringLiteral("Wiśniewska"), zdjecie);
        osoba(3, QStringLiteral("Świętosława"), zdjecie);
        Q_RamkaDane obiekt;
        obiekt.ID = 100;
        obiekt.Line1 = QStringLiteral("Tytuł");
        projekt.DodajRamkeDane(obiekt);
        opcje.Plik = katalog.filePath(QStringLiteral("wywod.pdf"));
    }
    void TearDown() override { ResetujGlobalne(); }

    void osoba(int id, const QString &imie, const QString &plik = QString())
    {
        Q_RamkaDane d;
        d.ID = id;
        d.Line1 = imie;
        d.Line2 = QStringLiteral("Nazwisko");
        d.Picture = plik;
        projekt.DodajRamkeDane(d);
    }

    QTemporaryDir katalog;
    QString plikTla;
    QString zdjecie;
    Q_Projekt projekt;
    OpcjeEksportuPdf opcje;
};

TEST_F(EksportPdf, TextsLandWhereTheLayoutPutsThem)
{
    for (const int margines : {0, 10}) {
        opcje.MarginesMm = margines;
        QString blad;
        ASSERT_TRUE(ZapiszPdfWywodu(projekt, plikTla, opcje, &blad)) << qPrintable(blad);
        const StronaPdf strona = UlozStronePdf(true, margines, projekt.SzablonProjektu.Width);
        const double S = strona.skala;
        const auto naStronie = [&](double x, double y) { return strona.przesuniecie.map(QPointF(x * S, y * S)); };
        const QMap<QString, Slowo> s = slowa(opcje.Plik);

        // Frame 1 has no photo: its text is centred on the frame.
        ASSERT_TRUE(s.contains(QStringLiteral("Żółkiewski"))) << margines;
        const QRectF srodek = s.value(QStringLiteral("Żółkiewski")).ramka;
        EXPECT_NEAR(srodek.center().x(), naStronie(400, 0).x(), 1.0) << margines;
        EXPECT_NEAR(srodek.top(), naStronie(0, 100).y(), 1.0) << margines;

        // Frame 2 has a photo: the text starts a third of a line past the
        // photo column (600 / 4 + 50 / 3).
        const QRectF lewa = s.value(QStringLiteral("Wiśniewska")).ramka;
        EXPECT_NEAR(lewa.left(), naStronie(100 + 150 + 16, 0).x(), 1.0) << margines;

        // Frame 3 is vertical: the text runs upward from above its photo.
        const QRectF pionowa = s.value(QStringLiteral("Świętosława")).ramka;
        EXPECT_GT(pionowa.height(), 3 * pionowa.width()) << margines;
        EXPECT_NEAR(pionowa.bottom(), naStronie(0, 900 - 233 - 16).y(), 1.0) << margines;
        EXPECT_NEAR(pionowa.left(), naStronie(900, 0).x(), 1.0) << margines;

        // The object's one line is centred both ways on its frame.
        const QRectF obiekt = s.value(QStringLiteral("Tytuł")).ramka;
        EXPECT_NEAR(obiekt.center().x(), naStronie(400, 0).x(), 1.0) << margines;
        EXPECT_NEAR(obiekt.center().y(), naStronie(0, 800).y(), 1.5) << margines;
    }
}

TEST_F(EksportPdf, PhotosShareOneSoftMaskAndFontsAreEmbeddedSubsets)
{
    QString blad;
    const QByteArray dokument = DokumentPdfWywodu(projekt, plikTla, opcje, &blad);
    ASSERT_FALSE(dokument.isEmpty()) << qPrintable(blad);
    QPDF pdf;
    pdf.processMemoryFile("test", dokument.constData(), std::size_t(dokument.size()));
    QPDFPageObjectHelper strona = QPDFPageDocumentHelper(pdf).getAllPages().at(0);

    std::set<QPDFObjGen> maski;
    int zMaska = 0, bezMaski = 0;
    for (auto &[nazwa, obraz] : strona.getImages()) {
        QPDFObjectHandle maska = obraz.getDict().getKey("/SMask");
        if (!maska.isStream()) {
            ++bezMaski;
            continue;
        }
        ++zMaska;
        maski.insert(maska.getObjGen());
        EXPECT_EQ(maska.getDict().getKey("/Width").getIntValue(), 64);
    }
    EXPECT_EQ(zMaska, 2);
    EXPECT_EQ(maski.size(), 1u);
    EXPECT_EQ(bezMaski, 1); // the background

    QPDFObjectHandle czcionki = strona.getObjectHandle().getKey("/Resources").getKey("/Font");
    ASSERT_TRUE(czcionki.isDictionary());
    for (const std::string &klucz : czcionki.getKeys()) {
        QPDFObjectHandle cid = czcionki.getKey(klucz).getKey("/DescendantFonts").getArrayItem(0);
        const std::string nazwa = czcionki.getKey(klucz).getKey("/BaseFont").getName();
        EXPECT_EQ(nazwa.find('+'), 7u) << nazwa;
        EXPECT_TRUE(cid.getKey("/FontDescriptor").getKey("/FontFile2").isStream()) << nazwa;
    }
}

TEST_F(EksportPdf, RefusedExportLeavesTheFileAsItWas)
{
    struct Przypadek
    {
        const char *opis;
        QString haslo;
        int margines = 0;
        bool brakFolderu = false;
        bool brakTla = false;
    };
    const Przypadek przypadki[] = {
        {"password beyond ASCII", QStringLiteral("hasło")},
        {"password with a control character", QStringLiteral("ab\tc")},
        {"margin past the page", QString(), 400},
        {"missing folder", QString(), 0, true},
        {"no template picture", QString(), 0, false, true},
    };
    QFile stary(opcje.Plik);
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.write("stary");
    stary.close();
    for (const Przypadek &p : przypadki) {
        OpcjeEksportuPdf o = opcje;
        o.Haslo = p.haslo;
        o.MarginesMm = p.margines;
        if (p.brakFolderu)
            o.Plik = katalog.filePath(QStringLiteral("brak/wywod.pdf"));
        QString blad;
        EXPECT_FALSE(ZapiszPdfWywodu(projekt, p.brakTla ? zdjecie + QStringLiteral(".brak") : plikTla, o, &blad))
            << p.opis;
        EXPECT_FALSE(blad.isEmpty()) << p.opis;
    }
    ASSERT_TRUE(stary.open(QIODevice::ReadOnly));
    EXPECT_EQ(stary.readAll(), QByteArray("stary"));
    EXPECT_EQ(QDir(katalog.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files),
              QStringList{QStringLiteral("wywod.pdf")});
}

TEST_F(EksportPdf, WrittenFileIsOpenedAFailureOnlyReported)
{
    ScriptedUiServices ui;
    const UiServicesScope zakres(ui);
    EXPECT_TRUE(EksportujPdfWywodu(projekt, plikTla, opcje));
    EXPECT_EQ(ui.opened, QStringList{opcje.Plik});
    EXPECT_TRUE(ui.messages.isEmpty());

    ui.opened.clear();
    opcje.Plik = katalog.filePath(QStringLiteral("brak/wywod.pdf"));
    EXPECT_FALSE(EksportujPdfWywodu(projekt, plikTla, opcje));
    EXPECT_TRUE(ui.opened.isEmpty());
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages.first().kind, MessageKind::Error);
    EXPECT_TRUE(ui.messages.first().text.contains(opcje.Plik));
    EXPECT_EQ(ui.busyDepth, 0);
}

} // namespace
