/*
 * Fills families from attribute texts and derives the spouses' ages at the union, their age
 * difference and the union's length. As with persons, one static table maps codes to fields,
 * by-code texts or rare fields. The spouse pointers come from PowiazMalzonkow and must be set
 * before Malzonek, ObliczWiek and the spouse descriptions can find anyone. Adding a child reports
 * to the owning database and marks its derived data for recomputation.
 */
#include "model/TRodzina.h"

#include "model/Globals.h"
#include "model/QMBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TabelaAtrybutow.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <optional>

namespace {

using Tabela = TabelaAtrybutow<TRodzina>;
using R = TRodzina::DaneRzadkie;

// Built once and shared; entries with d keep their text in Dodatkowe under the entry's own code.
const Tabela &tabela()
{
    constexpr TekstyDodatkowe TRodzina::*d = &TRodzina::Dodatkowe;
    static const Tabela t{
        {"Maz", 1, &TRodzina::Maz, -1},
        {"Zona", 2, &TRodzina::Zona, -1},
        {"Opis", 7, d},
        {"USERID", 101, &TRodzina::USERID},
        {"GRUPA", 102, d},
        {"TYPE_F", 19, &TRodzina::TYPE_F, 1},
        {"SK", 20, &TRodzina::SK, 0},
        {"SK_D", 21, &TRodzina::SK_D},
        {"SK_P", 22, &TRodzina::SK_P},
        {"ENGA", 30, &Tabela::WRzadkich<&R::ENGA>},
        {"ENGA_D", 31, &Tabela::WRzadkich<&R::ENGA_D>},
        {"ENGA_P", 32, &Tabela::WRzadkich<&R::ENGA_P>},
        {"END", 40, &Tabela::WRzadkich<&R::END>},
        {"END_D", 41, &Tabela::WRzadkich<&R::END_D>},
        {"END_P", 42, &Tabela::WRzadkich<&R::END_P>},
        {"SC", 50, &Tabela::WRzadkich<&R::SC>},
        {"SC_D", 51, &Tabela::WRzadkich<&R::SC_D>},
        {"SC_P", 52, &Tabela::WRzadkich<&R::SC_P>},
        {"DaneKompletne", 10, &Tabela::WRzadkich<&R::DaneKompletne>},
        {"DataWstawienia", 11, &TRodzina::DataWstawienia},
        {"DataAktualizacji", 12, &TRodzina::DataAktualizacji},
        {"IdZdjecieDom", 14, &TRodzina::IdZdjecieDom, -1},
        {"Notatki", 80, &Tabela::WRzadkich<&R::Notatki>},
        {"DaneZa", 120, &Tabela::WRzadkich<&R::DaneZa>},
        {"BezCh", 130, &Tabela::WRzadkich<&R::BezCh>},
        {"SwMID", 140, &Tabela::WRzadkich<&R::SwMID, -1>},
        {"SwZID", 141, &Tabela::WRzadkich<&R::SwZID, -1>},
        {"SwMTXT", 142, d},
        {"SwZTXT", 143, d},
        {"MName", 160, d},
        {"ZName", 161, d},
        {"Atr1N", 180, d},
        {"Atr1V", 181, d},
        {"Atr2N", 182, d},
        {"Atr2V", 183, d},
    };
    return t;
}

// The earliest day a date can mean, when it can mean one.
std::optional<double> najwczesniej(const QMData &data)
{
    // An empty date, or one that gives no earliest day, yields no day.
    double dzien = 0;
    if (data.JestPusta() || !data.NajwczesniejszaData(dzien))
        return std::nullopt;
    return dzien;
}

// The current date and time. Reading the local clock consults the time zone
// files, which costs more than making a family, so one reading serves a second.
double teraz()
{
    // Kept per thread, so each thread has its own reading without locking; an unstarted timer
    // forces the first reading.
    thread_local QElapsedTimer odOdczytu;
    thread_local double odczyt = 0;
    if (!odOdczytu.isValid() || odOdczytu.elapsed() >= 1000) {
        const QDateTime chwila = QDateTime::currentDateTime();
        odczyt = delphi::FromQDateTime(chwila.date(), chwila.time());
        odOdczytu.start();
    }
    return odczyt;
}

bool zmarlZDataZgonu(const TDaneOsoby *o) { return o && o->Zmarla && !o->Datazg.JestPusta(); }
bool zyje(const TDaneOsoby *o) { return o && !o->Zmarla; }

} // namespace

