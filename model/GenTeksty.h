#pragma once

#include <QList>
#include <QString>

// Numbers of the numbered texts. Texts that name a code are the base plus the code.
namespace TekstNr {
enum : int {
    GedcomBrakPliku = 42,
    GedcomKoniecImportu = 43,
    KopiaMediowPytanie = 49,
    KopiaMediowBlad = 267,
    KopiaMediowInnyPlik = 268,
    PodpisZdarzenia = 66,
    PodpisOsoby = 89,
    PodpisRodziny = 190,
    PodpisMiejsca = 210,
    PodpisKartyGrobu = 292,
    TytulBleduPodgladu = 123,
    TrybPrzodkowie = 97,
    TrybPotomkowie = 104,
    TrybZMalzonkami = 627,
    TrybWachlarz = 628,
    NazwaZestawuDomyslna = 221,
    NazwaWidokuDomyslna = 318,
    OsobaZastrzezona = 329,
    PrzyczynaZgonu = 440, ///< + cause code 0 to 11
    ZdarzenieSlub = 499,
    ZdarzenieZareczyny = 500,
    ZdarzenieUniewaznienie = 501,
    ZdarzenieRozwod = 502,
    ZdarzenieUrodzenie = 503,
    ZdarzenieChrzest = 504,
    ZdarzenieZgon = 505,
    ZdarzeniePogrzeb = 506,
    ZdarzenieAdopcja = 507,
    Wyznanie = 510, ///< + religion code 1 to 6
    AtrybutZrodla = 7000, ///< + source attribute code
    AtrybutKartyGrobu = 7200, ///< + grave-card attribute code
};

inline constexpr int OstatniKodPrzyczynyZgonu = 11;
inline constexpr int OstatniKodWyznania = 6;
/// Attribute codes of sources and grave cards that have a caption (-2: the catalogue's leading entry).
inline constexpr int KodyAtrybutowZrodla[] = {-2, 1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr int KodyAtrybutowKartyGrobu[] = {-2, 1, 3, 4, 11, 12, 13, 20, 21, 22,
                                                  23, 31, 32, 33, 40, 50, 60, 70, 80, 90};
} // namespace TekstNr

/// Every number the program asks GenTeksty::Tekst for.
const QList<int> &NumeryTekstow();

// Texts taken by number (names of codes, captions, fixed placeholders, event
// names), and the language code that decides the language of dates and kind names.
class GenTeksty
{
public:
    /// Exactly "PL" gives Polish texts and date words; anything else English.
    QString KodJezyka;

    /// The numbered text in the current language; "" when there is none.
    QString Tekst(int id) const;

    /// For typ 1 the name of a religion code (0 to 6) of a person; "" otherwise.
    QString NazwaRodzaju(int typ, int kod) const;

    /// True when the language code selects Polish.
    bool JestPolski() const { return KodJezyka == QLatin1String("PL"); }
};
