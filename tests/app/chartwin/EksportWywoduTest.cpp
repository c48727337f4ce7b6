// What the chart window's exports say and show: the success message and the
// viewer, or the opened PDF, only after a written file, naming the photos
// left out; otherwise the file's name and the reason in the program's
// language. Long work shows its progress.
#include "tests/app/AppTestSupport.h"

#include "app/EksportWywodu.h"

#include <QImage>
#include <QProgressDialog>
#include <QPushButton>

#include <utility>
#include <vector>

namespace {

// Fixture: a 1400 × 1000 template with one person frame (ID 1, type 3) that has one data record,
// plus a background picture on disk. The ui object inherited from AppTest records messages, opened
// files and the busy depth.
class EksportWywoduTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Q_Szablon &s = projekt.SzablonProjektu;
        s.ID = 1;
        s.Width = 1400;
        s.Height = 1000;
        s.Items = {Q_Ramka(1, 3, 100, 100, 600, 200, -1, -1, -1, -1, false)};
        Q_RamkaDane d;
        d.ID = 1;
        d.Line1 = QStringLiteral("Łucja");
        projekt.DodajRamkeDane(d);
        // 140 × 100 is a tenth of the template's size, with the same 7 : 5 shape.
        QImage obraz(140, 100, QImage::Format_RGB32);
        obraz.fill(Qt::white);
        ASSERT_TRUE(obraz.save(plikTla));
    }

    // Expects exactly one error message. Its text must start with the language's file-creation
    // text, with %s replaced by the file, and must contain the reason; an empty reason always
    // matches. The busy depth must be back at 0. The messages are then cleared, so the next step
    // starts empty.
    void oczekujBleduPliku(const QString &plik, const QString &powod)
    {
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(ui.messages.first().kind, MessageKind::Error);
        EXPECT_EQ(ui.messages.first().key, QStringLiteral("TXT_BLAD_TWORZENIA_PLIKU"));
        EXPECT_TRUE(ui.messages.first().text.startsWith(gJezyk.Pobierz("TXT_BLAD_TWORZENIA_PLIKU").replace("%s", plik)));
        EXPECT_TRUE(ui.messages.first().text.contains(powod)) << qPrintable(ui.messages.first().text);
        EXPECT_EQ(ui.busyDepth, 0);
        ui.messages.clear();
    }

    Q_Projekt projekt;
    const QString plikTla = sciezka(QStringLiteral("tlo.jpg"));
};

TEST_F(EksportWywoduTest, PictureReportedAndShownOnlyWhenWritten)
{
    QStringList pokazane;
    const auto podglad = [&](const QString &plik) { pokazane << plik; };

    const QString plik = sciezka(QStringLiteral("wywod.jpg"));
    EXPECT_TRUE(EksportujObrazWywodu(projekt, plikTla, plik, podglad));
    EXPECT_EQ(ui.messageKeys(), QStringList{"TXT_EXPORT_DANYCH"});
    EXPECT_EQ(ui.messages.first().text, gJezyk.Pobierz("TXT_EXPORT_DANYCH"));
    EXPECT_EQ(pokazane, QStringList{plik});
    EXPECT_EQ(ui.busyDepth, 0);

    ui.messages.clear();
    pokazane.clear();
    // The folder brak is never created, so the write fails, and the viewer must not be called.
    const QString brak = sciezka(QStringLiteral("brak/wywod.jpg"));
    EXPECT_FALSE(EksportujObrazWywodu(projekt, plikTla, brak, podglad));
    oczekujBleduPliku(brak, QString());
    EXPECT_TRUE(pokazane.isEmpty());

    // A template too small for a quarter-size picture: the reason from the language table.
    projekt.SzablonProjektu.Width = 3;
    EXPECT_FALSE(EksportujObrazWywodu(projekt, plikTla, plik, podglad));
    oczekujBleduPliku(plik, gJezyk.Pobierz("TXT_SZABLON_BEZ_ROZMIARU"));
}

TEST_F(EksportWywoduTest, PdfOpenedOnlyWhenWritten)
{
    // Only Plik and MarginesMm are used by name below. The margin starts at 0.
    OpcjeEksportuPdf opcje{sciezka(QStringLiteral("wywod.pdf")), true, 0, QString()};
    EXPECT_TRUE(EksportujPdfWywodu(projekt, plikTla, opcje));
    EXPECT_EQ(ui.opened, QStringList{opcje.Plik});
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ui.busyDepth, 0);

    // Written, but no viewer opens it: the message says it was written and names the file.
    ui.openSucceeds = false;
    EXPECT_TRUE(EksportujPdfWywodu(projekt, plikTla, opcje));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].key, QStringLiteral("TXT_PDF_ZAPISANY_NIE_OTWARTY"));
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Information);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QString::fromUtf8("Plik PDF został zapisany:\n[") + opcje.Plik + u']'))
        << ui.messages[0].text.toStdString();
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("plików PDF")));
    ui.openSucceeds = true;
    ui.messages.clear();

    ui.opened.clear();
    opcje.Plik = sciezka(QStringLiteral("brak/wywod.pdf"));
    EXPECT_FALSE(EksportujPdfWywodu(projekt, plikTla, opcje));
    EXPECT_TRUE(ui.opened.isEmpty());
    oczekujBleduPliku(opcje.Plik, QString());

    // In English the same reason reads in English.
    gJezyk = VX_Lang();
    gJezyk.KodJezyka = QStringLiteral("EN");
    opcje.Plik = sciezka(QStringLiteral("wywod.pdf"));
    // A 400 mm margin leaves no printable area on this template, so nothing is written.
    opcje.MarginesMm = 400;
    EXPECT_FALSE(EksportujPdfWywodu(projekt, plikTla, opcje));
    oczekujBleduPliku(opcje.Plik, QStringLiteral("The margin or the template's size leaves no room for the chart."));
    EXPECT_TRUE(ui.opened.isEmpty());
}

