// The attribute vocabularies the XML reader drives: every catalogue's names
// and codes against a golden list, and the setters' conversions and defaults.
#include "model/ListaAtrybutow.h"
#include "tests/model/ModelTestSupport.h"
#include "model/QMBaza.h"

#include <QFile>

namespace {

// Renders each entry as "class name code", the form of one line of the golden file; the flag is
// passed straight to the catalogue function.
QStringList linieKatalogu(const char *klasa, void (*katalog)(ListaAtrybutow &, bool), bool flaga)
{
    ListaAtrybutow lista;
    katalog(lista, flaga);
    QStringList linie;
    for (int i = 0; i < lista.Liczba(); ++i)
        linie << QStringLiteral("%1 %2 %3").arg(QLatin1String(klasa), lista.Nazwa(i)).arg(lista.Kod(i));
    return linie;
}

// The catalogue code of a name, as the XML reader finds it.
int kod(void (*katalog)(ListaAtrybutow &, bool), bool flaga, const char *nazwa)
{
    ListaAtrybutow lista;
    katalog(lista, flaga);
    // An unknown name gives -1000 instead of failing, and the callers hand that code on to the
    // setter as it is.
    return lista.ZnajdzKod(QLatin1String(nazwa)).value_or(-1000);
}

// Sets one attribute by name on a fresh record, as the XML reader does.
TDaneOsoby osobaZ(const char *nazwa, const QString &wartosc)
{
    // The record starts from its default values, so only the one attribute differs.
    TDaneOsoby o;
    TDaneOsoby::UstawAtrybut(o, kod(&TDaneOsoby::KatalogAtrybutow, false, nazwa), wartosc);
    return o;
}

class Katalogi : public ModelTest
{};

} // namespace

TEST_F(Katalogi, NamesAndCodesMatchTheGoldenList)
{
    QFile plik(QStringLiteral(ARVELIN_TEST_DATA_DIR "/katalogi.txt"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly | QIODevice::Text));
    // SkipEmptyParts drops the empty piece after the last newline and any blank line; the file
    // must list the catalogues in the order used below.
    const QStringList oczekiwane = QString::fromUtf8(plik.readAll()).split(u'\n', Qt::SkipEmptyParts);

    QStringList linie;
    // The source and grave catalogues are rendered with true, which gives them one name fewer than
    // false does (8 against 9 for TZrodlo, as the next test shows).
    linie << linieKatalogu("TDaneOsoby", &TDaneOsoby::KatalogAtrybutow, false)
          << linieKatalogu("TRodzina", &TRodzina::KatalogAtrybutow, false)
          << linieKatalogu("TZdjecie", &TZdjecie::KatalogAtrybutow, false)
          << linieKatalogu("TZdarzenie", &TZdarzenie::KatalogAtrybutow, false)
          << linieKatalogu("TZrodlo", &TZrodlo::KatalogAtrybutow, true)
          << linieKatalogu("TKartaGrobu", &TKartaGrobu::KatalogAtrybutow, true)
          << linieKatalogu("TMiejsce", &TMiejsce::KatalogAtrybutow, false);
    EXPECT_EQ(linie, oczekiwane);
}

TEST_F(Katalogi, ClearingFirstOrAppendingAndTheLeadingEntries)
{
    ListaAtrybutow lista;
    // With false the catalogues append: 92 person names, then 35 family names in one list, and a
    // family name such as "maz" is still found in it.
    TDaneOsoby::KatalogAtrybutow(lista, false);
    TRodzina::KatalogAtrybutow(lista, false);
    EXPECT_EQ(lista.Liczba(), 92 + 35);
    EXPECT_EQ(lista.ZnajdzKod(QStringLiteral("maz")), 1);
    // With true the list is cleared first, leaving the 11 event names.
    TZdarzenie::KatalogAtrybutow(lista, true);
    EXPECT_EQ(lista.Liczba(), 11);

    // The language is set before the source catalogue because its leading entry is named by
    // NazwaAtrybutu(-2).
    gTeksty.KodJezyka = QStringLiteral("PL");
    // The source and grave catalogues replace the list even with false: 9 names here, not 11 + 9,
    // with a code -2 entry first.
    TZrodlo::KatalogAtrybutow(lista, false);
    EXPECT_EQ(lista.Liczba(), 9);
    EXPECT_EQ(lista.Kod(0), -2);
    EXPECT_EQ(lista.Nazwa(0), TZrodlo::NazwaAtrybutu(-2));
    TKartaGrobu::KatalogAtrybutow(lista, false);
    EXPECT_EQ(lista.Liczba(), 20);
    EXPECT_EQ(lista.Kod(0), -2);
    EXPECT_FALSE(lista.Nazwa(0).isEmpty());
    TZrodlo::KatalogAtrybutow(lista, true);
    EXPECT_EQ(lista.Liczba(), 8);
    EXPECT_EQ(TZrodlo::NazwaAtrybutu(8), gTeksty.Tekst(7008));
}

