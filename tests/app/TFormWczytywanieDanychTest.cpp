/*
 * Tests the progress window TFormWczytywanieDanych and the data module ModulDanych that drives it.
 * It covers the layout of the eight counter rows and how UpdateCounter and ResetCounters move the
 * bars and count labels. It also covers how the module's XML reader handles good and refused
 * exports. The reader is called either directly, with a QMBaza set as gBaza, or through the start
 * window's Dane after UstawCzytniki and UstawPlikDanych. In the second case LoadBazaDanych reports
 * a refused file as one message. The last test checks group-photo markers read with the picture
 * present and with it missing.
 */
#include "tests/app/AppTestSupport.h"
#include "app/ModulDanych.h"
#include "model/QMBaza.h"
#include "import/xml/TDM.h"
#include "app/TFormWczytywanieDanych.h"
#include "app/TFormZadaniaForm.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>

namespace {

// Finds a row's bar by the object name ProgressBar1 to ProgressBar8. It returns null when no such
// bar exists, which the layout test asserts against.
QProgressBar *pasek(const QWidget &okno, int rodzaj)
{
    return okno.findChild<QProgressBar *>(QStringLiteral("ProgressBar%1").arg(rodzaj));
}

QString suma(const QWidget &okno, const char *nazwa)
{
    const QLabel *l = okno.findChild<QLabel *>(QString::fromLatin1(nazwa));
    // A missing label yields a marker text, so the comparison fails instead of dereferencing null.
    return l ? l->text() : QStringLiteral("(no label)");
}

int widoczneOknaPostepu()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        n += dynamic_cast<TFormWczytywanieDanych *>(w) && w->isVisible() ? 1 : 0;
    return n;
}

} // namespace

using TFormWczytywanieDanychTest = AppTest;

TEST_F(TFormWczytywanieDanychTest, EightRowsWithViewsAboveGroupPhotos)
{
    TFormWczytywanieDanych okno;
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Wczytywanie danych"));
    EXPECT_EQ(okno.size(), QSize(447, 216));
    EXPECT_FALSE(okno.isModal());
    for (int rodzaj = 1; rodzaj <= 8; ++rodzaj)
        ASSERT_NE(pasek(okno, rodzaj), nullptr) << rodzaj;
    // Row 6 sits above row 5 on screen, although its number comes after.
    EXPECT_LT(pasek(okno, 6)->y(), pasek(okno, 5)->y());
    EXPECT_EQ(pasek(okno, 1)->geometry(), QRect(90, 10, 288, 17));
    const QLabel *licznik = okno.findChild<QLabel *>(QStringLiteral("Label7"));
    ASSERT_NE(licznik, nullptr);
    EXPECT_EQ(licznik->x(), 396);
    // The count label at x = 396 must end inside the 447 px window and still be wide enough for
    // seven digits.
    EXPECT_LE(licznik->x() + licznik->width(), okno.width());
    EXPECT_LE(licznik->fontMetrics().horizontalAdvance(QStringLiteral("1000000")), licznik->width())
        << "a million persons' count fits";
}

TEST_F(TFormWczytywanieDanychTest, BarsFollowTheCounters)
{
    TFormWczytywanieDanych okno;
    okno.ResetCounters();
    // A first call with count 0 sets the total of 25, and then the bar and label follow the count
    // up to 25.
    okno.UpdateCounter(1, 0, 25);
    for (int i = 1; i <= 25; ++i)
        okno.UpdateCounter(1, i, 25);
    EXPECT_EQ(pasek(okno, 1)->maximum(), 25);
    EXPECT_EQ(pasek(okno, 1)->value(), 25);
    EXPECT_EQ(suma(okno, "Label7"), QStringLiteral("25"));

    // More events than the section announced: the bar stays full.
    okno.UpdateCounter(3, 0, 2);
    // A count of 5 against a total of 2 must clamp the bar at its maximum, not push it past.
    okno.UpdateCounter(3, 5, 2);
    EXPECT_EQ(pasek(okno, 3)->value(), pasek(okno, 3)->maximum());
    // A total of 0 reads 0 and shows an empty bar, not a busy one.
    okno.UpdateCounter(6, 0, 0);
    EXPECT_EQ(suma(okno, "Label12"), QStringLiteral("0"));
    EXPECT_EQ(pasek(okno, 6)->value(), 0);
    // A QProgressBar whose minimum and maximum are both 0 draws a busy indicator, so the maximum
    // must stay above 0.
    EXPECT_GT(pasek(okno, 6)->maximum(), 0);

    okno.ResetCounters();
    EXPECT_EQ(pasek(okno, 1)->value(), 0);
    // After a reset, the count labels are empty rather than "0".
    EXPECT_TRUE(suma(okno, "Label7").isEmpty());
    EXPECT_TRUE(suma(okno, "Label11").isEmpty());
}