TEST_F(EksportWywoduTest, PdfAndPictureNameThePhotosLeftOutAfterSayingTheyWereMade)
{
    Q_Szablon &s = projekt.SzablonProjektu;
    s.Items << Q_Ramka(2, 3, 100, 400, 600, 200, -1, -1, -1, -1, false)
            << Q_Ramka(3, 3, 800, 100, 600, 200, -1, -1, -1, -1, false);
    const QString brak = sciezka(QStringLiteral("brak.jpg"));
    const QString zdjecie = sciezka(QStringLiteral("zdjecie.png"));
    QImage obraz(300, 400, QImage::Format_RGB32);
    obraz.fill(Qt::darkGray);
    ASSERT_TRUE(obraz.save(zdjecie));
    projekt.UsunRamkiDane();
    // Frames 1 and 3 point to the same missing file and frame 2 to a real PNG. The list should
    // therefore have one line for brak, naming both frames.
    for (const auto &[id, plik] : {std::pair(1, brak), std::pair(2, zdjecie), std::pair(3, brak)}) {
        Q_RamkaDane d;
        d.ID = id;
        d.Line1 = QStringLiteral("Osoba");
        d.Picture = plik;
        projekt.DodajRamkeDane(d);
    }
    OpcjeEksportuPdf opcje{sciezka(QStringLiteral("wywod.pdf")), true, 0, QString()};
    std::vector<std::pair<int, int>> kroki;
    EXPECT_TRUE(EksportujPdfWywodu(projekt, plikTla, opcje, [&](int k, int n) { kroki.emplace_back(k, n); }));

    const auto oczekujListy = [&] {
        ASSERT_EQ(ui.messageKeys(), QStringList{"TXT_EXPORT_DANYCH"});
        const QStringList wiersze = ui.messages.first().text.split(u'\n');
        // The four lines are: the created text, a blank line, the heading for skipped photos, and
        // the single file line.
        ASSERT_EQ(wiersze.size(), 4) << qPrintable(ui.messages.first().text);
        EXPECT_EQ(wiersze[0], QString::fromUtf8("Plik został utworzony."));
        EXPECT_EQ(wiersze[2], gJezyk.Pobierz("TXT_ZDJECIA_POMINIETE"));
        EXPECT_TRUE(wiersze[3].startsWith(brak + QStringLiteral(" (ramki: 1, 3): "))) << qPrintable(wiersze[3]);
        EXPECT_TRUE(wiersze[3].contains(QStringLiteral("nie ma pliku"))) << qPrintable(wiersze[3]);
        EXPECT_EQ(ui.busyDepth, 0);
    };
    oczekujListy();
    EXPECT_EQ(ui.opened, QStringList{opcje.Plik});
    // The photo decoded and the template picture copied in, each a step.
    EXPECT_EQ(kroki, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));

    ui.messages.clear();
    QStringList pokazane;
    const QString obrazWywodu = sciezka(QStringLiteral("wywod.jpg"));
    EXPECT_TRUE(EksportujObrazWywodu(projekt, plikTla, obrazWywodu, [&](const QString &p) { pokazane << p; }));
    oczekujListy();
    EXPECT_EQ(pokazane, QStringList{obrazWywodu});
}

// PostepEksportu shows a window only once its delay has passed and the work is still unfinished.
// With a one-hour delay, step 1 of 4 shows nothing.
TEST_F(EksportWywoduTest, ProgressShownOnlyForWorkThatLasts)
{
    {
        PostepEksportu szybki(std::chrono::hours(1));
        szybki(1, 4);
        EXPECT_EQ(szybki.okno(), nullptr);
    }
    PostepEksportu postep(std::chrono::milliseconds(0));
    postep(4, 4);
    // With a zero delay, a finished count of 4 of 4 still creates no window. The next call, 1 of
    // 4, does.
    EXPECT_EQ(postep.okno(), nullptr) << "nothing left to show";
    postep(1, 4);
    ASSERT_NE(postep.okno(), nullptr);
    EXPECT_TRUE(postep.okno()->isVisible());
    EXPECT_EQ(postep.okno()->maximum(), 4);
    EXPECT_EQ(postep.okno()->value(), 1);
    EXPECT_EQ(postep.okno()->labelText(), gJezyk.Pobierz("TXT_EKSPORT_TRWA"));
    EXPECT_EQ(postep.okno()->findChild<QPushButton *>(), nullptr) << "an export cannot be cancelled halfway";
    postep(4, 4);
    // Reaching the maximum hides the existing window again.
    EXPECT_FALSE(postep.okno()->isVisible());
}

} // namespace