TEST_F(Katalogi, PersonSetterConversionsAndDefaults)
{
    gTeksty.KodJezyka = QStringLiteral("PL");
    // Sex defaults to 0; a number is taken as given, and text that is not a number gives 2, which
    // counts as neither woman nor man.
    EXPECT_EQ(TDaneOsoby().Plec, 0);
    EXPECT_EQ(osobaZ("Plec", QStringLiteral("1")).Plec, 1);
    EXPECT_EQ(osobaZ("plec", QStringLiteral("x")).Plec, 2);
    EXPECT_FALSE(osobaZ("Plec", QStringLiteral("x")).JestKobieta());
    EXPECT_FALSE(osobaZ("Plec", QStringLiteral("x")).JestMezczyzna());

    struct Flaga
    {
        const char *tekst;
        bool zmarla;
    };
    // Any integer other than zero, negative ones too, marks the person deceased; empty or
    // non-numeric text leaves the flag false.
    for (const Flaga &f : {Flaga{"2", true}, Flaga{"-1", true}, Flaga{"", false}, Flaga{"abc", false}, Flaga{"0", false}})
        EXPECT_EQ(osobaZ("Zmarla", QLatin1String(f.tekst)).Zmarla, f.zmarla) << f.tekst;

    // Non-numeric or empty ids become -1, while a leading space is tolerated: " 17" gives 17.
    EXPECT_EQ(osobaZ("IdMatkaCh", QStringLiteral("x")).Rzadkie().IdMatkaCh, -1);
    EXPECT_EQ(osobaZ("IdZdjecieDomyslne", QString()).IdZdjecieDomyslne, -1);
    EXPECT_EQ(osobaZ("IdZdjecieDomyslne", QStringLiteral(" 17")).IdZdjecieDomyslne, 17);
    EXPECT_EQ(osobaZ("Nazwisko", QStringLiteral("Kowalski")).Nazwisko, QStringLiteral("Kowalski"));
    EXPECT_EQ(osobaZ("Dataur", QStringLiteral("#112051850")).Dataur.Skladnik(3), 1850);
    // The trailing dot is part of the catalogue name; "12:00" reads as half a day, 0.5.
    EXPECT_DOUBLE_EQ(osobaZ("Datawstawienia.", QStringLiteral("12:00")).Datawstawienia, 0.5);
    // Names without a field of their own land in Dodatkowe under a fixed slot: Telefon in 15,
    // O7Tekst in 77.
    EXPECT_EQ(osobaZ("Telefon", QStringLiteral("123")).Dodatkowe.Tekst(15), QStringLiteral("123"));
    EXPECT_EQ(osobaZ("O7Tekst", QStringLiteral("t")).Dodatkowe.Tekst(77), QStringLiteral("t"));

    TDaneOsoby o;
    // Codes outside the catalogue, large or negative, store nothing.
    TDaneOsoby::UstawAtrybut(o, 9999, QStringLiteral("x"));
    TDaneOsoby::UstawAtrybut(o, -2, QStringLiteral("x"));
    EXPECT_EQ(o.Dodatkowe.Tekst(9999), QString());
}

TEST_F(Katalogi, CauseOfDeathFollowsTheDeceasedFlagAsItStandsThen)
{
    gTeksty.KodJezyka = QStringLiteral("PL");
    struct Przypadek
    {
        const char *przyczyna;
        QString wynik;
    };
    // 0, 3 and 11 become texts 440, 443 and 451; 12 is kept as written, -1 leaves the cause empty,
    // and free text is kept.
    const Przypadek przypadki[] = {
        {"3", gTeksty.Tekst(443)}, {"0", gTeksty.Tekst(440)}, {"11", gTeksty.Tekst(451)},
        {"12", QStringLiteral("12")}, {"-1", QString()}, {"gruźlica", QStringLiteral("gruźlica")},
    };
    for (const Przypadek &p : przypadki) {
        TDaneOsoby o = osobaZ("Zmarla", QStringLiteral("1"));
        // Code 31 is set after the deceased flag, so the number-to-text rule applies.
        TDaneOsoby::UstawAtrybut(o, 31, QString::fromUtf8(p.przyczyna));
        EXPECT_EQ(o.Rzadkie().Przyczynazgonu, p.wynik) << p.przyczyna;
    }
    // On a record not yet marked deceased the same "3" leaves the cause empty: the flag counts as
    // it stands when the cause is set.
    EXPECT_EQ(osobaZ("Przyczynazgonu", QStringLiteral("3")).Rzadkie().Przyczynazgonu, QString());
}

