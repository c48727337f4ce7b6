// Chart filling on a small database: which frames a proband's family gives,
// what a frame holds, the partner side and filling a project again.
#include "model/DelphiDateFormat.h"
#include "model/Globals.h"
#include "model/QMBaza.h"
#include "charts/WypelnianieWywodu.h"

#include <gtest/gtest.h>

#include <QList>
#include <QLocale>

#include <memory>
#include <vector>

namespace {

// One child entry for the fixture's rodzina(): adoptowane becomes the third field of the child
// record, 1 when set and 0 otherwise.
struct Dziecko
{
    int id;
    bool adoptowane = false;
};

class Wypelnianie : public ::testing::Test
{
protected:
    // Each test starts from reset globals, a Polish locale and the "dd-MM-yyyy" format, which the
    // expected date lines such as "*12-05-1850" depend on. With LastIndeksParent 15, frames are
    // filled up to number 15 unless a test changes it.
    void SetUp() override
    {
        ResetujGlobalne();
        delphi::UseLocale(QLocale(QLocale::Polish, QLocale::Poland));
        gFormatDaty = QStringLiteral("dd-MM-yyyy");
        projekt.File = QStringLiteral("/dane/rodzina.ged");
        projekt.SzablonProjektu.LastIndeksParent = 15;
    }
    // Globals are reset again so the date format and anything else a test changed do not leak into
    // the next test.
    void TearDown() override { ResetujGlobalne(); }

    // The surname is always "Nazwisko<id>", so a frame's Line2 shows which person filled it. The
    // union ids are recorded on the person, ownership passes to baza, and the returned pointer
    // lets a test edit the person afterwards.
    TDaneOsoby *osoba(int id, const char *imie, int plec = 1, std::vector<int> zwiazki = {})
    {
        auto o = std::make_unique<TDaneOsoby>();
        o->Id = id;
        o->ImiePierwsze = QString::fromUtf8(imie);
        o->Nazwisko = QStringLiteral("Nazwisko%1").arg(id);
        o->Plec = plec;
        for (const int z : zwiazki)
            o->DodajZwiazek(z);
        return baza.DodajOsobe(std::move(o));
    }

    // Children are numbered 1, 2, … in the order given. A spouse id of -1 stands for a missing
    // husband or wife. The spouses are linked against baza before the family is handed over to it.
    void rodzina(int id, int maz, int zona, const std::vector<Dziecko> &dzieci = {})
    {
        auto r = std::make_unique<TRodzina>();
        r->Id = id;
        r->Maz = maz;
        r->Zona = zona;
        int kolejnosc = 0;
        for (const Dziecko &d : dzieci)
            r->DodajDziecko({d.id, ++kolejnosc, d.adoptowane ? 1 : 0, 0});
        r->PowiazMalzonkow(baza);
        baza.DodajRodzine(std::move(r));
    }

    // A full pedigree above person `id` standing in frame n, up to `do_`:
    // the person in frame k has the internal id base + k.
    void przodkowie(int n, int id, int do_, int baza_ = 1000)
    {
        // The parents of frame n sit in frames 2n and 2n+1. Once 2n passes do_, there are no more
        // frames to fill. For example, przodkowie(1, 1, 31) creates frames 2..31, which are
        // persons base+2 .. base+31.
        if (2 * n > do_)
            return;
        const int ojciec = baza_ + 2 * n, matka = baza_ + 2 * n + 1;
        osoba(ojciec, "Ojciec", 1);
        osoba(matka, "Matka", 0);
        // The family id is 10000 plus the father's id, which is unique for each father frame. The
        // child is the person passed in, so each generation hangs under the previous one.
        rodzina(10000 + ojciec, ojciec, matka, {{id}});
        przodkowie(2 * n, ojciec, do_, baza_);
        przodkowie(2 * n + 1, matka, do_, baza_);
    }

    // The loader records every file it is asked for and returns the test database, or nullptr
    // while dostepna is false, which makes the database unavailable.
    WypelnianieWywodu wypelnianie()
    {
        return WypelnianieWywodu([this](const QString &plik) {
            zaladowania.append(plik);
            return dostepna ? &baza : nullptr;
        });
    }

    // Frame numbers are listed in the order Items holds them, so the tests check both which frames
    // are present and their fill order.
    QList<int> numery() const
    {
        QList<int> n;
        for (const Q_RamkaDane &d : projekt.Items)
            n.append(d.ID);
        return n;
    }

