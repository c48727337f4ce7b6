// The database: ids, counts, lookups, places and their references, photo
// owners, removal cascades, clearing and derived data.
#include "tests/model/ModelTestSupport.h"
#include "model/QMBaza.h"
#include "model/QM_OpisOsoby.h"

#include <memory>
#include <stdexcept>

namespace {

// Each test gets its own empty QMBaza. The helpers below build a record with just the fields a
// test needs, hand its ownership to the database and return the stored pointer, which the test
// then edits in place.
class Baza : public ModelTest
{
protected:
    // The base SetUp runs first. Then the fixture's database becomes the current global one, and
    // the date format and language code are fixed, since captions and type names compared below
    // are built as texts.
    void SetUp() override
    {
        ModelTest::SetUp();
        gBaza = &baza;
        gFormatDaty = QStringLiteral("dd-MM-yyyy");
        gTeksty.KodJezyka = QStringLiteral("PL");
    }

    TDaneOsoby *osoba(int id, const char *imie = "", const char *nazwisko = "")
    {
        auto o = std::make_unique<TDaneOsoby>();
        o->Id = id;
        o->ImiePierwsze = QString::fromUtf8(imie);
        o->Nazwisko = QString::fromUtf8(nazwisko);
        return baza.DodajOsobe(std::move(o));
    }

    // The spouse pointers are resolved from persons already in the database before the family is
    // added, so the spouses must be added first.
    TRodzina *rodzina(int id, int maz, int zona)
    {
        auto r = std::make_unique<TRodzina>();
        r->Id = id;
        r->Maz = maz;
        r->Zona = zona;
        r->PowiazMalzonkow(baza);
        return baza.DodajRodzine(std::move(r));
    }

    TZdjecie *zdjecie(int id)
    {
        auto z = std::make_unique<TZdjecie>();
        z->Id = id;
        return baza.DodajZdjecie(std::move(z));
    }

    // Dotyczy and IDDotyczy default to -1, an event tied to no owner. Miejsce is the text
    // OdbudujOdwolaniaMiejsc turns into a place reference.
    TZdarzenie *zdarzenie(int id, int dotyczy = -1, int idDotyczy = -1, const char *miejsce = "")
    {
        auto e = std::make_unique<TZdarzenie>();
        e->Id = id;
        e->Dotyczy = dotyczy;
        e->IDDotyczy = idDotyczy;
        e->Miejsce = QString::fromUtf8(miejsce);
        return baza.DodajZdarzenie(std::move(e));
    }

    // Only IdZrodla links the citation to its source. The source's own Odwolania list is filled by
    // the tests themselves where they need it.
    TZrodloOdwolanie *odwolanie(int id, int idZrodla)
    {
        auto c = std::make_unique<TZrodloOdwolanie>();
        c->Id = id;
        c->IdZrodla = idZrodla;
        return baza.DodajOdwolanie(std::move(c));
    }

    // Person ids are stored as given, repeats included.
    TKartaGrobu *karta(int id, std::vector<int> osoby)
    {
        auto k = std::make_unique<TKartaGrobu>();
        k->Id = id;
        k->Osoby = std::move(osoby);
        return baza.DodajKarteGrobu(std::move(k));
    }

    QMBaza baza;
};

} // namespace

TEST_F(Baza, NewIdsCountFromTenThousandAndSurviveClearing)
{
    // Each call returns the next counter value, so a fresh database hands out 10001 first.
    EXPECT_EQ(baza.NoweId(), 10001);
    EXPECT_EQ(baza.NoweId(), 10002);
    osoba(1);
    baza.Nazwa = QStringLiteral("Drzewo");
    baza.Historia = {1, 2};
    // Family names are kept once regardless of case, the first spelling winning, and come back
    // sorted with the empty name first. Five names go in and four come out, since nowak repeats
    // Nowak.
    for (const char *nazwa : {"Nowak", "Kowalski", "nowak", "", "Adamczyk"})
        baza.DodajNazweRodziny(QLatin1String(nazwa));
    EXPECT_EQ(baza.NazwyRodzin(), (QStringList{"", "Adamczyk", "Kowalski", "Nowak"}));
    baza.Komentarze.push_back({QStringLiteral("a"), QStringLiteral("b")});
    // Clearing drops records, history, family names and comments but keeps the id counter and the
    // name. The next id is therefore 10003, and the database is left marked modified.
    baza.Wyczysc();
    EXPECT_EQ(baza.NoweId(), 10003);
    // Setting the counter to 11000 makes the next id 11001, and LicznikId then reports that last
    // id given.
    baza.UstawLicznikId(11000);
    EXPECT_EQ(baza.NoweId(), 11001);
    EXPECT_EQ(baza.LicznikId(), 11001);
    EXPECT_EQ(baza.LiczbaOsob(), 0);
    EXPECT_TRUE(baza.Historia.empty());
    EXPECT_TRUE(baza.NazwyRodzin().isEmpty());
    EXPECT_TRUE(baza.Komentarze.empty());
    EXPECT_EQ(baza.Nazwa, QStringLiteral("Drzewo"));
    EXPECT_TRUE(baza.Zmiany());
}

