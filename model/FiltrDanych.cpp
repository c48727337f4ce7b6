/*
 * Reads a display profile from a registry key into FiltrDanych, or sets default values by profile
 * type. Tables pair value names with member pointers, so both reading and default filling go field
 * by field in loops. OdczytProfilu wraps the open key and throws BladOdczytu when a required value
 * is missing or a value has the wrong type, and WczytajZRejestru turns that into false. Values
 * read before a failure stay in the object.
 */
#include "model/FiltrDanych.h"

#include "model/ConvertError.h"
#include "platform/Registry.h"
#include "model/RozbijListeLiczb.h"

#include <array>
#include <iterator>

namespace {

// The profile name is appended to this key, giving one subkey per profile.
const QString KluczFiltrow = QStringLiteral("\\Software\\Tolvane\\Brennmark\\Filtr\\");

using PoleLiczbowe = qint32 FiltrDanych::*;

struct WartoscLiczbowa
{
    const char *nazwa;
    PoleLiczbowe pole;
};

// Read in this order; a missing one ends the reading as a failure.
constexpr WartoscLiczbowa Wymagane[] = {
    {"_Historia", &FiltrDanych::Historia},
    {"_Zdarzenia", &FiltrDanych::Zdarzenia},
    {"_Dokumentacja", &FiltrDanych::Dokumentacja},
    {"_Multimedia", &FiltrDanych::Multimedia},
    {"_Monografie", &FiltrDanych::Monografie},
    {"_KartyGrobu", &FiltrDanych::KartyGrobu},
    {"_ZdjeciaGrupowe", &FiltrDanych::ZdjeciaGrupowe},
    {"_OdwolaniaZrodla", &FiltrDanych::OdwolaniaZrodla},
    {"_OsobaNotatki", &FiltrDanych::OsobaNotatki},
    {"_ZwiazkiNotatki", &FiltrDanych::ZwiazkiNotatki},
    {"_ZwiazkiOpis", &FiltrDanych::ZwiazkiOpis},
};

// Read in this order when present; a missing one keeps its field.
constexpr WartoscLiczbowa Opcjonalne[] = {
    {"_Rodzice", &FiltrDanych::Rodzice},
    {"_ZwiazkiSwiadkowie", &FiltrDanych::ZwiazkiSwiadkowie},
    {"_ZwiazkiDaneDodatkowe", &FiltrDanych::ZwiazkiDaneDodatkowe},
    {"_ZwiazkiDaneWyliczeniowe", &FiltrDanych::ZwiazkiDaneWyliczeniowe},
    {"_ZwiazkiMiejsca", &FiltrDanych::ZwiazkiMiejsca},
    {"_OsobaKartaGrobu", &FiltrDanych::OsobaKartaGrobu},
    {"_Zwiazki", &FiltrDanych::Zwiazki},
    {"_Komentarze", &FiltrDanych::Komentarze},
    {"_Rodzenstwo", &FiltrDanych::Rodzenstwo},
    {"_RodzenstwoPrzyrodnie", &FiltrDanych::RodzenstwoPrzyrodnie},
    {"_RodzajOpisu", &FiltrDanych::RodzajOpisu},
    {"_Dzieci", &FiltrDanych::Dzieci},
    {"_DolaczZdjDomyslne", &FiltrDanych::DolaczZdjDomyslne},
    {"_PokazMiejsceUr", &FiltrDanych::PokazMiejsceUr},
    {"_PokazMiejsceZg", &FiltrDanych::PokazMiejsceZg},
    {"_PokazMiejscePoch", &FiltrDanych::PokazMiejscePoch},
};

// Optional like Opcjonalne: a value that is present overwrites its field, and a missing one keeps
// it.
constexpr WartoscLiczbowa TrybyDat[] = {
    {"_DataUrZyjacych", &FiltrDanych::DataUrZyjacych},
    {"_DataUrZmarlych", &FiltrDanych::DataUrZmarlych},
    {"_DataZgonu", &FiltrDanych::DataZgonu},
    {"_DatyZwiazkow", &FiltrDanych::DatyZwiazkow},
};

// The integer fields that the profile types set, in the order of the columns below.
constexpr PoleLiczbowe PolaDomyslne[] = {
    &FiltrDanych::Historia, &FiltrDanych::Zdarzenia, &FiltrDanych::Dokumentacja,
    &FiltrDanych::Multimedia, &FiltrDanych::Monografie, &FiltrDanych::OdwolaniaZrodla,
    &FiltrDanych::ZdjeciaGrupowe, &FiltrDanych::KartyGrobu, &FiltrDanych::Komentarze,
    &FiltrDanych::OsobaNotatki, &FiltrDanych::OsobaKartaGrobu, &FiltrDanych::ZwiazkiNotatki,
    &FiltrDanych::ZwiazkiOpis, &FiltrDanych::ZwiazkiSwiadkowie, &FiltrDanych::ZwiazkiDaneDodatkowe,
    &FiltrDanych::ZwiazkiDaneWyliczeniowe, &FiltrDanych::ZwiazkiMiejsca, &FiltrDanych::Rodzice,
    &FiltrDanych::Zwiazki, &FiltrDanych::Rodzenstwo, &FiltrDanych::RodzenstwoPrzyrodnie,
    &FiltrDanych::Dzieci, &FiltrDanych::DolaczZdjDomyslne, &FiltrDanych::PokazWKolumnach,
    &FiltrDanych::PokazMiejsceUr, &FiltrDanych::PokazMiejsceZg, &FiltrDanych::PokazMiejscePoch,
    &FiltrDanych::RodzajOpisu, &FiltrDanych::DataUrZyjacych, &FiltrDanych::DataUrZmarlych,
    &FiltrDanych::DataZgonu, &FiltrDanych::DatyZwiazkow,
};

struct KolumnaDomyslna
{
    // The size comes from PolaDomyslne, so each column lists one number per field, in that order.
    // Numbers a column leaves out would be zero under aggregate initialisation.
    std::array<qint32, std::size(PolaDomyslne)> liczby;
    bool usunDaneZastrzezone;
    bool dlaZastrzezonychPokazImieiNazwisko;
};

// Each column gives the PolaDomyslne values in order, then the two privacy flags.
constexpr KolumnaDomyslna Typ0 = {
    {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 9, 1, 1, 1, 1},
    false, false};
constexpr KolumnaDomyslna Typ10 = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 9, 1, 1, 1, 1},
    true, true};
