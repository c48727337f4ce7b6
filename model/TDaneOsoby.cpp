/*
 * Fills persons from attribute texts and derives their ages, zodiac signs and one-line
 * descriptions. One static table maps each attribute code to a field, to a text kept by code in
 * Dodatkowe, to a rare field or to a conversion function, and both UstawAtrybut and
 * KatalogAtrybutow go through it. The age methods turn QMData dates into day numbers. They count
 * whole years when both ends are complete dates and otherwise subtract years alone. The
 * description methods read global display settings and the restricted flag, and Opis joins the
 * birth and death parts built by OpisUrodzenia and OpisZgonu.
 */
#include "model/TDaneOsoby.h"

#include "model/DelphiStrings.h"
#include "model/Globals.h"
#include "model/Pomocnicze.h"
#include "model/QMBaza.h"
#include "model/QM_OpisOsoby.h"
#include "model/TabelaAtrybutow.h"

#include <array>

namespace {

using Tabela = TabelaAtrybutow<TDaneOsoby>;
using R = TDaneOsoby::DaneRzadkie;

void ustawNazwisko(TDaneOsoby &o, const QString &v) { o.UstawNazwisko(v); }

// The cause of death as text: a numbered text for a known code, nothing for
// the living.
QString tekstPrzyczyny(bool zmarla, const QString &przyczyna)
{
    // A living person, or an empty text, gives an empty cause whatever the text holds.
    if (!zmarla || przyczyna.isEmpty())
        return QString();
    int kod = 0;
    // A text that is not a number is kept as it stands.
    if (!delphi::TryStrToInt(przyczyna, kod))
        return przyczyna;
    // Codes 0 to OstatniKodPrzyczynyZgonu pick consecutive numbered texts, so code 3 gives the
    // text at PrzyczynaZgonu + 3.
    if (kod >= 0 && kod <= TekstNr::OstatniKodPrzyczynyZgonu)
        return gTeksty.Tekst(TekstNr::PrzyczynaZgonu + kod);
    // Code -1 means no cause; any other number outside the range, e.g. "-5", stays as its digits.
    if (kod == -1)
        return QString();
    return przyczyna;
}

// The cause follows the deceased flag as it stands when the cause is read.
void ustawPrzyczyneZgonu(TDaneOsoby &o, const QString &v)
{
    // The conversion happens when the cause is stored, so a cause stored while Zmarla is still
    // false is kept as an empty text.
    o.UstawRzadkie(&TDaneOsoby::DaneRzadkie::Przyczynazgonu, tekstPrzyczyny(o.Zmarla, v));
}

// A one-digit religion code becomes its kind name; an empty name keeps the digit.
void ustawRelC(TDaneOsoby &o, const QString &v)
{
    QString tekst = v;
    int kod = 0;
    // Only a single character can be a code: "3" looks up kind name 3 of group 1, while "12" is
    // stored unchanged.
    if (v.size() == 1 && delphi::TryStrToInt(v, kod)) {
        const QString nazwa = gTeksty.NazwaRodzaju(1, kod);
        // An empty name means the code has none, so the digit itself is kept.
        if (!nazwa.isEmpty())
            tekst = nazwa;
    }
    o.UstawTekst(TDaneOsoby::RelC, tekst);
}

// Built once on first use and shared by every person. Each entry gives the attribute name, its
// code and where the text goes: a field, the by-code texts through d, a rare field through
// WRzadkich, or a function that converts the text first.
const Tabela &tabela()
{
    // Every entry holding d stores its text in Dodatkowe under that entry's own code, so those
    // attributes need no field of their own.
    constexpr TekstyDodatkowe TDaneOsoby::*d = &TDaneOsoby::Dodatkowe;
    static const Tabela t{
        {"Pole1", 1, d},
        {"Identyfikator", 101, &TDaneOsoby::Identyfikator},
        {"Grupa", 102, d},
        {"Nazwisko", 2, &ustawNazwisko},
        {"Rodowe", 3, &TDaneOsoby::Rodowe},
        {"ImiePierwsze", 4, &TDaneOsoby::ImiePierwsze},
        {"ImieDrugie", 5, &TDaneOsoby::ImieDrugie},
        {"Plec", 6, &TDaneOsoby::Plec, 2},
        {"Dataur", 7, &TDaneOsoby::Dataur},
        {"Tytul", 330, d},
        {"Sufiks", 331, d},
        {"Zmarla", 9, &TDaneOsoby::Zmarla, 0},
        {"Datazg", 10, &TDaneOsoby::Datazg},
        {"Datapog", 321, &Tabela::WRzadkich<&R::Datapog>},
        {"Datapoc", 320, &TDaneOsoby::Datapoc},
        {"FormaPoch", 332, &Tabela::WRzadkich<&R::FormaPoch>},
        {"Publikacja", 110, &Tabela::WRzadkich<&R::Publikacja>},
        {"Woj", 43, d},
        {"Panstwo", 34, d},
        {"Miejscowosc", 35, &Tabela::WRzadkich<&R::Miejscowosc>},
        {"Kod", 39, d},
        {"Ulica", 40, d},
        {"UlicaNumer", 440, d},
        {"Poczta", 41, d},
        {"Miejsceur", 12, &TDaneOsoby::Miejsceur},
        {"Miejscezg", 13, &TDaneOsoby::Miejscezg},
        {"Miejscepochowku", 14, &TDaneOsoby::Miejscepochowku},
        {"Miejscepog", 322, &Tabela::WRzadkich<&R::Miejscepog>},
        {"Telefon", 15, d},
        {"Dataimienin", 16, d},
        {"Email", 17, d},
        {"WWW", 18, d},
        {"Zawodwyuczony", 19, d},
        {"Zawodwykonywany", 20, d},
        {"Obecnystatus", 21, d},
        {"Wyksztalcenie", 22, d},
        {"GrupaKrwi", 23, d},
        {"Zainteresowania", 240, d},
        {"Pole2", 27, d},
        {"Pole3", 28, d},
        {"Pole4", 29, d},
        {"Opiszgonu", 30, d},
        {"Przyczynazgonu", 31, &ustawPrzyczyneZgonu},
        {"Telefon2", 32, d},
        {"EMail2", 33, d},
        {"Danekompletne", 36, &Tabela::WRzadkich<&R::Danekompletne>},
        {"Datawstawienia.", 37, &TDaneOsoby::Datawstawienia},
        {"Dataaktualizacji", 38, &TDaneOsoby::Dataaktualizacji},
        {"IdZdjecieDomyslne", 42, &TDaneOsoby::IdZdjecieDomyslne, -1},
        {"O1", 51, d}, {"O2", 52, d}, {"O3", 53, d}, {"O4", 54, d},
        {"O5", 55, d}, {"O6", 56, d}, {"O7", 57, d},
        {"O1P", 61, d}, {"O2P", 62, d}, {"O3P", 63, d}, {"O4P", 64, d},
        {"O5P", 65, d}, {"O6P", 66, d}, {"O7P", 67, d},
        {"O1Tekst", 71, d}, {"O2Tekst", 72, d}, {"O3Tekst", 73, d}, {"O4Tekst", 74, d},
        {"O5Tekst", 75, d}, {"O6Tekst", 76, d}, {"O7Tekst", 77, d},
        {"Notatki", 80, d},
        {"OpisWidok", 90, d},
        {"Nar", 250, d},
        {"Rel", 306, d},
        {"RelC", 307, &ustawRelC},
        {"DataChrztu", 300, &TDaneOsoby::DataChrztu},
        {"MiejsceChrztu", 301, &TDaneOsoby::MiejsceChrztu},
        {"IdMatkaCh", 302, &Tabela::WRzadkich<&R::IdMatkaCh, -1>},
        {"IdOjciecCh", 303, &Tabela::WRzadkich<&R::IdOjciecCh, -1>},
        {"MatkaCh", 304, d},
        {"OjciecCh", 305, d},
        {"Rocznice", 333, &Tabela::WRzadkich<&R::Rocznice>},
        {"BezCh", 340, &Tabela::WRzadkich<&R::BezCh>},
        {"BezWsp", 341, &Tabela::WRzadkich<&R::BezWsp>},
        {"AtrName1", 410, d}, {"AtrValue1", 411, d},
        {"AtrName2", 412, d}, {"AtrValue2", 413, d},
        {"AtrName3", 414, d}, {"AtrValue3", 415, d},
        {"AtrName4", 416, d}, {"AtrValue4", 417, d},
    };
    return t;
}

// The start of a zodiac sign and its names in both languages.
struct Znak
{
    int miesiac; // the sign starts on this day of this month
    int dzien;
    QString polski;
    QString angielski;
};

// In calendar order from January; a day before the first start belongs to
// the last sign of the year. Shared texts: every person born under a sign
// holds the same one.
const std::array<Znak, 12> &znaki()
{
    // The index in this array is what m_znakZodiaku keeps, raised by 12 for the English name.
    static const std::array<Znak, 12> z{{
        {1, 20, QStringLiteral("Wodnik"), QStringLiteral("Aquarius")},
        {2, 19, QStringLiteral("Ryby"), QStringLiteral("Pisces")},
        {3, 21, QStringLiteral("Baran"), QStringLiteral("Aries")},
        {4, 20, QStringLiteral("Byk"), QStringLiteral("Taurus")},
        {5, 23, QStringLiteral("Bliźnięta"), QStringLiteral("Gemini")},
        {6, 22, QStringLiteral("Rak"), QStringLiteral("Cancer")},
        {7, 23, QStringLiteral("Lew"), QStringLiteral("Leo")},
        {8, 24, QStringLiteral("Panna"), QStringLiteral("Virgo")},
        {9, 23, QStringLiteral("Waga"), QStringLiteral("Libra")},
        {10, 23, QStringLiteral("Skorpion"), QStringLiteral("Scorpio")},
        {11, 22, QStringLiteral("Strzelec"), QStringLiteral("Sagittarius")},
        {12, 22, QStringLiteral("Koziorożec"), QStringLiteral("Capricorn")},
    }};
    return z;
}

// The date in a description's date mode: full, year only, or none.
QString tekstDaty(const QMData &data, int tryb)
{
    // Mode PelnaData gives the whole date and TylkoRok the year only; any other mode gives no
    // date, which leaves only the place if one is added.
    if (tryb == QM_OpisOsoby::PelnaData)
        return data.Tekst(false);
    if (tryb == QM_OpisOsoby::TylkoRok)
        return data.Tekst(true);
    return QString();
}

} // namespace

