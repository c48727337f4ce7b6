// The twelve description formats and the person texts built with them.
#include "tests/model/ModelTestSupport.h"
#include "model/QM_OpisOsoby.h"
#include "model/TDaneOsoby.h"

namespace {

class OpisOsoby : public ModelTest
{
protected:
    // The descriptions depend on the date format and language, so both are fixed after the base
    // SetUp.
    void SetUp() override
    {
        ModelTest::SetUp();
        gFormatDaty = QStringLiteral("dd-MM-yyyy");
        gTeksty.KodJezyka = QStringLiteral("PL");
    }

    // A dead man with every place the formats can show.
    static TDaneOsoby janKowalski()
    {
        // The birth date is full but the death date is only a year ("#100001920" has zero day and
        // month), so descriptions show 12-05-1850 beside 1920.
        TDaneOsoby o;
        o.ImiePierwsze = QStringLiteral("Jan");
        o.ImieDrugie = QStringLiteral("Maria");
        o.Nazwisko = QStringLiteral("Kowalski");
        o.Rodowe = QStringLiteral("Nowak");
        o.Plec = 1;
        o.Dataur.UstawZZapisu(QStringLiteral("#112051850"));
        o.Miejsceur = QStringLiteral("Kraków");
        o.Zmarla = true;
        o.Datazg.UstawZZapisu(QStringLiteral("#100001920"));
        o.Miejscezg = QStringLiteral("Warszawa");
        o.Miejscepochowku = QStringLiteral("Powązki");
        o.Identyfikator = QStringLiteral("7");
        return o;
    }
};

} // namespace

TEST_F(OpisOsoby, TheTwelveFormatsTheirCaptionsAndTheirDescriptions)
{
    struct Format
    {
        const char *nazwa;
        const char *opis;
    };
    // The formats come in groups of three: name first, name first with the maiden name, surname
    // first, then surname first with the maiden name; within each group, places and then the
    // burial place are added in turn.
    const Format formaty[] = {
        {"imię naz. (*d. ur. - +d. zg.)", "Jan Maria Kowalski (*12-05-1850 - +1920)"},
        {"imię naz. (*d. ur. m. ur. - +d. zg. m. zg.)",
         "Jan Maria Kowalski (*12-05-1850 Kraków - +1920 Warszawa)"},
        {"imię naz. (*d. ur. m. ur. - +d. zg. m. zg. /m. poch./)",
         "Jan Maria Kowalski (*12-05-1850 Kraków - +1920 Warszawa /Powązki/)"},
        {"imię naz. /rod./ (*d. ur. - +d. zg.)", "Jan Maria Kowalski /Nowak/ (*12-05-1850 - +1920)"},
        {"imię naz. /rod./ (*d. ur. m. ur. - +d. zg. m. zg.)",
         "Jan Maria Kowalski /Nowak/ (*12-05-1850 Kraków - +1920 Warszawa)"},
        {"imię naz. /rod./ (*d. ur. m. ur. - +d. zg. m. zg. /m. poch./)",
         "Jan Maria Kowalski /Nowak/ (*12-05-1850 Kraków - +1920 Warszawa /Powązki/)"},
        {"naz. imię (*d. ur. - +d. zg.)", "Kowalski Jan Maria (*12-05-1850 - +1920)"},
        {"naz. imię (*d. ur. m. ur. - +d. zg. m. zg.)",
         "Kowalski Jan Maria (*12-05-1850 Kraków - +1920 Warszawa)"},
        {"naz. imię (*d. ur. m. ur. - +d. zg. m. zg. /m. poch./)",
         "Kowalski Jan Maria (*12-05-1850 Kraków - +1920 Warszawa /Powązki/)"},
        {"naz. imię /rod./ (*d. ur. - +d. zg.)", "Kowalski Jan Maria /Nowak/ (*12-05-1850 - +1920)"},
        {"naz. imię /rod./ (*d. ur. m. ur. - +d. zg. m. zg.)",
         "Kowalski Jan Maria /Nowak/ (*12-05-1850 Kraków - +1920 Warszawa)"},
        {"naz. imię /rod./ (*d. ur. m. ur. - +d. zg. m. zg. /m. poch./)",
         "Kowalski Jan Maria /Nowak/ (*12-05-1850 Kraków - +1920 Warszawa /Powązki/)"},
    };
    // The table must cover all 12 formats.
    ASSERT_EQ(gListaOpisowOsoby.Formaty.size(), std::size(formaty));
    TDaneOsoby jan = janKowalski();
    for (int n = 0; n < 12; ++n) {
        const QM_OpisOsoby format = gListaOpisowOsoby.Pobierz(n);
        EXPECT_EQ(format.Nazwa, QString::fromUtf8(formaty[n].nazwa)) << n;
        EXPECT_EQ(jan.Opis(format), QString::fromUtf8(formaty[n].opis)) << n;
    }
}

