// Person photos in the chart PDF, read back by rendering the page with
// pdftoppm: a phone photo stands upright over its own JPEG bytes, and a
// cut-out portrait keeps its transparency inside the soft oval.
#include "charts/EksportPdf.h"
#include "model/Globals.h"
#include "tests/charts/pdf/PdfTestSupport.h"
#include "tests/support/JpegZOrientacja.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const QColor Karta(200, 220, 240);

int roznica(QRgb a, const QColor &b)
{
    return std::max({std::abs(qRed(a) - b.red()), std::abs(qGreen(a) - b.green()), std::abs(qBlue(a) - b.blue())});
}

class ZdjeciaPdf : public TestPdf
{
protected:
    void SetUp() override
    {
        TestPdf::SetUp();
        // The template picture is all card.
        QImage tlo(1400, 1000, QImage::Format_RGB32);
        tlo.fill(Karta);
        plikTla = katalog.filePath(QStringLiteral("tlo.jpg"));
        ASSERT_TRUE(tlo.save(plikTla, "JPEG", 100));

        Q_Szablon &s = projekt.SzablonProjektu;
        s.ID = 50;
        s.Width = 1400;
        s.Height = 1000;
        s.FolderSzablonow = katalog.path() + QLatin1Char('/');
        // A person frame whose photo has a 3:4 rectangle of its own.
        s.DodajRamke(Q_Ramka(1, 2, 100, 100, 600, 200, 800, 100, 450, 600, false));
        opcje.Plik = katalog.filePath(QStringLiteral("wywod.pdf"));
    }

    /// The page with only the photo (no texts), rendered at 72 dpi.
    QImage strona(const QString &zdjecie)
    {
        Q_RamkaDane d;
        d.ID = 1;
        d.Picture = zdjecie;
        projekt.DodajRamkeDane(d);
        const Wynik wynik = ZapiszPdfWywodu(projekt, plikTla, opcje);
        EXPECT_TRUE(wynik) << qPrintable(wynik.Klucz + wynik.Szczegoly);
        wyjscie(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), opcje.Plik, opcje.Plik});
        return QImage(opcje.Plik + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }

    QString plikTla;
    Q_Projekt projekt;
    OpcjeEksportuPdf opcje;
};

} // namespace

TEST_F(ZdjeciaPdf, ZdjecieZTelefonuStoiPionowoNaWlasnychBajtach)
{
    // 400 x 300 as stored, "turn a quarter clockwise": upright it is 300 x 400
    // with the file's bottom left (blue) at the top left.
    QImage plikowy(400, 300, QImage::Format_RGB32);
    QPainter p(&plikowy);
    p.fillRect(0, 0, 200, 150, Qt::red);
    p.fillRect(200, 0, 200, 150, Qt::green);
    p.fillRect(0, 150, 200, 150, Qt::blue);
    p.fillRect(200, 150, 200, 150, Qt::yellow);
    p.end();
    const QString zdjecie = katalog.filePath(QStringLiteral("telefon.jpg"));
    QFile f(zdjecie);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(JpegZOrientacja(plikowy, 6));
    f.close();

    const QImage obraz = strona(zdjecie);
    QRect zdjecieNaStronie;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (roznica(obraz.pixel(x, y), Karta) > 60)
                zdjecieNaStronie |= QRect(x, y, 1, 1);
    ASSERT_FALSE(zdjecieNaStronie.isEmpty());
    EXPECT_NEAR(double(zdjecieNaStronie.width()) / zdjecieNaStronie.height(), 0.75, 0.03);
    const auto w = [&](double x, double y) {
        return obraz.pixel(zdjecieNaStronie.x() + int(x * zdjecieNaStronie.width()),
                           zdjecieNaStronie.y() + int(y * zdjecieNaStronie.height()));
    };
    EXPECT_LT(roznica(w(0.35, 0.35), Qt::blue), 40);
    EXPECT_LT(roznica(w(0.65, 0.35), Qt::red), 40);
    EXPECT_LT(roznica(w(0.35, 0.65), Qt::yellow), 40);
    EXPECT_LT(roznica(w(0.65, 0.65), Qt::green), 40);

    // The file's bytes, as stored, are what the page carries.
    const QString lista = QString::fromUtf8(wyjscie(QStringLiteral("pdfimages"), {QStringLiteral("-list"), opcje.Plik}));
    EXPECT_TRUE(lista.contains(QRegularExpression(QStringLiteral(" image +400 +300 +rgb +3 +8 +jpeg ")))) << qPrintable(lista);
    const QString przedrostek = katalog.filePath(QStringLiteral("wyjete"));
    wyjscie(QStringLiteral("pdfimages"), {QStringLiteral("-all"), opcje.Plik, przedrostek});
    EXPECT_EQ(zawartosc(przedrostek + QStringLiteral("-001.jpg")), zawartosc(zdjecie));
}

TEST_F(ZdjeciaPdf, PrzezroczystePikseleZdjeciaPokazujaKarte)
{
    // A cut-out portrait: transparent black around an opaque orange middle.
    QImage portret(300, 400, QImage::Format_ARGB32);
    portret.fill(Qt::transparent);
    QPainter(&portret).fillRect(100, 150, 100, 100, QColor(255, 160, 0));
    const QString zdjecie = katalog.filePath(QStringLiteral("wyciety.png"));
    ASSERT_TRUE(portret.save(zdjecie));

    const QImage obraz = strona(zdjecie);
    int pomaranczowe = 0, ciemne = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb piksel = obraz.pixel(x, y);
            pomaranczowe += roznica(piksel, QColor(255, 160, 0)) < 30;
            ciemne += std::max({qRed(piksel), qGreen(piksel), qBlue(piksel)}) < 150;
        }
    EXPECT_GT(pomaranczowe, 400) << "the opaque middle is placed";
    EXPECT_EQ(ciemne, 0) << "transparent pixels take the card's colour, not black";
}