// Both stamps come from the clock reading, so families made within the same second share it.
TRodzina::TRodzina()
    : DataAktualizacji(teraz())
    , DataWstawienia(DataAktualizacji)
{
}

void TRodzina::KatalogAtrybutow(ListaAtrybutow &lista, bool wyczysc)
{
    tabela().DodajDoKatalogu(lista, wyczysc);
}

void TRodzina::UstawAtrybut(TRodzina &rodzina, int kod, const QString &wartosc)
{
    tabela().Ustaw(rodzina, kod, wartosc);
}

void TRodzina::DodajDziecko(const TDziecko &dziecko)
{
    // No check is made for a child already listed.
    m_dzieci.push_back(dziecko);
    // A family held by a database reports the change and marks the derived data for recomputation.
    if (m_baza) {
        m_baza->ZmienionoDzieci();
        m_baza->UniewaznijDaneWyliczane();
    }
}

bool TRodzina::JestDzieckiem(int idOsoby, bool adoptowane) const
{
    for (const TDziecko &d : m_dzieci) {
        // Adoptowane 0 marks a child of birth; adopted children count only when asked for.
        if (d.IdDziecka == idOsoby && (adoptowane || d.Adoptowane == 0))
            return true;
    }
    return false;
}

void TRodzina::PowiazMalzonkow(const QMBaza &baza)
{
    // Resolves both ids to persons of the database; call it again after Maz or Zona changes.
    MazOsoba = baza.ZnajdzOsobe(Maz);
    ZonaOsoba = baza.ZnajdzOsobe(Zona);
}

TDaneOsoby *TRodzina::Malzonek(int idOsoby) const
{
    // Returns the other spouse, which may be null; an id matching neither spouse gives null.
    if (MazOsoba && MazOsoba->Id == idOsoby)
        return ZonaOsoba;
    if (ZonaOsoba && ZonaOsoba->Id == idOsoby)
        return MazOsoba;
    return nullptr;
}

void TRodzina::NadajUserId(QMBaza &baza)
{
    // Example: a largest USERID of 7 gives "8".
    USERID = QString::number(baza.NajwiekszyUserIdRodziny() + 1);
    baza.UwzglednijUserId(this);
}

QMData TRodzina::DataZwiazku(bool wedlugTrybu) const
{
    // Without the mode, SK_D is used as it stands.
    if (!wedlugTrybu)
        return SK_D;
    const QMData &cywilny = Rzadkie().SC_D;
    // Mode 1 takes SC_D, mode 2 prefers SK_D and falls back to SC_D, and mode 3 does the reverse;
    // any other mode takes SK_D.
    switch (gPokazOpisZwiazekSposob) {
    case 1:
        return cywilny;
    case 2:
        return SK_D.JestPusta() ? cywilny : SK_D;
    case 3:
        return cywilny.JestPusta() ? SK_D : cywilny;
    default:
        return SK_D;
    }
}

