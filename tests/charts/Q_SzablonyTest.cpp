/*
 * Tests the template catalogue Q_Szablony loaded for a folder path. The fixture loads the built-in
 * definition texts into gDefinicjeSzablonow once per suite, saves them before each test and
 * restores them after, because some tests overwrite that global. Per-template expectations sit in
 * kTabela in catalogue order. Further tests check frame types, exact coordinates, layout geometry,
 * lookups by ID and position, the definition texts themselves, and the results of empty or broken
 * texts.
 */
#include "model/ConvertError.h"
#include "charts/DefinicjeSzablonow.h"
#include "charts/Q_Szablony.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

class Katalog : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(WczytajDefinicjeSzablonow()); }
    void SetUp() override
    {
        // Saved before loading, so TearDown can undo tests that empty or overwrite the eight
        // texts.
        zapisane = gDefinicjeSzablonow;
        katalog.Wczytaj(QStringLiteral("/opt/arvelin/Schematy/"));
    }
    void TearDown() override { gDefinicjeSzablonow = zapisane; }

    std::array<QString, 8> zapisane;
    Q_Szablony katalog;
};

// Expected header values and frame counts of one template. ramki is the total, partner is nonzero
// when a partner side exists, obiekty holds the sorted numbers outside ±1..99, pionowe counts
// vertical frames and zDrugim those with a second rectangle.
struct Wiersz
{
    int id;
    const char *name;
    int width, height;
    bool family;
    int lastIndeksParent, ramki, osoby, partner;
    QList<int> obiekty;
    int pionowe, zDrugim;
};

// Rows follow catalogue positions, not IDs. ramki equals persons plus partners plus objects, e.g.
// ID 3: 7 + 7 + 1 = 15, and ID 6: 31 + 0 + 2 = 33.
const Wiersz kTabela[] = {
    {3, "A3_M_R_D", 7028, 4923, true, 7, 15, 7, 7, {100}, 0, 0},
    {7, "A3_M_R_D_2", 6982, 4863, true, 7, 15, 7, 7, {100}, 8, 0},
    {8, "A3_M_R_D_3", 6982, 4863, true, 7, 15, 7, 7, {100}, 8, 0},
    {9, "A3_P_6P", 7028, 4954, false, 63, 65, 63, 0, {100, 101}, 48, 0},
    {10, "A3_X11_P_R_P_D_D", 6982, 4863, false, 31, 32, 31, 0, {100}, 16, 0},
    {11, "A3_X11_M_R_D_P", 6982, 4863, true, 15, 32, 15, 15, {101, 102}, 14, 2},
    {12, "A3_X11_P_R_D_P_P", 6982, 4863, false, 31, 32, 31, 0, {101}, 14, 1},
    {13, "2011_X12_1", 6982, 4863, false, 15, 15, 15, 0, {}, 8, 0},
    {14, "2011_X12_2", 6982, 4863, true, 15, 32, 15, 15, {101, 102}, 14, 2},
    {1, "A3_P_R_D", 6982, 4863, false, 7, 8, 7, 0, {110}, 0, 1},
    {5, "A3_P_R_D_P", 7014, 4913, false, 15, 16, 15, 0, {100}, 0, 0},
    {4, "A3_P_R_D_PHOTO_TOP", 6982, 4863, false, 7, 8, 7, 0, {110}, 0, 8},
    {2, "A3_P_R_D_TYP2", 6982, 4864, false, 15, 16, 15, 0, {110}, 0, 1},
    {6, "A3_P_R_D_P_P_P", 6815, 4826, false, 31, 33, 31, 0, {100, 101}, 16, 1},
};

// The person numbers of one side: 1 .. highest ancestor number.
QSet<int> numeryStrony(int najwyzszy, int znak)
{
    QSet<int> numery;
    for (int n = 1; n <= najwyzszy; ++n)
        numery.insert(znak * n);
    return numery;
}

// QRectF gives the exact centre, where QRect::center rounds to whole pixels.
QPointF srodek(const Q_Ramka &r)
{
    return QRectF(r.ProstokatTekstu()).center();
}

} // namespace