TEST_F(TFormWczytywanieDanychTest, TheDataModuleReadsExportsAndClosesItsDialog)
{
    TFormZadaniaForm start(QStringLiteral("PL"));
    ModulDanych modul(&start);
    // The module creates its progress window as a child of the start window, and the window stays
    // hidden until a read needs it.
    const auto *startowe = start.findChild<TFormWczytywanieDanych *>();
    ASSERT_NE(startowe, nullptr);
    EXPECT_FALSE(startowe->isVisible());

    const QString plik = sciezka(QStringLiteral("dane.qm8"));
    zapiszPlik(plik, "<BazaQM8 ID=\"50\" Wersja=\"2\"><Osoby><Osoba ID=\"1\" Nazwisko=\"Nowak\"/></Osoby></BazaQM8>");
    QMBaza baza;
    gBaza = &baza;
    // Reading is not set to quiet here, yet no progress window may be visible once the reader
    // returns.
    gCicheWczytywanie = false;
    modul.CzytnikXml()(baza, plik);
    EXPECT_EQ(baza.LiczbaOsob(), 1);
    EXPECT_EQ(widoczneOknaPostepu(), 0);

    zapiszPlik(plik, "<BazaQM8 ID=\"50\" Wersja=\"2\"><Osoby><Osoba ID=\"x\"/></Osoby></BazaQM8>");
    // An ID that is not a number makes the reader throw, and the progress window must be hidden on
    // that path too.
    EXPECT_THROW(modul.CzytnikXml()(baza, plik), std::exception);
    EXPECT_EQ(widoczneOknaPostepu(), 0);
    // Cleared so that later tests do not see a pointer to the local database that is about to be
    // destroyed.
    gBaza = nullptr;
}

TEST_F(TFormWczytywanieDanychTest, TheStartWindowLoadsAnExportThroughTheDataModule)
{
    TFormZadaniaForm start(QStringLiteral("PL"));
    ModulDanych modul(&start);
    // Only the XML reader is given to Dane; the second reader is left empty.
    start.Dane.UstawCzytniki(modul.CzytnikXml(), {});
    const QString plik = sciezka(QStringLiteral("dane.QM"));
    zapiszPlik(plik, "<BazaQMGeno ID=\"50\" Wersja=\"2\"><Osoby><Osoba ID=\"1\"/></Osoby></BazaQMGeno>");
    start.Dane.UstawPlikDanych(plik);
    start.Dane.LoadBazaDanych();
    // LoadBazaDanych sets gBaza itself; the test does not.
    ASSERT_NE(gBaza, nullptr);
    EXPECT_EQ(gBaza->LiczbaOsob(), 1);
    EXPECT_TRUE(ui.messages.isEmpty());

    // A broken export: one message naming the file, and no database.
    zapiszPlik(plik, "<BazaQMGeno ID=\"50\" Wersja=\"2\"><Osoby><Osoba ID=\"1\" ZDA=\"1\"/></Osoby></BazaQMGeno>");
    start.Dane.UstawPlikDanych(sciezka(QStringLiteral("inny.qm8")));
    start.Dane.UstawPlikDanych(plik);
    start.Dane.LoadBazaDanych();
    // A refused file leaves no database, even though one had been loaded before it.
    EXPECT_EQ(gBaza, nullptr);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.contains(plik));
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("ZDA_1")));
}