TDaneOsoby::TDaneOsoby() = default;

void TDaneOsoby::KatalogAtrybutow(ListaAtrybutow &lista, bool wyczysc)
{
    // The names come from the same table that UstawAtrybut uses, so each listed name goes with the
    // code that sets it.
    tabela().DodajDoKatalogu(lista, wyczysc);
}

void TDaneOsoby::UstawAtrybut(TDaneOsoby &osoba, int kod, const QString &wartosc)
{
    // The code alone selects the table entry and, with it, the field or conversion applied.
    tabela().Ustaw(osoba, kod, wartosc);
}

QString TDaneOsoby::UstawUlice(int rodzaj, const QString &tekst)
{
    // Any kind other than 1 or 2 stores nothing and returns an empty text.
    if (rodzaj != 1 && rodzaj != 2)
        return QString();
    const int kod = rodzaj == 1 ? Ulica : UlicaNumer;
    UstawTekst(kod, tekst);
    // Returns the text as Dodatkowe now holds it, read back by code rather than taken from the
    // argument.
    return Tekst(kod);
}

void TDaneOsoby::DodajZwiazek(int idRodziny)
{
    // No check for duplicates is made, so the same family added twice is listed twice.
    Zwiazki.push_back(idRodziny);
    // The database's derived data are marked for recomputation because they depend on unions; a
    // person not held by a database skips this.
    if (m_baza)
        m_baza->UniewaznijDaneWyliczane();
}