void TRodzina::ObliczWiek(double dzis)
{
    // All results start as unknown, so an early return leaves them at BrakWieku.
    CzasTrwania = WiekMeza = WiekZony = RoznicaWieku = TDaneOsoby::BrakWieku;
    const QMData slub = DataZwiazku(true);
    const std::optional<double> poczatek = najwczesniej(slub);
    // Without a usable union date nothing else is computed, not even the age difference.
    if (!poczatek)
        return;
    bool dokladnie = slub.JestPelna();

    // The end of the union, by the first rule that applies.
    std::optional<double> koniec;
    const DaneRzadkie &r = Rzadkie();
    // An ended union with an end date ends on that date's earliest day; otherwise, when both
    // spouses are living, the union is counted up to today.
    if (r.END != 0 && !r.END_D.JestPusta()) {
        koniec = najwczesniej(r.END_D);
        dokladnie = dokladnie && r.END_D.JestPelna();
    } else if (zyje(MazOsoba) && zyje(ZonaOsoba)) {
        koniec = dzis;
    } else if (zmarlZDataZgonu(MazOsoba) && zmarlZDataZgonu(ZonaOsoba)) {
        koniec = najwczesniej(MazOsoba->Datazg);
        bool koniecDokladny = MazOsoba->Datazg.JestPelna();
        const std::optional<double> zgonZony = najwczesniej(ZonaOsoba->Datazg);
        if (zgonZony && (!koniec || *zgonZony < *koniec)) {
            koniec = zgonZony;
            koniecDokladny = ZonaOsoba->Datazg.JestPelna();
        }
        dokladnie = dokladnie && koniecDokladny;
    } else if (zmarlZDataZgonu(MazOsoba) && zyje(ZonaOsoba)) {
        koniec = najwczesniej(MazOsoba->Datazg);
        dokladnie = dokladnie && MazOsoba->Datazg.JestPelna();
    } else if (zmarlZDataZgonu(ZonaOsoba) && zyje(MazOsoba)) {
        koniec = najwczesniej(ZonaOsoba->Datazg);
        dokladnie = dokladnie && ZonaOsoba->Datazg.JestPelna();
    }

    // Ages at the union's start are whole years only when both the start and the end dates are
    // complete; otherwise they are counted by years alone.
    if (MazOsoba)
        WiekMeza = MazOsoba->WiekWDniu(*poczatek, !dokladnie);
    if (ZonaOsoba)
        WiekZony = ZonaOsoba->WiekWDniu(*poczatek, !dokladnie);

    if (MazOsoba && ZonaOsoba) {
        const QMData urMeza = MazOsoba->DataUrodzeniaLubChrztu();
        const QMData urZony = ZonaOsoba->DataUrodzeniaLubChrztu();
        // Positive when the husband was born no later: husband 1850 and wife 1855 give 5, and the
        // reverse gives -5. Passing zmarly true makes the later birth the end point, capped at
        // today.
        if (urMeza.KluczSortowania() <= urZony.KluczSortowania()) {
            RoznicaWieku = TDaneOsoby::WiekMiedzy(urMeza, urZony, true, dzis);
        } else {
            const int lata = TDaneOsoby::WiekMiedzy(urZony, urMeza, true, dzis);
            if (lata != TDaneOsoby::BrakWieku)
                RoznicaWieku = -lata;
        }
    }

    // For example, a union in 1880 (year only) ending with a death on 12-05-1900 gives 1900 - 1880
    // = 20.
    if (koniec)
        CzasTrwania = dokladnie ? TDaneOsoby::PelneLata(*poczatek, *koniec)
                                : TDaneOsoby::RoznicaLat(*poczatek, *koniec);
}

QString TRodzina::OpisMeza(const QM_OpisOsoby *format) const
{
    // Without a linked husband, or without a format, a placeholder text is returned; otherwise his
    // description, which also sets his OpisUkryty.
    if (!MazOsoba)
        return QStringLiteral("N.N");
    return format ? MazOsoba->Opis(*format) : QStringLiteral("N.N.");
}

QString TRodzina::OpisZony(const QM_OpisOsoby *format) const
{
    // The same rule applies to the wife.
    if (!ZonaOsoba)
        return QStringLiteral("N.N");
    return format ? ZonaOsoba->Opis(*format) : QStringLiteral("N.N.");
}
