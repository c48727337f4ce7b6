#pragma once

// The lines of a decoded GEDCOM file and the rules for reading one line.

#include "model/DelphiStrings.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <string>
#include <span>
#include <vector>

/// Splits decoded text, given whole or in pieces, into lines at CR, LF and
/// CR LF. Each line is handed on from its first character above U+0020, its
/// line break left out, with its 1-based number in the text; lines with
/// nothing above U+0020 are counted but not handed on.
class DzielnikLinii
{
public:
    /// Hands on, to linia(QStringView, std::uint32_t number), every line that
    /// ends in this piece; with ostatni the text ends here and its last line
    /// is handed on too. A view points into the piece, or into the
    /// splitter's own copy for a line begun in an earlier piece, and lives
    /// only during the call.
    template <class Linia>
    void Dodaj(QStringView kawalek, bool ostatni, Linia &&linia);

private:
    // The text of a line begun in an earlier piece.
    QString m_poczatekLinii;
    std::uint32_t m_numer = 0;
    // The last piece ended in CR: an LF that opens the next belongs to it.
    bool m_poCR = false;
};

/// The decoded text of a file split into lines. Each line starts at its first
/// character above U+0020; lines with nothing else are left out, and every
/// line keeps its 1-based number in the file for messages.
class LinieGedcom
{
public:
    LinieGedcom() = default;
    /// Splits the text (at most 2^32 - 1 characters) at CR, LF and CR LF.
    explicit LinieGedcom(QString tekst);

    /// Appends a copy of a line as DzielnikLinii hands it on, with its number.
    void Dodaj(QStringView linia, std::uint32_t numer);
    /// No lines; the room taken so far is kept for the next ones, unless a
    /// record far larger than usual took it.
    void Wyczysc();

    /// The number of (non-blank) lines.
    qsizetype Liczba() const { return qsizetype(m_linie.size()); }
    /// Line i, without its leading blanks and without the line break.
    QStringView Linia(qsizetype i) const
    {
        const Zakres &z = m_linie[size_t(i)];
        return QStringView(m_tekst).sliced(z.poczatek, z.dlugosc);
    }
    /// The 1-based number in the file of line i.
    int NumerLinii(qsizetype i) const;

private:
    struct Zakres
    {
        std::uint32_t poczatek;
        std::uint32_t dlugosc;
    };
    // From this line on the numbers run on by one again; lines before the
    // first jump are numbered from 1.
    struct Skok
    {
        std::uint32_t indeks;
        std::uint32_t numer;
    };
    void dodajZakres(qsizetype poczatek, qsizetype dlugosc, std::uint32_t numer);

    QString m_tekst;
    std::vector<Zakres> m_linie;
    // Only where blank lines left gaps, so that a line costs its range alone.
    std::vector<Skok> m_skoki;
    std::uint32_t m_nastepnyNumer = 1;
};

template <class Linia>
void DzielnikLinii::Dodaj(QStringView kawalek, bool ostatni, Linia &&linia)
{
    const char16_t *znaki = kawalek.utf16();
    const qsizetype n = kawalek.size();
    const auto oddaj = [&](QStringView t) {
        ++m_numer;
        if (const QStringView tresc = delphi::TrimLeft(t); !tresc.isEmpty())
            linia(tresc, m_numer);
    };
    qsizetype i = 0;
    if (m_poCR && n > 0) {
        i = znaki[0] == u'\n' ? 1 : 0;
        m_poCR = false;
    }
    while (i < n) {
        const qsizetype poczatek = i;
        while (i < n && znaki[i] != u'\r' && znaki[i] != u'\n')
            ++i;
        if (i == n) {
            // The line ends with the text, or goes on in the next piece.
            if (ostatni && m_poczatekLinii.isEmpty())
                oddaj(kawalek.sliced(poczatek));
            else
                m_poczatekLinii.append(kawalek.sliced(poczatek));
            break;
        }
        const QStringView tresc = kawalek.sliced(poczatek, i - poczatek);
        if (m_poczatekLinii.isEmpty()) {
            oddaj(tresc);
        } else {
            m_poczatekLinii.append(tresc);
            oddaj(m_poczatekLinii);
            m_poczatekLinii.resize(0);
        }
        if (znaki[i] == u'\r') {
            if (i + 1 < n && znaki[i + 1] == u'\n')
                ++i;
            else if (i + 1 == n)
                m_poCR = true;
        }
        ++i;
    }
    if (ostatni && !m_poczatekLinii.isEmpty()) {
        oddaj(m_poczatekLinii);
        m_poczatekLinii.resize(0);
    }
}

/// A level or tag of a line. Compared with a literal inline, as a record
/// pass compares each line's tag with many.
struct SlowoGedcom : QStringView
{
    using QStringView::QStringView;
    SlowoGedcom(QStringView s) : QStringView(s) {}

    template <size_t N>
    bool operator==(const char16_t (&slowo)[N]) const
    {
        return size() == qsizetype(N - 1) && std::char_traits<char16_t>::compare(utf16(), slowo, N - 1) == 0;
    }
};