TEST_F(Katalog, OrderIdsHeadersAndCountsOfEveryTemplate)
{
    ASSERT_EQ(katalog.LiczbaSzablonow(), 14);
    for (int poz = 0; poz < 14; ++poz) {
        const Wiersz &w = kTabela[poz];
        const Q_Szablon s = katalog.SzablonNr(poz);
        SCOPED_TRACE(w.id);
        EXPECT_EQ(s.ID, w.id);
        EXPECT_EQ(s.Name, QLatin1String(w.name));
        EXPECT_EQ(s.Width, w.width);
        EXPECT_EQ(s.Height, w.height);
        EXPECT_EQ(s.Family, w.family);
        EXPECT_EQ(s.LastIndeksParent, w.lastIndeksParent);
        // Only template 4 centres its photos.
        EXPECT_EQ(s.CentrujZdjecia, w.id == 4);
        EXPECT_EQ(s.FolderSzablonow, QStringLiteral("/opt/arvelin/Schematy/"));
        EXPECT_EQ(s.LiczbaRamek(), w.ramki);

        QSet<int> osoby, partner;
        QList<int> obiekty;
        int pionowe = 0, zDrugim = 0;
        for (const Q_Ramka &r : s.Items) {
            if (r.Id >= 1 && r.Id <= 99)
                osoby.insert(r.Id);
            else if (r.Id <= -1 && r.Id >= -99)
                partner.insert(r.Id);
            else
                obiekty.append(r.Id);
            pionowe += r.Vertical;
            zDrugim += r.MaDrugiProstokat();
            EXPECT_TRUE(r.Probant);
            EXPECT_TRUE(r.Typ >= 0 && r.Typ <= 5) << r.Id;
            // A frame has a second rectangle exactly when cX is not -1.
            EXPECT_EQ(r.MaDrugiProstokat(), r.cX != -1) << r.Id;
        }
        std::sort(obiekty.begin(), obiekty.end());
        // Person numbers must be exactly 1..LastIndeksParent. Partner numbers mirror them
        // negatively only in rows with a partner side.
        EXPECT_EQ(osoby, numeryStrony(w.lastIndeksParent, 1)) << "each number once, none missing";
        EXPECT_EQ(partner, w.partner ? numeryStrony(w.lastIndeksParent, -1) : QSet<int>());
        EXPECT_EQ(obiekty, w.obiekty);
        EXPECT_EQ(pionowe, w.pionowe);
        EXPECT_EQ(zDrugim, w.zDrugim);
    }
}

TEST_F(Katalog, DisplayTypesAndTellingRows)
{
    // Display types of the templates kept in code, by frame number.
    const auto typ = [](int id, int n) -> int {
        switch (id) {
        case 3: return std::abs(n) == 1 ? 2 : n == 100 ? 1 : 5;
        case 1: case 4: return n == 110 ? 1 : 3;
        case 5: return n <= 7 ? 3 : 1;
        case 2: return n <= 7 ? 3 : n <= 15 ? 5 : 1;
        case 6: return n == 1 ? 3 : (n <= 3 || (n >= 8 && n <= 15)) ? 2 : n >= 16 && n <= 31 ? 3 : 1;
        case 10: return n >= 8 && n <= 15 ? 2 : n < 100 ? 3 : -1;
        case 9: return n >= 16 && n <= 63 ? 1 : -1;
        default: return -1;
        }
    };
    for (const Q_Szablon &s : std::as_const(katalog.Lista)) {
        for (const Q_Ramka &r : s.Items) {
            if (typ(s.ID, r.Id) != -1) {
                EXPECT_EQ(r.Typ, typ(s.ID, r.Id)) << "template " << s.ID << " frame " << r.Id;
            }
        }
    }

    const Q_Szablon t3 = katalog.PobierzSzablon(3);
    const Q_Ramka *partner = t3.ZnajdzRamke(-1);
    const Q_Ramka *probant = t3.ZnajdzRamke(1);
    ASSERT_TRUE(partner && probant);
    // In template 3 the partner frame has the same size as frame 1 and stands 1950 to its right.
    EXPECT_EQ(std::tie(partner->X, partner->Y, partner->W, partner->H), std::make_tuple(4080, 3400, 900, 330));
    EXPECT_EQ(std::tie(probant->X, probant->Y, probant->W, probant->H), std::make_tuple(2130, 3390, 900, 330));

    const Q_Szablon t6 = katalog.PobierzSzablon(6);
    int najmniejszeX = INT_MAX, najwiekszeX = INT_MIN;
    for (int n = 16; n <= 31; ++n) {
        const Q_Ramka *r = t6.ZnajdzRamke(n);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->Vertical);
        EXPECT_EQ(std::tie(r->W, r->H, r->Y), std::make_tuple(942, 240, 1216));
        najmniejszeX = std::min(najmniejszeX, r->X);
        najwiekszeX = std::max(najwiekszeX, r->X);
    }
    // The sixteen fifth-generation frames are all vertical, share size and Y, and span X 420 to
    // 6248.
    EXPECT_EQ(najmniejszeX, 420);
    EXPECT_EQ(najwiekszeX, 6248);
    const Q_Ramka *herb = t6.ZnajdzRamke(101);
    ASSERT_TRUE(herb);
    EXPECT_EQ(std::tie(herb->X, herb->Y, herb->W, herb->H, herb->cX, herb->cY, herb->cW, herb->cH),
              std::make_tuple(3165, 3202, 310, 273, 2762, 2878, 1150, 734));

    const Q_Szablon t11 = katalog.PobierzSzablon(11);
    QList<int> poczatek;
    for (int i = 0; i < 6; ++i)
        poczatek << t11.Items.at(i).Id;
    // Frames 1 and -1 come first, then 2 and 3, then their partners -2 and -3.
    EXPECT_EQ(poczatek, (QList<int>{1, -1, 2, 3, -2, -3}));
    for (int n : {101, 102}) {
        EXPECT_EQ(t11.ZnajdzRamke(n)->Typ, 0);
        EXPECT_TRUE(t11.ZnajdzRamke(n)->MaDrugiProstokat());
    }

    const Q_Szablon t9 = katalog.PobierzSzablon(9);
    for (int n = 16; n <= 63; ++n)
        EXPECT_TRUE(t9.ZnajdzRamke(n)->Vertical) << n;
    for (int n = 32; n <= 63; ++n) {
        const Q_Ramka *r = t9.ZnajdzRamke(n);
        EXPECT_EQ(std::tie(r->Y, r->W, r->H), std::make_tuple(629, 570, 187)) << n;
    }
}

