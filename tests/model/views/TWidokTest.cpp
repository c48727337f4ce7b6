/*
 * Tests TWidok in four areas: the property catalogue that pairs names with numeric codes, and
 * UstawWlasciwosc, which sets a field from text by code with defaults and limits. It also covers
 * Wlasciwosc, which reads a property back as text, and the defaults of a new view. TearDown clears
 * the global parameter sets that dodajZestaw adds, because the union line count and property 270
 * look them up.
 */
#include "model/ListaAtrybutow.h"
#include "tests/model/ModelTestSupport.h"
#include "model/TWidok.h"

#include <QDate>

#include <array>
#include <tuple>
#include <utility>
#include <vector>

class TWidokTest : public ModelTest
{
protected:
    void TearDown() override
    {
        gZestawyParametrow.clear();
        ModelTest::TearDown();
    }

    static TWidok ustawiony(int kod, const char *wartosc)
    {
        TWidok w;
        // The static setter works on the given view, so each call starts from a
        // default-constructed one.
        TWidok::UstawWlasciwosc(w, kod, QString::fromUtf8(wartosc));
        return w;
    }

    static void dodajZestaw(int id, const char *nazwa, bool pokazOpis)
    {
        auto z = std::make_unique<ZestawParametrow>();
        z->Id = id;
        z->Nazwa = QString::fromUtf8(nazwa);
        z->PokazOpisZwiazku = pokazOpis;
        gZestawyParametrow.push_back(std::move(z));
    }
};

TEST_F(TWidokTest, CatalogueListsTheFiftyFivePropertiesInOrder)
{
    const std::vector<std::pair<const char *, int>> oczekiwane = {
        {"Nazwa", 1}, {"Rodzina", 160}, {"Skala", 6}, {"cIdOsoby", 9}, {"IDZestaw", 10},
        {"Oznaczenie", 162}, {"MarginesDrzewaXOrg", 11}, {"MarginesDrzewaYOrgTop", 12},
        {"MarginesDrzewaYOrgBot", 12001}, {"OrientacjaGrafuDrzewa", 13}, {"Tryb", 14},
        {"TrybDolaczWspl", 141}, {"OdstepOsobyOrg", 15}, {"OdstepPokoleniaOrg", 16}, {"WysNagOrg", 17},
        {"WysWierszOrg", 18}, {"SzerokoscOrg", 19}, {"RysujGraniceStron", 20}, {"SzerokoscLini", 21},
        {"NaglowekR", 30}, {"NaglowekT", 31}, {"NaglowekFN", 32}, {"NaglowekFS", 33}, {"NaglowekFK", 34},
        {"NaglowekWY", 35}, {"StopkaR", 36}, {"StopkaT", 37}, {"StopkaFN", 38}, {"StopkaFS", 39},
        {"StopkaFK", 40}, {"StopkaDa", 41}, {"StopkaWY", 42}, {"StopkaSize", 43}, {"NagSize", 44},
        {"Ukryte", 50}, {"WidokZdjec", 110}, {"PokazRodzenstwo", 120}, {"RozwijajAdopcje", 130},
        {"LiczbaOsob", 140}, {"LiczbaOsobV", 145}, {"LiczbaOsobZ", 146}, {"LiczbaLinii", 150},
        {"OpisZwLiczbaLinii", 151}, {"RodzOsoby", 170}, {"Zdjecia", 180}, {"UkryjNN", 190},
        {"PowielajZw", 191}, {"WidokLustrzany", 200}, {"CentrujOpisy", 210}, {"SkalaDruk", 220},
        {"DataAkt", 240}, {"TypZob", 250}, {"UkladPionowoPoziomy", 260},
        {"UkladPionowoPoziomySingle", 261}, {"PokazLinieZycia", 270},
    };
    ListaAtrybutow lista;
    // The old "stary" entry is gone after the call with true, which shows that call empties the
    // list first. The call with false adds the same 55 again, giving 110.
    lista.Dodaj(QStringLiteral("stary"), 99);
    TWidok::KatalogWlasciwosci(lista, true);
    ASSERT_EQ(lista.Liczba(), 55);
    for (int i = 0; i < lista.Liczba(); ++i) {
        EXPECT_EQ(lista.Nazwa(i), QLatin1String(oczekiwane[std::size_t(i)].first));
        EXPECT_EQ(lista.Kod(i), oczekiwane[std::size_t(i)].second);
    }
    // Lookup by name ignores letter case.
    EXPECT_EQ(lista.ZnajdzKod(QStringLiteral("skala")), 6);

    TWidok::KatalogWlasciwosci(lista, false);
    EXPECT_EQ(lista.Liczba(), 110);
}