constexpr KolumnaDomyslna Typ11 = {
    {2, 2, 2, 2, 2, 2, 2, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 9, 2, 1, 1, 1},
    true, true};
constexpr KolumnaDomyslna Typ12 = {
    {2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 0, 0, 1, 1, 0, 9, 0, 1, 1, 2},
    true, false};

// Several types share one column; any type not listed gives nullptr.
const KolumnaDomyslna *kolumnaTypu(int typ)
{
    switch (typ) {
    case 0: return &Typ0;
    case 10: case 30: return &Typ10;
    case 11: case 13: case 31: case 33: return &Typ11;
    case 12: case 32: return &Typ12;
    default: return nullptr;
    }
}

// Fixed attribute code lists that UstawDomyslne copies into KodAtrybutow, chosen by pelnaLista.
constexpr int PelnaListaAtrybutow[] = {330, 4, 5, 2, 3, 102, 16, 6, 7, 12, 9, 10,
                                       13, 14, 19, 20, 22, 240, 250, 35, 34, 15, 17, 18};
constexpr int KrotkaListaAtrybutow[] = {16, 19, 20, 22, 40, 35, 15, 17, 18};

// Ends the reading of a profile: a required value missing or a value of the wrong type.
struct BladOdczytu {};

// The open profile key, read the way the other program reads it.
class OdczytProfilu
{
public:
    // Holds a reference, so the Registry must outlive this reader; in WczytajZRejestru it is a
    // local that does.
    explicit OdczytProfilu(const Registry &rejestr) : m_rejestr(rejestr) {}

    bool jest(const char *nazwa) const { return m_rejestr.valueExists(QLatin1String(nazwa)); }

    // A value that is missing or not an integer ends the whole reading.
    qint32 liczba(const char *nazwa) const
    {
        const std::optional<qint32> wartosc = m_rejestr.readInteger(QLatin1String(nazwa));
        if (!wartosc)
            throw BladOdczytu();
        return *wartosc;
    }

    void liczbaGdyJest(const char *nazwa, qint32 &pole) const
    {
        if (jest(nazwa))
            pole = liczba(nazwa);
    }