void TDaneOsoby::NadajIdentyfikator(QMBaza &baza)
{
    // Example: a largest numeric identifier of 41 gives "42".
    Identyfikator = QString::number(baza.NajwiekszyIdentyfikatorOsoby() + 1);
    // The person is passed to the database only after the new identifier is set, so the database
    // sees the new value.
    baza.UwzglednijIdentyfikator(this);
}

QMData TDaneOsoby::DataUrodzeniaLubChrztu() const
{
    // The baptism date stands in only when the global setting is on and the birth date is empty;
    // the baptism date may itself be empty.
    if (gPokazDateChrztuGdyBrakDatyUr && Dataur.JestPusta())
        return DataChrztu;
    return Dataur;
}

int TDaneOsoby::WiekMiedzy(const QMData &urodzenie, const QMData &zgon, bool zmarly, double dzis)
{
    double poczatek = 0;
    // The start is the earliest day the birth date can mean; a date that gives no such day yields
    // BrakWieku.
    if (!urodzenie.NajwczesniejszaData(poczatek))
        return BrakWieku;
    // Living persons are counted up to today.
    double koniec = dzis;
    bool dokladnie = urodzenie.JestPelna();
    if (zmarly) {
        // For the deceased the end is the latest day the death date can mean; without a usable
        // death date the age is unknown rather than counted to today.
        if (!zgon.NajpozniejszaData(koniec))
            return BrakWieku;
        // A death date after today is capped at today.
        if (koniec > dzis)
            koniec = dzis;
        dokladnie = dokladnie && zgon.JestPelna();
    }
    // When both dates are complete, whole years are counted by calendar; otherwise only the years
    // are subtracted. For example, birth in 1850 (year only) and death on 12-05-1900 give 1900 -
    // 1850 = 50.
    return dokladnie ? PelneLata(poczatek, koniec) : RoznicaLat(poczatek, koniec);
}