    QMBaza baza;
    // The project being filled: ProbantID, the file handed to the loader, the template settings
    // and the resulting Items.
    Q_Projekt projekt;
    bool dostepna = true;
    // Every file name the loader received, across all fillers made by wypelnianie().
    QStringList zaladowania;
};

TEST_F(Wypelnianie, FramesFollowTheFamiliesThatExist)
{
    osoba(1, "Jan");
    osoba(2, "Piotr");
    osoba(4, "Adam");
    osoba(5, "Ewa", 0);
    // With no mother, frame 3 and every frame above it stay unfilled. The father's parents still
    // give frames 4 and 5.
    rodzina(20, 2, -1, {{1}});   // no mother
    rodzina(21, 4, 5, {{2}});
    projekt.ProbantID = 1;
    EXPECT_TRUE(wypelnianie().Wypelnij(projekt));
    EXPECT_EQ(numery(), (QList<int>{1, 2, 4, 5}));
    EXPECT_TRUE(zaladowania.contains(projekt.File));

    // The frames are cleared so that the second fill is checked on its own.
    projekt.UsunRamkiDane();
    // Person 4 is nobody's child, so only frame 1 is filled. Frame numbers are chart positions,
    // not person ids.
    projekt.ProbantID = 4;       // no family of origin
    EXPECT_TRUE(wypelnianie().Wypelnij(projekt));
    EXPECT_EQ(numery(), QList<int>{1});
}

TEST_F(Wypelnianie, AncestorsDepthFirstFatherFirstUpToTheHighestNumber)
{
    osoba(1, "Jan");
    przodkowie(1, 1, 31);
    projekt.ProbantID = 1;
    wypelnianie().Wypelnij(projekt);
    // The pedigree reaches frame 31, but the limit of 15 stops the walk. Order is depth first,
    // father first: 1, 2, 4, 8, 9, then 5 and its parents, and so on.
    EXPECT_EQ(numery(), (QList<int>{1, 2, 4, 8, 9, 5, 10, 11, 3, 6, 12, 13, 7, 14, 15}));

    projekt.UsunRamkiDane();
    // A limit of 7 keeps three generations: 1, 2, 4, 5, 3, 6, 7.
    projekt.SzablonProjektu.LastIndeksParent = 7;
    wypelnianie().Wypelnij(projekt);
    EXPECT_EQ(numery(), (QList<int>{1, 2, 4, 5, 3, 6, 7}));
}

TEST_F(Wypelnianie, OwnAncestorAndOversizedHighestNumberStayBounded)
{
    osoba(1, "Jan");
    osoba(2, "Piotr");
    osoba(3, "Anna", 0);
    rodzina(20, 2, 3, {{1}});
    // Piotr and Anna are Jan's parents and Jan is Piotr's father, so the pedigree never ends on
    // its own. Anna has no parents, so each generation adds one pair along the paternal line
    // (frames 2–3, 4–5, 8–9, …). Only NajwyzszyNumerOsoby stops the walk.
    rodzina(21, 1, 3, {{2}});    // Jan is his father's father
    projekt.ProbantID = 1;
    projekt.SzablonProjektu.LastIndeksParent = 1000000;
    wypelnianie().Wypelnij(projekt);
    ASSERT_FALSE(projekt.Items.isEmpty());
    for (const Q_RamkaDane &d : projekt.Items)
        EXPECT_LE(d.ID, WypelnianieWywodu::NajwyzszyNumerOsoby);
    EXPECT_EQ(projekt.Items.size(), 13); // the proband and six generations of two persons each
}

TEST_F(Wypelnianie, AdoptiveFamilyIsNotTheFamilyOfOrigin)
{
    osoba(1, "Jan");
    osoba(2, "Opiekun");
    osoba(3, "Opiekunka", 0);
    osoba(4, "Ojciec");
    osoba(5, "Matka", 0);
    // Jan is an adopted child in family 20 and a natural child in family 21. Only family 21 gives
    // frames 2 and 3.
    rodzina(20, 2, 3, {{1, true}});
    rodzina(21, 4, 5, {{1}});
    projekt.ProbantID = 1;
    wypelnianie().Wypelnij(projekt);
    ASSERT_EQ(numery(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(projekt.Items[1].Line1, QStringLiteral("Ojciec"));
    EXPECT_EQ(projekt.Items[2].Line1, QStringLiteral("Matka"));
}

TEST_F(Wypelnianie, PartnerSideComesFromTheFirstUnionOnly)
{
    // Jan's union 30 with Maria is listed first and union 31 with Zofia second. Only the first is
    // used for the partner side.
    osoba(1, "Jan", 1, {30, 31});
    osoba(50, "Maria", 0, {30});
    osoba(60, "Zofia", 0, {31});
    rodzina(30, 1, 50);
    rodzina(31, 1, 60);
    przodkowie(1, 50, 7, 500);   // Maria's pedigree: frame k holds person 500 + k
    projekt.ProbantID = 1;
    projekt.SzablonProjektu.Family = true;
    projekt.SzablonProjektu.LastIndeksParent = 7;
    wypelnianie().Wypelnij(projekt);
    // Partner frames mirror the positive numbering with negative numbers: -1 is the partner, -2
    // and -3 her parents, -4 and -5 the father's parents, and so on. They follow the same
    // depth-first, father-first order.
    EXPECT_EQ(numery(), (QList<int>{1, -1, -2, -4, -5, -3, -6, -7}));
    const Q_RamkaDane partner = projekt.DaneRamki(-1);
    EXPECT_EQ(partner.Line1, QStringLiteral("Maria"));
    // przodkowie put person 500+k in frame k, so frame -2 holds person 502 and frame -5 holds
    // person 505.
    EXPECT_EQ(projekt.DaneRamki(-2).Line2, QStringLiteral("Nazwisko502"));
    EXPECT_EQ(projekt.DaneRamki(-5).Line2, QStringLiteral("Nazwisko505"));

    // Without the partner-side flag the same data give no negative frames.
    projekt.UsunRamkiDane();
    projekt.SzablonProjektu.Family = false;
    wypelnianie().Wypelnij(projekt);
    EXPECT_EQ(numery(), QList<int>{1});
}

TEST_F(Wypelnianie, FirstUnionWithoutAnotherSpouseGivesNoPartner)
{
    osoba(1, "Jan", 1, {30, 31});
    osoba(60, "Zofia", 0, {31});
    // The first union has no wife (-1). Zofia in the second union is not taken as a replacement,
    // so no negative frame appears.
    rodzina(30, 1, -1);
    rodzina(31, 1, 60);
    projekt.ProbantID = 1;
    projekt.SzablonProjektu.Family = true;
    wypelnianie().Wypelnij(projekt);
    EXPECT_EQ(numery(), QList<int>{1});
}

TEST_F(Wypelnianie, FrameHoldsTheCardTexts)
{
    // The leading and trailing blanks are kept on purpose: Line1 is expected to be the stored
    // first name, untrimmed.
    TDaneOsoby *jan = osoba(1, " Jan ");
    jan->Nazwisko = QStringLiteral("Kowalski");
    jan->ImieDrugie = QStringLiteral("Maria");
    jan->Dataur.Data1.Ustaw(12, 5, 1850);
    jan->Miejsceur = QStringLiteral("Kraków");
    jan->Zmarla = true;
    jan->Datazg.Data1.Ustaw(3, 1, 1920);
    jan->Miejscezg = QStringLiteral("Łódź");
    auto zdjecie = std::make_unique<TZdjecie>();
    zdjecie->Id = 77;
    zdjecie->UstawPlik(QStringLiteral("https://example.org/jan.jpg"));
    baza.DodajZdjecie(std::move(zdjecie));
    jan->IdZdjecieDomyslne = 77;
    TDaneOsoby *anna = osoba(2, "Anna", 0);
    anna->Dataur.Data1.Ustaw(1, 2, 1990);
    anna->Plec = 5;

    QStringList pobrane;
    // The download hook is a static on Q_Projekt. It receives the photo's link and its return
    // value becomes the frame's Picture, as the checks on pobrane and d.Picture show.
    Q_Projekt::UstawPobieranieZdjec([&](const QString &odnosnik) {
        pobrane.append(odnosnik);
        return QStringLiteral("/pobrane/jan.jpg");
    });
    WypelnianieWywodu w = wypelnianie();
    // Each successful WstawOsobe appends one frame, so Items[0] is Jan's frame and Items[1] is
    // Anna's.
    ASSERT_TRUE(w.WstawOsobe(projekt, 1, 1));
    ASSERT_TRUE(w.WstawOsobe(projekt, 2, 3));

    const Q_RamkaDane &d = projekt.Items[0];
    EXPECT_EQ(d.ID, 1);
    EXPECT_EQ(d.Line1, QStringLiteral(" Jan "));     // as stored, second name never used
    EXPECT_EQ(d.Line2, QStringLiteral("Kowalski"));
    // The birth line is "*" followed by the date in gFormatDaty. The death line is "+" followed by
    // the date, and appears only because Zmarla is set.
    EXPECT_EQ(d.Line3, QStringLiteral("*12-05-1850"));
    EXPECT_EQ(d.Line4, QStringLiteral("+03-01-1920"));
    EXPECT_TRUE(d.Dead);
    EXPECT_EQ(d.Sex, 1);
    EXPECT_EQ(pobrane, QStringList{QStringLiteral("https://example.org/jan.jpg")});
    EXPECT_EQ(d.Picture, QStringLiteral("/pobrane/jan.jpg"));
    EXPECT_FALSE(d.MaWycinek());
    EXPECT_EQ(d.FontName, QStringLiteral("Trebuchet MS"));

    const Q_RamkaDane &a = projekt.Items[1];
    EXPECT_EQ(a.Line3, QStringLiteral("*01-02-1990"));
    // Anna has no Zmarla flag, so Line4 stays empty.
    EXPECT_EQ(a.Line4, QString());                   // living
    // Plec is copied as it is, even a value outside 0 and 1.
    EXPECT_EQ(a.Sex, 5);
    EXPECT_TRUE(a.Picture.isEmpty());
}

TEST_F(Wypelnianie, SurnameLineFollowsTheMaidenNameSetting)
{
    struct Przypadek
    {
        bool rodowe;
        const char *nazwiskoRodowe;
        const char *oczekiwane;
    };
    // Cases: without the maiden-name setting the surname is shown. With the setting, the maiden
    // name is trimmed ("Nowak " becomes "Nowak"). A blank or empty maiden name falls back to the
    // surname.
    const Przypadek przypadki[] = {
        {false, "Nowak", "Kowalska"},
        {true, "Nowak ", "Nowak"},
        {true, "   ", "Kowalska"},
        {true, "", "Kowalska"},
    };
    TDaneOsoby *anna = osoba(1, "Anna", 0);
    anna->Nazwisko = QStringLiteral("Kowalska");
    for (const Przypadek &p : przypadki) {
        anna->Rodowe = QString::fromUtf8(p.nazwiskoRodowe);
        projekt.FormatNazwisko = p.rodowe;
        EXPECT_EQ(WypelnianieWywodu::ImieLubNazwisko(projekt, *anna, 1), QString::fromUtf8(p.oczekiwane))
            << p.nazwiskoRodowe;
    }
    // Index 2 gives the first name. Index 3 gives an empty string here.
    EXPECT_EQ(WypelnianieWywodu::ImieLubNazwisko(projekt, *anna, 2), QStringLiteral("Anna"));
    EXPECT_EQ(WypelnianieWywodu::ImieLubNazwisko(projekt, *anna, 3), QString());
}

TEST_F(Wypelnianie, NoDatabaseOrNoProbandFillsNothing)
{
    osoba(1, "Jan");
    projekt.ProbantID = 1;
    // With no database, a proband id missing from the database, or an id of -1, Wypelnij returns
    // false and adds no frame.
    dostepna = false;
    EXPECT_FALSE(wypelnianie().Wypelnij(projekt));
    dostepna = true;
    projekt.ProbantID = 2;
    EXPECT_FALSE(wypelnianie().Wypelnij(projekt));
    projekt.ProbantID = -1;
    EXPECT_FALSE(wypelnianie().Wypelnij(projekt));
    EXPECT_TRUE(projekt.Items.isEmpty());
}

TEST_F(Wypelnianie, RefillingClearsFramesOnlyOnceTheProbandIsFound)
{
    osoba(1, "Jan");
    osoba(2, "Piotr");
    rodzina(20, 2, -1, {{1}});
    projekt.ProbantID = 1;
    // Frame 100 stands for a non-person object and frame 1 for a hand-edited person frame. Both
    // should survive failed refills.
    Q_RamkaDane obiekt;
    obiekt.ID = 100;
    obiekt.Line1 = QStringLiteral("Tytuł");
    Q_RamkaDane reczna;
    reczna.ID = 1;
    reczna.Line1 = QStringLiteral("poprawione ręcznie");
    projekt.DodajRamkeDane(obiekt);
    projekt.DodajRamkeDane(reczna);

    dostepna = false;
    EXPECT_FALSE(wypelnianie().WypelnijPonownie(projekt));
    dostepna = true;
    projekt.ProbantID = 9;
    EXPECT_FALSE(wypelnianie().WypelnijPonownie(projekt));
    // Neither failure, no database or a missing proband, touched the frames: ids 100 and 1 are
    // still there in order.
    EXPECT_EQ(numery(), (QList<int>{100, 1}));

    projekt.ProbantID = 1;
    EXPECT_TRUE(wypelnianie().WypelnijPonownie(projekt));
    // A successful refill replaces every frame, including the object frame 100 and the manual
    // edit, with freshly filled frames 1 and 2.
    EXPECT_EQ(numery(), (QList<int>{1, 2}));
    EXPECT_EQ(projekt.Items[0].Line1, QStringLiteral("Jan"));
}

} // namespace
