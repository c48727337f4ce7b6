#pragma once

// What the person picker lists, apart from the window: which persons pass the
// filters, the texts of their rows, and their order after a click on a column
// header. Rows hold copies of what they show and the person's id, never a
// pointer into the database, so a dropped database leaves nothing dangling.

#include <QCollator>
#include <QString>

#include <vector>

class QMBaza;
class QM_OpisOsoby;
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

    /// Whether the person passes: each non-empty edit, in capitals, must begin
    /// its value in capitals (the text may hold mask characters); the boxes
    /// drop the living or deceased, women or men (other sex codes pass both).
    bool Przepuszcza(const TDaneOsoby &osoba) const;
};

/// One row of the list.
struct WierszOsoby
{
    int Id = -1;
    QString Opis;
    QString Plec;
    QString Identyfikator;
    QString DataUr;
    QString MiejsceUr;
    QString DataZg;
    QString MiejsceZg;
    double KluczUr = -2;  ///< sort key of the birth date
    int KluczZg = -2;     ///< sort key of the death date, truncated; 10 lower for the living
};

class ListaOsob
{
public:
    /// Columns: hidden, "LP", description, sex, number, birth date and place, death date and place.
    static constexpr int LiczbaKolumn = 9;
    static constexpr int KolumnaLp = 1;

    ListaOsob();

    /// The sort tag of a column: 1 for the first two (which do not sort), -1 outside the list.
    static int TagKolumny(int kolumna);

    /// The program's person description format turned to surname first with the
    /// maiden name and nothing else; the privacy options stay.
    static QM_OpisOsoby FormatNazwisk();

    /// The row of a person described in `format`.
    static WierszOsoby Wiersz(TDaneOsoby &osoba, const QM_OpisOsoby &format);

    /// Replaces the rows by those of the persons of `baza` (none when null)
    /// that pass the filter, in the database's order, then sorts them again
    /// when a column shows the sort arrow.
    void Wypelnij(const QMBaza *baza, const FiltrOsob &filtr, const QM_OpisOsoby &format);

    /// A click on a column header: the same sorting column again turns the
    /// direction, another starts ascending; "LP" and the hidden column only
    /// take the arrow away.
    void KliknijKolumne(int kolumna);

    /// The column showing the sort arrow, -1 for none.
    int KolumnaStrzalki() const { return m_kolumnaStrzalki; }
    /// Whether the current sort runs ascending.
    bool Rosnaco() const { return m_rosnaco; }

    /// The rows in list order.
    const std::vector<WierszOsoby> &Wiersze() const { return m_wiersze; }

    /// The text of a cell; "LP" counts the rows from 1 in list order.
    QString Tekst(int wiersz, int kolumna) const;

    /// Compares two rows by a sort tag, ascending: negative, 0 or positive.
    int Porownaj(const WierszOsoby &a, const WierszOsoby &b, int tag) const;

private:
    void sortuj();

    std::vector<WierszOsoby> m_wiersze;
    int m_kolumnaStrzalki = -1;
    bool m_rosnaco = true;
    QCollator m_porownanie;  ///< Polish collation, whatever the user's locale
};
