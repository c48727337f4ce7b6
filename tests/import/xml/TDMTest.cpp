/*
 * Tests for reading a database export into baza through the XmlTest fixture. There, wczytaj loads
 * bytes and reports success, dokument wraps section markup in a root with the given root
 * attributes, and blad<E> loads and returns the message of the E thrown, or "(nothing thrown)".
 * The reader takes two root names and reads sections in its own order. It gives new ids to records
 * that lack one or go above the root counter, enforces rules between fields, and derives links
 * afterwards. A bad value throws EConvertError and leaves no persons or families, while a document
 * the parser refuses throws EBladPlikuXml and leaves the earlier contents alone.
 */
#include "tests/import/xml/XmlTestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

using Liczby = std::vector<int>;

TEST_F(XmlTest, EitherRootNameIsReadAndNoOtherIs)
{
    for (const char *nazwa : {"BazaQM8", "BazaQMGeno"}) {
        // The root ID becomes the database's id counter, read back as LicznikId: here 100.
        const QByteArray tresc = QByteArray("<") + nazwa + " ID=\"100\" Wersja=\"2\"><Osoby><Osoba ID=\"1\" Nazwisko=\"Nowak\"/></Osoby></" + nazwa + ">";
        ASSERT_TRUE(wczytaj(tresc)) << nazwa;
        ASSERT_EQ(baza.LiczbaOsob(), 1);
        EXPECT_EQ(baza.Osoba(0)->Nazwisko, QStringLiteral("Nowak"));
        EXPECT_EQ(baza.LicznikId(), 100);
    }
    // Another root leaves the database as it was and says nothing.
    EXPECT_FALSE(wczytaj("<BazaQM9 ID=\"5\" Wersja=\"2\"><Osoby><Osoba ID=\"2\"/></Osoby></BazaQM9>"));
    // Still 1 and 100 from the last accepted root, so the refused root was turned down before
    // anything was cleared.
    EXPECT_EQ(baza.LiczbaOsob(), 1);
    EXPECT_EQ(baza.LicznikId(), 100);
}

TEST_F(XmlTest, OnlyVersionTwoHasRecordsButTheCounterIsAlwaysRead)
{
    struct Przypadek { const char *atrybuty; bool wynik; };
    // With no Wersja, and with Wersja="1", the load succeeds but brings no persons. With
    // Wersja="3" it fails. In all three cases the root ID still sets the counter to 500.
    const Przypadek przypadki[] = {
        {"ID=\"500\"", true},
        {"ID=\"500\" Wersja=\"1\"", true},
        {"ID=\"500\" Wersja=\"3\"", false},
    };
    for (const Przypadek &p : przypadki) {
        EXPECT_EQ(wczytaj(dokument("<Osoby><Osoba ID=\"1\"/></Osoby>", p.atrybuty)), p.wynik) << p.atrybuty;
        EXPECT_EQ(baza.LiczbaOsob(), 0) << p.atrybuty;
        EXPECT_EQ(baza.LicznikId(), 500) << p.atrybuty;
    }
}

TEST_F(XmlTest, RecordsWithoutIdAreSkippedExceptPlacesWhichGetANewOne)
{
    ASSERT_TRUE(wczytaj(dokument(R"(
        <Osoby><Osoba Nazwisko="Bez"/><Osoba ID="7" Nazwisko="Z"/></Osoby>
        <Miejsca><Miejsce NAZ="Kraków"/><Miejsce ID="3" NAZ="Lwów"/></Miejsca>)", "Wersja=\"2\"")));
    // The person without ID is dropped. The first place, which has none, keeps its position and
    // takes counter + 1 = 11001, while the place with ID 3 keeps its own.
    ASSERT_EQ(baza.LiczbaOsob(), 1);
    EXPECT_EQ(baza.Osoba(0)->Id, 7);
    ASSERT_EQ(baza.LiczbaMiejsc(), 2);
    EXPECT_EQ(baza.Miejsce(0)->Id, 11001); // the counter of a root without ID is 11000
    EXPECT_EQ(baza.Miejsce(1)->Id, 3);
}

TEST_F(XmlTest, ViewsAndSourcesAboveTheCounterGetNewIds)
{
    const char *widoki = R"(<Widoki><Widok ID="90"/><Widok ID="150" Nazwa="W"/></Widoki>)";
    const char *reszta = R"(
        <Zrodla><Zrodlo ID="100" Nazwa="rowne"/><Zrodlo ID="120" Nazwa="wyzsze"/></Zrodla>
        <Odwolania><Odwolanie ID="5" IdZrodla="120"/></Odwolania>
        <Rodziny><Rodzina ID="999"/></Rodziny>)";
    // The views take their new ids first, wherever they stand in the file.
    for (const QByteArray &wnetrze : {QByteArray(widoki) + reszta, QByteArray(reszta) + widoki}) {
        // With the counter at 100, ids above it are renumbered from 101. View 150 becomes 101 and
        // source 120 becomes 102, because views are numbered first wherever they stand. Source 100
        // equals the counter and keeps its id.
        ASSERT_TRUE(wczytaj(dokument(wnetrze.constData(), "ID=\"100\" Wersja=\"2\"")));
        ASSERT_EQ(baza.LiczbaWidokow(), 2);
        EXPECT_EQ(baza.Widok(0)->Id, 90);
        EXPECT_EQ(baza.Widok(1)->Id, 101);
        EXPECT_EQ(baza.Widok(1)->Nazwa, QStringLiteral("W"));
        EXPECT_EQ(baza.Zrodlo(0)->Id, 100);
        EXPECT_EQ(baza.Zrodlo(1)->Id, 102);
        EXPECT_EQ(baza.ZnajdzZrodlo(baza.Odwolanie(0)->IdZrodla), nullptr); // still names the old id
        EXPECT_EQ(baza.Rodzina(0)->Id, 999); // other records keep theirs
    }
}