// Every frame inside the picture with a margin, no two frames touching, a
// frame's text either inside its own second rectangle or clear of it, and room
// in every person frame for four lines of a readable height.
TEST_F(Katalog, FramesLieInsideThePictureAndApart)
{
    constexpr int kMargines = 50;
    constexpr int kOdstep = 10; // the sixth generation of template 9 stands in couples 12 px apart
    for (const Q_Szablon &s : std::as_const(katalog.Lista)) {
        SCOPED_TRACE(s.ID);
        // Every rectangle must lie at least 50 px inside the picture's edges.
        const QRect wnetrze(kMargines, kMargines, s.Width - 2 * kMargines, s.Height - 2 * kMargines);
        for (int i = 0; i < s.LiczbaRamek(); ++i) {
            const Q_Ramka &a = s.Items.at(i);
            QList<QRect> prostokatyA{a.ProstokatTekstu()};
            if (a.MaDrugiProstokat()) {
                prostokatyA << a.ProstokatDrugi();
                EXPECT_TRUE(a.ProstokatDrugi().contains(a.ProstokatTekstu())
                            || !a.ProstokatDrugi().intersects(a.ProstokatTekstu()))
                    << "frame " << a.Id;
            }
            for (const QRect &p : prostokatyA)
                EXPECT_TRUE(wnetrze.contains(p)) << "frame " << a.Id;
            if (a.Id < 100) {
                // Four lines at the integer height H/4 that WysokoscLinii gives need at least 46
                // px each.
                EXPECT_GE(a.H / 4, 46) << "frame " << a.Id;
            }
            for (int j = i + 1; j < s.LiczbaRamek(); ++j) {
                const Q_Ramka &b = s.Items.at(j);
                for (const QRect &p : prostokatyA) {
                    // Each pair is checked once (j > i): each of a's rectangles, grown by the gap
                    // on every side, against each of b's.
                    const QRect otoczenie = p.adjusted(-kOdstep, -kOdstep, kOdstep, kOdstep);
                    EXPECT_FALSE(otoczenie.intersects(b.ProstokatTekstu())) << a.Id << " and " << b.Id;
                    if (b.MaDrugiProstokat()) {
                        EXPECT_FALSE(otoczenie.intersects(b.ProstokatDrugi())) << a.Id << " and " << b.Id;
                    }
                }
            }
        }
    }
}