TEST_F(Baza, CountsAndVisibleRecords)
{
    // Osoba(i) counts every person and throws std::out_of_range past the end, including on an
    // empty database. With true it counts visible persons only and returns nullptr for any index
    // outside them, -1 included.
    EXPECT_EQ(baza.Osoba(0, true), nullptr);
    EXPECT_THROW(baza.Osoba(0), std::out_of_range);

    osoba(1);
    auto ukryta = std::make_unique<TDaneOsoby>();
    ukryta->Id = 2;
    ukryta->Widoczny = false;
    baza.DodajOsobe(std::move(ukryta));
    osoba(3);

    EXPECT_EQ(baza.LiczbaOsob(), 3);
    EXPECT_EQ(baza.LiczbaOsob(true), 2);
    // With ids 1, 2 (hidden) and 3, index 1 is id 2 among all persons but id 3 among the visible
    // ones.
    EXPECT_EQ(baza.Osoba(1)->Id, 2);
    EXPECT_EQ(baza.Osoba(1, true)->Id, 3);
    EXPECT_EQ(baza.Osoba(2, true), nullptr);
    EXPECT_EQ(baza.Osoba(-1, true), nullptr);
    EXPECT_THROW(baza.Osoba(3), std::out_of_range);

    // Removing id 1 leaves id 3 as the only visible person.
    baza.UsunOsobe(baza.Osoba(0));
    EXPECT_EQ(baza.LiczbaOsob(true), 1);
    EXPECT_EQ(baza.Osoba(0, true)->Id, 3);
}

TEST_F(Baza, LookupsFindTheFirstRecordOfAnId)
{
    // Two persons share id 5: lookups return the one added first, and only after its removal the
    // other.
    TDaneOsoby *pierwsza = osoba(5, "Pierwsza");
    TDaneOsoby *druga = osoba(5, "Druga");
    osoba(6);
    EXPECT_EQ(baza.ZnajdzOsobe(5), pierwsza);
    EXPECT_EQ(baza.ZnajdzOsobe(7), nullptr);
    baza.UsunOsobe(pierwsza);
    EXPECT_EQ(baza.ZnajdzOsobe(5), druga);
    baza.UsunOsobe(druga);
    EXPECT_EQ(baza.ZnajdzOsobe(5), nullptr);
    EXPECT_NE(baza.ZnajdzOsobe(6), nullptr);

    zdjecie(1);
    zdarzenie(2);
    odwolanie(3, -1);
    auto zr = std::make_unique<TZrodlo>();
    zr->Id = 4;
    baza.DodajZrodlo(std::move(zr));
    rodzina(8, -1, -1);
    EXPECT_EQ(baza.ZnajdzZdjecie(1)->Id, 1);
    EXPECT_EQ(baza.ZnajdzZdarzenie(2)->Id, 2);
    EXPECT_EQ(baza.ZnajdzOdwolanie(3)->Id, 3);
    EXPECT_EQ(baza.ZnajdzZrodlo(4)->Id, 4);
    EXPECT_EQ(baza.ZnajdzRodzine(8)->Id, 8);
    EXPECT_EQ(baza.ZnajdzZdjecie(2), nullptr);
}

