// Public GEDCOM files written by other programs: each is read into the record
// store, and imported into a database, and checked as a family historian
// would look at it.
#include "tests/import/BazaTestowa.h"

#include "import/StrumienGedcom.h"

#include <QDir>

namespace {

using Kodowanie = PlikGedcom::Kodowanie;

QString korpus(const char *nazwa)
{
    // An empty name gives the corpus folder itself, which jestKorpus checks for.
    return QStringLiteral(ARVELIN_SOURCE_DIR "/../shared/corpus/gedcom/") + QString::fromLatin1(nazwa);
}

bool jestKorpus()
{
    return QDir(korpus("")).exists();
}

// A reader-only fixture: the files are read into the record store, with no database involved.
class KorpusGedcom : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!jestKorpus())
            GTEST_SKIP() << "the GEDCOM corpus is not beside the source tree";
    }
};

class KorpusDoBazy : public BazaTestowa
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, so it is ready whether or not the test then skips.
        BazaTestowa::SetUp();
        if (!jestKorpus())
            GTEST_SKIP() << "the GEDCOM corpus is not beside the source tree";
    }

    // The father and the mother: the spouses of the first family that has
    // the person as a natural child.
    std::pair<TDaneOsoby *, TDaneOsoby *> rodzice(const TDaneOsoby *osoba) const
    {
        // The false argument asks for a family with the person as a natural child; when there is
        // none, both pointers are null.
        const TRodzina *rodzina = baza.ZnajdzRodzineDziecka(osoba->Id, false);
        return rodzina ? std::pair(rodzina->MazOsoba, rodzina->ZonaOsoba) : std::pair<TDaneOsoby *, TDaneOsoby *>();
    }

    // The spouse in the person's first union.
    TDaneOsoby *partner(const TDaneOsoby *osoba) const
    {
        if (osoba->Zwiazki.empty())
            return nullptr;
        // Only the first entry of Zwiazki is looked at, and a family missing from the database
        // also gives null.
        const TRodzina *rodzina = baza.ZnajdzRodzine(osoba->Zwiazki.front());
        return rodzina ? rodzina->Malzonek(osoba->Id) : nullptr;
    }
};

TEST_F(KorpusGedcom, EveryFileReadsWithItsRecordCounts)
{
    struct Plik
    {
        const char *nazwa;
        Kodowanie kodowanie;
        size_t osoby, rodziny, zrodla;
    };
    // Each file is listed with the encoding the reader should detect and the persons, families and
    // sources it should hold. The last four files hold no records and only probe encodings.
    const Plik pliki[] = {
        {"555SAMPLE.GED", Kodowanie::Utf8, 3, 2, 1},
        {"555SAMPLE16LE.GED", Kodowanie::Utf16LE, 3, 2, 1},
        {"MINIMAL555.GED", Kodowanie::Utf8, 0, 0, 0},
        {"TGC551LF.ged", Kodowanie::Ansel, 15, 7, 2},
        {"TGC55CLF.ged", Kodowanie::Ansel, 15, 7, 2},
        {"ansel_specified.ged", Kodowanie::Ansel, 0, 0, 0},
        {"utf16le_bom.ged", Kodowanie::Utf16LE, 0, 0, 0},
        {"utf8_bom.ged", Kodowanie::Utf8, 0, 0, 0},
    };
    for (const Plik &p : pliki) {
        const auto w = wczytajPlik(korpus(p.nazwa));
        EXPECT_EQ(w->plik.UzyteKodowanie(), p.kodowanie) << p.nazwa;
        EXPECT_EQ(w->dane.RekordyOsob.size(), p.osoby) << p.nazwa;
        EXPECT_EQ(w->dane.RekordyRodzin.size(), p.rodziny) << p.nazwa;
        EXPECT_EQ(w->dane.RekordyZrodel.size(), p.zrodla) << p.nazwa;
        // On failure, the first error messages are printed one per line.
        EXPECT_EQ(w->bledy.Liczba(), 0) << p.nazwa << ": " << w->bledy.Pierwsze().join(u'\n').toStdString();
        // Every file must reach the end of its header.
        EXPECT_TRUE(w->plik.Naglowek().Zakonczony) << p.nazwa;
    }
}