// Fathers left of mothers (mirrored on the partner's side) and parents above
// their child, so that the picture's branches can grow upward.
TEST_F(Katalog, AncestorsStandAboveFathersFirst)
{
    for (const Q_Szablon &s : std::as_const(katalog.Lista)) {
        SCOPED_TRACE(s.ID);
        for (const Q_Ramka &r : s.Items) {
            if (r.Id == 0 || std::abs(r.Id) > 49)
                continue; // objects, and numbers whose parents would be objects
            // The parents of frame n are 2n and 2n+1, or 2n-1 on the partner side, so -1 has -2
            // and -3. znak also flips the x test, so on the partner side fathers stand right of
            // mothers.
            const int znak = r.Id > 0 ? 1 : -1;
            const Q_Ramka *ojciec = s.ZnajdzRamke(2 * r.Id);
            const Q_Ramka *matka = s.ZnajdzRamke(2 * r.Id + znak);
            if (!ojciec || !matka)
                continue;
            EXPECT_LT(znak * srodek(*ojciec).x(), znak * srodek(*matka).x()) << r.Id;
            EXPECT_LT(srodek(*ojciec).y(), srodek(r).y()) << r.Id;
            EXPECT_LT(srodek(*matka).y(), srodek(r).y()) << r.Id;
        }
    }
}

TEST_F(Katalog, LookupsAndOutOfRangePositions)
{
    EXPECT_TRUE(katalog.JestSzablon(13));
    EXPECT_FALSE(katalog.JestSzablon(99));
    EXPECT_FALSE(katalog.PobierzSzablon(9).Family) << "the catalogue wins over the text";
    // An unknown ID gives a default template with ID -1, no frames and width 0. Positions outside
    // 0..13 also give ID -1.
    const Q_Szablon brak = katalog.PobierzSzablon(99);
    EXPECT_EQ(brak.ID, -1);
    EXPECT_EQ(brak.LiczbaRamek(), 0);
    EXPECT_EQ(brak.Width, 0);
    for (int poz : {-1, 14, 1 << 30})
        EXPECT_EQ(katalog.SzablonNr(poz).ID, -1);

    Q_Szablony inny;
    inny.Wczytaj(QStringLiteral("/inny/"));
    // The folder passed to Wczytaj is stored on the catalogue and copied into each template.
    EXPECT_EQ(inny.PobierzSzablon(5).FolderSzablonow, QStringLiteral("/inny/"));
    EXPECT_EQ(inny.FolderSzablonow, QStringLiteral("/inny/"));
}

TEST_F(Katalog, DefinitionTextsAreBuiltIn)
{
    // Text i defines template i + 7, so index 2 is template 9. Each text must end with an
    // Items_Count equal to that template's frame count and must break lines only with CR LF.
    const QStringList linie = gDefinicjeSzablonow.at(2).split(QStringLiteral("\r\n"));
    ASSERT_GE(linie.size(), 3);
    EXPECT_EQ(linie.at(0), QStringLiteral("Szablon_Name=A3_P_6P"));
    EXPECT_EQ(linie.at(1), QStringLiteral("Szablon_ID=9"));
    EXPECT_TRUE(gDefinicjeSzablonow.at(2).contains(QStringLiteral("Szablon_Family=1")));
    for (std::size_t i = 0; i < gDefinicjeSzablonow.size(); ++i) {
        EXPECT_TRUE(gDefinicjeSzablonow.at(i).endsWith(QStringLiteral("\r\nItems_Count=%1\r\n")
                                                           .arg(katalog.PobierzSzablon(int(i) + 7).LiczbaRamek())))
            << i + 7;
        EXPECT_FALSE(gDefinicjeSzablonow.at(i).contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    }
}

TEST_F(Katalog, MissingOrBrokenTextsStillGiveFourteenTemplatesOrAnError)
{
    // With every text empty the catalogue still holds 14 templates. Template 11 shows Family true,
    // LastIndeksParent 15 and width 1 but has no frames. Template 1, kept in code, still has its 8
    // frames.
    gDefinicjeSzablonow.fill(QString());
    Q_Szablony bezTekstow;
    bezTekstow.Wczytaj(QStringLiteral("/f/"));
    ASSERT_EQ(bezTekstow.LiczbaSzablonow(), 14);
    const Q_Szablon t11 = bezTekstow.PobierzSzablon(11);
    EXPECT_TRUE(t11.Family);
    EXPECT_EQ(t11.LastIndeksParent, 15);
    EXPECT_EQ(t11.Width, 1);
    EXPECT_EQ(t11.LiczbaRamek(), 0);
    EXPECT_EQ(bezTekstow.PobierzSzablon(1).LiczbaRamek(), 8);

    // A non-integer Szablon_Width in text 3, which defines template 10, makes Wczytaj throw
    // EConvertError.
    gDefinicjeSzablonow[3] = QStringLiteral("Szablon_Width=szeroki\r\n");
    Q_Szablony zepsuty;
    EXPECT_THROW(zepsuty.Wczytaj(QStringLiteral("/f/")), EConvertError);
}
