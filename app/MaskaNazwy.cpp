#include "app/MaskaNazwy.h"

#include <vector>

namespace {

using Element = MaskaNazwy::Element;

/// The set starting after the "[" at `poczatek`; its end is left in `koniec`
/// (the index of "]"). False when the set is not closed.
bool czytajZbior(const QString &maska, qsizetype poczatek, Element &element, qsizetype &koniec)
{
    qsizetype i = poczatek;
    element.rodzaj = Element::Zbior;
    if (i < maska.size() && maska.at(i) == QLatin1Char('!')) {
        element.negacja = true;
        ++i;
    }
    for (; i < maska.size(); ++i) {
        const QChar c = maska.at(i);
        if (c == QLatin1Char(']')) {
            koniec = i;
            return true;
        }
        if (i + 2 < maska.size() && maska.at(i + 1) == QLatin1Char('-') && maska.at(i + 2) != QLatin1Char(']')) {
            element.zbior += c;
            element.zbior += maska.at(i + 2);
            i += 2;
        } else {
            element.zbior += c;
            element.zbior += c;
        }
    }
    return false;
}

std::vector<Element> rozbierz(const QString &maska)
{
    std::vector<Element> elementy;
    for (qsizetype i = 0; i < maska.size(); ++i) {
        const QChar c = maska.at(i);
        Element element;
        if (c == QLatin1Char('*')) {
            // A run of stars means what one star means.
            if (!elementy.empty() && elementy.back().rodzaj == Element::Ciag)
                continue;
            element.rodzaj = Element::Ciag;
        } else if (c == QLatin1Char('?')) {
            element.rodzaj = Element::Dowolny;
        } else if (qsizetype koniec = 0; c == QLatin1Char('[') && czytajZbior(maska, i + 1, element, koniec)) {
            i = koniec;
        } else {
            element = Element();
            element.znak = c;
        }
        elementy.push_back(std::move(element));
    }
    return elementy;
}

} // namespace

bool MaskaNazwy::Element::pasuje(QChar c) const
{
    switch (rodzaj) {
    case Znak:
        return c == znak;
    case Dowolny:
        return true;
    case Zbior:
        for (qsizetype i = 0; i + 1 < zbior.size(); i += 2) {
            if (c >= zbior.at(i) && c <= zbior.at(i + 1))
                return !negacja;
        }
        return negacja;
    case Ciag:
        break;
    }
    return false;
}

MaskaNazwy::MaskaNazwy(const QString &maska)
    : m_elementy(rozbierz(maska))
{
}

bool MaskaNazwy::Pasuje(const QString &tekst) const
{
    const std::vector<Element> &elementy = m_elementy;
    // Greedy matching that goes back only to the last star: each star takes
    // one more character at a time, so the work stays linear in the texts' product.
    std::size_t e = 0;
    qsizetype t = 0;
    std::size_t gwiazda = elementy.size();
    qsizetype poGwiazdzie = 0;
    while (t < tekst.size()) {
        if (e < elementy.size() && elementy[e].rodzaj == Element::Ciag) {
            gwiazda = e++;
            poGwiazdzie = t;
        } else if (e < elementy.size() && elementy[e].pasuje(tekst.at(t))) {
            ++e;
            ++t;
        } else if (gwiazda < elementy.size()) {
            e = gwiazda + 1;
            t = ++poGwiazdzie;
        } else {
            return false;
        }
    }
    while (e < elementy.size() && elementy[e].rodzaj == Element::Ciag)
        ++e;
    return e == elementy.size();
}

bool PasujeDoMaski(const QString &tekst, const QString &maska)
{
    return MaskaNazwy(maska).Pasuje(tekst);
}