TEST_F(Baza, PlacesAreCreatedOnTheirFirstMentionAndCollectReferences)
{
    TDaneOsoby *a = osoba(1);
    a->Miejsceur = QStringLiteral("Kraków");
    a->RzadkieDoZapisu().Miejscowosc = QStringLiteral("Tarnów");
    TDaneOsoby *b = osoba(2);
    b->Miejsceur = QStringLiteral("Kraków");
    b->Miejscezg = QStringLiteral("KRAKÓW");
    TRodzina *r = rodzina(3, 1, 2);
    r->SK_P = QStringLiteral("Kraków");
    zdarzenie(4, -1, -1, "Tarnów");
    zdarzenie(5, 1, 1, "Tarnów");
    zdarzenie(6, 2, 3, "Tarnów");
    zdarzenie(7, 3, 3, "Tarnów");
    zdarzenie(8, -1, -1, "");
    // A place as if loaded, named Tarnów with id 50, holding an old reference (99, 99, 99) that
    // the rebuild with true drops.
    auto wczytane = std::make_unique<TMiejsce>();
    wczytane->Id = 50;
    wczytane->NAZ = QStringLiteral("Tarnów");
    wczytane->MiejsceOdw.emplace_back(99, 99, 99);
    baza.DodajMiejsce(std::move(wczytane));
    baza.UstawZmiany(false);

    // The rebuild empties every place's references, then walks persons, families and events in
    // that order. It creates a place for each name not met before and appends one reference per
    // mention; event 7, whose Dotyczy is 3, and event 8, with an empty place, add nothing.
    baza.OdbudujOdwolaniaMiejsc(true);

    // Names match case-sensitively, so three places result: Kraków, KRAKÓW and the loaded Tarnów,
    // which is reused rather than created again.
    ASSERT_EQ(baza.LiczbaMiejsc(), 3);
    EXPECT_TRUE(baza.Zmiany());
    TMiejsce *krakow = baza.ZnajdzMiejsce(QStringLiteral("Kraków"));
    ASSERT_NE(krakow, nullptr);
    EXPECT_EQ(krakow->MSC, QStringLiteral("Kraków"));
    // A place created by the rebuild takes its id from NoweId, 10001 being the first of this
    // database, and keeps its name in MSC.
    EXPECT_EQ(krakow->Id, 10001);
    ASSERT_EQ(krakow->MiejsceOdw.size(), 3u);
    // Each reference is compared as Rodzaj, owner id, owner type. In the rows below the owner type
    // is -1 for persons and -2 for families.
    const auto odw = [](const TMiejsceOdw &o) { return std::vector<int>{o.Rodzaj, o.IdWlasciciela, o.TypWlasciciela}; };
    EXPECT_EQ(odw(krakow->MiejsceOdw[0]), (std::vector<int>{1, 1, -1}));
    EXPECT_EQ(odw(krakow->MiejsceOdw[1]), (std::vector<int>{1, 2, -1}));
    EXPECT_EQ(odw(krakow->MiejsceOdw[2]), (std::vector<int>{11, 3, -2}));
    EXPECT_EQ(baza.ZnajdzMiejsce(QStringLiteral("KRAKÓW"))->MiejsceOdw.size(), 1u);

    TMiejsce *tarnow = baza.ZnajdzMiejsce(QStringLiteral("Tarnów"));
    EXPECT_EQ(tarnow->Id, 50);
    ASSERT_EQ(tarnow->MiejsceOdw.size(), 4u);
    EXPECT_EQ(odw(tarnow->MiejsceOdw[0]), (std::vector<int>{6, 1, -1}));
    EXPECT_EQ(odw(tarnow->MiejsceOdw[1]), (std::vector<int>{23, 4, 4}));
    EXPECT_EQ(odw(tarnow->MiejsceOdw[2]), (std::vector<int>{21, 5, 1}));
    EXPECT_EQ(odw(tarnow->MiejsceOdw[3]), (std::vector<int>{22, 6, 3}));

    // Without emptying first, the references are added again.
    baza.OdbudujOdwolaniaMiejsc(false);
    // Each of Tarnów's four references is appended a second time, giving eight.
    EXPECT_EQ(tarnow->MiejsceOdw.size(), 8u);
    // An empty name creates no place, so the count stays 3.
    baza.DodajMiejsce(QString(), 1, 1, -1);
    EXPECT_EQ(baza.LiczbaMiejsc(), 3);
}

