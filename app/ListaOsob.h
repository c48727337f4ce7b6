#pragma once

// What the person picker lists, apart from the window: which persons pass the
// filters, the texts of their rows, and their order after a click on a column
// header. Rows hold copies of what they show and the person's id, never a
// pointer into the database, so a dropped database leaves nothing dangling.
//
// The rows of every person are made once per database (a large one on
// several threads), with the filter fields in capitals beside them; a fill
// only picks the rows that pass, and a sort orders row numbers by ranks each
// column computes once, on its first sort. A large family file thus filters and sorts without a pause.

#include "app/MaskaNazwy.h"
#include "model/QM_OpisOsoby.h"
#include "model/QMData.h"

#include <QString>

#include <array>
#include <optional>
#include <ranges>
#include <vector>

class QMBaza;
class TDaneOsoby;

/// The filters above the list; everything passes when the edits are empty and the boxes ticked.
struct FiltrOsob
{
    QString Nazwisko;
    QString Imie;
    QString Identyfikator;
    bool Kobiety = true;
    bool Mezczyzni = true;
    bool Zyjace = true;
    bool Zmarle = true;
};

/// One row of the list. The date texts are made when shown, so that they
/// follow the date format in force.
struct WierszOsoby
{
    int Id = -1;
    int Plec = 0;
    bool Zmarla = false;
    QString Opis;
    QString Identyfikator;
    QString MiejsceUr;
    QString MiejsceZg;  ///< empty for the living
    QMData DataUr;
    QMData DataZg;
};

class ListaOsob
{
public:
    /// Columns: hidden, "LP", description, sex, number, birth date and place, death date and place.
    static constexpr int LiczbaKolumn = 9;
    static constexpr int KolumnaLp = 1;

    /// The sort tag of a column: 1 for the first two (which do not sort), -1 outside the list.
    static int TagKolumny(int kolumna);

    /// The program's person description format turned to surname first with the
    /// maiden name and nothing else; the privacy options stay.
    static QM_OpisOsoby FormatNazwisk();

    /// Lists the persons of `baza` (none when null) that pass the filter, in
    /// the database's order, sorted again when a column shows the sort arrow.
    /// Each person must pass the filter as its surname, first given name and
    /// number in capitals beginning with the edit's text in capitals (which may
    /// hold mask characters); an absent value is empty text, so open filters
    /// list every person. The boxes drop the living or deceased, women or
    /// men (other sex codes pass both). The rows are made anew only for another
    /// database, person count or format, or after Zapomnij.
    void Wypelnij(const QMBaza *baza, const FiltrOsob &filtr, const QM_OpisOsoby &format);

    /// Drops the rows made for the current database: the next fill makes them
    /// again (another data file may take the same place in memory).
    void Zapomnij();

    /// A click on a column header: the same sorting column again turns the
    /// direction, another starts ascending; "LP" and the hidden column only
    /// take the arrow away. Rows that compare equal keep their order.
    void KliknijKolumne(int kolumna);

    /// The column showing the sort arrow, -1 for none.
    int KolumnaStrzalki() const { return m_kolumnaStrzalki; }
    /// Whether the current sort runs ascending.
    bool Rosnaco() const { return m_rosnaco; }

    /// Number of rows listed.
    int LiczbaWierszy() const { return int(m_kolejnosc.size()); }
    /// The rows in list order.
    auto Wiersze() const
    {
        return m_kolejnosc | std::views::transform([this](int i) -> const WierszOsoby & {
                   return m_wiersze[std::size_t(i)];
               });
    }
    /// Row numbers among every person's rows (the database's order), in list order.
    const std::vector<int> &Kolejnosc() const { return m_kolejnosc; }

    /// The text of a cell; "LP" counts the rows from 1 in list order.
    QString Tekst(int wiersz, int kolumna) const;

private:
    /// What the rows were made from.
    struct Zrodlo
    {
        const QMBaza *baza = nullptr;
        int liczbaOsob = 0;
        QM_OpisOsoby format;
        QString jezyk;
        bool operator==(const Zrodlo &) const = default;
    };

    /// A name filter: a plain beginning, or a mask when the text holds mask characters.
    struct WarunekNazwy
    {
        explicit WarunekNazwy(const QString &tekst);
        bool Przepuszcza(const QString &wartoscWielkimi) const;

        QString poczatek;
        std::optional<MaskaNazwy> maska;
    };

    /// What the filters read of a person, the names in capitals.
    struct PolaFiltru
    {
        QString nazwisko;
        QString imie;
        QString identyfikator;
    };

    void zbuduj(const QMBaza *baza, const Zrodlo &zrodlo);
    bool przepuszcza(std::size_t i, const FiltrOsob &filtr, const WarunekNazwy &nazwisko,
                     const WarunekNazwy &imie, const WarunekNazwy &identyfikator) const;
    /// The rank of every row under a sort tag, equal for rows that compare equal; made on first use.
    const std::vector<int> &rangi(int tag);
    std::vector<int> rangiTekstu(QString WierszOsoby::*pole) const;
    /// Orders the listed rows by the arrow's column, those equal in the order they are in.
    void sortuj();
    /// Orders the rows `przechodzi` marks by the arrow's column, those equal in the database's order.
    void ulozWedlugRang(const std::vector<char> &przechodzi);

    Zrodlo m_zrodlo;
    std::vector<WierszOsoby> m_wiersze;   ///< every person's row, in the database's order
    std::vector<PolaFiltru> m_polaFiltru; ///< beside m_wiersze
    std::array<std::vector<int>, 12> m_rangi; ///< by sort tag
    std::vector<int> m_kolejnosc;
    int m_kolumnaStrzalki = -1;
    bool m_rosnaco = true;
};
