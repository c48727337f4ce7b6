/*
 * Reads attributes and child elements out of the packed zapis_xml word layout and copies such
 * entries into the blocks of MagazynElementow. A view is only a pointer to a header, and children
 * are reached by stepping through each child's Slowa().
 */
#include "import/xml/ElementXml.h"

#include <algorithm>

namespace {

// Room taken from the system at a time; an element larger than this gets a block of its own.
constexpr std::size_t SlowaBloku = std::size_t(1) << 17;

} // namespace

AtrybutXml ElementXml::AtrybutNr(int i) const
{
    const zapis_xml::Atrybut &a = Atrybuty()[i];
    // Attribute offsets count bytes from the entry's start, so the value is sliced from the same
    // words the header begins.
    return {a.nazwa, std::string_view(reinterpret_cast<const char *>(m_n) + a.poczatek, a.dlugosc)};
}

AtrybutXml ElementXml::ZnajdzAtrybut(const char *nazwa) const
{
    for (int i = 0; i < LiczbaAtrybutow(); ++i) {
        // The first-byte test skips most non-matching names before strcmp. The scan is linear, so
        // the first of equal names wins.
        if (Atrybuty()[i].nazwa[0] == nazwa[0] && std::strcmp(Atrybuty()[i].nazwa, nazwa) == 0)
            return AtrybutNr(i);
    }
    return {};
}

std::optional<QString> ElementXml::Wartosc(const char *nazwa) const
{
    if (const AtrybutXml a = ZnajdzAtrybut(nazwa))
        return a.Tekst();
    return std::nullopt;
}

ElementXml ElementXml::PierwszyElement(const char *nazwa) const
{
    ElementXml znaleziony;
    KazdeDziecko([&](const ElementXml &d) {
        if (!znaleziony && d.JestElementem(nazwa))
            znaleziony = d;
    });
    return znaleziony;
}

ElementXml MagazynElementow::Dodaj(const ElementXml &element)
{
    const std::size_t slowa = element.Slowa();
    // Reserving before insert means a block never reallocates, so earlier views stay valid.
    // Example: a 200000-word element gets a block of its own of that size.
    if (m_bloki.empty() || m_bloki.back().capacity() - m_bloki.back().size() < slowa) {
        m_bloki.emplace_back();
        m_bloki.back().reserve(std::max(slowa, SlowaBloku));
    }
    std::vector<std::uint64_t> &blok = m_bloki.back();
    const std::size_t poczatek = blok.size();
    blok.insert(blok.end(), element.Poczatek(), element.Poczatek() + slowa);
    return ElementXml(blok.data() + poczatek);
}

void MagazynElementow::DodajZnak()
{
    // A mark is a bare header with a null name, so it reads as no element. Its slowa of one
    // header's worth lets Oproznij step past it.
    constexpr std::uint32_t slowa = sizeof(zapis_xml::Naglowek) / sizeof(std::uint64_t);
    std::uint64_t znak[slowa];
    const zapis_xml::Naglowek naglowek{nullptr, 0, 0, 0, 0, slowa, slowa};
    std::memcpy(znak, &naglowek, sizeof naglowek);
    Dodaj(ElementXml(znak));
}