TEST_F(Baza, PhotoOwnersAndCaptions)
{
    for (int id = 1; id <= 7; ++id)
        zdjecie(id);
    TZdarzenie *slub = zdarzenie(10);
    slub->Nazwa = QStringLiteral("Ślub");
    slub->Grupa = QStringLiteral("rodzinne");
    slub->Zdjecia = {1, 2, 99};
    TDaneOsoby *jan = osoba(20, "Jan", "Kowalski");
    jan->Zdjecia = {2, 3};
    jan->IdZdjecieDomyslne = 3;
    TDaneOsoby *anna = osoba(21, "Anna", "Nowak");
    TRodzina *r = rodzina(30, 20, 21);
    r->Zdjecia = {4};
    r->IdZdjecieDom = 4;
    TKartaGrobu *k = karta(40, {});
    k->Nazwa = QStringLiteral("Grób rodzinny");
    k->Zdjecia = {5};
    auto m = std::make_unique<TMiejsce>();
    m->Id = 50;
    m->NAZ = QStringLiteral("Kraków");
    m->Zdjecia = {6};
    m->ZDJ_DOM = 6;
    baza.DodajMiejsce(std::move(m));
    // Photo 7 starts with a caption of its own but is listed by no owner.
    baza.ZnajdzZdjecie(7)->UstawPodpisWlasciciela(QStringLiteral("stary"), QString());
    (void)anna;

    gBaza = nullptr; // the pass works on its own database
    // The pass gives each photo the owner that lists it. A photo that is also the owner's default
    // gets Domyslne, and id 99, which has no photo, is passed over.
    baza.PrzypiszWlascicieliZdjec();

    // One expected row per photo. Owner types are 3 for events, 1 for persons, 2 for families, 4
    // for grave cards and 5 for places. nrNazwyTypu is the gTeksty entry of the type's name, with
    // 0 meaning an empty name.
    struct Oczekiwane
    {
        int id, typ, wlasciciel;
        bool domyslne;
        QString opis;
        int nrNazwyTypu;
    };
    // An event caption is its name with the group between slashes, and a person's is surname,
    // first name and empty life dates. A family's caption joins both spouses' descriptions, while
    // cards and places use their names. Photo 7, owned by none, loses its old caption and gets -1.
    const Oczekiwane oczekiwane[] = {
        {1, 3, 10, false, QStringLiteral("Ślub /rodzinne/"), 66},
        {2, 1, 20, false, QStringLiteral("Kowalski Jan (* - )"), 89}, // persons come after events
        {3, 1, 20, true, QStringLiteral("Kowalski Jan (* - )"), 89},
        {4, 2, 30, true, QStringLiteral("Kowalski Jan (* - ) Nowak Anna (* - )"), 190},
        {5, 4, 40, false, QStringLiteral("Grób rodzinny"), 292},
        {6, 5, 50, false, QStringLiteral("Kraków"), 210},
        {7, -1, -1, false, QString(), 0},
    };
    // Both owner-type fields are expected to hold the same value.
    for (const Oczekiwane &o : oczekiwane) {
        const TZdjecie *z = baza.ZnajdzZdjecie(o.id);
        EXPECT_EQ(z->TypWlasciciela, o.typ) << o.id;
        EXPECT_EQ(z->TypWlasciciela2, o.typ) << o.id;
        EXPECT_EQ(z->IdWlasciciela, o.wlasciciel) << o.id;
        EXPECT_EQ(z->Domyslne, o.domyslne) << o.id;
        EXPECT_EQ(z->OpisWlasciciela(), o.opis) << o.id;
        EXPECT_EQ(z->NazwaTypuWlasciciela(), o.nrNazwyTypu ? gTeksty.Tekst(o.nrNazwyTypu) : QString()) << o.id;
    }
}