TEST_F(Katalogi, FieldsFewRecordsHaveAreKeptApartOnlyForAValueOtherThanTheDefault)
{
    struct Przypadek
    {
        const char *nazwa;
        const char *wartosc;
        bool osobno;
    };
    // Rare fields are kept apart only once a non-default value is written; "", -1 or an unparsable
    // id keep MaDaneRzadkie false, Nazwisko and Datawstawienia are regular fields, and the cause
    // "3" without the deceased flag stores nothing.
    const Przypadek osoby[] = {
        {"Publikacja", "", false},       {"Publikacja", "1", true},    {"IdMatkaCh", "-1", false},
        {"IdMatkaCh", "x", false},       {"IdMatkaCh", "4", true},     {"Datapog", "", false},
        {"Datapog", "#101011900", true}, {"BezCh", "0", false},        {"Miejscowosc", "Kraków", true},
        {"Przyczynazgonu", "3", false},  {"Nazwisko", "Nowak", false}, {"Datawstawienia.", "12:00", false},
    };
    for (const Przypadek &p : osoby)
        EXPECT_EQ(osobaZ(p.nazwa, QString::fromUtf8(p.wartosc)).MaDaneRzadkie(), p.osobno) << p.nazwa << p.wartosc;

    // Families follow the same rule: an empty date, a -1 spouse id, END 0, empty notes and TYPE_F
    // stay out, while a date, spouse id 3 or notes go into the rare block.
    const Przypadek rodziny[] = {
        {"SC_D", "", false}, {"SC_D", "#101011900", true}, {"SwMID", "-1", false}, {"SwZID", "3", true},
        {"END", "0", false}, {"Notatki", "", false},       {"Notatki", "n", true}, {"TYPE_F", "2", false},
    };
    for (const Przypadek &p : rodziny) {
        TRodzina r;
        TRodzina::UstawAtrybut(r, kod(&TRodzina::KatalogAtrybutow, false, p.nazwa), QLatin1String(p.wartosc));
        EXPECT_EQ(r.MaDaneRzadkie(), p.osobno) << p.nazwa << p.wartosc;
    }

    // A default written beside other values reads back as the default.
    TDaneOsoby o = osobaZ("Publikacja", QStringLiteral("1"));
    TDaneOsoby::UstawAtrybut(o, kod(&TDaneOsoby::KatalogAtrybutow, false, "IdOjciecCh"), QStringLiteral("-1"));
    TDaneOsoby::UstawAtrybut(o, kod(&TDaneOsoby::KatalogAtrybutow, false, "Publikacja"), QString());
    EXPECT_EQ(o.Rzadkie().IdOjciecCh, -1);
    EXPECT_FALSE(o.JestZastrzezona());
}

TEST_F(Katalogi, ACopiedRecordOwnsItsOwnRareFields)
{
    const TDaneOsoby wzor = osobaZ("Publikacja", QStringLiteral("1"));
    // Copying and assigning give each record its own rare block: changing the copy leaves the
    // original alone, clearing the source leaves the assigned record alone, and assigning a fresh
    // record drops the block.
    TDaneOsoby kopia = wzor;
    kopia.RzadkieDoZapisu().Publikacja = QStringLiteral("2");
    EXPECT_EQ(wzor.Rzadkie().Publikacja, QStringLiteral("1"));
    TDaneOsoby przypisana;
    przypisana = kopia;
    kopia.RzadkieDoZapisu().Publikacja.clear();
    EXPECT_EQ(przypisana.Rzadkie().Publikacja, QStringLiteral("2"));
    przypisana = TDaneOsoby();
    EXPECT_FALSE(przypisana.MaDaneRzadkie());

    TRodzina r;
    r.RzadkieDoZapisu().Notatki = QStringLiteral("n");
    const TRodzina kopiaRodziny = r;
    r.RzadkieDoZapisu().Notatki.clear();
    EXPECT_EQ(kopiaRodziny.Rzadkie().Notatki, QStringLiteral("n"));
}

TEST_F(Katalogi, OneDigitReligionBecomesItsKindNameWhenThereIsOne)
{
    gTeksty.KodJezyka = QStringLiteral("PL");
    // A single digit that has a kind name becomes that name; "0" gives "nieznany", while two
    // digits or text stay as written.
    EXPECT_EQ(osobaZ("RelC", QStringLiteral("4")).Tekst(TDaneOsoby::RelC), gTeksty.NazwaRodzaju(1, 4));
    EXPECT_FALSE(osobaZ("RelC", QStringLiteral("4")).Tekst(TDaneOsoby::RelC).isEmpty());
    EXPECT_EQ(osobaZ("RelC", QStringLiteral("0")).Tekst(TDaneOsoby::RelC), QStringLiteral("nieznany"));
    EXPECT_EQ(osobaZ("RelC", QStringLiteral("12")).Tekst(TDaneOsoby::RelC), QStringLiteral("12"));
    EXPECT_EQ(osobaZ("RelC", QStringLiteral("x")).Tekst(TDaneOsoby::RelC), QStringLiteral("x"));
    // A digit without a kind name is kept rather than lost.
    EXPECT_EQ(osobaZ("RelC", QStringLiteral("9")).Tekst(TDaneOsoby::RelC), QStringLiteral("9"));
}

