/*
 * Scans a GEDCOM header one line at a time. SkanerNaglowka::Dodaj splits each line, drops the line
 * after PLAC and the lines nested inside a header DATA block, and hands the rest to linia. linia
 * tracks whether the scan is inside HEAD, keeps CHAR and collects labelled rows. CzytajNaglowek
 * feeds the lines of a loaded file until Dodaj returns false, and EtykietaTagu supplies the
 * labels.
 */
#include "import/NaglowekGedcom.h"

#include "model/DelphiStrings.h"

namespace {

bool oznaczaUtf8(const QString &wartosc)
{
    // SameText ignores case, so "utf-8" and "Utf8" both count as UTF-8.
    return delphi::SameText(wartosc, QStringLiteral("UTF-8")) || delphi::SameText(wartosc, QStringLiteral("UTF8"));
}

} // namespace

QString EtykietaTagu(QStringView tag)
{
    struct Etykieta
    {
        const char16_t *tag;
        const char16_t *etykieta;
    };
    static constexpr Etykieta etykiety[] = {
        {u"NAME", u"Nazwa programu"}, {u"SOUR", u"Źródło"},     {u"CORP", u"Producent"},
        {u"VERS", u"Wersja"},         {u"ADDR", u"Adres"},      {u"ADR1", u"Adres"},
        {u"ADR2", u"Adres"},          {u"CITY", u"Miejscowość"}, {u"CTRY", u"Państwo"},
        {u"STAE", u"Woj / stan"},     {u"POST", u"Kod"},        {u"PHON", u"Telefon"},
        {u"WWW", u"Adres www"},       {u"FAX", u"Fax"},         {u"EMAIL", u"E-mail"},
        {u"CONT", u"     ->"},        {u"CONC", u"     ->"},    {u"DEST", u"Przeznaczenie"},
        {u"DATE", u"Data"},           {u"TIME", u"Czas"},       {u"FILE", u"Nazwa pliku"},
        {u"CHAR", u"Kodowanie znaków"}, {u"LANG", u"Język"},    {u"FORM", u"Typ pliku"},
        {u"GEDC", u"Gedcom"},         {u"NOTE", u"Uwagi"},
    };
    for (const Etykieta &e : etykiety) {
        if (tag == QStringView(e.tag))
            return QString::fromUtf16(e.etykieta);
    }
    // A tag missing from the table is shown under its own name.
    return tag.toString();
}

bool SkanerNaglowka::Dodaj(QStringView tekst)
{
    if (m_naglowek.Zakonczony)
        return false;
    // The line right after PLAC is dropped whether or not it has a level.
    if (m_pominNastepna) {
        m_pominNastepna = false;
        return true;
    }
    LiniaGedcom l;
    RozbijLinie(tekst, l);
    if (m_poziomDanych >= 0) {
        // The source data block is passed over whole; a line without a
        // level stands where the line before it did.
        if (!l.BezPoziomu)
            m_ostatniPoziom = CzytajPoziom(l.Poziom);
        // A line deeper than the DATA line is skipped. The first line at the DATA level or above
        // closes the block and is read normally. For example, after "2 DATA", "3 DATE" is skipped
        // and "2 COPR" is shown.
        if (m_ostatniPoziom > m_poziomDanych)
            return true;
        m_poziomDanych = -1;
    }
    if (!l.BezPoziomu)
        linia(l);
    return !m_naglowek.Zakonczony;
}

void SkanerNaglowka::linia(const LiniaGedcom &l)
{
    // Level-0 lines before HEAD change nothing. Once inside HEAD, the next level-0 line ends the
    // header.
    if (l.Poziom == u"0" || l.Znacznik == u"HEAD") {
        if (l.Znacznik == u"HEAD")
            m_wNaglowku = true;
        else if (m_wNaglowku)
            m_naglowek.Zakonczony = true;
        return;
    }
    if (!m_wNaglowku)
        return;
    bool pokaz = true;
    if (l.Znacznik == u"PLAC") {
        m_pominNastepna = true;
        pokaz = false;
    } else if (l.Znacznik == u"CHAR") {
        m_naglowek.Char = l.Wartosc.toString();
        // A later CHAR line overwrites an earlier one.
        m_naglowek.KodowanieZnakow = oznaczaUtf8(m_naglowek.Char) ? 1 : 2;
    } else if (l.Znacznik == u"SUBM" || l.Znacznik == u"SUBN") {
        pokaz = false;
    } else if (l.Znacznik == u"DATA") {
        m_poziomDanych = m_ostatniPoziom = CzytajPoziom(l.Poziom);
        pokaz = false;
    }
    // Rows past the cap are dropped, but CHAR and DATA are still read from them.
    if (pokaz && m_naglowek.Wiersze.size() < NaglowekGedcom::MaksymalnieWierszy)
        m_naglowek.Wiersze.append(
            {EtykietaTagu(l.Znacznik), l.Wartosc.left(NaglowekGedcom::MaksymalnaWartosc).toString()});
}

NaglowekGedcom CzytajNaglowek(const LinieGedcom &linie)
{
    SkanerNaglowka skaner;
    // A level error thrown by Dodaj propagates to the caller.
    for (qsizetype i = 0; i < linie.Liczba() && skaner.Dodaj(linie.Linia(i)); ++i) {
    }
    return skaner.Wynik();
}