// The same sample in UTF-8 and in UTF-16LE must give the same store values. Dates are kept as text
// in day-month-year order, and a BEF date already reads "przed".
TEST_F(KorpusGedcom, Sample555InUtf8AndUtf16)
{
    for (const char *nazwa : {"555SAMPLE.GED", "555SAMPLE16LE.GED"}) {
        const auto w = wczytajPlik(korpus(nazwa));
        _Osoba *robert = znajdzOsobe(w->dane, QStringLiteral("@I1@"));
        ASSERT_NE(robert, nullptr) << nazwa;
        EXPECT_EQ(robert->Tresc->Imiona, QStringLiteral("Robert Eugene")) << nazwa;
        EXPECT_EQ(robert->Tresc->Nazwisko, QStringLiteral("Williams")) << nazwa;
        EXPECT_EQ(robert->Tresc->Plec, QStringLiteral("M")) << nazwa;
        EXPECT_EQ(robert->Tresc->DataUrodzenia, QStringLiteral("02-10-1822")) << nazwa;
        EXPECT_EQ(robert->Tresc->MiejsceUrodzenia,
                  QStringLiteral("Weston, Madison, Connecticut, United States of America"))
            << nazwa;
        EXPECT_EQ(robert->Tresc->DataZgonu, QStringLiteral("14-04-1905")) << nazwa;
        EXPECT_TRUE(robert->Tresc->Zmarla) << nazwa;
        ASSERT_EQ(robert->Tresc->ListaOdwolan.size(), 1u) << nazwa;
        EXPECT_EQ(robert->Tresc->ListaOdwolan[0].Rzadkie().Strona, QStringLiteral("Sec. 2, p. 45")) << nazwa;
        EXPECT_EQ(robert->Tresc->ListaOdwolan[0].Rzadkie().Typ, QStringLiteral("T503")) << nazwa;
        EXPECT_EQ(znajdzOsobe(w->dane, QStringLiteral("@I2@"))->Tresc->DataUrodzenia, QStringLiteral("przed 1828"));

        // The first family and the first source of the store, in file order.
        const _Fam &f1 = w->dane.RekordyRodzin[0];
        EXPECT_EQ(f1.Maz, QStringLiteral("@I1@")) << nazwa;
        EXPECT_EQ(f1.Zona, QStringLiteral("@I2@")) << nazwa;
        EXPECT_EQ(f1.ListaDzieci, std::vector<QString>{QStringLiteral("@I3@")}) << nazwa;
        EXPECT_EQ(f1.SlubData, QStringLiteral("12-1859")) << nazwa;

        const _SOURCE &s1 = w->dane.RekordyZrodel[0];
        EXPECT_EQ(s1.Tytul, QStringLiteral("Madison County Birth, Death, and Marriage Records")) << nazwa;
        EXPECT_EQ(s1.Skrot, QStringLiteral("Madison BMD Records")) << nazwa;
        EXPECT_EQ(s1.Sygnatura, QStringLiteral("13B-1234.01")) << nazwa;
    }
}

TEST_F(KorpusGedcom, TortureTestInAnsel)
{
    const auto w = wczytajPlik(korpus("TGC55CLF.ged"));
    // Two NAME structures: the second, without GIVN and SURN, replaces the
    // name value; the parts come from the first.
    const _Osoba *joseph = znajdzOsobe(w->dane, QStringLiteral("@PERSON1@"));
    ASSERT_NE(joseph, nullptr);
    EXPECT_EQ(joseph->Tresc->Nazwa, QStringLiteral("William John /Smith/"));
    EXPECT_EQ(joseph->Tresc->Imiona, QStringLiteral("Joseph"));
    EXPECT_EQ(joseph->Tresc->Nazwisko, QStringLiteral("Torture"));
    EXPECT_EQ(joseph->Tresc->Rzadkie().Tytul, QStringLiteral("Prof."));
    EXPECT_EQ(joseph->Tresc->DataUrodzenia, QStringLiteral("31-12-1965"));
    EXPECT_EQ(joseph->Tresc->MiejsceUrodzenia, QStringLiteral("Salt Lake City, UT, USA"));
    ASSERT_GE(joseph->Tresc->ListaOdwolan.size(), 2u);
    // The second citation carries the page, the event type, and an entry date and text, read from
    // the ANSEL file.
    const _ODWOLANIE &c = joseph->Tresc->ListaOdwolan[1];
    EXPECT_EQ(c.Rzadkie().Strona, QStringLiteral("55"));
    EXPECT_EQ(c.Rzadkie().Typ, QStringLiteral("Event type cited in source"));
    EXPECT_EQ(c.Rzadkie().WpisData, QStringLiteral("01-01-1900"));
    // The blank at the CONC split is kept.
    EXPECT_EQ(c.Rzadkie().WpisTekst, QStringLiteral("Here is some text from the source specific to this source citation.\r\n"
                                          "Here is more text but on a new line."));
    EXPECT_EQ(znajdzOsobe(w->dane, QStringLiteral("@I13@"))->Tresc->Nazwa, QStringLiteral("Lucy Special /ANSEL/"));

    // The note records, which the passes do not keep, show the decoding.
    QString tekst;
    // Lines are joined with '\n'. None of the searched strings contains one, so each match lies
    // within one decoded line.
    for (qsizetype i = 0; i < w->plik.Linie().Liczba(); ++i)
        {
        tekst += w->plik.Linie().Linia(i);
        tekst += u'\n';
    }
    EXPECT_TRUE(tekst.contains(QStringLiteral("\u00C1B\u0301\u0106D\u0301\u00C9"))) << "acute accents";
    EXPECT_TRUE(tekst.contains(QStringLiteral("slash l - uppercase (Ł)")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("es zet (ß)")));
}