TEST_F(OpisOsoby, ExamplesOfFormatNine)
{
    const QM_OpisOsoby format = gListaOpisowOsoby.Pobierz(9);
    // Format 9 puts the surname first with the maiden name and dates only, and shows no ID of its
    // own.
    EXPECT_FALSE(format.PokazId);

    TDaneOsoby jan;
    jan.ImiePierwsze = QStringLiteral("Jan");
    jan.Nazwisko = QStringLiteral("Kowalski");
    jan.Dataur.UstawZZapisu(QStringLiteral("#112051850"));
    jan.Datazg.UstawZZapisu(QStringLiteral("#100001920"));
    jan.Zmarla = true;
    EXPECT_EQ(jan.Opis(format), QStringLiteral("Kowalski Jan (*12-05-1850 - +1920)"));
    jan.Zmarla = false; // a living person has no death part, whatever the date says
    EXPECT_EQ(jan.Opis(format), QStringLiteral("Kowalski Jan (*12-05-1850 - )"));

    TDaneOsoby anna;
    anna.ImiePierwsze = QStringLiteral("Anna");
    anna.Nazwisko = QStringLiteral("Nowak");
    anna.Rodowe = QStringLiteral("Kowalska");
    // With no dates only the markers "* - " remain.
    EXPECT_EQ(anna.Opis(format), QStringLiteral("Nowak Anna /Kowalska/ (* - )"));
    anna.Rodowe = QStringLiteral("NOWAK");
    // A maiden name equal to the surname apart from case, "NOWAK" beside "Nowak", is left out.
    EXPECT_EQ(anna.Opis(format), QStringLiteral("Nowak Anna (* - )"));
    anna.Nazwisko = QStringLiteral("Łącka");
    anna.Rodowe = QStringLiteral("łącka");
    // "łącka" beside "Łącka" is still shown: the comparison does not treat these two as equal.
    EXPECT_EQ(anna.Opis(format), QStringLiteral("Łącka Anna /łącka/ (* - )"));
    anna.ImiePierwsze.clear();
    anna.Rodowe.clear();
    // An empty first name leaves two spaces before the date part.
    EXPECT_EQ(anna.Opis(format), QStringLiteral("Łącka  (* - )"));
}

TEST_F(OpisOsoby, OutOfRangeFormatIndexGivesFormatNineAndTheIdOptionApplies)
{
    // Any index outside 0 to 11 falls back to format 9, which is also the global FormatOpisuOsoby,
    // with the full birth date for the living.
    for (const int n : {-1, 12, 1000})
        EXPECT_EQ(gListaOpisowOsoby.Pobierz(n).Nazwa, gListaOpisowOsoby.Formaty[9].Nazwa) << n;
    EXPECT_EQ(FormatOpisuOsoby.Nazwa, gListaOpisowOsoby.Formaty[9].Nazwa);
    EXPECT_EQ(FormatOpisuOsoby.DataUrZyjacych, QM_OpisOsoby::PelnaData);

    // With the global ID option on, format 6 appends " ID:7" from Identyfikator.
    gIDwOpisieOsoby = true;
    TDaneOsoby jan = janKowalski();
    EXPECT_EQ(jan.Opis(gListaOpisowOsoby.Pobierz(6)), QStringLiteral("Kowalski Jan Maria (*12-05-1850 - +1920) ID:7"));
    QM_OpisOsoby tylkoNazwa = gListaOpisowOsoby.Pobierz(6);
    // After preset 3 only the names remain and no ID is added, until PokazId is set on the format
    // itself.
    tylkoNazwa.UstawTyp(3);
    EXPECT_EQ(jan.Opis(tylkoNazwa), QStringLiteral("Kowalski Jan Maria"));
    tylkoNazwa.PokazId = true;
    EXPECT_EQ(jan.Opis(tylkoNazwa), QStringLiteral("Kowalski Jan Maria ID:7"));

    FormatOpisuOsoby.UstawTyp(0);
    // The global format is changed and then reset, so the check shows that ResetujGlobalne
    // restores DataUr for the tests that follow.
    ResetujGlobalne();
    EXPECT_TRUE(FormatOpisuOsoby.DataUr);
}

TEST_F(OpisOsoby, PresetsChangeTheFlagsButNotTheCaption)
{
    QM_OpisOsoby f = gListaOpisowOsoby.Pobierz(5);
    const QString nazwa = f.Nazwa;
    // UstawTyp rewrites the flags only; the caption of format 5 stays although the output no
    // longer matches it.
    f.UstawTyp(2);
    EXPECT_EQ(f.Nazwa, nazwa);
    TDaneOsoby jan = janKowalski();
    // Preset 2: surname first with the maiden name, no dates.
    EXPECT_EQ(jan.Opis(f), QStringLiteral("Kowalski Jan Maria /Nowak/"));

    f.UstawTyp(4);
    // Preset 4: name first with the maiden name and years only.
    EXPECT_EQ(jan.Opis(f), QStringLiteral("Jan Maria Kowalski /Nowak/ (*1850 - +1920)"));
    f.UstawTyp(10);
    // Preset 10: everything, including places, the burial place and the ID.
    EXPECT_EQ(jan.Opis(f),
              QStringLiteral("Jan Maria Kowalski /Nowak/ (*12-05-1850 Kraków - +1920 Warszawa /Powązki/) ID:7"));
    f.UstawTyp(1);
    EXPECT_EQ(jan.Opis(f), QStringLiteral("Jan Maria Kowalski /Nowak/"));
    f.UstawTyp(0);
    // 99 is no preset, so preset 0's flags stay, and they give the same text as preset 1.
    f.UstawTyp(99); // unknown presets change nothing
    EXPECT_EQ(jan.Opis(f), QStringLiteral("Jan Maria Kowalski /Nowak/"));

    QM_OpisOsoby domyslny;
    // A default-built format has no caption until ZbudujNazwe derives one from its flags, which
    // ask for dates and places, name first.
    EXPECT_TRUE(domyslny.Nazwa.isEmpty());
    domyslny.ZbudujNazwe();
    EXPECT_EQ(domyslny.Nazwa, QStringLiteral("imię naz. (*d. ur. m. ur. - +d. zg. m. zg.)"));
}

