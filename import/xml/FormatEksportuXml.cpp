/*
 * Holds the tables of the export format: for each record element, the attributes read by name with
 * the form of their values. It also holds the section list, which ties each section element to its
 * record element, catalogue filler, attribute table, id rule and progress row. Opis finds a
 * section's row by a linear search of that list. The public spans expose the root, section and
 * marker tables without copying them.
 */
#include "import/xml/FormatEksportuXml.h"

#include "model/ListaAtrybutow.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"
#include "model/TZdarzenie.h"
#include "model/TZdjecie.h"
#include "model/TZrodlo.h"

#include <cassert>

namespace FormatEksportuXml {
namespace {

using enum Forma;

// CM stands for a whole family of attributes: the count, then CM_N_i and CM_V_i for each comment,
// so one entry covers them all.
constexpr Atrybut Korzen[] = {
    {"ID", Liczba}, {"Wersja", Liczba}, {"Nazwa", Tekst}, {"Autor", Tekst}, {"Kontakt", Tekst},
    {"Uwagi", Tekst}, {"Data", Tekst}, {"GUID", Tekst}, {"Rodziny", TekstyPrzecinkowe},
    {"MonografiePrywatne", ListaPosortowana}, {"CM", Komentarze},
};
// History has no records; this table describes the section element's own attributes, with ZDA
// naming the events.
constexpr Atrybut Historia[] = {{"ZDA", ListaLiczona}};
// ZDA, ZDJ and ROD are counted lists, stored as L holding n and L_1 to L_n; Odwolania is a single
// comma list.
constexpr Atrybut Osoba[] = {
    {"ID", Liczba}, {"Odwolania", ListaPrzecinkowa}, {"ZDA", ListaLiczona}, {"ZDJ", ListaLiczona},
    {"ROD", ListaLiczona}, {"CM", Komentarze},
};
// MARRY, MARRY_D and MARRY_P are the older wedding fields. The DZI items also carry the _ADOP and
// _WATP flags, which have no entries of their own.
constexpr Atrybut Rodzina[] = {
    {"ID", Liczba}, {"MARRY", Liczba}, {"MARRY_D", Data}, {"MARRY_P", Tekst},
    {"Odwolania", ListaPrzecinkowa}, {"ZDA", ListaLiczona}, {"ZDJ", ListaLiczona}, {"DZI", ListaLiczona},
    {"CM", Komentarze},
};
constexpr Atrybut Zdarzenie[] = {{"ID", Liczba}, {"ZDJ", ListaLiczona}};
// Shared by photos and views, whose other attributes all come from their catalogues.
constexpr Atrybut TylkoId[] = {{"ID", Liczba}};
constexpr Atrybut Miejsce[] = {{"ID", Liczba}, {"Zdjecia", ListaPrzecinkowa}};
constexpr Atrybut Zrodlo[] = {{"ID", Liczba}, {"Odwolania", ListaPrzecinkowa}};
constexpr Atrybut KartaG[] = {{"ID", Liczba}, {"Zdjecia", ListaPrzecinkowa}, {"Dotyczy", ListaPrzecinkowa}};
constexpr Atrybut ZdjecieGrupowe[] = {
    {"ID", Liczba}, {"Nazwa", Tekst}, {"Rodzina", Tekst}, {"Kategoria", Tekst}, {"Plik", Tekst},
    {"Prywatne", Liczba}, {"Opis", Tekst}, {"Szerokosc", Liczba}, {"Wysokosc", Liczba}, {"Data", Data},
    {"SzerokoscEksport", Liczba}, {"KolorLinii", Liczba},
};
// Markers have no ID. X2, Y2, W, H, AttachTo and AttachAlign belong to the second form, the one
// whose VER is VER2.
constexpr Atrybut Znacznik[] = {
    {"Kod", Tekst}, {"Tytul", Tekst}, {"IdOsoby", Liczba}, {"X", Liczba}, {"Y", Liczba}, {"Opis", Tekst},
    {"VER", Tekst}, {"X2", Liczba}, {"Y2", Liczba}, {"W", Liczba}, {"H", Liczba}, {"AttachTo", Liczba},
    {"AttachAlign", Liczba},
};
// References have no catalogue, so every field they carry is listed here.
constexpr Atrybut Odwolanie[] = {
    {"ID", Liczba}, {"IdObiektu", Liczba}, {"IdZrodla", Liczba}, {"Strona", Tekst}, {"Typ", Tekst},
    {"TypObiektu", Liczba}, {"Wiarygodnosc", Liczba}, {"WpisData", Data}, {"WpisTekst", Tekst},
    {"WpisUwagi", Tekst}, {"Plik", Tekst}, {"Plik2", Tekst}, {"Prywatne", Liczba},
};

// Sources and grave cards are read without their catalogues' leading caption entry.
constexpr OpisSekcji WszystkieSekcje[] = {
    {Sekcja::Historia, "Historia", nullptr, nullptr, Historia, false, 0, Suma::Brak},
    {Sekcja::Osoby, "Osoby", "Osoba", [](ListaAtrybutow &l) { TDaneOsoby::KatalogAtrybutow(l, true); }, Osoba,
     false, 1, Suma::Dzieci},
    {Sekcja::Rodziny, "Rodziny", "Rodzina", [](ListaAtrybutow &l) { TRodzina::KatalogAtrybutow(l, true); },
     Rodzina, false, 2, Suma::Dzieci},
    {Sekcja::Zdarzenia, "Zdarzenia", "Zdarzenie",
     [](ListaAtrybutow &l) { TZdarzenie::KatalogAtrybutow(l, true); }, Zdarzenie, false, 3, Suma::AtrybutLiczba},
    {Sekcja::Zdjecia, "Zdjecia", "Zdjecie", [](ListaAtrybutow &l) { TZdjecie::KatalogAtrybutow(l, true); },
     TylkoId, false, 4, Suma::Dzieci},
    {Sekcja::Widoki, "Widoki", "Widok", [](ListaAtrybutow &l) { TWidok::KatalogWlasciwosci(l, true); }, TylkoId,
     false, 6, Suma::Dzieci},
    {Sekcja::Miejsca, "Miejsca", "Miejsce", [](ListaAtrybutow &l) { TMiejsce::KatalogAtrybutow(l, true); },
     Miejsce, true, 0, Suma::Brak},
    {Sekcja::Zrodla, "Zrodla", "Zrodlo", [](ListaAtrybutow &l) { TZrodlo::KatalogAtrybutow(l, true); }, Zrodlo,
     false, 7, Suma::Dzieci},
    {Sekcja::KartyG, "KartyG", "KartaG", [](ListaAtrybutow &l) { TKartaGrobu::KatalogAtrybutow(l, true); },
     KartaG, false, 8, Suma::Dzieci},
    {Sekcja::ZdjeciaGrupowe, "ZdjeciaGrupowe", "ZdjecieGrupowe", nullptr, ZdjecieGrupowe, false, 5, Suma::Dzieci},
    {Sekcja::Odwolania, "Odwolania", "Odwolanie", nullptr, Odwolanie, false, 0, Suma::Brak},
};

} // namespace

const std::span<const Atrybut> AtrybutyKorzenia = Korzen;
const std::span<const OpisSekcji> Sekcje = WszystkieSekcje;
const std::span<const Atrybut> AtrybutyZnacznika = Znacznik;

// Each Sekcja value has exactly one row in the table, so the first match is the only one.
const OpisSekcji &Opis(Sekcja sekcja)
{
    for (const OpisSekcji &s : WszystkieSekcje) {
        if (s.sekcja == sekcja)
            return s;
    }
    // Reached only for a Sekcja value with no row; builds without assertions then get the history
    // row.
    assert(false);
    return WszystkieSekcje[0];
}

} // namespace FormatEksportuXml