TEST_F(TWidokTest, SetterAppliesDefaultsAndLimits)
{
    struct Przypadek { int kod; const char *wartosc; int TWidok::*pole; int wynik; };
    // Worked examples: Skala keeps 150 and 200, but 20, 250, text and an overflowing number all
    // give 100. The margin value 10 gives 30 in both the stored and the working field, and 45 is
    // kept. For width, 251 is stored as given but the working value is 252, -3 gives -2, and
    // 2147483647 stays.
    const Przypadek przypadki[] = {
        {6, "150", &TWidok::Skala, 150},
        {6, "20", &TWidok::Skala, 100},
        {6, "250", &TWidok::Skala, 100},
        {6, "abc", &TWidok::Skala, 100},
        {6, "1e300", &TWidok::Skala, 100},
        {6, "200", &TWidok::Skala, 200},
        {11, "10", &TWidok::MarginesDrzewaXOrg, 30},
        {11, "10", &TWidok::MarginesDrzewaX, 30},
        {11, "", &TWidok::MarginesDrzewaXOrg, 30},
        {11, "45", &TWidok::MarginesDrzewaX, 45},
        {12001, "7", &TWidok::MarginesDrzewaYBot, 30},
        {15, "39", &TWidok::OdstepOsoby, 40},
        {16, "100", &TWidok::OdstepPokolenia, 100},
        {19, "251", &TWidok::SzerokoscOrg, 251},
        {19, "251", &TWidok::Szerokosc, 252},
        {19, "-3", &TWidok::Szerokosc, -2},
        {19, "2147483647", &TWidok::Szerokosc, 2147483647},
        {19, "x", &TWidok::Szerokosc, 250},
        {13, "x", &TWidok::OrientacjaGrafuDrzewa, 1},
        {14, "", &TWidok::Tryb, 1},
        {140, "12", &TWidok::LiczbaOsob, 12},
        {151, "x", &TWidok::OpisZwLiczbaLinii, 1},
        {151, "3", &TWidok::OpisZwLiczbaLinii, 3},
        {151, "", &TWidok::OpisZwLiczbaLinii, 2},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(ustawiony(p.kod, p.wartosc).*p.pole, p.wynik) << p.kod << " '" << p.wartosc << "'";

    // -1 reads as true, while "0" and non-numeric text read as false.
    EXPECT_TRUE(ustawiony(20, "-1").RysujGraniceStron);
    EXPECT_FALSE(ustawiony(41, "0").StopkaDa);
    EXPECT_FALSE(ustawiony(41, "x").StopkaDa);
    EXPECT_EQ(ustawiony(32, " Arial ").NaglowekFN, QStringLiteral(" Arial "));
    // A time-only text gives a fraction of a day, so 12:00 is 0.5. A date-only text gives 0.0.
    EXPECT_DOUBLE_EQ(ustawiony(240, "12:00").DataAkt, 0.5);
    EXPECT_DOUBLE_EQ(ustawiony(240, "2020-01-01").DataAkt, 0.0);
}

TEST_F(TWidokTest, DroppedAndUnknownCodesChangeNothing)
{
    const TWidok nowy;
    // Codes 17 and 18 appear in the catalogue yet change no field, just like 0 and 999.
    for (int kod : {17, 18, 0, 999}) {
        const TWidok w = ustawiony(kod, "77");
        EXPECT_EQ(w.Nazwa, nowy.Nazwa);
        EXPECT_EQ(w.Skala, nowy.Skala);
        EXPECT_EQ(w.Tryb, nowy.Tryb);
        EXPECT_EQ(w.SzerokoscOrg, nowy.SzerokoscOrg);
    }
}

TEST_F(TWidokTest, UnionLineCountFollowsTheViewsParameterSet)
{
    dodajZestaw(5, "bez opisu", false);
    dodajZestaw(-1, "domyslny", true);
    TWidok w;
    w.IDZestaw = 5;
    // An empty value takes the line count from the view's parameter set: 0 when that set has
    // PokazOpisZwiazku false.
    TWidok::UstawWlasciwosc(w, TWidok::KodOpisZwLiczbaLinii, QString());
    EXPECT_EQ(w.OpisZwLiczbaLinii, 0);
    EXPECT_EQ(w.Wlasciwosc(270), QStringLiteral("bez opisu"));

    w.IDZestaw = 6; // falls back to the set with id -1
    TWidok::UstawWlasciwosc(w, TWidok::KodOpisZwLiczbaLinii, QString());
    // The fallback set has PokazOpisZwiazku true, so the count becomes 2.
    EXPECT_EQ(w.OpisZwLiczbaLinii, 2);
    EXPECT_EQ(w.Wlasciwosc(270), QStringLiteral("domyslny"));

    gZestawyParametrow.clear();
    // With no parameter sets at all, property 270 reads "?".
    EXPECT_EQ(w.Wlasciwosc(270), QStringLiteral("?"));
}

TEST_F(TWidokTest, ModeNamesAndTheDefaultViewName)
{
    gTeksty.KodJezyka = QStringLiteral("PL");
    struct Przypadek { int typZob; int tryb; const char *nazwa; };
    // TypZob 2 gives fan names, and so does TypZob 0 with Tryb 2. The pairs not covered give an
    // empty name.
    const Przypadek przypadki[] = {
        {1, 1, "Przodkowie"},
        {1, 2, "Potomkowie"},
        {1, 3, "Przodkowie/Potomkowie"},
        {1, 4, "Potomkowie [z małżonkami]"},
        {2, 1, "Przodkowie [wachlarz]"},
        {0, 2, "Potomkowie [wachlarz]"},
        {2, 3, ""},
        {1, 5, ""},
    };
    for (const Przypadek &p : przypadki) {
        TWidok w;
        w.TypZob = p.typZob;
        w.Tryb = p.tryb;
        EXPECT_EQ(w.Wlasciwosc(14), U(p.nazwa)) << p.typZob << "/" << p.tryb;
    }
    // A new view's name is built from its default mode.
    EXPECT_EQ(TWidok().Nazwa, QStringLiteral("Widok Przodkowie/Potomkowie"));
}

TEST_F(TWidokTest, PropertiesAsTheOtherProgramListsThem)
{
    TWidok w;
    // A new view has Skala 75, although the setter falls back to 100 for bad input.
    EXPECT_EQ(w.Wlasciwosc(6), QStringLiteral("75"));
    EXPECT_EQ(w.Wlasciwosc(9), QStringLiteral("-1"));
    EXPECT_EQ(w.Wlasciwosc(140), QStringLiteral("?"));
    EXPECT_EQ(w.Wlasciwosc(240), QString()); // no date yet
    EXPECT_EQ(w.Wlasciwosc(13), QString());
    w.LiczbaOsobV = 0;
    w.Rodzina = QStringLiteral("Nowak");
    w.DataAkt = 45000.25; // 15 March 2023
    EXPECT_EQ(w.Wlasciwosc(145), QStringLiteral("0"));
    EXPECT_EQ(w.Wlasciwosc(160), QStringLiteral("Nowak"));
    EXPECT_EQ(w.Wlasciwosc(240), QStringLiteral("15-03-2023"));
}

TEST_F(TWidokTest, DrawingStateHasTheOtherProgramsDefaults)
{
    // Today is pinned, so the settings' Rok default comes out as 2031.
    delphi::PinToday(QDate(2031, 3, 4));
    const TWidok w;
    for (const QSize &r : w.RozmiaryElementow)
        EXPECT_EQ(r, QSize(120, 70));

    EXPECT_EQ(std::tie(w.Graf.MarginesLewy, w.Graf.MarginesGorny, w.Graf.MarginesPrawy, w.Graf.MarginesDolny),
              std::make_tuple(20, 20, 20, 20));
    EXPECT_EQ(w.Graf.Wspolczynniki, (std::array<double, 5>{1.0, 0.3, 0.5, 0.6, 6.0}));
    EXPECT_EQ(w.Graf.Flaga, 1);
    for (const auto &obiekt : w.Graf.Obiekty)
        EXPECT_EQ(obiekt, nullptr);

    EXPECT_EQ(std::tie(w.Korzen.IdOsoby, w.Korzen.IdRodziny, w.Korzen.Zwiazek.IdRodziny), std::make_tuple(-1, -1, -1));
    EXPECT_TRUE(w.Korzen.Obiekt.Teksty.isEmpty());
    EXPECT_TRUE(w.Korzen.Zwiazek.Obiekt.Teksty.isEmpty());
    EXPECT_TRUE(w.Korzen.Przodkowie.empty() && w.Korzen.Potomkowie.empty() && w.IdElementow.empty());

    // One style check covers both fonts and all three colours, and is reused for the root's styles
    // and each of the 11 set styles.
    const auto stylDomyslny = [](const TUstawieniaElementu &s) {
        return s.CzcionkaNazwa == QStringLiteral("Tahoma") && s.CzcionkaOpisu == QStringLiteral("Tahoma")
            && s.KolorRamki == 8421504 && s.KolorZaznaczenia == 65535 && s.KolorTla == 16777215;
    };
    EXPECT_TRUE(stylDomyslny(w.Korzen.Obiekt.Styl));
    EXPECT_TRUE(stylDomyslny(w.Korzen.Zwiazek.Obiekt.Styl));

    const TUstawiniaWidoku &u = w.UstawieniaWidoku;
    EXPECT_EQ(u.CzcionkaNaglowka, QStringLiteral("Tahoma"));
    EXPECT_EQ(u.CzcionkaStopki, QStringLiteral("Tahoma"));
    EXPECT_EQ(std::tie(u.RozmiarTekstu, u.RozmiarTekstuMaly, u.Rok), std::make_tuple(12, 10, 2031));

    const ZestawParametrow &z = u.Zestaw;
    EXPECT_EQ(z.Id, -1);
    EXPECT_EQ(z.ZnacznikUrodzenia, QStringLiteral("*"));
    EXPECT_EQ(z.ZnacznikZgonu, QStringLiteral("+"));
    EXPECT_EQ(z.NazwaObrazu, QStringLiteral("Image15"));
    EXPECT_EQ(z.Style.size(), 11u);
    for (const TUstawieniaElementu &s : z.Style)
        EXPECT_TRUE(stylDomyslny(s));
    // The same ten colours are expected for both ancestor and descendant generations.
    const std::array<int, 10> kolory{14019327, 16771538, 14680031, 14019327, 16771538,
                                     14680031, 14019327, 16771538, 14680031, 14019327};
    EXPECT_EQ(z.KoloryPokolenPrzodkow, kolory);
    EXPECT_EQ(z.KoloryPokolenPotomkow, kolory);
}