TEST_F(KorpusGedcom, EncodingProbes)
{
    // The probe's level-0 line opens no record: it is not read, and listed
    // with its text decoded.
    const auto ansel = wczytajPlik(korpus("ansel_specified.ged"));
    // The reader's line list for the ANSEL probe holds five lines.
    ASSERT_EQ(ansel->plik.Linie().Liczba(), 5);
    StrumienGedcom strumien;
    ASSERT_TRUE(strumien.Otworz(korpus("ansel_specified.ged")));
    // The pass runs with a callback that does nothing; only its list of skipped lines is checked
    // afterwards.
    ASSERT_TRUE(strumien.Przejdz([](QStringView, std::uint32_t) {}));
    ASSERT_EQ(strumien.PominieteLinie().Liczba(), 1);
    // The skipped-line message gives the line number and quotes the decoded text.
    EXPECT_TRUE(strumien.PominieteLinie().Pierwsze()[0].contains(
        QStringLiteral("Wiersz 5 (\u201E0 TEXT a \u00DEo\u030Arn in my side\u201D)")));

    const auto utf16 = wczytajPlik(korpus("utf16le_bom.ged"));
    // The UTF-16LE probe with a BOM declares UNICODE in its header, and its first decoded line
    // reads exactly "0 HEAD".
    EXPECT_EQ(utf16->plik.Naglowek().Char, QStringLiteral("UNICODE"));
    EXPECT_EQ(utf16->plik.Linie().Linia(0).toString(), QStringLiteral("0 HEAD"));
}

// The same files go through the full import, and the database counts match the reader's counts
// above.
TEST_F(KorpusDoBazy, EveryFileImportsWithItsPersonsAndFamilies)
{
    struct Plik
    {
        const char *nazwa;
        int osoby, rodziny, zrodla;
    };
    const Plik pliki[] = {
        {"555SAMPLE.GED", 3, 2, 1},   {"555SAMPLE16LE.GED", 3, 2, 1}, {"MINIMAL555.GED", 0, 0, 0},
        {"TGC551LF.ged", 15, 7, 2},   {"TGC55CLF.ged", 15, 7, 2},     {"ansel_specified.ged", 0, 0, 0},
        {"utf16le_bom.ged", 0, 0, 0}, {"utf8_bom.ged", 0, 0, 0},
    };
    for (const Plik &p : pliki) {
        // UsunDane clears the database before each import, so the counts are per file.
        const auto wynik = ImportujGedcom(baza, korpus(p.nazwa), {.UsunDane = true});
        EXPECT_TRUE(wynik.Wczytano) << p.nazwa << ": " << wynik.Blad.toStdString();
        EXPECT_EQ(baza.LiczbaOsob(), p.osoby) << p.nazwa;
        EXPECT_EQ(baza.LiczbaRodzin(), p.rodziny) << p.nazwa;
        EXPECT_EQ(baza.LiczbaZrodel(), p.zrodla) << p.nazwa;
    }
    // Checked after all the files: the UI received no message.
    EXPECT_TRUE(ui.messages.isEmpty()) << "no record of the corpus fails";
}

