// The report preview: paging, zoom, printing, saving, and the report's RTF
// and PDF forms.
#include "tests/app/AppTestSupport.h"
#include "app/RaportRTF.h"
#include "app/TfrmPreview.h"

#include <QComboBox>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QToolButton>

namespace {

// Pages of a PDF file as its page objects count them.
int stronyPdf(const QString &plik)
{
    // Latin-1 maps each byte to one character, so binary PDF streams cannot break the read. The \b
    // stops "/Type /Pages", the page tree node, from matching, so a three-page file counts as 3
    // and not 4.
    const QString tresc = QString::fromLatin1(readFile(plik));
    return int(tresc.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

// Builds a report of numbered paragraphs in one fixed font, so the page count depends only on the
// paragraph count. SetUp asks for 150, which the paging test needs to reach at least three pages.
std::unique_ptr<QTextDocument> dlugiRaport(int akapity)
{
    auto dokument = std::make_unique<QTextDocument>();
    dokument->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    QTextCursor kursor(dokument.get());
    for (int i = 1; i <= akapity; ++i) {
        // The first paragraph fills the document's existing empty block; without this check the
        // report would begin with an empty paragraph.
        if (i > 1)
            kursor.insertBlock();
        kursor.insertText(QStringLiteral("Akapit %1: Zażółć gęślą jaźń.").arg(i));
    }
    return dokument;
}

// Each test gets a preview already prepared with the long report and shown, so its pages are laid
// out before the test counts them.
class TfrmPreviewTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        m_raport = dlugiRaport(150);
        podglad.Przygotuj(m_raport.get(), QStringLiteral("Nagłówek"), QStringLiteral("Stopka"),
                          QStringLiteral("PL"), QStringLiteral("Raport"));
        podglad.show();
    }

    // Declared before podglad, so it is destroyed after it and the document outlives the preview
    // that points at it.
    std::unique_ptr<QTextDocument> m_raport;
    TfrmPreview podglad;
};

TEST_F(TfrmPreviewTest, PagesThroughTheReport)
{
    // Label1 reads "N z M", current page then total; every step below checks both the page number
    // and this label.
    const int strony = podglad.LiczbaStron();
    ASSERT_GE(strony, 3);
    const QString z = QStringLiteral(" z %1").arg(strony);
    EXPECT_EQ(podglad.Label1->text(), QStringLiteral("1") + z);

    // Button3 goes forward, Button2 back, Button4 to the last page and Button1 to the first.
    // Button3 on the last page and Button2 on page 1 leave the page unchanged.
    const struct { QPushButton *przycisk; int strona; } kroki[] = {
        {podglad.Button3, 2}, {podglad.Button3, 3}, {podglad.Button2, 2}, {podglad.Button4, strony},
        {podglad.Button3, strony}, {podglad.Button1, 1}, {podglad.Button2, 1},
    };
    for (const auto &k : kroki) {
        k.przycisk->click();
        EXPECT_EQ(podglad.BiezacaStrona(), k.strona) << k.przycisk->text().toStdString();
        EXPECT_EQ(podglad.Label1->text(), QString::number(k.strona) + z);
    }

    // A page past the end is clamped: with 4 pages, asking for 9 shows page 4.
    podglad.PokazStrone(strony + 5);
    EXPECT_EQ(podglad.BiezacaStrona(), strony);
}

TEST_F(TfrmPreviewTest, ZoomsFromTheBoxAndRefusesOutOfRangeValues)
{
    EXPECT_EQ(podglad.rvpp->zoomMode(), QPrintPreviewWidget::FitInView) << "whole page at the first showing";
    EXPECT_EQ(podglad.Tag, 20);

    // Spaces around the typed value are trimmed, and the box is rewritten in its normal form
    // "50%".
    podglad.cmb->setEditText(QStringLiteral(" 50% "));
    podglad.ZastosujPowiekszenie();
    EXPECT_DOUBLE_EQ(podglad.rvpp->zoomFactor(), 0.5);
    EXPECT_EQ(podglad.cmb->currentText(), QStringLiteral("50%"));

    // With the language set to PL, the message comes in Polish. 5 is below the allowed 10, so it
    // is refused, and both the zoom and the box keep the earlier 50%.
    gTeksty.KodJezyka = QStringLiteral("PL");
    podglad.cmb->setEditText(QStringLiteral("5%"));
    podglad.ZastosujPowiekszenie();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Wpisz skale w zakresie od 10 do 500"));
    EXPECT_EQ(ui.messages[0].title, QString::fromUtf8("Błąd")) << "the numbered error title, not the program's name";
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
    EXPECT_DOUBLE_EQ(podglad.rvpp->zoomFactor(), 0.5);
    EXPECT_EQ(podglad.cmb->currentText(), QStringLiteral("50%"));

    // The fit modes are picked by their names in the box, not by a percentage.
    podglad.cmb->setCurrentIndex(podglad.cmb->findText(QStringLiteral("Szerokość strony")));
    podglad.ZastosujPowiekszenie();
    EXPECT_EQ(podglad.rvpp->zoomMode(), QPrintPreviewWidget::FitToWidth);

    // Only the first showing sets whole-page zoom.
    podglad.Przygotuj(m_raport.get(), {}, {}, {}, {});
    // A second Przygotuj keeps the zoom the user chose.
    EXPECT_EQ(podglad.rvpp->zoomMode(), QPrintPreviewWidget::FitToWidth);
}

TEST(CzytajPowiekszenieTest, ReadsFitModesAndPercentages)
{
    // Percentages from 10 to 500 inclusive are accepted, with an optional single "%" and with
    // spaces trimmed. Out-of-range values, non-numbers, a lone "%", empty text and "%%" all give
    // Bledne with procent 0. Fit names are read in Polish or English, even with a leading space.
    const struct { const char *tekst; Powiekszenie::Rodzaj rodzaj; int procent; } przypadki[] = {
        {"200%", Powiekszenie::Procent, 200}, {" 75 ", Powiekszenie::Procent, 75},
        {"10", Powiekszenie::Procent, 10}, {"500%", Powiekszenie::Procent, 500},
        {"9%", Powiekszenie::Bledne, 0}, {"501", Powiekszenie::Bledne, 0},
        {"abc", Powiekszenie::Bledne, 0}, {"%", Powiekszenie::Bledne, 0}, {"", Powiekszenie::Bledne, 0},
        {"50%%", Powiekszenie::Bledne, 0},
        {"Szerokość strony", Powiekszenie::SzerokoscStrony, 0}, {"Page width", Powiekszenie::SzerokoscStrony, 0},
        {" Cała strona", Powiekszenie::CalaStrona, 0}, {"Whole page", Powiekszenie::CalaStrona, 0},
    };
    for (const auto &p : przypadki) {
        const Powiekszenie wynik = CzytajPowiekszenie(QString::fromUtf8(p.tekst));
        EXPECT_EQ(wynik.rodzaj, p.rodzaj) << p.tekst;
        EXPECT_EQ(wynik.procent, p.procent) << p.tekst;
    }
}

TEST_F(TfrmPreviewTest, PrintsAllPagesOrTheOneShown)
{
    const QString plik = sciezka(QStringLiteral("wydruk.pdf"));
    // Sends the printer's output to a PDF file so the printed pages can be counted.
    podglad.Drukarka().setOutputFormat(QPrinter::PdfFormat);
    podglad.Drukarka().setOutputFileName(plik);
    const int strony = podglad.LiczbaStron();

    podglad.DrukujWszystko();
    EXPECT_EQ(stronyPdf(plik), strony);
    EXPECT_EQ(podglad.Drukarka().docName(), QStringLiteral("Wydruk"));

    podglad.PokazStrone(2);
    // Printing one page overwrites the same file, so it then holds exactly one page, printed once
    // and not collated.
    podglad.DrukujBiezacaStrone();
    EXPECT_EQ(stronyPdf(plik), 1);
    EXPECT_EQ(podglad.Drukarka().copyCount(), 1);
    EXPECT_FALSE(podglad.Drukarka().collateCopies());

    // Checks that printing a single page does not leave the preview showing only that page.
    podglad.rvpp->updatePreview();
    EXPECT_EQ(podglad.LiczbaStron(), strony) << "the preview shows every page again";
}

TEST_F(TfrmPreviewTest, SavesByTheChosenExtension)
{
    const int strony = podglad.LiczbaStron();
    // The four answers are used in order by the four clicks: an upper-case .PDF, a .doc, a refused
    // .txt and a folder that does not exist.
    ui.saveFileAnswers = {sciezka(QStringLiteral("raport.PDF")), sciezka(QStringLiteral("raport.doc")),
                          sciezka(QStringLiteral("raport.txt")), sciezka(QStringLiteral("brak/raport.rtf"))};
    for (int i = 0; i < 4; ++i)
        podglad.Button7->click();

    // The upper-case .PDF answer is read back under the lower-case name, and it holds as many
    // pages as the preview.
    EXPECT_EQ(stronyPdf(sciezka(QStringLiteral("raport.pdf"))), strony);
    // A .doc file is written as RTF and then opened. Only this one of the four saved files is
    // opened.
    EXPECT_TRUE(readFile(sciezka(QStringLiteral("raport.doc"))).startsWith("{\\rtf1"));
    EXPECT_EQ(ui.opened, QStringList{sciezka(QStringLiteral("raport.doc"))});
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Raport można zapisać tylko do formatu RTF, DOC lub PDF"));
    EXPECT_EQ(ui.messages[1].kind, MessageKind::Error) << "a folder that does not exist";
    ASSERT_FALSE(ui.dialogs.isEmpty());
    // The filter lists "label|pattern" pairs, and the default suffix is PDF.
    EXPECT_EQ(ui.dialogs[0].request.filter, QStringLiteral("Pliki PDF (*.pdf)|*.pdf|Pliki DOC (*.doc)|*.doc"));
    EXPECT_EQ(ui.dialogs[0].request.defaultSuffix, QStringLiteral("PDF"));

    // A preview never given a report opens no save dialog, so the count stays at the earlier four.
    TfrmPreview pusty;
    pusty.Button7->click();
    EXPECT_EQ(ui.dialogs.size(), 4) << "no report, no dialog";
}

TEST_F(TfrmPreviewTest, ChangingThePrinterClosesAndAsksTheCaller)
{
    // SpeedButton1 records the request in ZmienDrukarke and hides the form; the next show clears
    // the flag.
    podglad.SpeedButton1->click();
    EXPECT_TRUE(podglad.ZmienDrukarke);
    EXPECT_FALSE(podglad.isVisible());
    podglad.show();
    EXPECT_FALSE(podglad.ZmienDrukarke);
}

TEST(StronaPdfTest, TurnsAndGrowsThePageForWideReports)
{
    // Widths are the content width in mm, and margins are always 20 mm. A4 portrait leaves
    // 210-40=170, so 170 fits and 171 turns the page to A4 landscape, which leaves 297-40=257. 258
    // moves to A3 landscape at 420×297. 500 is beyond A3's 380, so the page becomes 500+40=540
    // wide at height 297. A landscape request at 100 stays landscape.
    const struct { qreal szerokosc; QPageLayout::Orientation orientacja; QSizeF strona; } przypadki[] = {
        {170, QPageLayout::Portrait, {210, 297}},
        {171, QPageLayout::Portrait, {297, 210}},
        {100, QPageLayout::Landscape, {297, 210}},
        {257, QPageLayout::Portrait, {297, 210}},
        {258, QPageLayout::Portrait, {420, 297}},
        {500, QPageLayout::Landscape, {540, 297}},
    };
    for (const auto &p : przypadki) {
        const QPageLayout strona = StronaPdf(p.szerokosc, p.orientacja);
        const QSizeF mm = strona.fullRect(QPageLayout::Millimeter).size();
        EXPECT_NEAR(mm.width(), p.strona.width(), 0.5) << p.szerokosc;
        EXPECT_NEAR(mm.height(), p.strona.height(), 0.5) << p.szerokosc;
        EXPECT_EQ(strona.margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
    }
}

// UkladRaportu measures how wide the laid-out content really is, which can be more than the area
// it is given.
TEST(UkladRaportuTest, MeasuresContentThatDoesNotFit)
{
    QTextDocument dokument;
    QTextCursor kursor(&dokument);
    kursor.insertText(QStringLiteral("Krótki tekst"));
    QImage obraz(10, 10, QImage::Format_RGB32);
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    const QSizeF obszar(1000, 1500);
    EXPECT_LE(UkladRaportu(dokument, &drukarka, obszar).SzerokoscTresci(), obszar.width());

    dokument.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("obraz")), obraz);
    QTextImageFormat szeroki;
    szeroki.setName(QStringLiteral("obraz"));
    // A 3000-wide image overflows the 1000-wide area, but at 10 high it still fits on one page.
    szeroki.setWidth(3000);
    szeroki.setHeight(10);
    kursor.insertImage(szeroki);
    const UkladRaportu uklad(dokument, &drukarka, obszar);
    EXPECT_GT(uklad.SzerokoscTresci(), obszar.width());
    EXPECT_EQ(uklad.LiczbaStron(), 1);
}