TEST_F(OpisOsoby, RestrictedPersons)
{
    TDaneOsoby jan = janKowalski();
    // A non-empty Publikacja marks the person restricted; with format 11 as fetched, everything is
    // still shown.
    jan.RzadkieDoZapisu().Publikacja = QStringLiteral("x");
    QM_OpisOsoby f = gListaOpisowOsoby.Pobierz(11);
    EXPECT_EQ(jan.Opis(f),
              QStringLiteral("Kowalski Jan Maria /Nowak/ (*12-05-1850 Kraków - +1920 Warszawa /Powązki/)"));
    EXPECT_FALSE(jan.OpisUkryty);

    f.UsunDaneZastrzezone = true;
    // With UsunDaneZastrzezone the description becomes text 329 in braces, Opis sets OpisUkryty on
    // the person, and the birth and death parts come back empty.
    EXPECT_EQ(jan.Opis(f), u'{' + gTeksty.Tekst(329) + u'}');
    EXPECT_FALSE(gTeksty.Tekst(329).isEmpty());
    EXPECT_TRUE(jan.OpisUkryty);
    EXPECT_EQ(jan.OpisUrodzenia(1, 1, true, true, QStringLiteral("*")), QString());
    EXPECT_EQ(jan.OpisZgonu(1, true, true, true, QStringLiteral("+")), QString());

    f.DlaZastrzezonychPokazImieiNazwisko = true;
    // Allowing names for restricted persons shows the names and maiden name without dates, and
    // OpisUkryty is cleared again.
    EXPECT_EQ(jan.Opis(f), QStringLiteral("Kowalski Jan Maria /Nowak/"));
    EXPECT_FALSE(jan.OpisUkryty);
}

TEST_F(OpisOsoby, BirthAndDeathParts)
{
    TDaneOsoby jan = janKowalski();
    EXPECT_EQ(jan.OpisUrodzenia(1, 2, true, false, QStringLiteral("x")), QStringLiteral("*1850 Kraków"));
    EXPECT_EQ(jan.OpisUrodzenia(2, 1, false, false, QString()), QStringLiteral("12-05-1850"));
    EXPECT_EQ(jan.OpisZgonu(3, true, true, false, QStringLiteral("+")), QStringLiteral("+ Warszawa /Powązki/"));
    // With false flags only the death year follows the marker.
    EXPECT_EQ(jan.OpisZgonu(1, false, false, false, QStringLiteral("+")), QStringLiteral("+1920"));
    jan.Dataur = QMData();
    jan.Miejsceur.clear();
    // Without a date or place, only the marker that was passed in is left.
    EXPECT_EQ(jan.OpisUrodzenia(1, 1, true, false, QStringLiteral("*")), QStringLiteral("*"));
}

TEST_F(OpisOsoby, GivenNamesAndSurname)
{
    struct Przypadek
    {
        const char *pierwsze;
        const char *drugie;
        const char *imiona;
    };
    // A blank or whitespace-only second name is dropped, and an empty first name leaves the second
    // one alone, with no leading space.
    const Przypadek przypadki[] = {
        {"Jan", "", "Jan"}, {"Jan", "  ", "Jan"}, {"", "Maria", "Maria"}, {"Jan", "Maria", "Jan Maria"}, {"", "", ""},
    };
    for (const Przypadek &p : przypadki) {
        TDaneOsoby o;
        o.ImiePierwsze = QLatin1String(p.pierwsze);
        o.ImieDrugie = QLatin1String(p.drugie);
        EXPECT_EQ(o.Imiona(), QLatin1String(p.imiona)) << p.pierwsze << "|" << p.drugie;
    }

    TDaneOsoby o;
    o.Nazwisko = QStringLiteral("Żak");
    EXPECT_EQ(o.NazwiskoDoWyswietlenia(true), QStringLiteral("Żak"));
    // The global upper-case option changes the surname, Polish letters included, only when the
    // call passes true.
    gNazwiskoDuzeLitery = true;
    EXPECT_EQ(o.NazwiskoDoWyswietlenia(true), QStringLiteral("ŻAK"));
    EXPECT_EQ(o.NazwiskoDoWyswietlenia(false), QStringLiteral("Żak"));
}
