#pragma once

// The vocabulary of the other program's XML database export as data: the
// root, the sections in the order they are read, each record element with the
// attributes read by name and the form of their values. The reader walks the
// sections by this table, and the fixture generator writes documents from it.
// Attributes that reach a record through its entity's catalogue are not
// listed here; the section names the catalogue.

#include <span>

class ListaAtrybutow;

namespace FormatEksportuXml {

inline constexpr const char *KorzenQM8 = "BazaQM8";
inline constexpr const char *KorzenQMGeno = "BazaQMGeno";
/// The one version whose records are read.
inline constexpr int Wersja = 2;
/// The id counter of a root without `ID`.
inline constexpr int LicznikIdBezId = 11000;

// How an attribute's value is written and read.
enum class Forma {
    Liczba,             // 32-bit decimal integer; anything else ends the load
    Tekst,              // as the parser delivers it, not trimmed
    Data,               // stored form of a genealogical date, or free text
    ListaPrzecinkowa,   // integers split by the comma-text rules
    ListaPosortowana,   // as above, first ordered as texts without duplicates
    TekstyPrzecinkowe,  // comma text kept as texts (the root's family names)
    ListaLiczona,       // L holds n, L_1 .. L_n the integers
    Komentarze,         // CM holds n, CM_N_i and CM_V_i name and value
    Flaga,              // present or not; the value is not read
};

struct Atrybut
{
    const char *nazwa;
    Forma forma;
};

enum class Sekcja { Historia, Osoby, Rodziny, Zdarzenia, Zdjecia, Widoki, Miejsca, Zrodla, KartyG, ZdjeciaGrupowe, Odwolania };

// What the progress dialog counts for a section.
enum class Suma { Brak, Dzieci, AtrybutLiczba };

struct OpisSekcji
{
    Sekcja sekcja;
    const char *nazwa;                          // the section element under the root
    const char *rekord;                         // its record elements; null: the section's own attributes
    void (*katalog)(ListaAtrybutow &);          // fills the catalogue list afresh; null: no catalogue
    std::span<const Atrybut> atrybuty;          // read by name, in this order
    bool bezIdNoweId;                           // a record without ID gets a new id instead of being skipped
    int rodzajPostepu;                          // row of the progress dialog, 0 for none
    Suma suma;
};

/// The root's attributes; all but ID and Wersja only in version 2.
extern const std::span<const Atrybut> AtrybutyKorzenia;
/// The sections in the order they are read, whatever their order in the file.
extern const std::span<const OpisSekcji> Sekcje;
/// The marker of a group photo, a child element of `Znaczniki`.
extern const std::span<const Atrybut> AtrybutyZnacznika;

/// The description of a section.
const OpisSekcji &Opis(Sekcja sekcja);

inline constexpr const char *Znaczniki = "Znaczniki";
/// `VER` of a marker of the second form, whose box is stored whole.
inline constexpr const char *WersjaZnacznika2 = "VER2";
/// The event total of the `Zdarzenia` section.
inline constexpr const char *LiczbaZdarzen = "Liczba";
/// Presence flags of a child `DZI_i`: adopted, doubtful.
inline constexpr const char *PrzyrostekAdopcji = "_ADOP";
inline constexpr const char *PrzyrostekWatpliwosci = "_WATP";

} // namespace FormatEksportuXml
