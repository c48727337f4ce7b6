#include "import/LinieGedcom.h"

#include "model/ConvertError.h"
#include "model/DelphiStrings.h"

#include <cassert>
#include <limits>
#include <utility>

LinieGedcom::LinieGedcom(QString tekst) : m_tekst(std::move(tekst))
{
    // Positions are kept in 32 bits; the loader refuses files that could
    // decode to more.
    assert(m_tekst.size() <= qsizetype(std::numeric_limits<std::uint32_t>::max()));
    const char16_t *znaki = reinterpret_cast<const char16_t *>(m_tekst.constData());
    const qsizetype n = m_tekst.size();
    // GEDCOM lines are short: a guess that spares most regrowth of the table.
    m_linie.reserve(size_t(n / 24));
    std::uint32_t numer = 0;
    qsizetype i = 0;
    while (i < n) {
        ++numer;
        const qsizetype poczatek = i;
        while (i < n && znaki[i] != u'\r' && znaki[i] != u'\n')
            ++i;
        const qsizetype koniec = i;
        if (i < n && znaki[i] == u'\r' && i + 1 < n && znaki[i + 1] == u'\n')
            ++i;
        ++i;
        const QStringView tresc = delphi::Trim(QStringView(znaki + poczatek, koniec - poczatek));
        if (!tresc.isEmpty()) {
            const qsizetype start = tresc.data() - m_tekst.constData();
            m_linie.push_back({std::uint32_t(start), std::uint32_t(koniec - start), numer});
        }
    }
}

void RozbijLinie(QStringView linia, LiniaGedcom &l)
{
    l.Wartosc = {};
    l.WartoscSurowa = {};
    const QStringView t = delphi::Trim(linia);
    const qsizetype p1 = t.indexOf(u' ');
    if (p1 < 0)
        return;
    l.Poziom = t.first(p1);
    const QStringView reszta = delphi::TrimLeft(t.sliced(p1));
    const qsizetype p2 = reszta.indexOf(u' ');
    if (p2 < 0) {
        l.Znacznik = reszta;
        return;
    }
    l.Znacznik = delphi::TrimRight(reszta.first(p2));
    l.Wartosc = delphi::Trim(reszta.sliced(p2));
    l.WartoscSurowa = linia.sliced(reszta.data() - linia.data() + p2 + 1);
}

int CzytajPoziom(QStringView poziom)
{
    if (!poziom.isEmpty() && poziom.size() <= 4) {
        int wartosc = 0;
        for (const QChar c : poziom) {
            if (c < u'0' || c > u'9')
                return delphi::StrToInt(poziom.toString());
            wartosc = wartosc * 10 + (c.unicode() - u'0');
        }
        return wartosc;
    }
    return delphi::StrToInt(poziom.toString());
}

QString ZnajdzPodtag(const LinieGedcom &linie, qsizetype od, QStringView znacznik, int granica,
                     bool tylkoDzieci)
{
    LiniaGedcom l;
    for (qsizetype j = od; j < linie.Liczba(); ++j) {
        RozbijLinie(linie.Linia(j), l);
        if (l.Znacznik == znacznik && (!tylkoDzieci || CzytajPoziom(l.Poziom) == granica + 1))
            return l.Wartosc.toString();
        if (granica >= CzytajPoziom(l.Poziom))
            return {};
    }
    return {};
}