TEST_F(KorpusDoBazy, Sample555AsAFamilyHistorianSeesIt)
{
    for (const char *nazwa : {"555SAMPLE.GED", "555SAMPLE16LE.GED"}) {
        ASSERT_TRUE(ImportujGedcom(baza, korpus(nazwa), {.UsunDane = true}).Wczytano) << nazwa;
        // People are found by first name and surname; the second given name is kept apart.
        TDaneOsoby *robert = osoba(U("Robert"), U("Williams"));
        TDaneOsoby *mary = osoba(U("Mary"), U("Wilson"));
        TDaneOsoby *joe = osoba(U("Joe"), U("Williams"));
        ASSERT_TRUE(robert && mary && joe) << nazwa;
        EXPECT_EQ(robert->ImieDrugie, U("Eugene")) << nazwa;
        EXPECT_TRUE(robert->JestMezczyzna()) << nazwa;
        // In the database, dates show as DD.MM.YYYY, and "przed 1828" keeps its qualifier.
        EXPECT_EQ(robert->Dataur.Tekst(false), U("02.10.1822")) << nazwa;
        EXPECT_EQ(robert->Datazg.Tekst(false), U("14.04.1905")) << nazwa;
        EXPECT_EQ(robert->Miejscezg, U("Stamford, Fairfield, Connecticut, United States of America")) << nazwa;
        EXPECT_EQ(mary->Dataur.Tekst(false), U("przed 1828")) << nazwa;
        EXPECT_TRUE(mary->JestKobieta()) << nazwa;
        EXPECT_EQ(joe->Dataur.Tekst(false), U("11.06.1861")) << nazwa;
        EXPECT_EQ(rodzice(joe), std::pair(robert, mary)) << nazwa;
        EXPECT_EQ(partner(robert), mary) << nazwa;
        EXPECT_EQ(partner(mary), robert) << nazwa;
        // Robert has two unions; partner() takes the first, which is the one with Mary.
        EXPECT_EQ(robert->Zwiazki.size(), 2u) << nazwa;
        ASSERT_EQ(robert->Odwolania.size(), 1u) << nazwa;
        const TZrodloOdwolanie *odwolanie = baza.ZnajdzOdwolanie(robert->Odwolania[0]);
        EXPECT_EQ(odwolanie->Strona(), U("Sec. 2, p. 45")) << nazwa;
        EXPECT_EQ(baza.ZnajdzZrodlo(odwolanie->IdZrodla)->Nazwa, U("Madison BMD Records")) << nazwa;
    }
}

TEST_F(KorpusDoBazy, TortureTestAsAFamilyHistorianSeesIt)
{
    // Both torture-test files must give the same answers.
    for (const char *nazwa : {"TGC55CLF.ged", "TGC551LF.ged"}) {
        ASSERT_TRUE(ImportujGedcom(baza, korpus(nazwa), {.UsunDane = true}).Wczytano) << nazwa;
        TDaneOsoby *joseph = osoba(U("Joseph"), U("Torture"));
        ASSERT_NE(joseph, nullptr) << nazwa;
        EXPECT_EQ(joseph->Tekst(TDaneOsoby::Tytul), U("Prof.")) << nazwa;
        EXPECT_EQ(joseph->Dataur.Tekst(false), U("31.12.1965")) << nazwa;
        EXPECT_EQ(joseph->Miejsceur, U("Salt Lake City, UT, USA")) << nazwa;
        // ABT dates show as "około" followed by the full date.
        EXPECT_EQ(joseph->Datazg.Tekst(false), U("około 15.01.2001")) << nazwa;
        EXPECT_EQ(joseph->DataChrztu.Tekst(false), U("około 31.12.1997")) << nazwa;
        // Natural parents: only a father; the caregiver's family adopted him.
        const auto [ojciec, matka] = rodzice(joseph);
        ASSERT_NE(ojciec, nullptr) << nazwa;
        // The father's two given names land in the first and second given-name fields.
        EXPECT_EQ(ojciec->ImiePierwsze + u' ' + ojciec->ImieDrugie, U("William Joseph")) << nazwa;
        EXPECT_EQ(matka, nullptr) << nazwa;
        // The true argument asks for the family where he is an adopted child.
        const TRodzina *adopcyjna = baza.ZnajdzRodzineDziecka(joseph->Id, true);
        ASSERT_NE(adopcyjna, nullptr) << nazwa;
        const TDaneOsoby *partnerka = partner(joseph);
        ASSERT_NE(partnerka, nullptr) << nazwa;
        EXPECT_EQ(partnerka->ImiePierwsze, U("Mary")) << nazwa;
        EXPECT_EQ(partnerka->Nazwisko, U("Jones")) << nazwa;
        // Joseph has two unions, and partner() takes the first, which is the one with Mary Jones.
        EXPECT_EQ(joseph->Zwiazki.size(), 2u) << nazwa;

        const TDaneOsoby *lucy = osoba(U("Lucy"), U("ANSEL"));
        ASSERT_NE(lucy, nullptr) << nazwa;
        EXPECT_EQ(lucy->Datazg.Tekst(false), U("31.12.1990")) << nazwa;
        EXPECT_EQ(partner(lucy), osoba(U("Charlie"), U("ANSEL"))) << nazwa;
    }
}

} // namespace
