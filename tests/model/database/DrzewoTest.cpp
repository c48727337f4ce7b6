// A three-generation family built the way the readers build one: records made
// only through catalogue names and setters, then the derived data; then the
// ancestors and the partner that chart filling asks for.
#include "model/ListaAtrybutow.h"
#include "tests/model/ModelTestSupport.h"
#include "model/QMBaza.h"
#include "model/QM_OpisOsoby.h"

#include <QMap>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Atrybuty = std::vector<std::pair<const char *, const char *>>;

struct Dziecko
{
    int id;
    // Becomes 1 in the child link that rodzina() builds, otherwise 0.
    bool adoptowane;
};

class Drzewo : public ModelTest
{
protected:
    // Globals are set after the base fixture's SetUp: the date format and language shape the
    // descriptions checked below, the pinned day fixes the age and duration figures, and true
    // makes each catalogue call clear its list before filling it.
    void SetUp() override
    {
        ModelTest::SetUp();
        gFormatDaty = QStringLiteral("dd-MM-yyyy");
        gTeksty.KodJezyka = QStringLiteral("PL");
        delphi::PinToday(QDate(2024, 6, 15));
        gBaza = &baza;
        TDaneOsoby::KatalogAtrybutow(katalogOsob, true);
        TRodzina::KatalogAtrybutow(katalogRodzin, true);
    }

    // Each attribute goes through the catalogue (names as the file spells
    // them, any letter case) to the setter.
    template<class R>
    static void ustaw(R &rekord, const ListaAtrybutow &katalog, const Atrybuty &atrybuty)
    {
        for (const auto &[nazwa, wartosc] : atrybuty) {
            const std::optional<int> kod = katalog.ZnajdzKod(QString::fromUtf8(nazwa));
            // A misspelt name fails here; a fatal assertion in a void helper returns from the
            // helper only, so the test goes on with the remaining records.
            ASSERT_TRUE(kod.has_value()) << nazwa;
            R::UstawAtrybut(rekord, *kod, QString::fromUtf8(wartosc));
        }
    }

    void osoba(int id, const Atrybuty &atrybuty, std::vector<int> zwiazki = {})
    {
        auto o = std::make_unique<TDaneOsoby>();
        o->Id = id;
        ustaw(*o, katalogOsob, atrybuty);
        for (const int rodzina : zwiazki)
            o->DodajZwiazek(rodzina);
        baza.DodajOsobe(std::move(o));
    }

    void rodzina(int id, const Atrybuty &atrybuty, const std::vector<Dziecko> &dzieci)
    {
        auto r = std::make_unique<TRodzina>();
        r->Id = id;
        ustaw(*r, katalogRodzin, atrybuty);
        // The pre-increment gives the first child order 1, the second 2, and so on.
        int kolejnosc = 0;
        for (const Dziecko &d : dzieci)
            r->DodajDziecko({d.id, ++kolejnosc, d.adoptowane ? 1 : 0, 0});
        // The spouses are linked against the base while the family is still owned here; after the
        // move below r no longer holds it.
        r->PowiazMalzonkow(baza);
        baza.DodajRodzine(std::move(r));
    }

    // Frame number -> person, filled as a chart fills its ancestors.
    void przodkowie(int n, int najwyzszy, int idOsoby, QMap<int, const TDaneOsoby *> &ramki) const
    {
        // With false the test expects Piotr's family of origin, 102, and not the foster family 104
        // that was added before it.
        const TRodzina *r = baza.ZnajdzRodzineDziecka(idOsoby, false);
        if (!r)
            return;
        // The father of frame n is frame 2n and the mother 2n+1: frame 1's parents are 2 and 3,
        // and frame 3's parents are 6 and 7.
        const std::pair<int, const TDaneOsoby *> rodzice[] = {
            {2 * n, baza.ZnajdzOsobe(r->Maz)},
            {2 * n + 1, baza.ZnajdzOsobe(r->Zona)},
        };
        for (const auto &[p, rodzic] : rodzice) {
            // A missing spouse, such as Zona -1 in family 104, leaves that frame out.
            if (!rodzic)
                continue;
            ramki.insert(p, rodzic);
            // Recursion goes on only while the parents' frames fit: with 7 as the highest, frames
            // 2 and 3 recurse (4 and 6 fit), and frames 4 to 7 stop (8 > 7).
            if (2 * p <= najwyzszy)
                przodkowie(p, najwyzszy, rodzic->Id, ramki);
        }
    }