    // Any nonzero value is true; a missing value throws through liczba.
    bool flaga(const char *nazwa) const { return liczba(nazwa) != 0; }

    // A missing string value reads as empty.
    QString tekst(const char *nazwa) const
    {
        // A missing string reads as empty, but a present value that is not a string throws.
        if (!jest(nazwa))
            return {};
        const std::optional<QString> wartosc = m_rejestr.readString(QLatin1String(nazwa));
        if (!wartosc)
            throw BladOdczytu();
        return *wartosc;
    }

private:
    const Registry &m_rejestr;
};

void wczytajWartosci(const OdczytProfilu &odczyt, FiltrDanych &f)
{
    // Required values are read first, so a missing one leaves every later field as it was.
    for (const WartoscLiczbowa &w : Wymagane)
        f.*w.pole = odczyt.liczba(w.nazwa);
    for (const WartoscLiczbowa &w : Opcjonalne)
        odczyt.liczbaGdyJest(w.nazwa, f.*w.pole);
    // Unlike the Opcjonalne values, a missing _PokazWKolumnach resets the field to 0.
    f.PokazWKolumnach = odczyt.jest("_PokazWKolumnach") ? odczyt.liczba("_PokazWKolumnach") : 0;
    for (const WartoscLiczbowa &w : TrybyDat)
        odczyt.liczbaGdyJest(w.nazwa, f.*w.pole);
    f.KodAtrybutowAll = odczyt.jest("_KodAtrybutowAll") ? odczyt.liczba("_KodAtrybutowAll") : 0;
    // Cleared first, so codes from an earlier read are not kept when the value is missing.
    f.KodAtrybutow.clear();
    if (odczyt.jest("_KodAtrybutow"))
        RozbijListeLiczb(odczyt.tekst("_KodAtrybutow"), f.KodAtrybutow, false);
    odczyt.liczbaGdyJest("_Profil", f.Profil);
    // These three string fields become empty when their values are missing.
    f.ListaRodzin = odczyt.tekst("_ListaRodzin");
    f.Folder = odczyt.tekst("_Folder");
    f.PlikStartowy = odczyt.tekst("_PlikStartowy");
    // Required: if it is missing, the reading fails even though every earlier field has already
    // been written.
    f.UsunDaneZastrzezone = odczyt.flaga("_UsunDaneZastrzezone");
    if (odczyt.jest("_DlaZastrzezonychPokazImieiNazwisko"))
        f.DlaZastrzezonychPokazImieiNazwisko = odczyt.flaga("_DlaZastrzezonychPokazImieiNazwisko");
}

} // namespace

bool FiltrDanych::Wczytaj(const QString &nazwaProfilu)
{
    return WczytajZRejestru(nazwaProfilu);
}

bool FiltrDanych::WczytajZRejestru(const QString &nazwaProfilu)
{
    Registry rejestr;
    // If the key cannot be opened, the result is false and the object is left unchanged.
    if (!rejestr.openKey(KluczFiltrow + nazwaProfilu))
        return false;
    try {
        wczytajWartosci(OdczytProfilu(rejestr), *this);
    } catch (const BladOdczytu &) {
        return false;
    } catch (const EConvertError &) {
        return false;
    }
    return true;
}

void FiltrDanych::UstawDomyslne(int typProfilu, bool pelnaLista)
{
    // An unknown type leaves the integers, strings and privacy flags as they are; only the
    // attribute list below changes.
    if (const KolumnaDomyslna *kolumna = kolumnaTypu(typProfilu)) {
        for (std::size_t i = 0; i < std::size(PolaDomyslne); ++i)
            this->*PolaDomyslne[i] = kolumna->liczby[i];
        ListaRodzin.clear();
        Folder.clear();
        PlikStartowy.clear();
        UsunDaneZastrzezone = kolumna->usunDaneZastrzezone;
        DlaZastrzezonychPokazImieiNazwisko = kolumna->dlaZastrzezonychPokazImieiNazwisko;
    }
    // The attribute list is set for every type, known or not.
    if (pelnaLista)
        KodAtrybutow.assign(std::begin(PelnaListaAtrybutow), std::end(PelnaListaAtrybutow));
    else
        KodAtrybutow.assign(std::begin(KrotkaListaAtrybutow), std::end(KrotkaListaAtrybutow));
}