TEST_F(TFormWczytywanieDanychTest, ARefusedExportSaysWhatIsWrongWithIt)
{
    // The file is named, then why it was refused, in Polish alone; another
    // format is suggested only for a file that is no XML at all.
    TFormZadaniaForm start(QStringLiteral("PL"));
    ModulDanych modul(&start);
    start.Dane.UstawCzytniki(modul.CzytnikXml(), {});
    // Declares 33 namespaces on the root, one more than the 32 the message names.
    QByteArray przestrzenie = "<BazaQM8 ID=\"50\" Wersja=\"2\"";
    for (int i = 1; i <= 33; ++i)
        przestrzenie += " xmlns:p" + QByteArray::number(i) + "=\"urn:" + QByteArray::number(i) + '"';
    struct Przypadek { const char *nazwa; QByteArray tresc; const char *powod; };
    const Przypadek przypadki[] = {
        {"pusty.qm8", "", "Plik jest pusty: nie zawiera dokumentu XML."},
        {"bez_elementu.qm8", "<?xml version=\"1.0\"?>\n",
         "Plik urywa się w wierszu 2, zanim zacznie się jego pierwszy element: eksport jest pusty albo niepełny."},
        {"przestrzenie.qm8", przestrzenie + "/>",
         "Plik deklaruje w wierszu 1 zbyt wiele przestrzeni nazw XML naraz: program odczytuje najwyżej 32."},
        {"gedcom.qm8", "0 HEAD\n1 CHAR UTF-8\n0 TRLR\n",
         "Plik nie jest dokumentem XML: w wierszu 1, zamiast pierwszego elementu, są inne dane. To nie jest eksport "
         "bazy danych; wybierz plik w formacie *.GED, *.QM8 lub *.QM."},
        // "<a/>" in UTF-32 with a byte-order mark, once taken for an empty file.
        {"utf32.qm8", QByteArray("\xFF\xFE\0\0<\0\0\0a\0\0\0/\0\0\0>\0\0\0", 20),
         "Plik jest zapisany w kodowaniu UTF-32, którego program nie odczytuje. Zapisz go ponownie w kodowaniu UTF-8 "
         "lub UTF-16."},
        {"ampersand.qm8", "<BazaQM8 ID=\"50\" Wersja=\"2\">\n<Osoby><Osoba ID=\"1\" Nazwisko=\"A & B\"/></Osoby></BazaQM8>",
         "Znak „&” w wierszu 2, w kolumnie 34 nie jest zapisany tak, jak wymaga XML: w tekście i w wartościach "
         "atrybutów musi mieć postać „&amp;”. Zamień go w pliku na „&amp;” albo wyeksportuj dane ponownie z programu, "
         "który utworzył plik. (Szczegóły: xmlParseEntityRef: no name)"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString plik = sciezka(QString::fromLatin1(p.nazwa));
        zapiszPlik(plik, p.tresc);
        // Messages are cleared for each case, so each file must produce exactly one message key.
        ui.messages.clear();
        start.Dane.UstawPlikDanych(plik);
        start.Dane.LoadBazaDanych();
        EXPECT_EQ(gBaza, nullptr);
        ASSERT_EQ(ui.messageKeys(), QStringList{QStringLiteral("TXT_KOM_BLAD_ODCZYTU_DANYCH")});
        // The text is a fixed sentence naming the file, then a blank line, then the case's reason.
        EXPECT_EQ(ui.messages[0].text.toStdString(),
                  (QString::fromUtf8("Nie udało się odczytać danych z pliku [%1].\n\n").arg(plik)
                   + QString::fromUtf8(p.powod)).toStdString());
    }
}

TEST_F(TFormWczytywanieDanychTest, MarkersStoredByTheirCentreAreSizedByThePicture)
{
    TFormZadaniaForm start(QStringLiteral("PL"));
    ModulDanych modul(&start);
    QImage obraz(64, 48, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    obraz.setDotsPerMeterX(3780); // 96 dots per inch
    obraz.setDotsPerMeterY(3780);
    QDir().mkpath(sciezka(QStringLiteral("multimedia")));
    ASSERT_TRUE(obraz.save(sciezka(QStringLiteral("multimedia/grupa.jpg"))));
    // The first group photo names grupa.jpg, which is saved in this folder, and the second names
    // brak.png, which does not exist.
    gUzyjFolderuMultimediow = true;
    gFolderMultimediow = sciezka(QStringLiteral("multimedia")) + QLatin1Char('/');

    const QString plik = sciezka(QStringLiteral("dane.qm8"));
    zapiszPlik(plik, "<BazaQM8 ID=\"50\" Wersja=\"2\"><ZdjeciaGrupowe>"
                     "<ZdjecieGrupowe ID=\"1\" Plik=\"[#]grupa.jpg\"><Znaczniki><Z X=\"100\" Y=\"100\"/></Znaczniki></ZdjecieGrupowe>"
                     "<ZdjecieGrupowe ID=\"2\" Plik=\"[#]brak.png\"><Znaczniki><Z X=\"100\" Y=\"100\"/></Znaczniki></ZdjecieGrupowe>"
                     "</ZdjeciaGrupowe></BazaQM8>");
    QMBaza baza;
    gBaza = &baza;
    modul.CzytnikXml()(baza, plik);
    gBaza = nullptr;
    ASSERT_EQ(baza.LiczbaZdjecGrupowych(), 2);
    const ZG_Element &zObrazem = baza.ZdjecieGrupowe(0)->Element(0);
    // With the 64×48 picture the marker is 38×48. The stored point is its centre: X = 100 − 38/2 =
    // 81 and Y = 100 − 48/2 = 76.
    EXPECT_EQ(zObrazem.W, 38);
    EXPECT_EQ(zObrazem.H, 48);
    EXPECT_EQ(zObrazem.X, 81);
    EXPECT_EQ(zObrazem.Y, 76);
    const ZG_Element &bezObrazu = baza.ZdjecieGrupowe(1)->Element(0);
    // With no picture the marker is 40×50, so X = 100 − 20 = 80 and Y = 100 − 25 = 75.
    EXPECT_EQ(bezObrazu.W, 40);
    EXPECT_EQ(bezObrazu.H, 50);
    EXPECT_EQ(bezObrazu.X, 80);
    EXPECT_EQ(bezObrazu.Y, 75);
}