    QMBaza baza;
    ListaAtrybutow katalogOsob;
    ListaAtrybutow katalogRodzin;
};

} // namespace

TEST_F(Drzewo, ParentsAndPartnerOfAThreeGenerationFamily)
{
    osoba(1, {{"Nazwisko", "Kowalski"}, {"ImiePierwsze", "Józef"}, {"Plec", "1"},
              {"Dataur", "#103031900"}, {"Miejsceur", "Kraków"}, {"Zmarla", "1"}, {"Datazg", "#100001970"}},
          {100});
    osoba(2, {{"NAZWISKO", "Kowalska"}, {"rodowe", "Wiśniewska"}, {"ImiePierwsze", "Zofia"}, {"Plec", "0"},
              {"Dataur", "#100001905"}, {"Zmarla", "1"}, {"Przyczynazgonu", "3"}},
          {100});
    osoba(3, {{"Nazwisko", "Nowak"}, {"ImiePierwsze", "Stanisław"}, {"Plec", "1"}, {"Dataur", "#115081898"}},
          {101});
    osoba(4, {{"Nazwisko", "Nowak"}, {"Rodowe", "Zielińska"}, {"ImiePierwsze", "Helena"}, {"Plec", "0"}},
          {101});
    osoba(5, {{"Nazwisko", "Kowalski"}, {"ImiePierwsze", "Adam"}, {"ImieDrugie", "Jan"}, {"Plec", "1"},
              {"Dataur", "#120041930"}, {"Miejsceur", "Tarnów"}},
          {102});
    osoba(6, {{"Nazwisko", "Kowalska"}, {"Rodowe", "Nowak"}, {"ImiePierwsze", "Maria"}, {"Plec", "0"},
              {"Dataur", "#101011932"}},
          {102});
    osoba(7, {{"Nazwisko", "Kowalski"}, {"ImiePierwsze", "Piotr"}, {"Plec", "1"}, {"Dataur", "#110101960"},
              {"Identyfikator", "7"}},
          {103, 104});
    osoba(8, {{"Nazwisko", "Kowalska"}, {"Rodowe", "Lis"}, {"ImiePierwsze", "Ewa"}, {"Plec", "0"}}, {103});
    osoba(9, {{"Nazwisko", "Kowalski"}, {"ImiePierwsze", "Tomasz"}, {"Plec", "1"}});
    osoba(10, {{"Nazwisko", "Lis"}, {"ImiePierwsze", "Karol"}, {"Plec", "1"}});

    rodzina(100, {{"Maz", "1"}, {"Zona", "2"}, {"SK", "1"}, {"SK_D", "#112061925"}, {"SK_P", "Kraków"}}, {{5, false}});
    rodzina(101, {{"Maz", "3"}, {"Zona", "4"}}, {{6, false}});
    // Piotr was also taken into another family as a foster child; that family
    // comes first in the list but is not his family of origin.
    rodzina(104, {{"Maz", "10"}, {"Zona", "-1"}}, {{7, true}});
    rodzina(102, {{"maz", "5"}, {"ZONA", "6"}, {"SC_D", "#101061955"}}, {{7, false}});
    rodzina(103, {{"Maz", "7"}, {"Zona", "8"}, {"SK_D", "#100001985"}}, {{9, false}});

    // Derived values such as ages, parents' names and place references are built here, once every
    // record is in; the checks below read them.
    baza.UzupelnijDaneWyliczane(true, true);
    baza.OdbudujOdwolaniaMiejsc(true);
    baza.PrzypiszWlascicieliZdjec();

    // Proband: Piotr, whose grandparents are frames 4 to 7.
    QMap<int, const TDaneOsoby *> ramki;
    przodkowie(1, 7, 7, ramki);
    QMap<int, int> numery;
    for (auto it = ramki.cbegin(); it != ramki.cend(); ++it)
        numery.insert(it.key(), it.value()->Id);
    // Trace: family 102 gives Adam 5 and Maria 6 in frames 2 and 3; Adam's family 100 gives 1 and
    // 2 in frames 4 and 5; Maria's family 101 gives 3 and 4 in frames 6 and 7.
    EXPECT_EQ(numery, (QMap<int, int>{{2, 5}, {3, 6}, {4, 1}, {5, 2}, {6, 3}, {7, 4}}));

    // The partner: the other spouse of the first family of his unions.
    const TDaneOsoby *piotr = baza.ZnajdzOsobe(7);
    // Unions keep the order in which DodajZwiazek received them, so front() is 103, the marriage
    // to Ewa.
    ASSERT_EQ(piotr->Zwiazki, (std::vector<int>{103, 104}));
    const TRodzina *zwiazek = baza.ZnajdzRodzine(piotr->Zwiazki.front());
    ASSERT_NE(zwiazek, nullptr);
    const TDaneOsoby *partnerka = zwiazek->Malzonek(piotr->Id);
    ASSERT_NE(partnerka, nullptr);
    EXPECT_EQ(partnerka->Imiona(), QStringLiteral("Ewa"));

    // What the frames and the picker show of these persons.
    const QM_OpisOsoby format = gListaOpisowOsoby.Pobierz(9);
    TDaneOsoby *adam = baza.ZnajdzOsobe(5);
    // Dates are written as '#', one digit, then day, month and year: "#120041930" shows as
    // 20-04-1930. Adam is alive, so nothing follows the dash.
    EXPECT_EQ(adam->Opis(format), QStringLiteral("Kowalski Adam Jan (*20-04-1930 - )"));
    // Her birth "#100001905" has zero day and month and shows as the year only; she is deceased
    // with no death date, so only the plus appears. Her names were set through "NAZWISKO" and
    // "rodowe", found despite the case.
    EXPECT_EQ(baza.ZnajdzOsobe(2)->Opis(format), QStringLiteral("Kowalska Zofia /Wiśniewska/ (*1905 - +)"));
    // The cause "3" became a text because Zmarla comes earlier in her list; KatalogiTest shows
    // that this order matters.
    EXPECT_EQ(baza.ZnajdzOsobe(2)->Rzadkie().Przyczynazgonu, gTeksty.Tekst(443));
    EXPECT_EQ(piotr->ImieOjca(), QStringLiteral("Adam"));
    EXPECT_EQ(piotr->ImieMatki(), QStringLiteral("Maria"));
    EXPECT_EQ(piotr->RodoweMatki(), QStringLiteral("Nowak"));
    EXPECT_EQ(adam->Zodiak(), QStringLiteral("Byk"));
    // Józef was born 03-03-1900 and married on SK_D 12-06-1925, after his birthday: 1925 - 1900 =
    // 25.
    EXPECT_EQ(baza.ZnajdzRodzine(100)->WiekMeza, 25);
    // The pinned 15-06-2024 minus the civil date 01-06-1955 gives 69 full years.
    EXPECT_EQ(baza.ZnajdzRodzine(102)->CzasTrwania, 69); // civil wedding date, both alive
    // Kraków is referred to twice: as Józef's birthplace and as SK_P of family 100.
    EXPECT_EQ(baza.ZnajdzMiejsce(QStringLiteral("Kraków"))->MiejsceOdw.size(), 2u);
}