TEST_F(Baza, RemovingAPersonTakesItsOwnRecordsAndLeavesFamiliesTheirIds)
{
    TDaneOsoby *jan = osoba(1, "Jan");
    TDaneOsoby *chrzesniak = osoba(2);
    chrzesniak->RzadkieDoZapisu().IdOjciecCh = 1;
    chrzesniak->RzadkieDoZapisu().OjciecChrzestny = jan;
    chrzesniak->RzadkieDoZapisu().IdMatkaCh = 1;
    zdjecie(10);
    zdjecie(11);
    zdarzenie(20)->Zdjecia = {11};
    jan->Zdjecia = {10, 77};
    jan->RzadkieDoZapisu().Zdarzenia = {20};
    auto zr = std::make_unique<TZrodlo>();
    zr->Id = 30;
    zr->Odwolania = {31, 32, 31};
    baza.DodajZrodlo(std::move(zr));
    odwolanie(31, 30);
    odwolanie(32, 30);
    jan->Odwolania = {31, 99};
    TKartaGrobu *k1 = karta(40, {1, 2, 1});
    TKartaGrobu *k2 = karta(41, {1});
    TRodzina *r = rodzina(50, 1, 2);
    r->DodajDziecko({1, 1, 0, 0});
    ASSERT_EQ(r->MazOsoba, jan);

    // Removal takes the person's photo 10, its event 20 with photo 11, and its citation 31. The
    // citation is also dropped from the source's list wherever it repeats. Ids with no record, 77
    // and 99, are passed over.
    baza.UsunOsobe(jan);

    EXPECT_EQ(baza.LiczbaOsob(), 1);
    EXPECT_EQ(baza.LiczbaZdjec(), 0); // its own and its event's
    EXPECT_EQ(baza.LiczbaZdarzen(), 0);
    EXPECT_EQ(baza.LiczbaOdwolan(), 1);
    EXPECT_EQ(baza.ZnajdzZrodlo(30)->Odwolania, std::vector<int>{32});
    // Every copy of id 1 goes from card 40. On card 41, where person 1 is the only entry, it
    // stays.
    EXPECT_EQ(k1->Osoby, std::vector<int>{2});
    EXPECT_EQ(k2->Osoby, std::vector<int>{1});
    // Godparent links to the removed person are reset to -1 and null.
    EXPECT_EQ(chrzesniak->Rzadkie().IdOjciecCh, -1);
    EXPECT_EQ(chrzesniak->Rzadkie().OjciecChrzestny, nullptr);
    EXPECT_EQ(chrzesniak->Rzadkie().IdMatkaCh, -1);
    // The family keeps id 1 as husband and as a child entry; only the resolved pointer changes.
    EXPECT_EQ(r->Maz, 1);
    EXPECT_TRUE(r->JestDzieckiem(1, false));
    EXPECT_EQ(r->MazOsoba, nullptr); // no dangling pointer to the removed person
    EXPECT_EQ(r->ZonaOsoba, chrzesniak);
    EXPECT_TRUE(baza.ZmianyZdjec());
}

TEST_F(Baza, ModifiedFlagAndRecordsThatAreNotInTheDatabase)
{
    TDaneOsoby *o = osoba(1);
    baza.UstawZmiany(false);
    // The second argument true removes the person without marking the database modified.
    baza.UsunOsobe(o, true);
    EXPECT_FALSE(baza.Zmiany());
    EXPECT_EQ(baza.LiczbaOsob(), 0);

    // A person never added and null pointers are ignored by every removal call, and the flag stays
    // unset.
    TDaneOsoby obca;
    baza.UsunOsobe(&obca);
    baza.UsunOsobe(nullptr);
    baza.UsunRodzine(nullptr);
    baza.UsunZdjecie(nullptr);
    baza.UsunMiejsce(nullptr);
    EXPECT_FALSE(baza.Zmiany());
}

