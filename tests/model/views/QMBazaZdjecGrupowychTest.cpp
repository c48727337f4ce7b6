/*
 * Tests QMBaza's lists of group photos and views. Removing a group photo resets the link id of
 * each person marked in it, sets the changes flag and drops the photo from the list. Views count
 * all or only the visible ones. Wyczysc empties both lists.
 */
#include "tests/model/ModelTestSupport.h"
#include "model/QMBaza.h"

#include <memory>

class QMBazaZdjecGrupowychTest : public ModelTest
{
protected:
    // Each person starts with IdPowiazania 77, so a test sees which ones a removal reset to -1.
    TDaneOsoby *osoba(int id)
    {
        auto o = std::make_unique<TDaneOsoby>();
        o->Id = id;
        o->RzadkieDoZapisu().IdPowiazania = 77;
        return baza.DodajOsobe(std::move(o));
    }

    // Each element marks one person by id; the id need not belong to any person in the base, as
    // with 99.
    ZG_Zdjecie *zdjecie(int id, std::initializer_list<int> osoby)
    {
        auto z = std::make_unique<ZG_Zdjecie>();
        z->Id = id;
        for (const int idOsoby : osoby) {
            ZG_Element e;
            e.IdOsoby = idOsoby;
            z->DodajElement(e);
        }
        return baza.DodajZdjecieGrupowe(std::move(z));
    }

    QMBaza baza;
};

TEST_F(QMBazaZdjecGrupowychTest, RemovingAGroupPhotoUnlinksTheMarkedPersons)
{
    TDaneOsoby *a = osoba(1);
    TDaneOsoby *b = osoba(2);
    TDaneOsoby *c = osoba(3);
    ZG_Zdjecie *z = zdjecie(10, {1, 2, 99});
    zdjecie(11, {3});
    // The flag is cleared first, so Zmiany afterwards shows that the removal itself set it.
    baza.UstawZmiany(false);
    baza.UsunZdjecieGrupowe(z);
    EXPECT_EQ(a->Rzadkie().IdPowiazania, -1);
    EXPECT_EQ(b->Rzadkie().IdPowiazania, -1);
    // c is marked only in photo 11, which stays, so its link keeps 77.
    EXPECT_EQ(c->Rzadkie().IdPowiazania, 77);
    EXPECT_TRUE(baza.Zmiany());
    ASSERT_EQ(baza.LiczbaZdjecGrupowych(), 1);
    EXPECT_EQ(baza.ZdjecieGrupowe(0)->Id, 11);
    // A null photo is accepted and removes nothing.
    baza.UsunZdjecieGrupowe(nullptr);
    EXPECT_EQ(baza.LiczbaZdjecGrupowych(), 1);
}

TEST_F(QMBazaZdjecGrupowychTest, ViewsAndGroupPhotosCountLikeTheOtherListsAndClearWithThem)
{
    auto w = std::make_unique<TWidok>();
    w->Id = 5;
    TWidok *widok = baza.DodajWidok(std::move(w));
    auto ukryty = std::make_unique<TWidok>();
    ukryty->Widoczny = false;
    baza.DodajWidok(std::move(ukryty));
    EXPECT_FALSE(baza.Zmiany()); // views are appended as they are
    zdjecie(10, {});
    // Adding a group photo sets the changes flag, unlike adding a view.
    EXPECT_TRUE(baza.Zmiany());
    EXPECT_EQ(baza.LiczbaWidokow(), 2);
    // With true, counting and indexing cover only visible views: the hidden one is skipped, and
    // index 1 is past the end, giving null.
    EXPECT_EQ(baza.LiczbaWidokow(true), 1);
    EXPECT_EQ(baza.Widok(0, true), widok);
    EXPECT_EQ(baza.Widok(1, true), nullptr);

    baza.UsunWidok(widok);
    EXPECT_EQ(baza.LiczbaWidokow(), 1);
    baza.Wyczysc();
    EXPECT_EQ(baza.LiczbaWidokow(), 0);
    EXPECT_EQ(baza.LiczbaZdjecGrupowych(), 0);
}
