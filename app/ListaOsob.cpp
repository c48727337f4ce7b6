#include "app/ListaOsob.h"

#include "model/Globals.h"
#include "app/MaskaNazwy.h"
#include "model/QMBaza.h"
#include "model/QM_OpisOsoby.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, ListaOsob::LiczbaKolumn> TagiKolumn = {1, 1, 2, 6, 5, 3, 10, 4, 11};

/// Whether the value in capitals begins with the filter text in capitals;
/// an empty filter lets everything through.
bool zaczynaSieOd(const QString &wartosc, const QString &filtr)
{
    return filtr.isEmpty() || PasujeDoMaski(wartosc.toUpper(), filtr.toUpper() + QLatin1Char('*'));
}

template<typename T>
int porownajLiczby(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

QString tekstPlci(int plec)
{
    switch (plec) {
    case 0: return QStringLiteral("F");
    case 1: return QStringLiteral("M");
    default: return QStringLiteral("?");
    }
}

} // namespace

bool FiltrOsob::Przepuszcza(const TDaneOsoby &osoba) const
{
    if (!zaczynaSieOd(osoba.NazwiskoDoWyswietlenia(false), Nazwisko) || !zaczynaSieOd(osoba.ImiePierwsze, Imie)
        || !zaczynaSieOd(osoba.Identyfikator, Identyfikator))
        return false;
    if (osoba.Zmarla ? !Zmarle : !Zyjace)
        return false;
    return !(osoba.JestKobieta() && !Kobiety) && !(osoba.JestMezczyzna() && !Mezczyzni);
}

ListaOsob::ListaOsob()
    : m_porownanie(QLocale(QLocale::Polish, QLocale::Poland))
{
}

int ListaOsob::TagKolumny(int kolumna)
{
    return kolumna >= 0 && kolumna < LiczbaKolumn ? TagiKolumn[std::size_t(kolumna)] : -1;
}

QM_OpisOsoby ListaOsob::FormatNazwisk()
{
    QM_OpisOsoby format = FormatOpisuOsoby;
    format.UstawTyp(2);
    return format;
}

WierszOsoby ListaOsob::Wiersz(TDaneOsoby &osoba, const QM_OpisOsoby &format)
{
    WierszOsoby w;
    w.Id = osoba.Id;
    w.Opis = osoba.Opis(format);
    w.Plec = tekstPlci(osoba.Plec);
    w.Identyfikator = osoba.Identyfikator;
    w.DataUr = osoba.Dataur.Tekst(false);
    w.MiejsceUr = osoba.Miejsceur;
    w.KluczUr = osoba.Dataur.KluczSortowania();
    w.KluczZg = int(osoba.Datazg.KluczSortowania());
    if (osoba.Zmarla) {
        w.DataZg = osoba.Datazg.Tekst(false);
        if (w.DataZg.isEmpty())
            w.DataZg = QStringLiteral("+");
        w.MiejsceZg = osoba.Miejscezg;
    } else {
        w.KluczZg -= 10;
    }
    return w;
}

void ListaOsob::Wypelnij(const QMBaza *baza, const FiltrOsob &filtr, const QM_OpisOsoby &format)
{
    m_wiersze.clear();
    const int liczba = baza ? baza->LiczbaOsob() : 0;
    for (int i = 0; i < liczba; ++i) {
        TDaneOsoby *osoba = baza->Osoba(i);
        if (osoba && filtr.Przepuszcza(*osoba))
            m_wiersze.push_back(Wiersz(*osoba, format));
    }
    if (m_kolumnaStrzalki >= 0)
        sortuj();
}

void ListaOsob::KliknijKolumne(int kolumna)
{
    const int tag = TagKolumny(kolumna);
    if (tag < 0)
        return;
    const bool powtorka = m_kolumnaStrzalki >= 0 && TagKolumny(m_kolumnaStrzalki) == tag;
    m_kolumnaStrzalki = -1;
    m_rosnaco = !powtorka || !m_rosnaco;
    if (tag > 1) {
        m_kolumnaStrzalki = kolumna;
        sortuj();
    }
}

void ListaOsob::sortuj()
{
    const int tag = TagKolumny(m_kolumnaStrzalki);
    const int kierunek = m_rosnaco ? 1 : -1;
    std::stable_sort(m_wiersze.begin(), m_wiersze.end(), [&](const WierszOsoby &a, const WierszOsoby &b) {
        return kierunek * Porownaj(a, b, tag) < 0;
    });
}

int ListaOsob::Porownaj(const WierszOsoby &a, const WierszOsoby &b, int tag) const
{
    switch (tag) {
    case 2: return m_porownanie.compare(a.Opis, b.Opis);
    case 3: return porownajLiczby(a.KluczUr, b.KluczUr);
    case 4: return porownajLiczby(a.KluczZg, b.KluczZg);
    case 5: return m_porownanie.compare(a.Identyfikator, b.Identyfikator);
    case 6: return m_porownanie.compare(a.Plec, b.Plec);
    case 10: return m_porownanie.compare(a.MiejsceUr, b.MiejsceUr);
    case 11: return m_porownanie.compare(a.MiejsceZg, b.MiejsceZg);
    default: return 0;
    }
}

QString ListaOsob::Tekst(int wiersz, int kolumna) const
{
    if (wiersz < 0 || std::size_t(wiersz) >= m_wiersze.size())
        return QString();
    const WierszOsoby &w = m_wiersze[std::size_t(wiersz)];
    switch (kolumna) {
    case KolumnaLp: return QString::number(wiersz + 1);
    case 2: return w.Opis;
    case 3: return w.Plec;
    case 4: return w.Identyfikator;
    case 5: return w.DataUr;
    case 6: return w.MiejsceUr;
    case 7: return w.DataZg;
    case 8: return w.MiejsceZg;
    default: return QString();
    }
}
