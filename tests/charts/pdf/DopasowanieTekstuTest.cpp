// The fit rule of chart texts: a line that fits keeps the rule's size and
// place; a longer one shrinks down to a floor, then breaks into a free band
// below (where lines compete for one, where it saves most), and only then
// ends in "…"; names are never smaller than the lines below them; an
// object's text fits its whole outline. The screen and the PDF take one
// decision.
#include "charts/DefinicjeSzablonow.h"
#include "charts/Q_Szablony.h"
#include "charts/UkladPdf.h"
#include "charts/UkladRamki.h"
#include "model/Globals.h"

#include <gtest/gtest.h>

namespace {

// Half a size per character: widths easy to follow by hand.
double miaraProba(const QString &tekst, const QString &, int, int rozmiar)
{
    return tekst.size() * rozmiar * 0.5;
}

// The same test measure in the width(text, size) form that DopasujLinie and DopasujOpisy take.
double szerokoscProby(const QString &tekst, int rozmiar)
{
    return miaraProba(tekst, {}, 0, rozmiar);
}

// Template 9 is 6982 by 4863. The height matters for object texts, whose pixel size is derived
// from FontSize on this template.
Q_Szablon szablon(int id = 9)
{
    Q_Szablon s;
    s.ID = id;
    s.Width = 6982;
    s.Height = 4863;
    return s;
}

// Every person frame here has ID 7 and a photo, so the text starts right of the photo column
// unless a test clears Picture.
Q_RamkaDane osoba(const QString &imiona, const QString &nazwisko, const QString &urodzenie = QStringLiteral("* 1850"),
                  const QString &smierc = QStringLiteral("+ 1920"))
{
    Q_RamkaDane d;
    d.ID = 7;
    d.Line1 = imiona;
    d.Line2 = nazwisko;
    d.Line3 = urodzenie;
    d.Line4 = smierc;
    d.Picture = QStringLiteral("foto.jpg");
    return d;
}

const QString Imiona = QStringLiteral("Konstanty Bonifacy Maksymilian Władysław"); // 40 characters
const QString Nazwisko = QStringLiteral("Michalski-Szczepankiewicz-Wierzbowski");   // 37

QStringList teksty(const UkladRamki &u)
{
    QStringList t;
    for (const LiniaRamki &l : u.linie)
        t.append(l.tekst);
    return t;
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
    // A rule size of 80 gives a floor of 60. A rule size of 1 keeps a floor of 1.
    EXPECT_EQ(NajmniejszyRozmiar(80), 60);
    EXPECT_EQ(NajmniejszyRozmiar(1), 1);
}

TEST(DopasowanieTekstu, FloorThenBreakThenEllipsis)
{
    // Rule size 80, floor 56; a width is half the size per character.
    struct Przypadek
    {
        const char *opis;
        QString tekst;
        double dlugosc;
        bool wolnyPasek;
        QStringList kawalki;
        int rozmiar;
    };
    const Przypadek przypadki[] = {
        {"fits", QStringLiteral("Jan Kowalski"), 500, true, {QStringLiteral("Jan Kowalski")}, 80},
        {"shrinks above the floor", QStringLiteral("Jan Kowalski"), 420, true, {QStringLiteral("Jan Kowalski")}, 70},
        {"breaks at the blank that balances the pieces", Imiona, 600, true,
         {QStringLiteral("Konstanty Bonifacy"), QStringLiteral("Maksymilian Władysław")}, 57},
        {"a hyphen stays on the first piece", Nazwisko, 800, true,
         {QStringLiteral("Michalski-Szczepankiewicz-"), QStringLiteral("Wierzbowski")}, 61},
        {"no free band: ellipsis at the floor", Imiona, 600, false, {QStringLiteral("Konstanty Bonifacy M…")}, 56},
        {"broken and still too long: the rest ends in an ellipsis", Nazwisko, 500, true,
         {QStringLiteral("Michalski-"), QStringLiteral("Szczepankiewicz-…")}, 56},
        {"nowhere to break", QStringLiteral("Szczepankiewiczówna"), 300, true, {QStringLiteral("Szczepank…")}, 56},
        {"not even the ellipsis fits at the floor: shrunk", QStringLiteral("Jan"), 10, false, {QStringLiteral("Jan")}, 6},
        {"an empty line stays empty", QString(), -5, true, {QString()}, 80},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const DopasowanaLinia d = DopasujLinie(p.tekst, 80, 56, p.dlugosc, p.wolnyPasek, szerokoscProby);
        EXPECT_EQ(d.kawalki, p.kawalki);
        EXPECT_EQ(d.rozmiar, p.rozmiar);
    }
    // Without a measure nothing can be fitted, so the text stays whole at the rule's size.
    const DopasowanaLinia bezMiary = DopasujLinie(Imiona, 80, 56, 10, true, {});
    EXPECT_EQ(bezMiary.kawalki, QStringList{Imiona});
    EXPECT_EQ(bezMiary.rozmiar, 80);
}

TEST(DopasowanieTekstu, PersonFrameKeepsNamesAtLeastAsLargeAsTheLinesBelow)
{
    // Typ 2, W 744, H 395, a photo: four lines 98 apart at 88, left-aligned
    // from the photo column 186, a fifth of a line kept from the right edge.
    const Q_Ramka ramka(7, 2, 1000, 500, 744, 395, -1, -1, -1, -1, false);
    struct Przypadek
    {
        const char *opis;
        Q_RamkaDane dane;
        QStringList teksty;
        QList<int> wiersze;
        QList<int> rozmiary;
    };
    const Przypadek przypadki[] = {
        {"short texts keep the rule", osoba(QStringLiteral("Jan"), QStringLiteral("Kowalski")),
         {QStringLiteral("Jan"), QStringLiteral("Kowalski"), QStringLiteral("* 1850"), QStringLiteral("+ 1920")},
         {0, 1, 2, 3}, {88, 88, 88, 88}},
        {"a long surname shrinks; the dates below never end up larger",
         osoba(QStringLiteral("Jan"), QStringLiteral("Wierzbowska-Nowa")),
         {QStringLiteral("Jan"), QStringLiteral("Wierzbowska-Nowa"), QStringLiteral("* 1850"), QStringLiteral("+ 1920")},
         {0, 1, 2, 3}, {88, 67, 67, 67}},
        {"a long birth line breaks into the empty death line",
         osoba(QStringLiteral("Jan"), QStringLiteral("Kowalski"), QStringLiteral("* 12.03.1850 Świętochłowice"), QString()),
         {QStringLiteral("Jan"), QStringLiteral("Kowalski"), QStringLiteral("* 12.03.1850"),
          QStringLiteral("Świętochłowice")},
         {0, 1, 2, 3}, {88, 88, 77, 77}},
        {"given names with no surname break into its band at full size",
         osoba(QStringLiteral("Bonifacy Maksymilian"), QString()),
         {QStringLiteral("Bonifacy"), QStringLiteral("Maksymilian"), QStringLiteral("* 1850"), QStringLiteral("+ 1920")},
         {0, 1, 2, 3}, {88, 88, 88, 88}},
        {"a long surname takes the empty death band before it is cut; the birth line moves down",
         osoba(QStringLiteral("Anna"), QStringLiteral("Wierzbicka-Szczepankiewicz"), QStringLiteral("* 1850"), QString()),
         {QStringLiteral("Anna"), QStringLiteral("Wierzbicka-"), QStringLiteral("Szczepankiewicz"),
          QStringLiteral("* 1850")},
         {0, 1, 2, 3}, {88, 71, 71, 71}},
        {"no free band: the floor, then an ellipsis", osoba(Imiona, Nazwisko),
         {QStringLiteral("Konstanty Bonif…"), QStringLiteral("Michalski-Szcze…"), QStringLiteral("* 1850"),
          QStringLiteral("+ 1920")},
         {0, 1, 2, 3}, {66, 66, 66, 66}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const UkladRamki u = UlozRamke(szablon(), ramka, p.dane, QStringLiteral("Tahoma"), 0, miaraProba);
        EXPECT_EQ(teksty(u), p.teksty);
        QList<int> wiersze, rozmiary;
        for (const LiniaRamki &l : u.linie) {
            wiersze.append(l.wiersz);
            rozmiary.append(l.rozmiar);
            EXPECT_EQ(l.x, 186);
            // The y position depends only on the row. A line that moved down takes the y of its
            // new row, starting at 49, which is half the 98 spacing.
            EXPECT_EQ(l.y, 49 + 98 * l.wiersz); // the band's own place
            EXPECT_LE(szerokoscProby(l.tekst, l.rozmiar), 744 - 186 - 19);
        }
        EXPECT_EQ(wiersze, p.wiersze);
        EXPECT_EQ(rozmiary, p.rozmiary);
    }
}

TEST(DopasowanieTekstu, LinesCompetingForOneFreeBand)
{
    // The frame of the test above: four lines at 88, floor 66, 539 long.
    const Q_Ramka ramka(7, 2, 1000, 500, 744, 395, -1, -1, -1, -1, false);
    // Typ 3 without a photo: three lines at 99 (floor 75) over 856.
    const Q_Ramka trzy(7, 3, 0, 0, 900, 330, -1, -1, -1, -1, false);
    const QString imiona = QStringLiteral("Bonifacy Maksymilian");
    const QString dlugie = QStringLiteral("Wierzbicka-Szczepankiewicz");
    const QString urodzenie = QStringLiteral("* 12.03.1850 Świętochłowice");
    const QString urodzony = QStringLiteral("* 1850");
    // No dates and no photo leave the third line of the three-line frame free for the surname.
    Q_RamkaDane bezDat = osoba(QStringLiteral("Konstanty Bonifacy Maksymilian"), dlugie, QString(), QString());
    bezDat.Picture.clear();
    struct Przypadek
    {
        const char *opis;
        Q_Ramka ramka;
        Q_RamkaDane dane;
        int najmniejszeImie;
        QStringList teksty;
        QList<int> rozmiary;
    };
    const Przypadek przypadki[] = {
        {"both names would be cut: the surname takes it on the tie", ramka, osoba(imiona, dlugie, urodzony, {}), 0,
         {QStringLiteral("Bonifacy Maksym…"), QStringLiteral("Wierzbicka-"), QStringLiteral("Szczepankiewicz"),
          urodzony},
         {66, 71, 71, 66}},
        {"three lines: the surname takes the empty date band", trzy, bezDat, 0,
         {QStringLiteral("Konstanty Bonifacy Ma…"), QStringLiteral("Wierzbicka-"), QStringLiteral("Szczepankiewicz")},
         {75, 99, 99}},
        {"a surname cut even when broken leaves it to the given names, whom it saves", ramka,
         osoba(imiona, Nazwisko, urodzony, {}), 0,
         {QStringLiteral("Bonifacy"), QStringLiteral("Maksymilian"), QStringLiteral("Michalski-Szcze…"), urodzony},
         {88, 88, 66, 66}},
        {"at the chart's smallest name the broken surname is whole: the surname takes it", ramka,
         osoba(imiona, Nazwisko, urodzony, {}), 30,
         {imiona, QStringLiteral("Michalski-Szczepankiewicz-"), QStringLiteral("Wierzbowski"), urodzony},
         {53, 41, 41, 41}},
        {"a name before a place", ramka, osoba(imiona, QStringLiteral("Nowak"), urodzenie, {}), 0,
         {QStringLiteral("Bonifacy"), QStringLiteral("Maksymilian"), QStringLiteral("Nowak"),
          QStringLiteral("* 12.03.1850")},
         {88, 88, 88, 66}},
        {"the surname before a place", ramka, osoba(QStringLiteral("Jan"), dlugie, urodzenie, {}), 0,
         {QStringLiteral("Jan"), QStringLiteral("Wierzbicka-"), QStringLiteral("Szczepankiewicz"),
          QStringLiteral("* 12.03.1850")},
         {88, 71, 71, 66}},
        {"two free bands: both names break", ramka, osoba(imiona, dlugie, {}, {}), 0,
         {QStringLiteral("Bonifacy"), QStringLiteral("Maksymilian"), QStringLiteral("Wierzbicka-"),
          QStringLiteral("Szczepankiewicz")},
         {88, 88, 71, 71}},
    };
    // The PDF layout receives a height measure that always returns 0. It must still produce the
    // same texts as the screen layout.
    const auto bezWysokosci = [](const QString &, int) { return 0; };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const UkladRamki u = UlozRamke(szablon(), p.ramka, p.dane, QStringLiteral("Tahoma"), 0, miaraProba,
                                       p.najmniejszeImie);
        EXPECT_EQ(teksty(u), p.teksty);
        QList<int> rozmiary;
        for (qsizetype i = 0; i < u.linie.size(); ++i) {
            rozmiary.append(u.linie.at(i).rozmiar);
            EXPECT_EQ(u.linie.at(i).wiersz, i);
        }
        EXPECT_EQ(rozmiary, p.rozmiary);
        const UkladRamkiPdf pdf = UlozRamkePdf(szablon(), p.ramka, p.dane, QStringLiteral("Tahoma"), 0, bezWysokosci,
                                               miaraProba, miaraProba, p.najmniejszeImie);
        QStringList tekstyPdf;
        for (const TekstPdf &t : pdf.linie)
            tekstyPdf.append(t.tekst);
        EXPECT_EQ(tekstyPdf, p.teksty);
    }
}

TEST(DopasowanieTekstu, LongNamesInTheBuiltInTemplatesKeepTheSurnameWhole)
{
    // Frames where long given names took the free band from the surname,
    // which then shrank or was cut: four given names and a double or triple
    // surname, no photo and no dates, so that the band below the names is
    // free. The surname keeps the band as it has it alone; the given names
    // are shown as they are where no band is free. Both at the frame's own
    // floor and at a chart's smallest name far below it.
    ASSERT_TRUE(WczytajDefinicjeSzablonow());
    Q_Szablony katalog;
    katalog.Wczytaj(QStringLiteral("/nie/ma/"));
    struct Przypadek
    {
        int szablon, ramka;
    };
    const Przypadek przypadki[] = {{1, 3}, {2, 3}, {14, 3}, {7, -6}, {8, -6}, {9, 51}, {10, 24}, {12, 24}};
    for (const Przypadek &p : przypadki) {
        const Q_Szablon s = katalog.PobierzSzablon(p.szablon);
        const Q_Ramka *ramka = s.ZnajdzRamke(p.ramka);
        ASSERT_NE(ramka, nullptr) << p.szablon << " " << p.ramka;
        // Even frame ids get male names. -6 % 2 is 0 in C++, so frame -6 counts as male.
        const bool mezczyzna = p.ramka % 2 == 0;
        const QString imiona = mezczyzna ? QStringLiteral("Konstanty Bonifacy Maksymilian Władysław")
                                         : QStringLiteral("Bronisława Józefa Małgorzata Franciszka");
        const QString nazwisko = mezczyzna ? Nazwisko : QStringLiteral("Świętochowska-Przybyszewska");
        Q_RamkaDane dane = osoba(imiona, nazwisko, {}, {});
        dane.ID = p.ramka;
        dane.Picture.clear();
        // samoNazwisko needs the band for the surname alone. bezPaska fills the birth line, so no
        // band is free. The full case must match each of them on its own lines.
        Q_RamkaDane samoNazwisko = dane; // the surname alone needs the band
        samoNazwisko.Line1 = QStringLiteral("Jan");
        Q_RamkaDane bezPaska = dane; // no band is free
        bezPaska.Line3 = QStringLiteral("* 1850");
        for (int najmniejszeImie : {0, 20}) {
            SCOPED_TRACE(testing::Message()
                         << "template " << p.szablon << " frame " << p.ramka << " smallest name " << najmniejszeImie);
            const auto uloz = [&](const Q_RamkaDane &d) {
                return UlozRamke(s, *ramka, d, QStringLiteral("Tahoma"), 0, SzerokoscTekstu, najmniejszeImie).linie;
            };
            const QList<LiniaRamki> linie = uloz(dane), sam = uloz(samoNazwisko), bez = uloz(bezPaska);
            ASSERT_EQ(linie.size(), 3);
            ASSERT_EQ(sam.size(), 3);
            // The surname: whole, broken into the free band, at the size it has alone.
            for (int i : {1, 2}) {
                EXPECT_EQ(linie.at(i).tekst, sam.at(i).tekst);
                EXPECT_EQ(linie.at(i).rozmiar, sam.at(i).rozmiar);
                EXPECT_EQ(linie.at(i).wiersz, i);
                EXPECT_FALSE(linie.at(i).tekst.endsWith(u'…'));
            }
            // Joined back together, the two pieces give the surname exactly: the break keeps the
            // hyphen and drops no character.
            EXPECT_EQ(linie.at(1).tekst + linie.at(2).tekst, nazwisko);
            // The given names: as the rule shows them without a free band,
            // cut only at the chart's smallest name or their own floor.
            EXPECT_EQ(linie.at(0).tekst, bez.at(0).tekst);
            EXPECT_EQ(linie.at(0).rozmiar, bez.at(0).rozmiar);
            // A given name that is still cut while a chart-wide smallest name is set must be cut
            // at exactly that size.
            if (linie.at(0).tekst.endsWith(u'…') && najmniejszeImie > 0) {
                EXPECT_EQ(linie.at(0).rozmiar, najmniejszeImie);
            }
        }
    }
    // The definitions loaded above are global state, so they are reset for the tests that follow.
    ResetujGlobalne();
}

TEST(DopasowanieTekstu, ObjectTextFitsItsWholeOutline)
{
    // FontSize 16 on a template 4863 high: 91 pixels, floor 69; an object
    // keeps a quarter of its size from the outline.
    struct Przypadek
    {
        const char *opis;
        Q_Ramka ramka;
        QString tekst;
        QString wynik;
        int rozmiar;
    };
    const Przypadek przypadki[] = {
        {"fits: the rule's size", Q_Ramka(100, 1, 0, 0, 1000, 600, -1, -1, -1, -1, false), QStringLiteral("Tytuł"),
         QStringLiteral("Tytuł"), 91},
        // A small frame in a large card: the card's room around the
        // frame's centre, not the small frame.
        {"the second rectangle's room", Q_Ramka(101, 1, 3165, 3202, 310, 273, 2762, 2878, 1150, 734, false),
         QStringLiteral("Sporządził: Grzegorz\r\nŁódź, 2024"), QStringLiteral("Sporządził: Grzegorz\r\nŁódź, 2024"),
         91},
        {"shrinks to the height of its lines", Q_Ramka(100, 1, 0, 0, 2000, 250, -1, -1, -1, -1, false),
         QStringLiteral("A\nB"), QStringLiteral("A\nB"), 85},
        {"breaks at blanks rather than shrink past the floor",
         Q_Ramka(100, 1, 0, 0, 1000, 600, -1, -1, -1, -1, false),
         QStringLiteral("Drzewo genealogiczne rodziny Wiśniewskich z Ostrowca"),
         QStringLiteral("Drzewo genealogiczne\nrodziny Wiśniewskich\nz Ostrowca"), 91},
        {"no room for the lines: the last ends in an ellipsis",
         Q_Ramka(100, 1, 0, 0, 1000, 180, -1, -1, -1, -1, false),
         QStringLiteral("Drzewo genealogiczne rodziny Wiśniewskich z Ostrowca"),
         QStringLiteral("Drzewo genealogiczne …"), 69},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        Q_RamkaDane d;
        d.ID = p.ramka.Id;
        d.Line1 = p.tekst;
        d.FontSize = 16;
        const UkladRamki u = UlozRamke(szablon(), p.ramka, d, QStringLiteral("Tahoma"), 0, miaraProba);
        ASSERT_EQ(u.linie.size(), 1);
        EXPECT_EQ(u.linie[0].tekst, p.wynik);
        EXPECT_EQ(u.linie[0].rozmiar, p.rozmiar);
        // The point is relative to the frame: (155, 136) for the small frame, even though its text
        // was fitted to the larger card.
        EXPECT_EQ(QPoint(u.linie[0].x, u.linie[0].y), QPoint(p.ramka.W / 2, p.ramka.H / 2)); // centred on the frame, whatever the fit
    }
}

TEST(DopasowanieTekstu, ScreenAndPdfTakeOneDecision)
{
    struct Przypadek
    {
        const char *opis;
        Q_Ramka ramka;
        Q_RamkaDane dane;
    };
    Q_RamkaDane bezZdjecia = osoba(Imiona, Nazwisko);
    bezZdjecia.Picture.clear();
    Q_RamkaDane zyjacy = osoba(QStringLiteral("Maksymilian"), QStringLiteral("Świętochowski-Przybyszewski"),
                               QStringLiteral("* 12.03.1850 Świętochłowice Śląskie"), QString());
    const Przypadek przypadki[] = {
        {"short names, horizontal", Q_Ramka(7, 2, 1000, 500, 744, 395, -1, -1, -1, -1, false),
         osoba(QStringLiteral("Jan"), QStringLiteral("Kowalski"))},
        {"long names, living, horizontal", Q_Ramka(7, 2, 1000, 500, 744, 395, -1, -1, -1, -1, false), zyjacy},
        {"long names, vertical", Q_Ramka(7, 3, 370, 1292, 1079, 279, -1, -1, -1, -1, true), osoba(Imiona, Nazwisko)},
        {"long names, centred", Q_Ramka(7, 3, 370, 1292, 1079, 279, -1, -1, -1, -1, true), bezZdjecia},
        {"three lines", Q_Ramka(7, 3, 0, 0, 900, 330, -1, -1, -1, -1, false), zyjacy},
    };
    const auto bezWysokosci = [](const QString &, int) { return 0; };
    // Each case runs with both the test measure and the real SzerokoscTekstu, so agreement does
    // not depend on the simple half-per-character widths.
    for (const MiaraTekstu &miara : {MiaraTekstu(miaraProba), MiaraTekstu(SzerokoscTekstu)}) {
        for (const Przypadek &p : przypadki) {
            SCOPED_TRACE(p.opis);
            const UkladRamki ekran = UlozRamke(szablon(), p.ramka, p.dane, QStringLiteral("Tahoma"), 0, miara);
            const UkladRamkiPdf pdf =
                UlozRamkePdf(szablon(), p.ramka, p.dane, QStringLiteral("Tahoma"), 0, bezWysokosci, miara, miara);
            ASSERT_EQ(pdf.linie.size(), ekran.linie.size());
            const int L = ekran.wysokoscLinii;
            // The insets are a fifth of the line height on one side, or on both sides when the
            // text is centred.
            const int wciecia = (ekran.wyrownanie == WyrownanieSrodek ? 2 : 1) * (L / 5);
            for (qsizetype i = 0; i < pdf.linie.size(); ++i) {
                const TekstPdf &l = pdf.linie.at(i);
                const LiniaRamki &e = ekran.linie.at(i);
                EXPECT_EQ(l.tekst, e.tekst) << i; // same pieces, same ellipses
                // PDF sizes may differ from the screen's rozmiarPdf by 1 and from the floor of
                // regulaPdf by 1, but the texts must match exactly.
                EXPECT_NEAR(l.rozmiar, e.rozmiarPdf, 1) << i;
                EXPECT_GE(l.rozmiar, NajmniejszyRozmiar(e.regulaPdf) - 1) << i;
                // Inside the PDF's length, inset from the frame's edge.
                EXPECT_LE(miara(l.tekst, QStringLiteral("Tahoma"), 0, l.rozmiar),
                          DlugoscTekstu(p.ramka, ekran.wyrownanie, ekran.kolumnaZdjecia, ekran.odstepPdf) - wciecia)
                    << i;
            }
        }
    }
}

TEST(DopasowanieTekstu, AHugeTextIsLaidOutFromItsStartOnly)
{
    // A project may hold a text of millions of characters: no more than a
    // frame can show is ever measured, and what is laid out is its start.
    qsizetype najdluzszy = 0;
    // Records the longest string ever measured, to show that the layout never measures more than
    // NajwiecejZnakowTekstu characters.
    const MiaraTekstu miara = [&najdluzszy](const QString &tekst, const QString &, int, int rozmiar) {
        najdluzszy = std::max(najdluzszy, tekst.size());
        return tekst.size() * rozmiar * 0.5;
    };
    // 300000 repeats of a 7-character piece make 2.1 million characters.
    const QString ogromny = QStringLiteral("ab cd\r\n").repeated(300000);
    // A character outside the first plane straddling the cut is left out whole.
    const QString zPara = QString(NajwiecejZnakowTekstu - 1, u'a') + QStringLiteral("\U0001F600") + QStringLiteral("b");
    struct Przypadek
    {
        const char *opis;
        Q_Ramka ramka;
        Q_RamkaDane dane;
    };
    Q_RamkaDane obiekt;
    obiekt.ID = 100;
    obiekt.FontSize = 16;
    obiekt.Line1 = ogromny;
    Q_RamkaDane obiektZPara = obiekt;
    obiektZPara.Line1 = zPara;
    const Przypadek przypadki[] = {
        {"a person's line", Q_Ramka(7, 3, 0, 0, 900, 300, -1, -1, -1, -1, false), osoba(ogromny, Nazwisko)},
        {"an object's text", Q_Ramka(100, 1, 0, 0, 1000, 600, -1, -1, -1, -1, false), obiekt},
        {"a pair at the cut", Q_Ramka(100, 1, 0, 0, 1000, 600, -1, -1, -1, -1, false), obiektZPara},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        najdluzszy = 0;
        const UkladRamki u = UlozRamke(szablon(), p.ramka, p.dane, QStringLiteral("Tahoma"), 0, miara);
        EXPECT_GT(najdluzszy, 0);
        EXPECT_LE(najdluzszy, NajwiecejZnakowTekstu);
        ASSERT_FALSE(u.linie.isEmpty());
        for (const LiniaRamki &l : u.linie) {
            // The limit allows one extra character for the "…" appended to a cut text.
            EXPECT_LE(l.tekst.size(), NajwiecejZnakowTekstu + 1); // with an ellipsis
            EXPECT_FALSE(!l.tekst.isEmpty() && l.tekst.back().isHighSurrogate());
        }
    }
}

TEST(DopasowanieTekstu, WhereADateEnds)
{
    struct Przypadek
    {
        QString opis;
        QString data;
    };
    const Przypadek przypadki[] = {
        {QStringLiteral("*31-01-1701"), QStringLiteral("*31-01-1701")},
        {QStringLiteral("* 12-03-1850 Brzęczyszczykiewicze"), QStringLiteral("* 12-03-1850")},
        {QStringLiteral("* około 12-03-1850 r. Kraków"), QStringLiteral("* około 12-03-1850 r.")},
        {QStringLiteral("+ 12 Oct 1850 London"), QStringLiteral("+ 12 Oct 1850")},
        {QStringLiteral("* Monday, 12 October 1850 London"), QStringLiteral("* Monday, 12 October 1850")},
        {QStringLiteral("+ 12 października 1850 Stary Sącz"), QStringLiteral("+ 12 października 1850")},
        {QStringLiteral("+ 1850 do 1852 Stary Sącz"), QStringLiteral("+ 1850 do 1852")},
        {QStringLiteral("* 1850 w Krakowie"), QStringLiteral("* 1850")},
        {QStringLiteral("* Kraków"), QStringLiteral("*")},
        {QStringLiteral("+"), QStringLiteral("+")},
        {QStringLiteral("+ N.N. Kraków"), QStringLiteral("+ N.N.")},
        {QString(), QString()},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(p.opis.left(KoniecDaty(p.opis)), p.data) << qPrintable(p.opis);
}

TEST(DopasowanieTekstu, PlacesGiveWayAndNoDateIsCut)
{
    // Rule size 80, floor 60; a width is half the size per character, so at
    // the floor 30 pixels a character.
    const QString urodzenie = QStringLiteral("* 12-03-1850 Brzęczyszczykiewicze");
    const QString zgon = QStringLiteral("+ 05-11-1921 Szczebrzeszyn");
    struct Przypadek
    {
        const char *opis;
        QStringList opisy;
        double dlugosc;
        bool wolnyPasek;
        QStringList kawalki;
        int rozmiar;
    };
    const Przypadek przypadki[] = {
        {"fits: kept as it is", {urodzenie}, 2000, false, {urodzenie}, 80},
        {"the place is cut, never the date", {urodzenie}, 600, false, {QStringLiteral("* 12-03-1850 Brzęcz…")}, 60},
        {"a shared line keeps both dates, the places give way evenly", {urodzenie, zgon}, 1200, false,
         {QStringLiteral("* 12-03-1850 Brzęc… + 05-11-1921 Szcze…")}, 60},
        {"where too little of a place would stay it is left out", {urodzenie, zgon}, 800, false,
         {QStringLiteral("* 12-03-1850 + 05-11-1921")}, 60},
        {"dates alone too long: they shrink past the floor", {urodzenie, zgon}, 600, false,
         {QStringLiteral("* 12-03-1850 + 05-11-1921")}, 48},
        {"a date alone shrinks rather than lose a digit", {QStringLiteral("+31-03-1760")}, 300, true,
         {QStringLiteral("+31-03-1760")}, 54},
        {"a free band: the break falls after the date", {urodzenie}, 600, true,
         {QStringLiteral("* 12-03-1850"), QStringLiteral("Brzęczyszczykiewicze")}, 60},
        {"an empty death text leaves the birth line alone", {QStringLiteral("* 1850"), QString()}, 2000, false,
         {QStringLiteral("* 1850 ")}, 80},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const DopasowanaLinia d = DopasujOpisy(p.opisy, 80, 60, p.dlugosc, p.wolnyPasek, szerokoscProby);
        EXPECT_EQ(d.kawalki, p.kawalki);
        EXPECT_EQ(d.rozmiar, p.rozmiar);
        for (const QString &kawalek : d.kawalki)
            EXPECT_LE(szerokoscProby(kawalek, d.rozmiar), p.dlugosc);
    }
}

TEST(DopasowanieTekstu, AThreeLineFrameKeepsTheDeathDate)
{
    // Typ 3 without a photo: three lines 110 apart, the third shared at 66
    // (floor 50), centred over 900 less two insets of 22.
    const Q_Ramka ramka(7, 3, 0, 0, 900, 330, -1, -1, -1, -1, false);
    Q_RamkaDane d = osoba(QStringLiteral("Jan"), QStringLiteral("Kowalski"),
                          QStringLiteral("* 12-03-1850 Brzęczyszczykiewicze koło Krakowa"),
                          QStringLiteral("+ 05-11-1921 Szczebrzeszyn"));
    d.Picture.clear();
    const UkladRamki u = UlozRamke(szablon(), ramka, d, QStringLiteral("Tahoma"), 0, miaraProba);
    ASSERT_EQ(u.linie.size(), 3);
    const LiniaRamki &daty = u.linie.at(2);
    EXPECT_TRUE(daty.tekst.startsWith(QStringLiteral("* 12-03-1850 "))) << qPrintable(daty.tekst);
    EXPECT_TRUE(daty.tekst.contains(QStringLiteral(" + 05-11-1921"))) << qPrintable(daty.tekst);
    EXPECT_EQ(daty.rozmiar, 50);
}

TEST(DopasowanieTekstu, ABigCardShrinksToTheChartsSmallestNameBeforeItCuts)
{
    // The proband's large card and a small card of the last generation,
    // both with the same long given names.
    Q_Projekt projekt;
    projekt.SzablonProjektu = szablon();
    const Q_Ramka duza(1, 3, 0, 0, 1480, 460, -1, -1, -1, -1, false);
    const Q_Ramka mala(8, 5, 0, 1000, 740, 280, -1, -1, -1, -1, false);
    projekt.SzablonProjektu.DodajRamke(duza);
    projekt.SzablonProjektu.DodajRamke(mala);
    for (int id : {1, 8}) {
        Q_RamkaDane d = osoba(Imiona, QStringLiteral("Kowalski"));
        d.ID = id;
        d.Picture.clear();
        projekt.DodajRamkeDane(d);
    }
    // The smallest given-name size over all of the project's frames, found with the same measure.
    // It is passed to UlozRamke as the lower bound a big card may shrink to before it cuts.
    const int najmniejsze = NajmniejszeImieWywodu(projekt, miaraProba);
    const auto imie = [&](const Q_Ramka &ramka, int najmniejszeImie) {
        return UlozRamke(projekt.SzablonProjektu, ramka, projekt.DaneRamki(ramka.Id), QStringLiteral("Tahoma"), 0,
                         miaraProba, najmniejszeImie)
            .linie.constFirst();
    };
    // The small card sets the chart's smallest name and keeps its own rule.
    EXPECT_EQ(najmniejsze, imie(mala, 0).rozmiar);
    EXPECT_TRUE(imie(mala, 0).tekst.endsWith(QStringLiteral("…")));
    // Passing the small card its own chart minimum changes nothing: it still cuts at its own
    // floor.
    EXPECT_EQ(imie(mala, najmniejsze).tekst, imie(mala, 0).tekst);
    // The big card cut its name at its own floor; now it shows it whole,
    // smaller, but never smaller than the small card's.
    EXPECT_TRUE(imie(duza, 0).tekst.endsWith(QStringLiteral("…")));
    const LiniaRamki cale = imie(duza, najmniejsze);
    EXPECT_EQ(cale.tekst, Imiona);
    EXPECT_LT(cale.rozmiar, imie(duza, 0).rozmiar);
    EXPECT_GE(cale.rozmiar, najmniejsze);
    // A name too long even at that size is cut there.
    projekt.ZnajdzRamkeDane(1)->Line1 = Imiona + QLatin1Char(' ') + Imiona + QLatin1Char(' ') + Imiona;
    const LiniaRamki uciete = imie(duza, najmniejsze);
    EXPECT_TRUE(uciete.tekst.endsWith(QStringLiteral("…")));
    EXPECT_EQ(uciete.rozmiar, najmniejsze);
}
