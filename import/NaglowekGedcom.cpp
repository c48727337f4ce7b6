#include "import/NaglowekGedcom.h"

#include "model/DelphiStrings.h"

namespace {

bool oznaczaUtf8(const QString &wartosc)
{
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
    return tag.toString();
}

NaglowekGedcom CzytajNaglowek(const LinieGedcom &linie)
{
    NaglowekGedcom naglowek;
    LiniaGedcom l;
    bool wNaglowku = false;
    qsizetype i = 0;
    while (i < linie.Liczba()) {
        RozbijLinie(linie.Linia(i), l);
        ++i;
        if (l.BezPoziomu)
            continue;
        if (l.Poziom == u"0" || l.Znacznik == u"HEAD") {
            if (l.Znacznik == u"HEAD") {
                wNaglowku = true;
                continue;
            }
            if (wNaglowku) {
                naglowek.Zakonczony = true;
                break;
            }
            continue;
        }
        if (!wNaglowku)
            continue;
        bool pokaz = true;
        if (l.Znacznik == u"PLAC") {
            ++i; // the place format line under it
            pokaz = false;
        } else if (l.Znacznik == u"CHAR") {
            naglowek.Char = l.Wartosc.toString();
            naglowek.KodowanieZnakow = oznaczaUtf8(naglowek.Char) ? 1 : 2;
        } else if (l.Znacznik == u"SUBM" || l.Znacznik == u"SUBN") {
            pokaz = false;
        } else if (l.Znacznik == u"DATA") {
            // The source data block is passed over whole.
            const int poziom = CzytajPoziom(l.Poziom);
            while (i < linie.Liczba()) {
                RozbijLinie(linie.Linia(i), l);
                ++i;
                if (CzytajPoziom(l.Poziom) <= poziom) {
                    --i;
                    break;
                }
            }
            pokaz = false;
        }
        if (pokaz)
            naglowek.Wiersze.append({EtykietaTagu(l.Znacznik), l.Wartosc.toString()});
    }
    return naglowek;
}
