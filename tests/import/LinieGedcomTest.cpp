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
        // Runs of blanks between the fields are one separator: the
        // cross-reference stays whole.
        {QStringLiteral("0  @I1@ INDI"), QStringLiteral("0"), QStringLiteral("@I1@"), QStringLiteral("INDI"), QStringLiteral("INDI")},
        {QStringLiteral("0  X   INDI"), QStringLiteral("0"), QStringLiteral("X"), QStringLiteral("INDI"), QStringLiteral("  INDI")},
        {QStringLiteral("\t 2 PLAC Kraków  "), QStringLiteral("2"), QStringLiteral("PLAC"), QStringLiteral("Kraków"), QStringLiteral("Kraków  ")},
        {QStringLiteral("1 NAME Jan  /Kowalski/"), QStringLiteral("1"), QStringLiteral("NAME"), QStringLiteral("Jan  /Kowalski/"), QStringLiteral("Jan  /Kowalski/")},
        {QStringLiteral("3 CONC  w polu "), QStringLiteral("3"), QStringLiteral("CONC"), QStringLiteral("w polu"), QStringLiteral(" w polu ")},
        // A tab separates like a blank; inside the value it stays.
        {QStringLiteral("2\tPLAC\tStary\tSącz"), QStringLiteral("2"), QStringLiteral("PLAC"), QStringLiteral("Stary\tSącz"), QStringLiteral("Stary\tSącz")},
        {QStringLiteral("0\t@I1@ INDI"), QStringLiteral("0"), QStringLiteral("@I1@"), QStringLiteral("INDI"), QStringLiteral("INDI")},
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

// Each line against the lines before it: a level, then a tag (a GEDCOM one
// or a program's own) or, at level 0, a cross-reference and a kind of
// record, at most one level deeper than the last GEDCOM line. A line with a
// level that is not read takes the lines under it.
TEST(KontrolaLinii, TellsGedcomLinesFromStrayOnes)
{
    using R = RodzajLinii;
    struct Linia
    {
        const char16_t *tekst;
        R rodzaj;
        bool maleLitery = false;
    };
    const Linia linie[] = {
        {u"0 HEAD", R::Gedcom},
        {u"1 CHAR UTF-8", R::Gedcom},
        {u"0 @I1@ INDI", R::Gedcom},
        {u"1 NOTE Miał", R::Gedcom},
        {u"dzieci", R::BezPoziomu},
        {u"druga linia notatki", R::BezPoziomu},
        {u"3 dzieci i", R::SkokPoziomu},
        {u"3 NOTE x", R::SkokPoziomu},
        {u"1 córkę.", R::BezZnacznika},
        // Under a line not read: deeper lines and lines without a level.
        {u"2 CONT w polu", R::PodPominieta},
        {u"słowo", R::PodPominieta},
        {u"1 1850", R::BezZnacznika},
        {u"1", R::BezZnacznika},
        {u"1 @", R::BezZnacznika},
        {u"1 @I1@ INDI", R::BezZnacznika},
        {u"1 SYN zmarł", R::ZnacznikSpozaGedcom},
        {u"2 CONT w wieku 5 lat", R::PodPominieta},
        {u"1 birt", R::Gedcom, true},
        {u"2 razy był", R::ZnacznikSpozaGedcom},
        {u"x DATE 1900", R::PodPominieta},
        {u"2 Date 1900", R::Gedcom, true},
        {u"1\tDEAT\tY", R::Gedcom},
        {u"-1 DATE", R::BezPoziomu},
        {u"1x DATE", R::BezPoziomu},
        {u"99999999999 DATE 1900", R::SkokPoziomu},
        {u"2 CONT trzecia", R::Gedcom},
        {u"  3   _MY_TAG2  x ", R::Gedcom},
        {u"3 _Zdjecie x", R::Gedcom},
        {u"3 ADDR1 x", R::ZnacznikSpozaGedcom},
        {u"3 ADR1 x", R::Gedcom},
        {u"01 SEX M", R::Gedcom},
        // Level 0: a record with a cross-reference and its kind, HEAD or TRLR.
        {u"0 DZIECI nie miał", R::BezRekordu},
        {u"1 SEX M", R::PodPominieta},
        {u"0 NOTE x", R::BezRekordu},
        {u"0 @I 2@ INDI", R::ZlyOdnosnik},
        {u"1 NAME Anna /Nowak/", R::PodPominieta},
        {u"0 @I2@", R::ZlyOdnosnik},
        {u"0 @I2@INDI", R::ZlyOdnosnik},
        {u"0 @@ INDI", R::ZlyOdnosnik},
        {u"0 @X1@ OSOBA", R::ZnacznikSpozaGedcom},
        {u"0", R::BezZnacznika},
        {u"0 @I2@ indi", R::Gedcom, true},
        {u"0 @P1@ Picture", R::Gedcom},
        {u"0 @U1@ _PLAC", R::Gedcom},
        {u"0\t@N1@\tNOTE", R::Gedcom},
        {u"0 trlr", R::Gedcom, true},
    };
    KontrolaLinii kontrola;
    for (const Linia &l : linie) {
        EXPECT_EQ(kontrola.Sprawdz(l.tekst), l.rodzaj) << QString::fromUtf16(l.tekst).toStdString();
        EXPECT_EQ(kontrola.MaleLitery(), l.maleLitery) << QString::fromUtf16(l.tekst).toStdString();
    }
}

// A line read otherwise than written goes on as it is read: level without
// leading zeros, tag and kind of record in capitals, the value as written.
TEST(PoprawLinie, WritesTheLineAsItIsRead)
{
    const std::pair<const char16_t *, const char16_t *> linie[] = {
        {u"1 birt", u"1 BIRT"},
        {u"2 date  12 maj 1900 ", u"2 DATE  12 maj 1900 "},
        {u"01 NOTE\tx\ty", u"1 NOTE x\ty"},
        {u"0 @i1@ indi", u"0 @i1@ INDI"},
        {u"0\t@N1@\tnote\tTekst notatki", u"0 @N1@ NOTE Tekst notatki"},
        {u"0 @P1@ Picture", u"0 @P1@ Picture"},
        {u"1 _MaRnM Kowalska", u"1 _MaRnM Kowalska"},
    };
    QString poprawiona;
    for (const auto &[linia, oczekiwana] : linie) {
        PoprawLinie(linia, poprawiona);
        EXPECT_EQ(poprawiona, QString::fromUtf16(oczekiwana)) << QString::fromUtf16(linia).toStdString();
    }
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