TEST_F(Katalogi, FamilyAndSmallerKindsSetterDefaults)
{
    TRodzina r;
    // A new family already has TYPE_F 1 and an insertion date above 10.
    EXPECT_EQ(r.TYPE_F, 1);
    EXPECT_GT(r.DataWstawienia, 10);
    const auto ustawR = [&r](const char *nazwa, const char *wartosc) {
        TRodzina::UstawAtrybut(r, kod(&TRodzina::KatalogAtrybutow, false, nazwa), QLatin1String(wartosc));
    };
    ustawR("TYPE_F", "x");
    ustawR("Maz", "");
    ustawR("SK", "7");
    ustawR("SwMTXT", "Jan Nowak");
    ustawR("SK_D", "#115061990");
    // Non-numeric text leaves TYPE_F at 1, and an empty husband id gives -1.
    EXPECT_EQ(r.TYPE_F, 1);
    EXPECT_EQ(r.Maz, -1);
    EXPECT_EQ(r.SK, 7);
    // SwMTXT has no field of its own and goes to Dodatkowe slot 142.
    EXPECT_EQ(r.Dodatkowe.Tekst(142), QStringLiteral("Jan Nowak"));
    EXPECT_TRUE(r.SK_D.JestPelna());

    TZdjecie z;
    EXPECT_EQ(z.Prywatne, 0);
    // Photos: code 5 with non-numeric text gives Prywatne 10, and code 10 gives Typ 1.
    TZdjecie::UstawAtrybut(z, 5, QStringLiteral("abc"));
    EXPECT_EQ(z.Prywatne, 10);
    TZdjecie::UstawAtrybut(z, 10, QStringLiteral("abc"));
    EXPECT_EQ(z.Typ, 1);
    TZdjecie::UstawAtrybut(z, 4, QStringLiteral("[#]a.jpg"));
    TZdjecie::UstawAtrybut(z, 11, QStringLiteral("1"));
    EXPECT_EQ(z.Plik(true), QStringLiteral("[#]a.jpg"));
    EXPECT_FALSE(z.Domyslne);

    TZdarzenie e;
    // Events: codes 4 and 6 leave Nazwa and Opis empty, code 100 with "?" gives Dotyczy -1, and
    // code 101 takes the number 12.
    TZdarzenie::UstawAtrybut(e, 4, QStringLiteral("kategoria"));
    TZdarzenie::UstawAtrybut(e, 6, QStringLiteral("wynik"));
    TZdarzenie::UstawAtrybut(e, 100, QStringLiteral("?"));
    TZdarzenie::UstawAtrybut(e, 101, QStringLiteral("12"));
    EXPECT_EQ(e.Dotyczy, -1);
    EXPECT_EQ(e.IDDotyczy, 12);
    EXPECT_EQ(e.Nazwa, QString());
    EXPECT_EQ(e.Opis, QString());

    TMiejsce m;
    // Places: code 55 fills Inny, and an empty value for code 60 gives ZDJ_DOM -1.
    TMiejsce::UstawAtrybut(m, 55, QStringLiteral("inny"));
    TMiejsce::UstawAtrybut(m, 60, QStringLiteral(""));
    EXPECT_EQ(m.Inny, QStringLiteral("inny"));
    EXPECT_EQ(m.ZDJ_DOM, -1);

    TKartaGrobu k;
    // Grave cards: code 4 is parsed into IdDomyslne, while code 90 keeps "21.0" as text in La.
    TKartaGrobu::UstawAtrybut(k, 4, QStringLiteral("5"));
    TKartaGrobu::UstawAtrybut(k, 90, QStringLiteral("21.0"));
    EXPECT_EQ(k.IdDomyslne, 5);
    EXPECT_EQ(k.La, QStringLiteral("21.0"));

    TZrodlo zr;
    TZrodlo::UstawAtrybut(zr, 8, QStringLiteral("autor"));
    EXPECT_EQ(zr.Autor, QStringLiteral("autor"));
    // A fresh source reference starts with Prywatne 10.
    EXPECT_EQ(TZrodloOdwolanie().Prywatne, 10);
}