TEST_F(TfrmPreviewTest, SavesAWideReportOnAWiderPage)
{
    // Picture widths at 96 pixels an inch: 158.75 mm, 185.2 mm, 317.5 mm.
    const struct { int piksele; int szerokosc, wysokosc; } przypadki[] = {
        {600, 595, 842}, {700, 842, 595}, {1200, 1191, 842},
    };
    for (const auto &p : przypadki) {
        QTextDocument dokument;
        dokument.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("obraz")),
                             QImage(10, 10, QImage::Format_RGB32));
        QTextImageFormat obraz;
        obraz.setName(QStringLiteral("obraz"));
        obraz.setWidth(p.piksele);
        obraz.setHeight(10);
        QTextCursor(&dokument).insertImage(obraz);
        podglad.Przygotuj(&dokument, {}, {}, {}, {});
        const QString plik = sciezka(QStringLiteral("szeroki.pdf"));
        ASSERT_TRUE(podglad.ZapiszPDF(plik));
        // MediaBox is in points, 72 an inch. A4 portrait is 595×842, A4 landscape 842×595, and A3
        // landscape 1191×842. 600 px fits in 170 mm. 700 px needs landscape. 1200 px is over 257
        // mm but within A3's 380, so it gets A3.
        const QRegularExpressionMatch ramka = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([\\d.]+) ([\\d.]+)\\]"))
                                                  .match(QString::fromLatin1(readFile(plik)));
        ASSERT_TRUE(ramka.hasMatch()) << p.piksele;
        EXPECT_NEAR(ramka.captured(1).toDouble(), p.szerokosc, 1) << p.piksele;
        EXPECT_NEAR(ramka.captured(2).toDouble(), p.wysokosc, 1) << p.piksele;
    }
}

