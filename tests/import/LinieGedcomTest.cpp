#include "model/ConvertError.h"
#include "tests/import/GedcomTestUtil.h"
#include "import/LinieGedcom.h"

#include <array>
#include <utility>
#include <vector>

namespace {

TEST(RozbijLinie, SplitsLevelTagAndValue)
{
    struct Przypadek
    {
        QString linia, poziom, znacznik, wartosc, surowa;
    };
    const QString dlugi(3000, u'x');
    const Przypadek przypadki[] = {
        {QStringLiteral("0 @I1@ INDI"), QStringLiteral("0"), QStringLiteral("@I1@"), QStringLiteral("INDI"), QStringLiteral("INDI")},
        {QStringLiteral("1 BIRT"), QStringLiteral("1"), QStringLiteral("BIRT"), {}, {}},
        {QStringLiteral("2 DATE 12 MAY 1850"), QStringLiteral("2"), QStringLiteral("DATE"), QStringLiteral("12 MAY 1850"), QStringLiteral("12 MAY 1850")},
        // Runs of blanks between the parts are one separator: the
        // cross-reference stays whole.
        {QStringLiteral("0  @I1@ INDI"), QStringLiteral("0"), QStringLiteral("@I1@"), QStringLiteral("INDI"), QStringLiteral("INDI")},
        {QStringLiteral("0  X   INDI"), QStringLiteral("0"), QStringLiteral("X"), QStringLiteral("INDI"), QStringLiteral("  INDI")},
        {QStringLiteral("\t 2 PLAC Kraków  "), QStringLiteral("2"), QStringLiteral("PLAC"), QStringLiteral("Kraków"), QStringLiteral("Kraków  ")},
        {QStringLiteral("1 NAME Jan  /Kowalski/"), QStringLiteral("1"), QStringLiteral("NAME"), QStringLiteral("Jan  /Kowalski/"), QStringLiteral("Jan  /Kowalski/")},
        {QStringLiteral("3 CONC  w polu "), QStringLiteral("3"), QStringLiteral("CONC"), QStringLiteral("w polu"), QStringLiteral(" w polu ")},
        // A long value is kept whole.
        {QStringLiteral("1 NOTE ") + dlugi, QStringLiteral("1"), QStringLiteral("NOTE"), dlugi, dlugi},
    };
    for (const Przypadek &p : przypadki) {
        LiniaGedcom l;
        RozbijLinie(p.linia, l);
        EXPECT_EQ(l.Poziom.toString(), p.poziom) << p.linia.left(40).toStdString();
        EXPECT_EQ(l.Znacznik.toString(), p.znacznik) << p.linia.left(40).toStdString();
        EXPECT_EQ(l.Wartosc.toString(), p.wartosc) << p.linia.left(40).toStdString();
        EXPECT_EQ(l.WartoscSurowa.toString(), p.surowa) << p.linia.left(40).toStdString();
    }
}

TEST(RozbijLinie, LineWithoutBlankKeepsTheLevelAndTagBeforeIt)
{
    LiniaGedcom l;
    RozbijLinie(u"2 DATE 1900", l);
    RozbijLinie(u"TRLR", l);
    EXPECT_EQ(l.Poziom.toString(), QStringLiteral("2"));
    EXPECT_EQ(l.Znacznik.toString(), QStringLiteral("DATE"));
    EXPECT_TRUE(l.Wartosc.isEmpty());
}

// Each line against the GEDCOM lines before it: a level, then a tag or a
// cross-reference, at most one level deeper than the last GEDCOM line.
TEST(KontrolaLinii, TellsGedcomLinesFromStrayOnes)
{
    using R = RodzajLinii;
    const std::pair<const char16_t *, R> linie[] = {
        {u"0 HEAD", R::Gedcom},
        {u"1 CHAR UTF-8", R::Gedcom},
        {u"0 @I1@ INDI", R::Gedcom},
        {u"1 NOTE Miał", R::Gedcom},
        {u"dzieci", R::BezPoziomu},
        {u"druga linia notatki", R::BezPoziomu},
        {u"3 dzieci i", R::BezZnacznika},
        {u"3 NOTE x", R::SkokPoziomu},
        {u"1 córkę.", R::BezZnacznika},
        {u"2 razy był", R::BezZnacznika},
        {u"1 Jan był", R::BezZnacznika},
        {u"1 1850", R::BezZnacznika},
        {u"1", R::BezZnacznika},
        {u"1 @", R::BezZnacznika},
        {u"1\tBIRT", R::BezPoziomu},
        {u"x DATE 1900", R::BezPoziomu},
        {u"-1 DATE", R::BezPoziomu},
        {u"99999999999 DATE 1900", R::SkokPoziomu},
        // The last GEDCOM line was at level 1: stray lines between change nothing.
        {u"2 CONT trzecia", R::Gedcom},
        {u"  3   _MY_TAG2  x ", R::Gedcom},
        {u"3 _Zdjecie x", R::Gedcom},
        {u"3 ADDR1 x", R::Gedcom},
        {u"4 @N1@ NOTE", R::Gedcom},
        {u"0 TRLR", R::Gedcom},
    };
    KontrolaLinii kontrola;
    for (const auto &[linia, rodzaj] : linie)
        EXPECT_EQ(kontrola.Sprawdz(linia), rodzaj) << QString::fromUtf16(linia).toStdString();
}

TEST(LinieGedcom, SplitsAtCrLfAndCrLfSkippingBlankLinesButKeepingNumbers)
{
    const LinieGedcom linie(QStringLiteral("a\r\n  b\rc\n\n \t \r\nd x\r\n"));
    ASSERT_EQ(linie.Liczba(), 4);
    const QString teksty[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d x")};
    const int numery[] = {1, 2, 3, 6};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(linie.Linia(i).toString(), teksty[i]);
        EXPECT_EQ(linie.NumerLinii(i), numery[i]);
    }
    // Blank lines first and gaps of different sizes: each line keeps its own number.
    const LinieGedcom przerwy(QStringLiteral("\n\na\nb\n\nc\n\n\n\nd\ne"));
    ASSERT_EQ(przerwy.Liczba(), 5);
    const int numeryPrzerw[] = {3, 4, 6, 10, 11};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(przerwy.NumerLinii(i), numeryPrzerw[i]) << i;
    EXPECT_EQ(LinieGedcom(QString()).Liczba(), 0);
    EXPECT_EQ(LinieGedcom(QStringLiteral("\r\n\r\n")).Liczba(), 0);
}

// A text handed over in two pieces, at every place it can be cut, gives the
// lines and numbers of the whole: a CR and its LF cut apart stay one break,
// a line cut in two stays one line.
TEST(DzielnikLinii, PiecesGiveTheLinesOfTheWholeText)
{
    const QString tekst = QStringLiteral("0 HEAD\r\n  1 A\r\r\n\n2 B \n\r3 C\r \t\r\n4 D");
    const auto linie = [](std::initializer_list<QStringView> kawalki) {
        QStringList wynik;
        DzielnikLinii dzielnik;
        const auto dodaj = [&](QStringView linia, std::uint32_t numer) {
            wynik.append(QString::number(numer) + u':' + linia.toString());
        };
        size_t k = 0;
        for (const QStringView kawalek : kawalki)
            dzielnik.Dodaj(kawalek, ++k == kawalki.size(), dodaj);
        return wynik;
    };
    const QStringList cale = linie({tekst});
    EXPECT_EQ(cale, (QStringList{QStringLiteral("1:0 HEAD"), QStringLiteral("2:1 A"), QStringLiteral("5:2 B "),
                                 QStringLiteral("7:3 C"), QStringLiteral("9:4 D")}));
    for (qsizetype ciecie = 0; ciecie <= tekst.size(); ++ciecie) {
        const QStringView t(tekst);
        EXPECT_EQ(linie({t.first(ciecie), t.sliced(ciecie)}), cale) << ciecie;
    }
}

TEST(CzytajPoziom, ReadsIntegersAndRejectsTheRest)
{
    EXPECT_EQ(CzytajPoziom(u"0"), 0);
    EXPECT_EQ(CzytajPoziom(u"12"), 12);
    EXPECT_EQ(CzytajPoziom(u"+1"), 1);
    EXPECT_THROW(CzytajPoziom(u"x"), EConvertError);
    EXPECT_THROW(CzytajPoziom(u""), EConvertError);
    EXPECT_THROW(CzytajPoziom(u"99999999999"), EConvertError);
}

TEST(ZnajdzPodtag, AnyDepthOrDirectChildrenUpToTheBound)
{
    const LinieGedcom linie(QStringLiteral("1 BIRT\n"
                                           "2 SOUR @S1@\n"
                                           "3 DATA\n"
                                           "4 DATE 1 JAN 1900\n"
                                           "2 DATE 5 MAY 1850\n"
                                           "1 DEAT\n"
                                           "2 CAUS Tyfus\n"
                                           "1 BURI\n"
                                           "1 DATE 7 JUL 1901\n"));
    EXPECT_EQ(ZnajdzPodtag(linie, 1, u"DATE", 1, false), QStringLiteral("1 JAN 1900"));
    EXPECT_EQ(ZnajdzPodtag(linie, 1, u"DATE", 1, true), QStringLiteral("5 MAY 1850"));
    EXPECT_EQ(ZnajdzPodtag(linie, 1, u"CAUS", 1, true), QString());
    EXPECT_EQ(ZnajdzPodtag(linie, 6, u"CAUS", 1, true), QStringLiteral("Tyfus"));
    // The line at the bound is still looked at, but it is no direct child.
    EXPECT_EQ(ZnajdzPodtag(linie, 8, u"DATE", 1, false), QStringLiteral("7 JUL 1901"));
    EXPECT_EQ(ZnajdzPodtag(linie, 8, u"DATE", 1, true), QString());
    EXPECT_EQ(ZnajdzPodtag(linie, 9, u"DATE", 1, false), QString());

    const LinieGedcom zle(QStringLiteral("1 BIRT\nx DATE 1900\n"));
    EXPECT_THROW(ZnajdzPodtag(zle, 1, u"PLAC", 1, false), EConvertError);
}

// Lines split ahead, for part of the text, give what splitting them during
// the scan gives, also where the scan runs on past them.
TEST(ZnajdzPodtag, LinesSplitAheadGiveTheSameValues)
{
    const LinieGedcom linie(QStringLiteral("0 @I1@ INDI\n"
                                           "1 BIRT\n"
                                           "2 DATE 5 MAY 1850\n"
                                           "SLOWO\n"
                                           "2 PLAC Kraków\n"
                                           "1 DEAT\n"
                                           "2 PLAC Lwów\n"
                                           "0 @I2@ INDI\n"
                                           "1 DATE 7 JUL 1901\n"));
    for (const auto &[pierwsza, koniec] : {std::pair{0, 5}, {1, 7}, {2, 4}}) {
        std::vector<LiniaGedcom> rozbite;
        LiniaGedcom l;
        for (qsizetype j = pierwsza; j < koniec; ++j) {
            RozbijLinie(linie.Linia(j), l);
            rozbite.push_back(l);
        }
        for (qsizetype od = 0; od < linie.Liczba(); ++od) {
            for (const bool tylkoDzieci : {false, true}) {
                const std::array<QStringView, 3> znaczniki{u"DATE", u"PLAC", u"SLOWO"};
                std::array<QStringView, 3> wartosci;
                ZnajdzPodtagi(linie, rozbite, pierwsza, od, znaczniki, 1, tylkoDzieci, wartosci);
                for (size_t k = 0; k < znaczniki.size(); ++k)
                    EXPECT_EQ(wartosci[k].toString(), ZnajdzPodtag(linie, od, znaczniki[k], 1, tylkoDzieci))
                        << pierwsza << " " << od << " " << tylkoDzieci << " " << k;
            }
        }
    }
}

} // namespace
