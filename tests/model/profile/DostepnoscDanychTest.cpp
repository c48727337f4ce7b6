// The description format derived at start-up from the display profile, and
// the option switches of the display-options form.
#include "model/DostepnoscDanych.h"
#include "tests/model/profile/ProfilTestSupport.h"
#include "model/QMBaza.h"

#include <memory>

namespace {

// The fixture starts each test from the registry fixture with dates printed day-month-year and
// Polish texts, so every expected description string below depends on both settings.
class DostepnoscDanychTest : public RejestrTest
{
protected:
    void SetUp() override
    {
        RejestrTest::SetUp();
        gFormatDaty = QStringLiteral("dd-MM-yyyy");
        gTeksty.KodJezyka = QStringLiteral("PL");
    }
    // A dead man, born and died on known days, with every place.
    static std::unique_ptr<TDaneOsoby> janKowalski()
    {
        auto o = std::make_unique<TDaneOsoby>();
        o->Id = 20;
        o->ImiePierwsze = QStringLiteral("Jan");
        o->Nazwisko = QStringLiteral("Kowalski");
        o->Rodowe = QStringLiteral("Nowak");
        o->Identyfikator = QStringLiteral("7");
        // Both dates are set from their stored form; the expected strings in the tests show them
        // as 12-05-1850 and 03-04-1920 under the dd-MM-yyyy format.
        o->Dataur.UstawZZapisu(QStringLiteral("#112051850"));
        o->Miejsceur = U("Kraków");
        o->Zmarla = true;
        o->Datazg.UstawZZapisu(QStringLiteral("#103041920"));
        o->Miejscezg = QStringLiteral("Warszawa");
        return o;
    }

    // The description uses the global FormatOpisuOsoby, so each check reads whatever
    // InitDisplayOptions or ZapiszZmiany last derived into that global, not anything held by
    // m_dostepnosc.
    static QString opis(const std::unique_ptr<TDaneOsoby> &osoba) { return osoba->Opis(FormatOpisuOsoby); }

