#include "model/ZG_Zdjecie.h"

#include "model/DelphiStrings.h"
#include "model/Pliki.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

int etykieta(const ZG_Element &e)
{
    return delphi::StrToIntDef(e.Kod, -1);
}

} // namespace

bool ZG_PorownajEtykiety(const ZG_Element &a, const ZG_Element &b)
{
    return etykieta(a) < etykieta(b);
}

ZG_Zdjecie::ZG_Zdjecie()
{
    Data.Wyczysc();
}

QString ZG_Zdjecie::Plik(bool jakZapisany) const
{
    return jakZapisany ? m_plik : RozwinSciezke(m_plik, QString());
}

int ZG_Zdjecie::DodajElement(ZG_Element element)
{
    element.Indeks = m_licznikEtykiet;
    if (element.Kod.isEmpty())
        element.Kod = QString::number(m_licznikEtykiet);
    ++m_licznikEtykiet;
    m_elementy.push_back(std::move(element));
    return m_elementy.back().Indeks;
}

void ZG_Zdjecie::Przenumeruj()
{
    // The position along the marker's edge decides its place. Markers at the
    // same place are labelled in the reverse of their present order, as the
    // other program labels them.
    auto klucz = [this](std::size_t i) {
        const ZG_Element &e = m_elementy[i];
        return std::make_tuple(e.AttachTo, e.AttachTo < 3 ? e.X : e.Y, -std::ptrdiff_t(i));
    };
    std::vector<std::size_t> kolejnosc(m_elementy.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
    std::sort(kolejnosc.begin(), kolejnosc.end(),
              [&](std::size_t a, std::size_t b) { return klucz(a) < klucz(b); });
    for (std::size_t j = 0; j < kolejnosc.size(); ++j)
        m_elementy[kolejnosc[j]].Kod = QString::number(j + 1);
    std::stable_sort(m_elementy.begin(), m_elementy.end(), ZG_PorownajEtykiety);
}