int TDaneOsoby::PelneLata(double od, double doChwili)
{
    return PelneLataMiedzy(od, doChwili);
}

int TDaneOsoby::RoznicaLat(double od, double doChwili)
{
    // Days and months are ignored, so 31-12-1850 to 01-01-1851 gives 1.
    return delphi::ToQDate(doChwili).year() - delphi::ToQDate(od).year();
}

int TDaneOsoby::Wiek() const
{
    // Counts from the birth or baptism date to today or to the death.
    return WiekMiedzy(DataUrodzeniaLubChrztu(), Datazg, Zmarla, delphi::Date());
}

int TDaneOsoby::WiekWDniu(double chwila, bool tylkoLata) const
{
    // An empty birth date gives no age, even where a baptism date exists.
    if (Dataur.JestPusta())
        return BrakWieku;
    const QMData urodzenie = DataUrodzeniaLubChrztu();
    // With a complete birth date and tylkoLata false, whole years up to the moment are counted
    // from the earliest day of the birth date.
    if (!tylkoLata && urodzenie.JestPelna()) {
        double poczatek = 0;
        if (!urodzenie.NajwczesniejszaData(poczatek))
            return BrakWieku;
        return PelneLata(poczatek, chwila);
    }
    // A birth date without a year gives no age (not the moment's year plus one).
    const int rok = urodzenie.RokLubBrak();
    if (rok == -1)
        return BrakWieku;
    // Otherwise the birth year is subtracted from the moment's year: born in 1850, a moment in
    // 1900 gives 50.
    return delphi::ToQDate(chwila).year() - rok;
}

QString TDaneOsoby::PrzyczynaZgonuTekst() const
{
    // The stored cause was already converted when it was set, so a numbered text passes through
    // again unchanged, since it is not a number.
    return tekstPrzyczyny(Zmarla, Rzadkie().Przyczynazgonu);
}

QString TDaneOsoby::ZnakZodiaku(bool poPolsku)
{
    // Cleared first, so an incomplete date also clears the sign that Zodiak reports.
    m_znakZodiaku = -1;
    const QMData urodzenie = DataUrodzeniaLubChrztu();
    if (!urodzenie.JestPelna())
        return QString();
    // Component 2 is read as the month and component 1 as the day.
    const int miesiac = urodzenie.Skladnik(2);
    const int dzien = urodzenie.Skladnik(1);
    // Starts from the last sign, so a day before the first start of the year, e.g. 5 January,
    // falls to it.
    const Znak *znak = &znaki().back();
    for (const Znak &z : znaki()) {
        // The last start on or before the date wins. For example, 15 February passes 20 January
        // but not 19 February, which gives index 0.
        if (miesiac > z.miesiac || (miesiac == z.miesiac && dzien >= z.dzien))
            znak = &z;
    }
    const auto numer = std::int8_t(znak - znaki().data());
    // English signs are kept 12 higher, so Capricorn is 11 in Polish and 23 in English; either
    // value fits the int8_t.
    m_znakZodiaku = poPolsku ? numer : std::int8_t(numer + std::ssize(znaki()));
    return Zodiak();
}

QString TDaneOsoby::Zodiak() const
{
    if (m_znakZodiaku < 0)
        return QString();
    const auto liczba = std::ssize(znaki());
    // The remainder picks the sign and the range picks the language: 23 % 12 = 11, and 23 is not
    // below 12, so the English name is returned.
    const Znak &znak = znaki()[std::size_t(m_znakZodiaku % liczba)];
    return m_znakZodiaku < liczba ? znak.polski : znak.angielski;
}

QString TDaneOsoby::Imiona() const
{
    // A second name of only spaces counts as absent, while the first name is not trimmed.
    if (delphi::Trim(ImieDrugie).isEmpty())
        return ImiePierwsze;
    if (ImiePierwsze.isEmpty())
        return ImieDrugie;
    // When both names are present they are joined by one space.
    return ImiePierwsze + u' ' + ImieDrugie;
}

QString TDaneOsoby::NazwiskoDoWyswietlenia(bool wielkieLiteryDozwolone) const
{
    // Capitals need both the caller's permission and the global setting.
    return wielkieLiteryDozwolone && gNazwiskoDuzeLitery ? Nazwisko.toUpper() : Nazwisko;
}