TEST_F(Baza, RemovalCascadesOfTheOtherKinds)
{
    for (int id = 1; id <= 6; ++id)
        zdjecie(id);
    TDaneOsoby *jan = osoba(10);
    jan->RzadkieDoZapisu().IdPowiazania = 5;
    jan->Zwiazki = {20};
    TRodzina *r = rodzina(20, 10, -1);
    r->Zdjecia = {1};
    r->RzadkieDoZapisu().Zdarzenia = {30};
    zdarzenie(30)->Zdjecia = {2};
    auto zr = std::make_unique<TZrodlo>();
    zr->Id = 40;
    zr->Odwolania = {41};
    TZrodlo *zrodlo = baza.DodajZrodlo(std::move(zr));
    odwolanie(41, 40);
    r->Odwolania = {41};

    // Removing the family takes its photo 1 and its event 30 with photo 2. It also takes citation
    // 41, which is dropped from source 40's list too. The husband's Zwiazki still lists 20.
    baza.UsunRodzine(r);
    EXPECT_EQ(baza.LiczbaRodzin(), 0);
    EXPECT_EQ(baza.LiczbaZdarzen(), 0);
    EXPECT_EQ(baza.LiczbaOdwolan(), 0);
    EXPECT_TRUE(zrodlo->Odwolania.empty());
    EXPECT_EQ(baza.ZnajdzZdjecie(1), nullptr);
    EXPECT_EQ(baza.ZnajdzZdjecie(2), nullptr);
    EXPECT_EQ(jan->Zwiazki, std::vector<int>{20});

    TKartaGrobu *k = karta(50, {10, 99});
    k->Zdjecia = {3};
    // Person 10, listed on the card, has IdPowiazania reset to -1 although it held 5, not the
    // card's id 50. The card's photo 3 goes with it.
    baza.UsunKarteGrobu(k);
    EXPECT_EQ(jan->Rzadkie().IdPowiazania, -1);
    EXPECT_EQ(baza.ZnajdzZdjecie(3), nullptr);

    auto m1 = std::make_unique<TMiejsce>();
    m1->NAZ = QStringLiteral("Kraków");
    m1->Zdjecia = {4};
    TMiejsce *pierwsze = baza.DodajMiejsce(std::move(m1));
    auto m2 = std::make_unique<TMiejsce>();
    m2->NAZ = QStringLiteral("Kraków");
    TMiejsce *drugie = baza.DodajMiejsce(std::move(m2));
    // With two places of the same name, lookup returns the first added. Removing it exposes the
    // second and takes its photo 4.
    EXPECT_EQ(baza.ZnajdzMiejsce(QStringLiteral("Kraków")), pierwsze);
    baza.UsunMiejsce(pierwsze);
    EXPECT_EQ(baza.ZnajdzMiejsce(QStringLiteral("Kraków")), drugie);
    EXPECT_EQ(baza.ZnajdzZdjecie(4), nullptr);

    baza.UsunZrodlo(zrodlo);
    EXPECT_EQ(baza.LiczbaZrodel(), 0);
    baza.UsunOdwolanieZeZrodla(1, 40); // the source is gone: nothing to do
    // Of the six photos only 5 and 6 remain, since none of the removed records listed them.
    EXPECT_EQ(baza.LiczbaZdjec(), 2);
}

TEST_F(Baza, FamilyOfAChild)
{
    // Id -1 on an empty database finds no family.
    EXPECT_EQ(baza.ZnajdzRodzineDziecka(-1, true), nullptr);
    TRodzina *adopcyjna = rodzina(1, -1, -1);
    adopcyjna->DodajDziecko({7, 0, 1, 0});
    // The entry {7, 0, 1, 0} counts only when the second argument is true.
    EXPECT_EQ(baza.ZnajdzRodzineDziecka(7, false), nullptr);
    EXPECT_EQ(baza.ZnajdzRodzineDziecka(7, true), adopcyjna);

    TRodzina *wlasna = rodzina(2, -1, -1);
    wlasna->DodajDziecko({7, 1, 0, 0});
    TRodzina *druga = rodzina(3, -1, -1);
    druga->DodajDziecko({7, 1, 0, 0});
    // Families 2 and 3 both list 7 as {7, 1, 0, 0}, and the first added is returned. With true the
    // call still returns family 1.
    EXPECT_EQ(baza.ZnajdzRodzineDziecka(7, false), wlasna);
    EXPECT_EQ(baza.ZnajdzRodzineDziecka(7, true), adopcyjna);

    baza.UsunRodzine(wlasna);
    // Once family 2 is removed family 3 is found, and after clearing none is.
    EXPECT_EQ(baza.ZnajdzRodzineDziecka(7, false), druga);
    baza.Wyczysc();
    EXPECT_EQ(baza.ZnajdzRodzineDziecka(7, true), nullptr);
}

