#include "import/DataGedcom.h"

#include "model/DelphiStrings.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Copy with 1-based positions as stored texts expect it: a start below 1
// counts as 1, a count running past the end or below 0 is cut.
QString kopia(const QString &s, qsizetype start, qsizetype ile)
{
    if (start < 1)
        start = 1;
    if (ile <= 0 || start > s.size())
        return {};
    return s.mid(start - 1, ile);
}

// The characters from position k on, at most 100 of them.
QString od(const QString &s, qsizetype k)
{
    return kopia(s, k, 100);
}

// 1-based position of the first occurrence, 0 when absent.
qsizetype pozycja(const QString &szukany, const QString &s)
{
    return s.indexOf(szukany) + 1;
}

// The month (1-12) whose English abbreviation stands at p, 0 when none does.
int miesiacW(QStringView s, qsizetype p)
{
    static constexpr char16_t miesiace[12][3] = {{'J', 'A', 'N'}, {'F', 'E', 'B'}, {'M', 'A', 'R'}, {'A', 'P', 'R'},
                                                 {'M', 'A', 'Y'}, {'J', 'U', 'N'}, {'J', 'U', 'L'}, {'A', 'U', 'G'},
                                                 {'S', 'E', 'P'}, {'O', 'C', 'T'}, {'N', 'O', 'V'}, {'D', 'E', 'C'}};
    if (p < 0 || p + 3 > s.size())
        return 0;
    const char16_t *z = s.utf16() + p;
    for (int m = 0; m < 12; ++m) {
        if (z[0] == miesiace[m][0] && z[1] == miesiace[m][1] && z[2] == miesiace[m][2])
            return m + 1;
    }
    return 0;
}

// Month names to numbers in one pass, with the result of replacing every
// ' JAN ' by '-01-' and so on to ' DEC ', then every 'JAN ' by '01-' and so
// on, in this order. The first set can collide only where two names share
// a blank (' JAN FEB '); there the earlier month, then the leftmost name,
// takes the blank. A name of the second kind never touches one of the first.
void zamienMiesiace(QString &data)
{
    const qsizetype n = data.size();
    struct Nazwa
    {
        qsizetype pozycja; ///< the blank before the name
        int miesiac;
    };
    std::vector<Nazwa> wSrodku;
    for (qsizetype i = 0; i + 4 < n; ++i) {
        if (data[i] == u' ' && data[i + 4] == u' ') {
            if (const int m = miesiacW(data, i + 1))
                wSrodku.push_back({i, m});
        }
    }
    // Marks the blanks before the names replaced; a collision is looked up
    // here, not among all the names taken so far.
    std::vector<bool> zamieniona(size_t(n), false);
    const auto zajeta = [&zamieniona, n](qsizetype p) { return p >= 0 && p < n && zamieniona[size_t(p)]; };
    for (int miesiac = 1; !wSrodku.empty() && miesiac <= 12; ++miesiac) {
        for (const Nazwa &k : wSrodku) {
            if (k.miesiac == miesiac && !zajeta(k.pozycja - 4) && !zajeta(k.pozycja + 4))
                zamieniona[size_t(k.pozycja)] = true;
        }
    }
    QString wynik;
    wynik.reserve(n);
    const auto numer = [&wynik](int m) {
        wynik += QChar(u'0' + m / 10);
        wynik += QChar(u'0' + m % 10);
        wynik += u'-';
    };
    for (qsizetype i = 0; i < n;) {
        if (zamieniona[size_t(i)]) {
            wynik += u'-';
            numer(miesiacW(data, i + 1));
            i += 5;
            continue;
        }
        if (i + 3 < n && data[i + 3] == u' ' && !zamieniona[size_t(i + 3)]) {
            if (const int m = miesiacW(data, i)) {
                numer(m);
                i += 4;
                continue;
            }
        }
        wynik += data[i];
        ++i;
    }
    data = std::move(wynik);
}

// The qualifier words in Polish.
QString kwalifikatorPoPolsku(const QString &kwalifikator)
{
    if (kwalifikator == u"FROM ")
        return QStringLiteral("od ");
    if (kwalifikator == u"TO ")
        return QStringLiteral("do ");
    if (kwalifikator == u"BEF ")
        return QStringLiteral("przed ");
    if (kwalifikator == u"AFT ")
        return QStringLiteral("po ");
    return QStringLiteral("około "); // ABT, CAL and EST
}

void dopelnijDzien(QString &data)
{
    if (data.size() == 9)
        data.prepend(u'0');
}

