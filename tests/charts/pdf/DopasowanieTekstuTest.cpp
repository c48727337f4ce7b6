// The fit rule of chart texts: a line that fits keeps the rule's size and
// place; a longer one gets the largest smaller size that fits its frame's
// text length, on screen and in the PDF alike.
#include "charts/RysownikWywodu.h"
#include "charts/UkladPdf.h"

#include <gtest/gtest.h>

namespace {

// Half a size per character: widths easy to follow by hand.
double miaraProba(const QString &tekst, const QString &, int, int rozmiar)
{
    return tekst.size() * rozmiar * 0.5;
}

// The size chosen fits, and is the rule's own when that fits, else the
// largest below it that does.
void sprawdzRozmiar(const QString &tekst, int rozmiar, int regula, int dlugosc, const MiaraTekstu &miara)
{
    SCOPED_TRACE(tekst.toStdString());
    const auto szerokosc = [&](int r) { return miara(tekst, QStringLiteral("Tahoma"), 0, r); };
    if (szerokosc(regula) <= dlugosc) {
        EXPECT_EQ(rozmiar, regula);
        return;
    }
    EXPECT_LT(rozmiar, regula);
    EXPECT_GE(rozmiar, 1);
    EXPECT_LE(szerokosc(rozmiar), dlugosc);
    if (rozmiar > 1) {
        EXPECT_GT(szerokosc(rozmiar + 1), dlugosc);
    }
}

Q_RamkaDane osoba(const QString &imiona, const QString &nazwisko)
{
    Q_RamkaDane d;
    d.ID = 7;
    d.Line1 = imiona;
    d.Line2 = nazwisko;
    d.Line3 = QStringLiteral("* 1850");
    d.Line4 = QStringLiteral("+ 1920");
    d.Picture = QStringLiteral("foto.jpg");
    return d;
}

} // namespace

TEST(DopasowanieTekstu, LargestSizeThatFits)
{
    const auto liniowa = [](int r) { return 10.0 * r; };
    struct Przypadek { int rozmiar; double dostepna; int wynik; };
    const Przypadek przypadki[] = {
        {88, 880, 88}, {88, 2000, 88}, {88, 879, 87}, {88, 275, 27}, {88, 5, 1}, {88, 0, 1}, {1, 0, 1},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(RozmiarMieszczacy(p.rozmiar, p.dostepna, liniowa), p.wynik) << p.rozmiar << " " << p.dostepna;
    EXPECT_EQ(RozmiarMieszczacy(88, 5, {}), 88); // no measure: the rule's size
}

TEST(DopasowanieTekstu, ScreenAndPdfShrinkOnlyWhatWouldNotFit)
{
    const Q_Szablon szablon = [] {
        Q_Szablon s;
        s.ID = 9;
        s.Width = 6982;
        s.Height = 4863;
        return s;
    }();
    struct Przypadek
    {
        const char *opis;
        Q_Ramka ramka;
        Q_RamkaDane dane;
    };
    Q_RamkaDane bezZdjecia = osoba(QStringLiteral("Konstanty Bonifacy Maksymilian Władysław"),
                                   QStringLiteral("Michalski-Szczepankiewicz-Wierzbowski"));
    bezZdjecia.Picture.clear();
    const Przypadek przypadki[] = {
        {"short names, horizontal", Q_Ramka(7, 2, 1000, 500, 744, 395, -1, -1, -1, -1, false),
         osoba(QStringLiteral("Jan"), QStringLiteral("Kowalski"))},
        {"long names, horizontal", Q_Ramka(7, 2, 1000, 500, 744, 395, -1, -1, -1, -1, false),
         osoba(QStringLiteral("Maksymilian"), QStringLiteral("Świętochowski-Przybyszewski"))},
        {"long names, vertical", Q_Ramka(7, 3, 370, 1292, 1079, 279, -1, -1, -1, -1, true),
         osoba(QStringLiteral("Konstanty Bonifacy Maksymilian Władysław"),
               QStringLiteral("Michalski-Szczepankiewicz-Wierzbowski"))},
        {"long names, centred", Q_Ramka(7, 3, 370, 1292, 1079, 279, -1, -1, -1, -1, true), bezZdjecia},
    };
    for (const MiaraTekstu &miara : {MiaraTekstu(miaraProba), MiaraTekstu(SzerokoscTekstu)}) {
        for (const Przypadek &p : przypadki) {
            SCOPED_TRACE(p.opis);
            const UkladRamki regula = UlozRamke(szablon, p.ramka, p.dane, QStringLiteral("Tahoma"), 0, MiaraTekstu());
            const UkladRamki ekran = UlozRamke(szablon, p.ramka, p.dane, QStringLiteral("Tahoma"), 0, miara);
            const int dlugosc = DlugoscTekstu(p.ramka, ekran.wyrownanie, ekran.kolumnaZdjecia);
            ASSERT_EQ(ekran.linie.size(), regula.linie.size());
            for (qsizetype i = 0; i < ekran.linie.size(); ++i) {
                const LiniaRamki &l = ekran.linie.at(i), &r = regula.linie.at(i);
                EXPECT_EQ(QPoint(l.x, l.y), QPoint(r.x, r.y)); // the screen keeps the place
                sprawdzRozmiar(l.tekst, l.rozmiar, r.rozmiar, dlugosc, miara);
            }

            const auto bezWysokosci = [](const QString &, int) { return 0; };
            const UkladRamkiPdf pdfRegula =
                UlozRamkePdf(szablon, p.ramka, p.dane, QStringLiteral("Tahoma"), 0, bezWysokosci, MiaraTekstu());
            const UkladRamkiPdf pdf =
                UlozRamkePdf(szablon, p.ramka, p.dane, QStringLiteral("Tahoma"), 0, bezWysokosci, miara);
            const int odstep = ekran.wyrownanie == WyrownanieSrodek ? 0 : ekran.wysokoscLinii / 3;
            const int dlugoscPdf = DlugoscTekstu(p.ramka, ekran.wyrownanie, ekran.kolumnaZdjecia, odstep);
            ASSERT_EQ(pdf.linie.size(), pdfRegula.linie.size());
            for (qsizetype i = 0; i < pdf.linie.size(); ++i) {
                const TekstPdf &l = pdf.linie.at(i), &r = pdfRegula.linie.at(i);
                sprawdzRozmiar(l.tekst, l.rozmiar, r.rozmiar, dlugoscPdf, miara);
                // Same decision: shrunk in the PDF exactly where shrunk on screen.
                EXPECT_EQ(l.rozmiar < r.rozmiar, ekran.linie.at(i).rozmiar < regula.linie.at(i).rozmiar) << i;
                if (l.rozmiar == r.rozmiar) {
                    EXPECT_EQ(l.punkt, r.punkt);
                }
            }
        }
    }
}