/// One line split into level, token and value. The views point into the
/// line passed to RozbijLinie.
struct LiniaGedcom
{
    SlowoGedcom Poziom;   ///< the level, e.g. "1"
    SlowoGedcom Znacznik; ///< the tag, or on a record line its cross-reference
    QStringView Wartosc;  ///< the value, trimmed
    /// The value exactly as written after the one blank that follows the
    /// tag, blanks at both ends kept: what CONC joins, where a blank at the
    /// split belongs to the text.
    QStringView WartoscSurowa;
    /// A line without a blank (a bare word, such as a note's raw line break):
    /// it has no level or tag of its own, and no walk or scan hands it on.
    bool BezPoziomu = false;
};

/// Splits one line. Runs of blanks between the fields count as one; a tab
/// separates like a blank. The value is always set; level and tag only when
/// the line holds a blank, so a line without one keeps the level and tag of
/// the line split before it and is marked BezPoziomu.
void RozbijLinie(QStringView linia, LiniaGedcom &l);

/// Why a line is not read; Gedcom for one that is.
enum class RodzajLinii : std::uint8_t {
    Gedcom,
    BezPoziomu,          ///< it does not start with a level
    BezZnacznika,        ///< no tag follows its level (a number, a word with other letters, a
                         ///< cross-reference below level 0)
    SkokPoziomu,         ///< its level is more than one deeper than the GEDCOM line before it
    ZnacznikSpozaGedcom, ///< its tag is no GEDCOM tag, nor a program's own ("_" first)
    ZlyOdnosnik,         ///< a level-0 line whose cross-reference is broken ("@I 2@") or names no
                         ///< kind of record
    BezRekordu,          ///< a level-0 line without a cross-reference, other than HEAD and TRLR
    PodPominieta,        ///< a line after a line with a level that is not read, and deeper than it
                         ///< or without a level: it goes with that line
};

/// Tells, line by line in file order, which lines are read: a level
/// (decimal digits), then a tag (ASCII letters, digits and "_", a standard
/// GEDCOM tag or a program's own beginning with "_") or, at level 0, a
/// cross-reference ("@I1@") and the kind of record, the level at most one
/// deeper than that of the GEDCOM line before it (the first line is at level
/// 0 or 1). A level-0 line without a cross-reference is read only as HEAD or
/// TRLR. A tag in small letters is read as the same tag in capitals. A line
/// with a level that is not read takes every line after it with it up to
/// the next line at its level or above, so that nothing under it lands in
/// the structure before it.
class KontrolaLinii
{
public:
    /// What the next line of the file is.
    RodzajLinii Sprawdz(QStringView linia);
    /// The level of the last line checked; -1 when it had none.
    int Poziom() const { return m_ostatniPoziom; }
    /// The last line is read with a tag written in small letters.
    bool MaleLitery() const { return m_maleLitery; }
    /// The last line is read otherwise than written (a tag in small letters,
    /// a level with leading zeros): readers take it as PoprawLinie writes it.
    bool DoPoprawy() const { return m_doPoprawy; }

private:
    RodzajLinii ocen(const char16_t *z, qsizetype i, qsizetype n, int poziom);

    int m_poziom = 0;            ///< the level of the last GEDCOM line
    int m_poziomPominietej = -1; ///< the level of the line not read whose lines go with it
    int m_ostatniPoziom = -1;
    bool m_maleLitery = false;
    bool m_doPoprawy = false;
};

/// Writes into `cel` the GEDCOM line `linia` as it is read: its level
/// without leading zeros and its tag (and on a record line the kind of
/// record) in capitals, the rest as written.
void PoprawLinie(QStringView linia, QString &cel);

/// The level read as an integer; throws EConvertError when it is not one.
int CzytajPoziom(QStringView poziom);

/// The value of the first line from index od on whose tag equals znacznik,
/// looking no further than the first line whose level is at most granica;
/// with tylkoDzieci only lines at level granica + 1 (the direct children of
/// a line at that level) count. Lines without a level are passed over. Empty
/// when there is none. Throws EConvertError for a level that is not an
/// integer.
QString ZnajdzPodtag(const LinieGedcom &linie, qsizetype od, QStringView znacznik, int granica,
                     bool tylkoDzieci);

/// ZnajdzPodtag for several tags in one scan: wartosci[k] receives what
/// ZnajdzPodtag would give for znaczniki[k] (a view into linie), and the scan
/// throws where one of those look-ups would.
void ZnajdzPodtagi(const LinieGedcom &linie, qsizetype od, std::span<const QStringView> znaczniki, int granica,
                   bool tylkoDzieci, std::span<QStringView> wartosci);

/// The same, with lines already split: rozbite[i] is line pierwszaRozbita + i
/// as RozbijLinie splits the lines in order; the lines outside them are split
/// as the scan reaches them.
void ZnajdzPodtagi(const LinieGedcom &linie, std::span<const LiniaGedcom> rozbite, qsizetype pierwszaRozbita,
                   qsizetype od, std::span<const QStringView> znaczniki, int granica, bool tylkoDzieci,
                   std::span<QStringView> wartosci);