TEST_F(Baza, DerivedDataParentsNamesZodiacAndAges)
{
    delphi::PinToday(QDate(2024, 6, 15));
    TDaneOsoby *ojciec = osoba(1, "Jan");
    TDaneOsoby *matka = osoba(2, "Anna");
    matka->Rodowe = QStringLiteral("Kowalska");
    TDaneOsoby *dziecko = osoba(3, "Ewa");
    dziecko->Dataur.UstawZZapisu(QStringLiteral("#120041990"));
    // An old father name that the pass replaces.
    dziecko->UstawImionaRodzicow({QStringLiteral("stare"), {}, {}});
    TDaneOsoby *przybrane = osoba(4, "Piotr");
    TRodzina *r = rodzina(10, 1, 2);
    r->SK_D.UstawZZapisu(QStringLiteral("#100001985"));
    r->DodajDziecko({3, 1, 0, 0});
    r->DodajDziecko({4, 2, 1, 0});
    r->DodajDziecko({99, 3, 0, 0});
    TRodzina *tylkoMatka = rodzina(11, -1, 2);
    // A second family listing Ewa as its own child, with no husband. After the pass her father's
    // name is still Jan.
    tylkoMatka->DodajDziecko({3, 1, 0, 0});

    // The first pass fills the child's parents' names and the mother's maiden name from family 10,
    // and gives the Polish sign for 20-04-1990. Piotr, listed as {4, 2, 1, 0}, gets no father
    // name, and the union duration stays BrakWieku.
    baza.UzupelnijDaneWyliczane(false, true);
    EXPECT_EQ(dziecko->ImieOjca(), QStringLiteral("Jan"));
    EXPECT_EQ(dziecko->ImieMatki(), QStringLiteral("Anna"));
    EXPECT_EQ(dziecko->RodoweMatki(), QStringLiteral("Kowalska"));
    EXPECT_EQ(dziecko->Zodiak(), QStringLiteral("Byk"));
    EXPECT_TRUE(przybrane->ImieOjca().isEmpty());
    EXPECT_EQ(r->CzasTrwania, TDaneOsoby::BrakWieku);

    gTeksty.KodJezyka = QStringLiteral("pl");
    // With true first and the code lowercased, the sign comes in English and the duration is
    // counted to the pinned today: 2024 - 1985 = 39.
    baza.UzupelnijDaneWyliczane(true, true);
    EXPECT_EQ(dziecko->Zodiak(), QStringLiteral("Taurus"));
    EXPECT_EQ(r->CzasTrwania, 2024 - 1985);
    (void)ojciec;
}

TEST_F(Baza, MediaPathsStayAsGivenWithoutADataFolder)
{
    // With an empty data folder the path is returned unchanged.
    EXPECT_EQ(baza.KopiujPlikMultimediow(QStringLiteral("C:\\foto\\a.jpg"), false, 10, QString()),
              QStringLiteral("C:\\foto\\a.jpg"));
}

TEST_F(Baza, PhotoFilesAndTheChangedMark)
{
    gFolderMultimediow = QStringLiteral("/dane/multimedia/");
    gUzyjFolderuMultimediow = true;
    TZdjecie *z = zdjecie(1);
    EXPECT_FALSE(baza.ZmianyZdjec());
    // Setting a photo's file marks the photo changes. The [#] prefix stands for the media folder.
    z->UstawPlik(QStringLiteral("[#]foto\\a.jpg"));
    EXPECT_TRUE(baza.ZmianyZdjec());
    EXPECT_EQ(z->Plik(true), QStringLiteral("[#]foto\\a.jpg"));
    // Plik(true) keeps the stored form. Plik(false) puts gFolderMultimediow in place of the prefix
    // and leaves the backslash as it is.
    EXPECT_EQ(z->Plik(false), QStringLiteral("/dane/multimedia/foto\\a.jpg"));
    // With no current database the name is still set and read back.
    gBaza = nullptr;
    z->UstawNazwe(QStringLiteral("a"));
    EXPECT_EQ(z->Nazwa(), QStringLiteral("a"));

    TZrodloOdwolanie c;
    // A citation keeps files in slots 1 and 2, and an unprefixed name stays as given. Slot 3 is
    // not kept and reads back empty.
    c.UstawPlik(1, QStringLiteral("[#]s1.pdf"));
    c.UstawPlik(2, QStringLiteral("s2.pdf"));
    c.UstawPlik(3, QStringLiteral("x"));
    EXPECT_EQ(c.Plik(1, false), QStringLiteral("/dane/multimedia/s1.pdf"));
    EXPECT_EQ(c.Plik(2, true), QStringLiteral("s2.pdf"));
    EXPECT_EQ(c.Plik(3, true), QString());

    TKartaGrobu k;
    k.Osoby = {5, 7, 5};
    EXPECT_TRUE(k.DotyczyOsoby(7));
    // Removal from a card drops every copy of the id.
    k.UsunOsobe(5);
    EXPECT_EQ(k.Osoby, std::vector<int>{7});
}