bool cyfra(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The text of a usual date being built, without allocating on the way.
class ZwyklaData
{
public:
    void Dopisz(QStringView t)
    {
        for (const QChar c : t)
            m_znaki[m_dlugosc++] = c.unicode();
    }
    void Dopisz(char16_t c) { m_znaki[m_dlugosc++] = c; }
    template <size_t N>
    void Dopisz(const char16_t (&slowo)[N])
    {
        Dopisz(QStringView(slowo, qsizetype(N - 1)));
    }
    QString Tekst() const { return QString(reinterpret_cast<const QChar *>(m_znaki.data()), m_dlugosc); }

    /// Appends a date of the usual form [[day] month] year, upper-cased (a
    /// day of one or two digits, a month's English abbreviation, a year of
    /// four digits, one blank between), as the replacements and the day's
    /// padding turn it: '12-05-1850', '05-1850' or '1850'. False for any
    /// other text.
    bool DopiszDate(QStringView s)
    {
        std::array<QStringView, 3> czesci;
        size_t n = 0;
        qsizetype od = 0;
        for (qsizetype i = 0; i <= s.size(); ++i) {
            if (i < s.size() && s[i] != u' ')
                continue;
            if (i == od || n == czesci.size())
                return false;
            czesci[n++] = s.sliced(od, i - od);
            od = i + 1;
        }
        const QStringView rok = czesci[n - 1];
        if (rok.size() != 4 || !std::all_of(rok.utf16(), rok.utf16() + 4, cyfra))
            return false;
        const int miesiac = n >= 2 && czesci[n - 2].size() == 3 ? miesiacW(czesci[n - 2], 0) : 0;
        if (n >= 2 && miesiac == 0)
            return false;
        if (n == 3) {
            const QStringView dzien = czesci[0];
            if (dzien.size() > 2 || !std::all_of(dzien.utf16(), dzien.utf16() + dzien.size(), cyfra))
                return false;
            if (dzien.size() == 1)
                Dopisz(u'0');
            Dopisz(dzien);
            Dopisz(u'-');
        }
        if (n >= 2) {
            Dopisz(char16_t(u'0' + miesiac / 10));
            Dopisz(char16_t(u'0' + miesiac % 10));
            Dopisz(u'-');
        }
        Dopisz(rok);
        return true;
    }

private:
    std::array<char16_t, 48> m_znaki;
    qsizetype m_dlugosc = 0;
};

// The forms nearly every file writes: a usual date, alone, after a
// qualifier or as a BET ... AND ... range, with the result the whole
// conversion gives them. False for any other text, which the whole
// conversion takes.
bool konwertujZwykla(QStringView data, QString &wynik)
{
    constexpr qsizetype najdluzsza = 40;
    if (data.isEmpty() || data.size() > najdluzsza)
        return false;
    std::array<char16_t, najdluzsza> znaki;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char16_t c = data[i].unicode();
        if (c >= 0x80)
            return false;
        znaki[size_t(i)] = delphi::AsciiUpper(c);
    }
    const QStringView s(znaki.data(), data.size());
    const auto zaczynaSieOd = [&s](const char16_t(&slowo)[5]) {
        return s.size() >= 4 && std::char_traits<char16_t>::compare(s.utf16(), slowo, 4) == 0;
    };
    ZwyklaData d;
    bool zwykla = false;
    if (zaczynaSieOd(u"BET ")) {
        const qsizetype a = s.indexOf(u"AND");
        zwykla = a >= 5 && s[a - 1] == u' ' && a + 4 < s.size() && s[a + 3] == u' '
                 && d.DopiszDate(s.sliced(4, a - 5));
        if (zwykla) {
            d.Dopisz(u" - ");
            zwykla = d.DopiszDate(s.sliced(a + 4));
        }
    } else {
        bool kwalifikator = true;
        if (zaczynaSieOd(u"ABT ") || zaczynaSieOd(u"CAL ") || zaczynaSieOd(u"EST "))
            d.Dopisz(u"około ");
        else if (zaczynaSieOd(u"BEF "))
            d.Dopisz(u"przed ");
        else if (zaczynaSieOd(u"AFT "))
            d.Dopisz(u"po ");
        else
            kwalifikator = false;
        zwykla = d.DopiszDate(kwalifikator ? s.sliced(4) : s);
    }
    if (zwykla)
        wynik = d.Tekst();
    return zwykla;
}

} // namespace

bool JestLiczba(const QString &tekst)
{
    int wartosc = 0;
    return delphi::TryStrToInt(tekst, wartosc);
}

// The general conversion, for what the usual forms do not cover.
static QString konwertujOgolnie(const QString &data)
{
    const QString s = data.toUpper();
    if (s.isEmpty())
        return {};
    if (s.size() == 4)
        return JestLiczba(s) ? s : QString();

    QString kwalifikator;
    QString d1 = s;
    QString d2;
    const QString h = s.left(3);
    if (h == u"ABT" || h == u"BEF" || h == u"AFT" || h == u"CAL" || h == u"EST") {
        kwalifikator = h + u' ';
        d1 = od(s, 5);
    } else if (h == u"TO ") {
        kwalifikator = QStringLiteral("TO ");
        d1 = od(s, 4);
    } else if (h == u"FRO") {
        const qsizetype t = pozycja(QStringLiteral("TO"), s);
        if (t == 0) {
            kwalifikator = QStringLiteral("FROM ");
            d1 = od(d1, 6);
        } else {
            d2 = od(s, t + 3);
            d1 = od(kopia(s, 1, t - 2), 6);
        }
    } else if (h == u"BET") {
        const qsizetype a = pozycja(QStringLiteral("AND"), s);
        if (a == 0) {
            // A range without its second date is the first date alone.
            d1 = od(s, 5);
        } else {
            d2 = od(s, a + 4);
            d1 = od(kopia(s, 1, a - 2), 5);
        }
    }

    zamienMiesiace(d1);
    if (!d2.isEmpty())
        zamienMiesiace(d2);

    if (!kwalifikator.isEmpty())
        kwalifikator = kwalifikatorPoPolsku(kwalifikator);

    dopelnijDzien(d1);
    dopelnijDzien(d2);

    return delphi::Trim(d2.isEmpty() ? kwalifikator + d1 : d1 + QStringLiteral(" - ") + d2);
}

QString KonwertujDate(QStringView data)
{
    if (QString wynik; konwertujZwykla(data, wynik))
        return wynik;
    return konwertujOgolnie(data.toString());
}

QString KonwertujDate(const QString &data)
{
    return KonwertujDate(QStringView(data));
}