TEST(TekstNumeruStronyTest, PolishOrEnglish)
{
    EXPECT_EQ(TekstNumeruStrony(2, 5, true), QStringLiteral("-- Strona 2 z 5 --"));
    EXPECT_EQ(TekstNumeruStrony(2, 5, false), QStringLiteral("-- Page 2 of 5 --"));
}

// The runs and paragraphs below cover bold and size, colour, italic, right alignment, a tab,
// Polish letters and the RTF special characters {, } and \.
TEST(RaportRTFTest, WritesRunsParagraphsHeaderAndFooter)
{
    QTextDocument dokument;
    dokument.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    QTextCursor kursor(&dokument);
    QTextCharFormat gruby;
    gruby.setFontWeight(QFont::Bold);
    gruby.setFontPointSize(14);
    kursor.insertText(QString::fromUtf8("Łódź {1}\\"), gruby);
    kursor.insertBlock();
    QTextBlockFormat prawy;
    prawy.setAlignment(Qt::AlignRight);
    kursor.setBlockFormat(prawy);
    QTextCharFormat czerwony;
    czerwony.setForeground(QColor(255, 0, 0));
    czerwony.setFontItalic(true);
    kursor.insertText(QStringLiteral("a\tb"), czerwony);

    const QByteArray rtf = RaportRTF(dokument, QString::fromUtf8("Ź"), QStringLiteral("stopka"));
    // Every group is closed, so the number of "{" matches the number of "}".
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi")) << rtf.constData();
    EXPECT_TRUE(rtf.endsWith("}\n"));
    EXPECT_EQ(rtf.count('{'), rtf.count('}'));
    for (const char *czesc : {"{\\fonttbl{\\f0\\fnil DejaVu Sans;}}", "{\\colortbl;\\red255\\green0\\blue0;}",
                              "{\\header\\pard\\qr\\f0\\fs16 \\u377G\\par}", "{\\footer\\pard\\ql\\f0\\fs16 stopka\\par}",
                              "\\pard\\ql{\\f0\\fs28\\b \\u321?\\u243?d\\u378? \\{1\\}\\\\}\\par",
                              "\\pard\\qr{\\f0\\fs20\\i\\cf1 a\\tab b}\\par", "\\margl1134"})
        EXPECT_TRUE(rtf.contains(czesc)) << czesc << "\n" << rtf.constData();

    // An empty name still writes the header group, just with no text.
    EXPECT_TRUE(RaportRTF(dokument, {}, {}).contains("{\\header\\pard\\qr\\f0\\fs16 \\par}"))
        << "the templates are written with an empty name";
    // The object replacement character and the control character 7 are dropped, and the line
    // separator becomes \line.
    EXPECT_EQ(TekstRTF(QString(QChar(0xFFFC)) + QChar(7) + QChar(0x2028)), QByteArray("\\line "));
}

TEST(RaportRTFTest, HeaderAndFooterEscapePolishLettersWithG)
{
    const QByteArray naglowek = WypelnijSzablonRTF(SzablonNaglowkaRTF, "#NAZWA#",
                                                   QString::fromUtf8("ĄąĆćĘęŁłŃńÓóŚśŹźŻż {x}"));
    EXPECT_TRUE(naglowek.contains("\\u260G\\u261G\\u262G\\u263G\\u280G\\u281G\\u321G\\u322G\\u323G\\u324G"
                                  "\\u211G\\u243G\\u346G\\u347G\\u377G\\u378G\\u379G\\u380G \\{x\\}"))
        << naglowek.constData();
    EXPECT_FALSE(naglowek.contains("#NAZWA#"));
    const QByteArray stopka = WypelnijSzablonRTF(SzablonStopkiRTF, "#STOPKA#", QString::fromUtf8("Łódź"));
    EXPECT_EQ(stopka, QByteArray("{\\footer\\pard\\ql\\f0\\fs16 \\u321G\\u243Gd\\u378G\\par}\n"));
}

} // namespace