    // The looping tests use fresh DostepnoscDanych() temporaries instead, because
    // InitDisplayOptions writes the global format either way.
    DostepnoscDanych m_dostepnosc;
};

TEST_F(DostepnoscDanychTest, WithoutAProfileFormatNineWithFullDates)
{
    // There is no export file here, because RejestrTest removes it in SetUp. The profile filter
    // therefore equals the UstawDomyslne(0, false) defaults, and the format is entry 9 with full
    // dates (mode 1) and no privacy rules.
    m_dostepnosc.InitDisplayOptions();

    FiltrDanych domyslny;
    domyslny.UstawDomyslne(0, false);
    EXPECT_EQ(m_dostepnosc.FiltrProfilu(), domyslny);
    EXPECT_EQ(FormatOpisuOsoby.Nazwa, gListaOpisowOsoby.Formaty[9].Nazwa);
    EXPECT_FALSE(FormatOpisuOsoby.PokazId);
    EXPECT_EQ(FormatOpisuOsoby.DataUrZyjacych, 1);
    EXPECT_EQ(FormatOpisuOsoby.DataUrZmarlych, 1);
    EXPECT_EQ(FormatOpisuOsoby.DataZgonu, 1);
    EXPECT_FALSE(FormatOpisuOsoby.UsunDaneZastrzezone);
    EXPECT_FALSE(FormatOpisuOsoby.DlaZastrzezonychPokazImieiNazwisko);
    // Format 9 puts the surname first and the maiden name between slashes, and it leaves out both
    // places.
    EXPECT_EQ(opis(janKowalski()), U("Kowalski Jan /Nowak/ (*12-05-1850 - +03-04-1920)"));
}

TEST_F(DostepnoscDanychTest, TheProfileChoosesFormatDateModesAndPrivacy)
{
    struct Przypadek
    {
        const char *opis;
        QStringList wartosci;  // beside the required ones
        const char *oczekiwany;
        bool zastrzezona = false;
    };
    // Each case rewrites profil_20 and derives the global format again. The person's description
    // then shows which format, date modes and privacy rules the profile chose.
    const Przypadek przypadki[] = {
        {"death year only", {QStringLiteral("\"_DataZgonu\"=dword:00000002")},
         "Kowalski Jan /Nowak/ (*12-05-1850 - +1920)"},
        {"format 1, births as years", {QStringLiteral("\"_RodzajOpisu\"=dword:00000001"),
                                       QStringLiteral("\"_DataUrZmarlych\"=dword:00000002")},
         "Jan Kowalski (*1850 Kraków - +03-04-1920 Warszawa)"},
        {"no birth date", {QStringLiteral("\"_DataUrZmarlych\"=dword:00000000")},
         "Kowalski Jan /Nowak/ (* - +03-04-1920)"},
        {"restricted by name only", {QStringLiteral("\"_UsunDaneZastrzezone\"=dword:00000001"),
                                     QStringLiteral("\"_DlaZastrzezonychPokazImieiNazwisko\"=dword:00000001")},
         "Kowalski Jan /Nowak/", true},
        {"restricted hidden", {QStringLiteral("\"_UsunDaneZastrzezone\"=dword:00000001")},
         "{%1}", true},
        {"restricted shown when the profile allows", {}, "Kowalski Jan /Nowak/ (*12-05-1850 - +03-04-1920)", true},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The required flag line is taken out and added back as 0, and the case's own lines come
        // after it. In the two privacy cases a later _UsunDaneZastrzezone=1 follows the 0, and the
        // test expects the later line to count.
        QStringList wartosci = WartosciWymagane.filter(QRegularExpression(QStringLiteral("^(?!\"_UsunDaneZastrzezone\")")));
        wartosci << QStringLiteral("\"_UsunDaneZastrzezone\"=dword:00000000") << p.wartosci;
        zapiszRejestr(QStringLiteral("profil_20"), wartosci);
        DostepnoscDanych().InitDisplayOptions();
        auto jan = janKowalski();
        // Setting Publikacja to "1" is what brings the privacy settings into play. Cases without
        // it are described in full whatever the profile says.
        if (p.zastrzezona)
            jan->RzadkieDoZapisu().Publikacja = QStringLiteral("1");
        // arg turns "{%1}" into the restricted-person text in braces; expected strings with no %1
        // come back unchanged.
        EXPECT_EQ(opis(jan), QString::fromUtf8(p.oczekiwany).arg(gTeksty.Tekst(TekstNr::OsobaZastrzezona)));
    }
}

TEST_F(DostepnoscDanychTest, AnIncompleteProfileIsReplacedWhole)
{
    // Leaving out the required _Historia makes the profile incomplete. The test expects the whole
    // profile replaced by defaults: format 9 and death mode 1, despite the 0 and 2 written.
    QStringList wartosci = WartosciWymagane.filter(QRegularExpression(QStringLiteral("^(?!\"_Historia\")")));
    wartosci << QStringLiteral("\"_RodzajOpisu\"=dword:00000000") << QStringLiteral("\"_DataZgonu\"=dword:00000002");
    zapiszRejestr(QStringLiteral("profil_20"), wartosci);
    m_dostepnosc.InitDisplayOptions();

    EXPECT_EQ(m_dostepnosc.FiltrProfilu().RodzajOpisu, 9);
    EXPECT_EQ(m_dostepnosc.FiltrProfilu().DataZgonu, 1);
    EXPECT_EQ(opis(janKowalski()), U("Kowalski Jan /Nowak/ (*12-05-1850 - +03-04-1920)"));
}

TEST_F(DostepnoscDanychTest, AFormatIndexOutsideTheListMeansFormatNine)
{
    // Each value is written as the raw dword. The test expects 0000000b, which is 11, to be kept,
    // and the other three to fall back to format 9.
    for (const char *rodzaj : {"0000000c", "ffffffff", "80000000", "0000000b"}) {
        SCOPED_TRACE(rodzaj);
        zapiszRejestr(QStringLiteral("profil_20"),
                      QStringList(WartosciWymagane) << QStringLiteral("\"_RodzajOpisu\"=dword:") + QLatin1String(rodzaj));
        DostepnoscDanych().InitDisplayOptions();
        const int oczekiwany = QLatin1String(rodzaj) == QLatin1String("0000000b") ? 11 : 9;
        EXPECT_EQ(FormatOpisuOsoby.Nazwa, gListaOpisowOsoby.Formaty[std::size_t(oczekiwany)].Nazwa);
    }
}

TEST_F(DostepnoscDanychTest, PhotoCaptionsUseTheDerivedFormat)
{
    // Format 0 with death year only: the expected caption shows the given name first, no maiden
    // name and a death year without day or month.
    zapiszRejestr(QStringLiteral("profil_20"), QStringList(WartosciWymagane)
                                                   << QStringLiteral("\"_RodzajOpisu\"=dword:00000000")
                                                   << QStringLiteral("\"_DataZgonu\"=dword:00000002"));
    m_dostepnosc.InitDisplayOptions();

    QMBaza baza;
    // The caption lookup goes through the global gBaza, so it points at this local base and is set
    // back to null before the base is destroyed.
    gBaza = &baza;
    auto zdjecie = std::make_unique<TZdjecie>();
    zdjecie->Id = 3;
    baza.DodajZdjecie(std::move(zdjecie));
    auto jan = janKowalski();
    jan->Zdjecia = {3};
    baza.DodajOsobe(std::move(jan));
    // Owners are linked through each person's Zdjecia list; Jan lists photo 3, so its caption
    // describes him.
    baza.PrzypiszWlascicieliZdjec();
    EXPECT_EQ(baza.ZnajdzZdjecie(3)->OpisWlasciciela(), U("Jan Kowalski (*12-05-1850 - +1920)"));
    gBaza = nullptr;
}

TEST_F(DostepnoscDanychTest, SavingTheSwitchesWritesTheGlobalsAndDerivesAgain)
{
    // Before any change, the switches read back from the globals equal a default-constructed set.
    EXPECT_EQ(PrzelacznikiWyswietlania::ZGlobalnych(), PrzelacznikiWyswietlania());

    PrzelacznikiWyswietlania p;
    p.NazwiskoDuzeLitery = true;
    p.IDJakoLiczba = false;
    p.IDNaFormularzuRodzinnym = true;
    p.IDwOpisieOsoby = true;
    p.UkryjDaneZwiazku = true;
    p.DodajKoncowke = true;
    p.PokazOpisZwiazekSposob = 0;
    p.PokazDateChrztuGdyBrakDatyUr = true;
    // Saving writes each switch into its global and derives the description format again at once.
    // That is why PokazId turns true and the description gains the " r." endings and "ID:7".
    m_dostepnosc.ZapiszZmiany(p);
    EXPECT_EQ(PrzelacznikiWyswietlania::ZGlobalnych(), p);
    EXPECT_TRUE(FormatOpisuOsoby.PokazId);
    EXPECT_EQ(opis(janKowalski()), U("Kowalski Jan /Nowak/ (*12-05-1850 r. - +03-04-1920 r.) ID:7"));

    // With the language switched to EN, the same save leaves gDodajKoncowke false even though p
    // asks for the ending.
    gTeksty.KodJezyka = QStringLiteral("EN");
    m_dostepnosc.ZapiszZmiany(p);
    EXPECT_FALSE(gDodajKoncowke) << "the ending is Polish only";
}

} // namespace