QString TDaneOsoby::OpisUrodzenia(int trybZyjacych, int trybZmarlych, bool miejsce,
                                  bool ukryjZastrzezone, const QString &znacznik) const
{
    // A restricted person gives no birth part when hiding is asked for.
    if (ukryjZastrzezone && JestZastrzezona())
        return QString();
    // Only whether a marker is passed matters: any non-empty one puts gPrefixDataUr in front, and
    // the marker's own text is not used.
    QString opis = znacznik.isEmpty() ? QString() : gPrefixDataUr;
    // The date mode depends on whether the person is deceased.
    opis += tekstDaty(DataUrodzeniaLubChrztu(), Zmarla ? trybZmarlych : trybZyjacych);
    // The place follows after one space even when there is no date, which leaves a leading space
    // for the caller to trim.
    if (miejsce && !Miejsceur.isEmpty())
        opis += u' ' + Miejsceur;
    return opis;
}

QString TDaneOsoby::OpisZgonu(int tryb, bool miejsce, bool miejscePochowku, bool ukryjZastrzezone,
                              const QString &znacznik) const
{
    // A living person has no death part.
    if (!Zmarla || (ukryjZastrzezone && JestZastrzezona()))
        return QString();
    QString opis = znacznik.isEmpty() ? QString() : gPrefixDataZg;
    opis += tekstDaty(Datazg, tryb);
    if (miejsce && !Miejscezg.isEmpty())
        opis += u' ' + Miejscezg;
    // The burial place goes between slashes, e.g. " /Kraków/".
    if (miejscePochowku && !Miejscepochowku.isEmpty())
        opis += QStringLiteral(" /") + Miejscepochowku + u'/';
    return opis;
}

QString TDaneOsoby::Opis(const QM_OpisOsoby &format)
{
    // Reset on every call, so the flag reflects only this description.
    OpisUkryty = false;
    // NazwiskoPierwsze puts the surname before the given names.
    QString nazwa = format.NazwiskoPierwsze ? Nazwisko + u' ' + Imiona() : Imiona() + u' ' + Nazwisko;
    // The maiden name is added only when it differs from the surname, ignoring case.
    if (format.Rodowe && !Rodowe.isEmpty() && !delphi::SameText(Rodowe, Nazwisko)) {
        nazwa += QStringLiteral(" /") + Rodowe + u'/';
    }
    // Under UsunDaneZastrzezone a restricted person shows either the name alone or a placeholder
    // text in braces, never dates or an identifier.
    if (JestZastrzezona() && format.UsunDaneZastrzezone) {
        if (format.DlaZastrzezonychPokazImieiNazwisko)
            return nazwa;
        OpisUkryty = true;
        return u'{' + gTeksty.Tekst(TekstNr::OsobaZastrzezona) + u'}';
    }

    const bool czescUrodzenia = format.DataUr || format.MiejsceUr;
    const bool czescZgonu = format.DataZg || format.MiejsceZg || format.MiejscePoch;
    const QString numer = format.PokazId && !Identyfikator.isEmpty()
                              ? QStringLiteral(" ID:") + Identyfikator
                              : QString();
    // With no birth or death part requested, only the name and the optional " ID:" suffix remain.
    if (!czescUrodzenia && !czescZgonu)
        return nazwa + numer;

    const QString urodzenie = czescUrodzenia
                                  ? OpisUrodzenia(format.DataUrZyjacych, format.DataUrZmarlych,
                                                  format.MiejsceUr, format.UsunDaneZastrzezone,
                                                  QStringLiteral("*"))
                                  : QString();
    const QString zgon = czescZgonu ? OpisZgonu(format.DataZgonu, format.MiejsceZg, format.MiejscePoch,
                                                format.UsunDaneZastrzezone, QStringLiteral("+"))
                                    : QString();
    // Both parts are trimmed and always joined with " - " inside parentheses, even when one is
    // empty, giving e.g. "name (birth - )" for a living person.
    return nazwa + QStringLiteral(" (") + delphi::Trim(urodzenie) + QStringLiteral(" - ")
           + delphi::Trim(zgon) + u')' + numer;
}

void TDaneOsoby::UstawImionaRodzicow(ImionaRodzicow imiona)
{
    // When all three names are empty the rare part is reset, so persons without parents' names
    // keep nothing extra.
    if (imiona.ImieOjca.isEmpty() && imiona.ImieMatki.isEmpty() && imiona.RodoweMatki.isEmpty())
        m_rodzice = {};
    else
        m_rodzice.RzadkieDoZapisu() = std::move(imiona);
}