TEST_F(XmlTest, DefaultPhotoMustBeAmongTheRecordsPhotos)
{
    ASSERT_TRUE(wczytaj(dokument(R"(
        <Osoby>
          <Osoba ID="1" IdZdjecieDomyslne="51" ZDJ="2" ZDJ_1="50" ZDJ_2="51"/>
          <Osoba ID="2" IdZdjecieDomyslne="52" ZDJ="1" ZDJ_1="50"/>
          <Osoba ID="3" IdZdjecieDomyslne="50"/>
        </Osoby>
        <Rodziny><Rodzina ID="10" IdZdjecieDom="60" ZDJ="1" ZDJ_1="61"/></Rodziny>
        <Miejsca><Miejsce ID="20" Zdjecia="70,71"/><Miejsce ID="21" ZDJ_DOM="5" Zdjecia="70"/></Miejsca>)")));
    // Persons and families whose default photo is missing from their ZDJ_n list get -1; person 3
    // has no photos at all. Places are not checked that way: place 21 keeps ZDJ_DOM 5, although
    // its list holds only 70.
    EXPECT_EQ(baza.Osoba(0)->IdZdjecieDomyslne, 51);
    EXPECT_EQ(baza.Osoba(0)->Zdjecia, (Liczby{50, 51}));
    EXPECT_EQ(baza.Osoba(1)->IdZdjecieDomyslne, -1);
    EXPECT_EQ(baza.Osoba(2)->IdZdjecieDomyslne, -1);
    EXPECT_EQ(baza.Rodzina(0)->IdZdjecieDom, -1);
    EXPECT_EQ(baza.Miejsce(0)->ZDJ_DOM, 70); // no ZDJ_DOM: the first photo
    EXPECT_EQ(baza.Miejsce(1)->ZDJ_DOM, 5);
}

TEST_F(XmlTest, CountedListsCommaListsAndPresenceFlags)
{
    ASSERT_TRUE(wczytaj(dokument(R"(
        <Historia ZDA="2" ZDA_1="300" ZDA_2="301"/>
        <Osoby><Osoba ID="1" ROD="3" ROD_1="10" ROD_3="12" ROD_03="99" ZDA="1" ZDA_1="300" Odwolania="1, 2"/></Osoby>
        <Rodziny><Rodzina ID="10" DZI="3" DZI_1="2" DZI_2="3" DZI_3="4" DZI_2_ADOP="0" DZI_3_WATP=""/></Rodziny>
        <KartyG><KartaG ID="40" Dotyczy="1 2" Zdjecia=""/></KartyG>)",
        "ID=\"20000\" Wersja=\"2\" MonografiePrywatne=\"9, 10, 9\" Rodziny=\"Nowak Kowalski,nowak\"")));
    const TDaneOsoby *o = baza.Osoba(0);
    // The ROD list tolerates a gap: ROD_2 is absent and simply left out, and ROD_03 is not taken
    // for ROD_3, so the result is {10, 12}. A gap in ZDA is an error instead, as the broken-values
    // test shows.
    EXPECT_EQ(o->Zwiazki, (Liczby{10, 12}));
    EXPECT_EQ(o->Rzadkie().Zdarzenia, (Liczby{300}));
    // The comma list accepts a space after the comma. Dotyczy below is split at a space.
    EXPECT_EQ(o->Odwolania, (Liczby{1, 2}));
    const TRodzina *r = baza.Rodzina(0);
    ASSERT_EQ(r->LiczbaDzieci(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r->Dziecko(i).IdDziecka, i + 2);
        EXPECT_EQ(r->Dziecko(i).Kolejnosc, i + 1);
        // The flags count by presence alone: DZI_2_ADOP="0" still marks the second child adopted,
        // and an empty DZI_3_WATP marks the third doubtful. Kolejnosc follows the DZI_n index from
        // 1.
        EXPECT_EQ(r->Dziecko(i).Adoptowane, i == 1 ? 1 : 0);
        EXPECT_EQ(r->Dziecko(i).Watpliwe, i == 2 ? 1 : 0);
    }
    EXPECT_EQ(baza.KartaGrobu(0)->Osoby, (Liczby{1, 2}));
    // An empty Zdjecia gives an empty list, not an error.
    EXPECT_TRUE(baza.KartaGrobu(0)->Zdjecia.empty());
    EXPECT_EQ(baza.Historia, (Liczby{300, 301}));
    // "9, 10, 9" keeps one 9, which gives {10, 9}.
    EXPECT_EQ(baza.MonografiePrywatne, (Liczby{10, 9}));
    // The family names are split at the space and at the comma. "nowak" merges with "Nowak", and
    // the result comes out sorted.
    EXPECT_EQ(baza.NazwyRodzin(), (QStringList{"Kowalski", "Nowak"}));
}

TEST_F(XmlTest, OlderFamiliesTakeTheChurchWeddingFromMarry)
{
    ASSERT_TRUE(wczytaj(dokument(R"(
        <Rodziny>
          <Rodzina ID="1" MARRY_P="Kraków"/>
          <Rodzina ID="2" SK="1"/>
          <Rodzina ID="3" MARRY="4" MARRY_D="#105061900"/>
          <Rodzina ID="4" TYPE_F="2" SK="1" MARRY="7" MARRY_P="Lwów"/>
        </Rodziny>)")));
    // Without TYPE_F a family is read in the older form. Any MARRY attribute, even only its place,
    // sets SK to 1 and moves MARRY's place, date and value into SK_P, SK_D and TYPE_F. Family 2
    // has SK="1" but no MARRY, so it gets 0. Family 4 has TYPE_F, so its MARRY and MARRY_P are
    // ignored.
    const TRodzina *r = baza.Rodzina(0);
    EXPECT_EQ(r->SK, 1);
    EXPECT_EQ(r->SK_P, QStringLiteral("Kraków"));
    EXPECT_EQ(baza.Rodzina(1)->SK, 0); // no MARRY at all: no church wedding, whatever SK said
    EXPECT_EQ(baza.Rodzina(2)->SK, 1);
    EXPECT_EQ(baza.Rodzina(2)->TYPE_F, 4);
    EXPECT_EQ(baza.Rodzina(2)->SK_D.Data1.Rok, 1900);
    const TRodzina *nowa = baza.Rodzina(3);
    EXPECT_EQ(nowa->TYPE_F, 2);
    EXPECT_EQ(nowa->SK, 1);
    EXPECT_TRUE(nowa->SK_P.isEmpty());
}

TEST_F(XmlTest, CauseOfDeathIsReadWhereverTheDeceasedFlagStands)
{
    // The language is set so that gTeksty.Tekst gives a non-empty text to compare with.
    gTeksty.KodJezyka = QStringLiteral("PL");
    ASSERT_TRUE(wczytaj(dokument(R"(
        <Osoby>
          <Osoba ID="1" Przyczynazgonu="3" Zmarla="1"/>
          <Osoba ID="2" Zmarla="1" Przyczynazgonu="wypadek"/>
          <Osoba ID="3" Przyczynazgonu="3"/>
        </Osoby>)")));
    // A numeric cause with Zmarla="1" is replaced by a text from gTeksty, even when Zmarla comes
    // after it. A written cause stays as it is, and without Zmarla the cause is left empty.
    EXPECT_EQ(baza.Osoba(0)->Rzadkie().Przyczynazgonu, gTeksty.Tekst(443));
    EXPECT_FALSE(baza.Osoba(0)->Rzadkie().Przyczynazgonu.isEmpty());
    EXPECT_EQ(baza.Osoba(1)->Rzadkie().Przyczynazgonu, QStringLiteral("wypadek"));
    EXPECT_TRUE(baza.Osoba(2)->Rzadkie().Przyczynazgonu.isEmpty());
}

TEST_F(XmlTest, SectionsAreReadInTheirOwnOrderWhateverTheFileSays)
{
    // Families before persons in the file still find their spouses; a second
    // section of a name is ignored; unknown elements, comments and text are skipped.
    ASSERT_TRUE(wczytaj(dokument(R"(
        <Rodziny><!-- uwaga --><Rodzina ID="10" Maz="1" Zona="2" DZI="1" DZI_1="3"/>tekst<Inny ID="5"/></Rodziny>
        <Osoby>
          <Osoba ID="1" ImiePierwsze="Jan" Plec="1"/><Osoba ID="2" ImiePierwsze="Anna" Rodowe="Lis"/>
          <Osoba ID="3" ImiePierwsze="Piotr"/>
        </Osoby>
        <Osoby><Osoba ID="4"/></Osoby>)")));
    // The second <Osoby> section adds nothing, so there are three persons, not four.
    EXPECT_EQ(baza.LiczbaOsob(), 3);
    ASSERT_EQ(baza.LiczbaRodzin(), 1);
    // The Maz and Zona ids resolve to person pointers even though Rodziny stood first in the file.
    EXPECT_EQ(baza.Rodzina(0)->MazOsoba, baza.Osoba(0));
    EXPECT_EQ(baza.Rodzina(0)->ZonaOsoba, baza.Osoba(1));
    // Derived data after the read: the child's parents' names.
    EXPECT_EQ(baza.Osoba(2)->ImieOjca(), QStringLiteral("Jan"));
    EXPECT_EQ(baza.Osoba(2)->ImieMatki(), QStringLiteral("Anna"));
    EXPECT_EQ(baza.Osoba(2)->RodoweMatki(), QStringLiteral("Lis"));
}

TEST_F(XmlTest, AfterTheReadPlacesKnowWhoNamesThemAndPhotosTheirOwners)
{
    ASSERT_TRUE(wczytaj(dokument(R"(
        <Osoby><Osoba ID="1" Nazwisko="Nowak" ImiePierwsze="Jan" Miejsceur="Kraków" ZDJ="1" ZDJ_1="50"/></Osoby>
        <Zdjecia><Zdjecie ID="50" Nazwa="portret"/></Zdjecia>
        <Miejsca><Miejsce ID="20" NAZ="Kraków"/></Miejsca>)")));
    // The place is linked by name: the person's Miejsceur equals its NAZ, which gives one
    // back-reference with Rodzaj 1 and the person's id. Photo 50, listed in the person's ZDJ_1,
    // gets the person as owner, with type 1.
    const TMiejsce *m = baza.Miejsce(0);
    ASSERT_EQ(m->MiejsceOdw.size(), 1u);
    EXPECT_EQ(m->MiejsceOdw[0].Rodzaj, 1);
    EXPECT_EQ(m->MiejsceOdw[0].IdWlasciciela, 1);
    EXPECT_EQ(baza.Zdjecie(0)->IdWlasciciela, 1);
    EXPECT_EQ(baza.Zdjecie(0)->TypWlasciciela, 1);
}

TEST_F(XmlTest, HistoryFallsBackToEventsAboutNobody)
{
    ASSERT_TRUE(wczytaj(dokument(R"(
        <Zdarzenia Liczba="3"><Zdarzenie ID="1" Dotyczy="1"/><Zdarzenie ID="2"/><Zdarzenie ID="3" Dotyczy="-1"/></Zdarzenia>)")));
    // With no Historia element, events that concern nobody form the history: event 2 without
    // Dotyczy and event 3 with -1. Event 1 names a person and is left out.
    EXPECT_EQ(baza.Historia, (Liczby{2, 3}));
}

TEST_F(XmlTest, RootAndRecordsCarryTheirComments)
{
    ASSERT_TRUE(wczytaj(dokument(R"(<Osoby><Osoba ID="1" CM="1" CM_N_1="a" CM_V_1=" b "/></Osoby>)",
                                 R"(ID="20000" Wersja="2" Nazwa="Baza" GUID="{X}" CM="2" CM_N_1="n1" CM_V_1="v1" CM_N_2="n2" CM_V_2="")")));
    // CM gives the number of pairs, each read from CM_N_i and CM_V_i. An empty value is kept as an
    // empty string.
    ASSERT_EQ(baza.Komentarze.size(), 2u);
    EXPECT_EQ(baza.Komentarze[1].Nazwa, QStringLiteral("n2"));
    EXPECT_EQ(baza.Komentarze[1].Wartosc, QString());
    ASSERT_EQ(baza.Osoba(0)->Rzadkie().Komentarze.size(), 1u);
    // Values are not trimmed: the spaces around "b" survive.
    EXPECT_EQ(baza.Osoba(0)->Rzadkie().Komentarze[0].Wartosc, QStringLiteral(" b "));
    EXPECT_EQ(baza.Nazwa, QStringLiteral("Baza"));
    EXPECT_EQ(baza.GUID, QStringLiteral("{X}"));

    // The second load replaces "{X}" with a generated GUID of 38 characters in upper case.
    ASSERT_TRUE(wczytaj(dokument("")));
    EXPECT_EQ(baza.GUID.size(), 38); // a new one, "{XXXXXXXX-XXXX-...}"
    EXPECT_EQ(baza.GUID, baza.GUID.toUpper());
    EXPECT_TRUE(baza.GUID.startsWith(u'{'));
}

TEST_F(XmlTest, ViewsSettleTheirUnionLineCount)
{
    ASSERT_TRUE(wczytaj(dokument(R"(<Widoki><Widok ID="1"/><Widok ID="2" opiszwliczbalinii="3" Skala="20"/></Widoki>)")));
    // A view without the attribute gets 2 lines. The all-lowercase spelling of the attribute is
    // still read as 3, and a Skala of 20 comes out as 100.
    EXPECT_EQ(baza.Widok(0)->OpisZwLiczbaLinii, 2);
    EXPECT_EQ(baza.Widok(1)->OpisZwLiczbaLinii, 3);
    EXPECT_EQ(baza.Widok(1)->Skala, 100);
}

TEST_F(XmlTest, BrokenValuesEndTheLoadWithNothingLeft)
{
    // Each case breaks one rule: a gap in a counted list, a non-integer id, an empty item or a
    // trailing comma in a comma list, a comment name without its value, fewer children than DZI
    // declares, and a marker coordinate that is not a number. Persons read before the fault are
    // not kept.
    const char *przypadki[] = {
        R"(<Osoby><Osoba ID="1"/><Osoba ID="2"/><Osoba ID="3" ZDA="3" ZDA_1="5" ZDA_3="6"/></Osoby>)",
        R"(<Osoby><Osoba ID="1"/><Osoba ID="x"/></Osoby>)",
        R"(<Osoby><Osoba ID="1" Odwolania="1,,2"/></Osoby>)",
        R"(<Osoby><Osoba ID="1" Odwolania="1,"/></Osoby>)",
        R"(<Osoby><Osoba ID="1" CM="1" CM_N_1="a"/></Osoby>)",
        R"(<Rodziny><Rodzina ID="1" DZI="2" DZI_1="4"/></Rodziny>)",
        R"(<Osoby><Osoba ID="1"/></Osoby><ZdjeciaGrupowe><ZdjecieGrupowe ID="1"><Znaczniki><Z X="a"/></Znaczniki></ZdjecieGrupowe></ZdjeciaGrupowe>)",
    };
    for (const char *wnetrze : przypadki) {
        EXPECT_NE(blad<EConvertError>(dokument(wnetrze)), QStringLiteral("(nothing thrown)")) << wnetrze;
        EXPECT_EQ(baza.LiczbaOsob(), 0) << wnetrze;
        EXPECT_EQ(baza.LiczbaRodzin(), 0) << wnetrze;
    }
    // The message says where, in the program's language.
    EXPECT_EQ(blad<EConvertError>(dokument(przypadki[0])), QStringLiteral("Osoba (wiersz 3): ZDA_2: brak atrybutu"));
    EXPECT_EQ(blad<EConvertError>(dokument(przypadki[1])),
              QString::fromUtf8("Osoba (wiersz 3): ID: 'x' nie jest poprawną liczbą całkowitą."));
    // From here on the messages come in English. gJezyk stays set to EN for the rest of this test,
    // which is why the range message at the end is English too.
    gJezyk = VX_Lang();
    gJezyk.KodJezyka = QStringLiteral("EN");
    EXPECT_EQ(blad<EConvertError>(dokument(przypadki[0])), QStringLiteral("Osoba (line 3): ZDA_2: the attribute is missing"));
    EXPECT_EQ(blad<EConvertError>(dokument(przypadki[1])), QStringLiteral("Osoba (line 3): ID: 'x' is not a valid integer value"));

    // A broken root counter or version: the same.
    for (const char *atrybuty : {"ID=\"abc\" Wersja=\"2\"", "ID=\"1\" Wersja=\"2.0\""}) {
        EXPECT_NE(blad<EConvertError>(dokument("<Osoby><Osoba ID=\"1\"/></Osoby>", atrybuty)), QStringLiteral("(nothing thrown)"));
        EXPECT_EQ(baza.LiczbaOsob(), 0);
    }
    EXPECT_EQ(gBaza, nullptr) << "the reader never makes its database current";
    // A counter at the top of the range hands out no more ids: it never wraps.
    EXPECT_EQ(blad<EConvertError>(dokument(R"(<Osoby><Osoba ID="1"/></Osoby><Miejsca><Miejsce NAZ="Kraków"/></Miejsca>)",
                                           "ID=\"2147483647\" Wersja=\"2\"")),
              QStringLiteral("Miejsce (line 3): The record numbers have run out of range."));
    EXPECT_EQ(baza.LiczbaOsob(), 0);
}

TEST_F(XmlTest, UnreadableFilesLeaveTheDatabaseAlone)
{
    ASSERT_TRUE(wczytaj(dokument("<Osoby><Osoba ID=\"1\"/></Osoby>")));
    const QByteArray przypadki[] = {
        "to nie jest XML",
        "<?xml version=\"1.0\"?><!DOCTYPE BazaQM8 [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
        "<BazaQM8 ID=\"1\" Wersja=\"2\"><Osoby><Osoba ID=\"2\" Nazwisko=\"&b;\"/></Osoby></BazaQM8>",
        "<?xml version=\"1.0\"?><!DOCTYPE BazaQM8 [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
        "<BazaQM8 ID=\"1\" Wersja=\"2\"><Osoby><Osoba ID=\"2\">&x;</Osoba></Osoby></BazaQM8>",
    };
    // Each refused document throws EBladPlikuXml before the database changes, so person 1 from the
    // first load is still there.
    for (const QByteArray &tresc : przypadki) {
        EXPECT_NE(blad<EBladPlikuXml>(tresc), QStringLiteral("(nothing thrown)"));
        ASSERT_EQ(baza.LiczbaOsob(), 1);
        EXPECT_EQ(baza.Osoba(0)->Id, 1);
    }
    // The entity case gets a fixed message of its own, without the parser's wording.
    EXPECT_EQ(blad<EBladPlikuXml>(przypadki[1]), QString::fromUtf8("Plik deklaruje lub używa encji, których program nie odczytuje."));
    EXPECT_TRUE(blad<EBladPlikuXml>(przypadki[0]).startsWith(QString::fromUtf8("Plik nie jest dokumentem XML: w wierszu 1,")));
}

namespace {

// Group-photo markers as the XML export writes them; the picture at "[#]grupa.jpg".
const char *const ZdjecieZeZnacznikami = R"(
    <ZdjeciaGrupowe>
      <ZdjecieGrupowe ID="1" Plik="[#]grupa.jpg" Wysokosc="300" Nazwa="Wesele">
        <Znaczniki>
          <Z IdOsoby="7" X="100" Y="100" Tytul="gora"/>
          <!-- not a marker -->
          <Z IdOsoby="8" X="300" Y="200" Tytul="dol"/>
          <Z VER="VER2" X="9" X2="500" Y2="10" W="33" H="44" AttachTo="1" AttachAlign="3" Tytul="druga"/>
        </Znaczniki>
      </ZdjecieGrupowe>
      <ZdjecieGrupowe ID="2" KolorLinii="255"/>
      <ZdjecieGrupowe ID="3" Plik="[#]grupa.jpg"><Znaczniki><Z X="1" Y="1"/></Znaczniki></ZdjecieGrupowe>
    </ZdjeciaGrupowe>)";

} // namespace

TEST_F(XmlTest, MarkersStoredByTheirCentreGetABoxFromThePicture)
{
    // With the multimedia folder in use, "[#]" in Plik is replaced by gFolderMultimediow. The
    // folder's trailing backslash still yields a single slash in the probed path, as the check of
    // sondowane shows.
    gUzyjFolderuMultimediow = true;
    gFolderMultimediow = QStringLiteral("/dane/multimedia\\");
    QStringList sondowane;
    struct Przypadek { bool czytelne; int w; int h; };
    for (const Przypadek p : {Przypadek{false, 40, 50}, Przypadek{true, 38, 48}}) {
        sondowane.clear();
        // The probe reports 800 × 600 at 96 dpi when the picture is readable, and false with zero
        // sizes when it is not. Each pass installs a new probe.
        dm.UstawSondeRozmiaruZdjecia([&](const QString &plik, double &sz, double &wy, double &dpi) {
            sondowane << plik;
            sz = p.czytelne ? 800 : 0;
            wy = p.czytelne ? 600 : 0;
            dpi = 96;
            return p.czytelne;
        });
        ASSERT_TRUE(wczytaj(dokument(ZdjecieZeZnacznikami)));
        ASSERT_EQ(baza.LiczbaZdjecGrupowych(), 3);
        const ZG_Zdjecie *z = baza.ZdjecieGrupowe(0);
        ASSERT_EQ(z->LiczbaElementow(), 3); // the comment is no marker
        // Renumbered: upper edge left to right, then the lower edge.
        const ZG_Element &gora = z->Element(0);
        EXPECT_EQ(gora.Tytul, QStringLiteral("gora"));
        EXPECT_EQ(gora.Kod, QStringLiteral("1"));
        // The box size depends on the probe: 40 × 50 without a readable picture, 38 × 48 from the
        // 800 × 600 one. X and Y move from the stored centre to the corner, for example 100 - 38 /
        // 2 = 81 and 100 - 48 / 2 = 76.
        EXPECT_EQ(gora.W, p.w);
        EXPECT_EQ(gora.H, p.h);
        EXPECT_EQ(gora.X, 100 - p.w / 2);
        EXPECT_EQ(gora.Y, 100 - p.h / 2);
        EXPECT_EQ(gora.AttachTo, 1);
        EXPECT_EQ(gora.AttachAlign, 2);
        const ZG_Element &druga = z->Element(1);
        EXPECT_EQ(druga.Tytul, QStringLiteral("druga"));
        // A VER2 marker keeps its own box: X2 and Y2 give X and Y, and W and AttachAlign are taken
        // as written.
        EXPECT_EQ(druga.X, 500);
        EXPECT_EQ(druga.Y, 10);
        EXPECT_EQ(druga.W, 33);
        EXPECT_EQ(druga.AttachAlign, 3);
        EXPECT_EQ(z->Element(2).Tytul, QStringLiteral("dol"));
        EXPECT_EQ(z->Element(2).AttachTo, 2);
        EXPECT_EQ(z->Element(2).IdOsoby, 8);
        // Each picture is probed once, readable or not, however many markers and group photos name it.
        EXPECT_EQ(sondowane, QStringList{QStringLiteral("/dane/multimedia/grupa.jpg")});

        const ZG_Zdjecie *bez = baza.ZdjecieGrupowe(1);
        EXPECT_EQ(bez->KolorLinii, 255);
        // Photo 2 names no picture, yet its export width is 800 in both passes, so the width does
        // not come from the probe.
        EXPECT_EQ(bez->SzerokoscEksport, 800);
        EXPECT_TRUE(bez->Data.JestPusta());
    }
}

TEST_F(XmlTest, EachPictureFileIsProbedOnceHoweverItsPathIsSpelled)
{
    // Group photos naming one picture in many spellings of its path, and its copies.
    const QString folder = tmp.filePath(QStringLiteral("zdjecia"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/x")));
    for (const char *nazwa : {"grupa.gif", "kopia1.gif", "kopia2.gif"}) {
        QFile f(folder + QLatin1Char('/') + QLatin1String(nazwa));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("GIF89a");
    }
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/grupa.gif"), tmp.filePath(QStringLiteral("dowiazanie.gif"))));
    const QString t = tmp.path();
    // Six spellings lead to grupa.gif: doubled slashes, "./", "x/..", backslashes and a symbolic
    // link. Two lead to kopia1.gif, and brak.gif does not exist. All three real files hold the
    // same bytes, so only the resolved file, not its content, can merge paths.
    const QStringList sciezki = {t + "/zdjecia/grupa.gif",    t + "//zdjecia//grupa.gif", t + "/zdjecia/./grupa.gif",
                                 t + "/zdjecia/x/../grupa.gif", t + "\\zdjecia\\grupa.gif", t + "/dowiazanie.gif",
                                 t + "/zdjecia/kopia1.gif",   t + "/zdjecia//kopia1.gif", t + "/zdjecia/kopia2.gif",
                                 t + "/zdjecia/brak.gif",     t + "/zdjecia//brak.gif"};
    QByteArray grupowe = "<ZdjeciaGrupowe>";
    for (int i = 0; i < sciezki.size(); ++i)
        grupowe += "<ZdjecieGrupowe ID=\"" + QByteArray::number(i + 1) + "\" Plik=\"" + sciezki.at(i).toUtf8()
                   + "\"><Znaczniki><Z X=\"100\" Y=\"100\"/></Znaczniki></ZdjecieGrupowe>";
    grupowe += "</ZdjeciaGrupowe>";
    QStringList sondowane;
    dm.UstawSondeRozmiaruZdjecia([&](const QString &plik, double &sz, double &wy, double &dpi) {
        sondowane << QFileInfo(plik).fileName();
        sz = wy = 100;
        dpi = 72;
        // Any spelling that ends in brak.gif fails to probe. Every other file reports 100 × 100 at
        // 72 dpi.
        return !plik.endsWith(QLatin1String("brak.gif"));
    });
    ASSERT_TRUE(wczytaj(dokument(grupowe.constData())));
    sondowane.sort();
    // Sorted, because the order of probes is not under test. grupa.gif appears once for its six
    // spellings and kopia1.gif once for its two.
    EXPECT_EQ(sondowane, (QStringList{QStringLiteral("brak.gif"), QStringLiteral("brak.gif"), QStringLiteral("grupa.gif"),
                                      QStringLiteral("kopia1.gif"), QStringLiteral("kopia2.gif")}));
    // Every marker took its picture's resolution; a missing file (each spelling probed) none.
    ASSERT_EQ(baza.LiczbaZdjecGrupowych(), int(sciezki.size()));
    // A marker gets 28 from the 100 × 100 picture at 72 dpi, and 40 when the picture could not be
    // probed.
    for (int i = 0; i < sciezki.size(); ++i)
        EXPECT_EQ(baza.ZdjecieGrupowe(i)->Element(0).W, sciezki.at(i).endsWith(QLatin1String("brak.gif")) ? 40 : 28)
            << sciezki.at(i).toStdString();
}

TEST_F(XmlTest, WithoutAProbeEveryPictureCountsAsUnreadable)
{
    // No probe is set through dm here, so the marker gets the same 40-wide box as an unreadable
    // picture.
    ASSERT_TRUE(wczytaj(dokument(ZdjecieZeZnacznikami)));
    EXPECT_EQ(baza.ZdjecieGrupowe(0)->Element(0).W, 40);
}

namespace {

// A progress dialog that writes down what it is told.
struct ZapisPostepu
{
    // One (kind, value, total) triple per UpdateCounter call, in the order of the calls.
    std::vector<std::tuple<int, int, int>> aktualizacje;
    int resety = 0;
    // Goes up when a window is built and down when it is destroyed, so 0 means every window made
    // was destroyed.
    int otwarte = 0;
};

// Writes each call into a ZapisPostepu held by reference, so the record must outlive every window
// the factory makes.
class OknoTestowe : public PostepWczytywania
{
public:
    explicit OknoTestowe(ZapisPostepu &zapis) : m_zapis(zapis) { ++m_zapis.otwarte; }
    ~OknoTestowe() override { --m_zapis.otwarte; }
    void ResetCounters() override { ++m_zapis.resety; }
    void UpdateCounter(int rodzaj, int wartosc, int suma) override { m_zapis.aktualizacje.emplace_back(rodzaj, wartosc, suma); }

private:
    ZapisPostepu &m_zapis;
};

} // namespace

TEST_F(XmlTest, TheProgressDialogCountsEveryChildAndClosesAfterTheRead)
{
    ZapisPostepu zapis;
    dm.UstawOknoPostepu([&] { return std::make_unique<OknoTestowe>(zapis); });
    QByteArray osoby = "<Osoby>";
    for (int i = 1; i <= 10; ++i)
        osoby += "<Osoba ID=\"" + QByteArray::number(i) + "\"/>";
    osoby += "</Osoby>";
    const QByteArray zdarzenia = "<Zdarzenia Liczba=\"5\"><Zdarzenie ID=\"50\"/><Inny/></Zdarzenia>";
    const QByteArray miejsca = "<Miejsca><Miejsce/></Miejsca>";
    std::vector<std::tuple<int, int, int>> oczekiwane;
    // Persons announce 0 of 10 and then step through all ten. Events take their total from
    // Liczba="5" rather than from counting. They step to 2 because the unknown <Inny/> child also
    // moves the bar, though only one event is stored. Miejsca adds no calls.
    for (int i = 0; i <= 10; ++i)
        oczekiwane.emplace_back(1, i, 10);
    for (int i = 0; i <= 2; ++i)
        oczekiwane.emplace_back(3, i, 5); // the section's own total, every child counted

    // Sections that come before their turn wait for it and count the same.
    gCicheWczytywanie = false;
    for (const QByteArray &wnetrze : {osoby + zdarzenia + miejsca, zdarzenia + miejsca + osoby}) {
        zapis = {};
        ASSERT_TRUE(wczytaj(dokument(wnetrze.constData())));
        // One reset per load, and the window is destroyed by the time wczytaj returns.
        EXPECT_EQ(zapis.resety, 1);
        EXPECT_EQ(zapis.otwarte, 0);
        EXPECT_EQ(zapis.aktualizacje, oczekiwane);
        EXPECT_EQ(baza.LiczbaZdarzen(), 1);
    }
    osoby += zdarzenia + miejsca;

    // Silent loading shows nothing; a broken file still closes the dialog.
    zapis = {};
    gCicheWczytywanie = true;
    ASSERT_TRUE(wczytaj(dokument(osoby.constData())));
    EXPECT_TRUE(zapis.aktualizacje.empty());
    gCicheWczytywanie = false;
    EXPECT_THROW(wczytaj(dokument("<Osoby><Osoba ID=\"x\"/></Osoby>")), EConvertError);
    // zapis was cleared before the silent load, so this single reset belongs to the failing load.
    // The silent load therefore reset no window, and the throw still let the window be destroyed.
    EXPECT_EQ(zapis.resety, 1);
    EXPECT_EQ(zapis.otwarte, 0);
}

TEST_F(XmlTest, ABrokenFileSaysSoWhereverTheFaultLies)
{
    // Far more persons than the reader takes in at once, so the fault lies
    // well after records were read; the reason is the one the whole document gives.
    QByteArray osoby = "<Osoby>";
    for (int i = 1; i <= 3000; ++i)
        osoby += "\n<Osoba ID=\"" + QByteArray::number(i) + "\" Nazwisko=\"Nowak\"/>";
    osoby += "</Osoby>";
    // Dropping the last 200 bytes cuts into the final person lines, so the document ends inside
    // <Osoby>.
    const QByteArray ucieta = dokument(osoby.constData()).chopped(200);
    QByteArray zlaWartosc = ucieta;
    zlaWartosc.replace("<Osoba ID=\"2\"", "<Osoba ID=\"x\"");
    QByteArray innyKorzen = ucieta;
    innyKorzen.replace("<BazaQM8 ", "<BazaQM9 ");
    QByteArray wersja1 = ucieta;
    wersja1.replace("Wersja=\"2\"", "Wersja=\"1\"");
    // Each variant carries another fault ahead of the cut: an ID that is not a number, a root the
    // reader does not take, or a version with no records. All of them still report the cut, so the
    // truncated document is judged as a whole before any of these faults count.
    for (const QByteArray &tresc : {ucieta, zlaWartosc, innyKorzen, wersja1}) {
        const QString powod = blad<EBladPlikuXml>(tresc);
        // Our reason with one line, the parser's words after it.
        EXPECT_EQ(powod, QString::fromUtf8("Plik urywa się w wierszu 2998, zanim zamknięto jego elementy: eksport jest "
                                           "niepełny. (Szczegóły: Premature end of data in tag Osoby)"));
        EXPECT_EQ(baza.LiczbaOsob(), 0);
    }
    // Whole, the same file reads.
    ASSERT_TRUE(wczytaj(dokument(osoby.constData())));
    EXPECT_EQ(baza.LiczbaOsob(), 3000);
}

TEST_F(XmlTest, AValuePastTheParsersCapSaysSoWithOneLine)
{
    // One byte over 10,000,000 in Uwagi. The message names the line of the <Osoba> that holds the
    // value and leaves out the parser's own words.
    const QByteArray tresc =
        dokument(("<Osoby>\n<Osoba ID=\"1\" Uwagi=\"" + QByteArray(10000001, 'x') + "\"/></Osoby>").constData());
    EXPECT_EQ(blad<EBladPlikuXml>(tresc), QString::fromUtf8("Element lub wartość atrybutu w wierszu 4 ma ponad 10 MB, "
                                                           "a program odczytuje je do 10 MB."));
    EXPECT_EQ(baza.LiczbaOsob(), 0);
}

TEST_F(XmlTest, MarkersBeyondWhatTheFileCanCarryAreRefused)
{
    // Each marker becomes a record far larger than an empty element's four
    // bytes: past 100,000, markers need 128 bytes of file each, whether the
    // group photos come in their turn or wait for it.
    const auto tresc = [](int znaczniki, int dopelnienie, bool przedOsobami) {
        const QByteArray zdjecia = "<ZdjeciaGrupowe>\n<ZdjecieGrupowe ID=\"1\"><Znaczniki>"
                                   + QByteArray("<Z/>").repeated(znaczniki) + "</Znaczniki></ZdjecieGrupowe>\n</ZdjeciaGrupowe>";
        const QByteArray osoby = "<Osoby><Osoba ID=\"1\"/></Osoby><!--" + QByteArray(dopelnienie, 'x') + "-->";
        return dokument((przedOsobami ? zdjecia + osoby : osoby + zdjecia).constData());
    };
    for (const bool przedOsobami : {false, true}) {
        SCOPED_TRACE(przedOsobami);
        // By the rule above, 110,000 markers are 10,000 past the free 100,000 and need about
        // 10,000 × 128 = 1,280,000 bytes of file. The 440,000 bytes of <Z/> fall short, and the
        // 1,000,000-byte comment in the second load lifts the file over.
        EXPECT_EQ(blad<EBladPlikuXml>(tresc(110000, 0, przedOsobami)),
                  QString::fromUtf8("Element w wierszu 4 zawiera więcej elementów, niż plik tej wielkości może "
                                    "zawierać; to nie jest eksport bazy danych."));
        // The refused load leaves no group photo behind.
        EXPECT_EQ(baza.LiczbaZdjecGrupowych(), 0);
        ASSERT_TRUE(wczytaj(tresc(110000, 1000000, przedOsobami)));
        ASSERT_EQ(baza.LiczbaZdjecGrupowych(), 1);
        EXPECT_EQ(baza.ZdjecieGrupowe(0)->LiczbaElementow(), 110000);
        EXPECT_EQ(baza.LiczbaOsob(), 1);
    }
}
