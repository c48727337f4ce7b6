#pragma once

// Elements of a data file as the streaming reader hands them over: the name,
// the line, the attributes in document order with their values in UTF-8 and,
// where asked for, the child elements. An element is stored in a few machine
// words followed by its value bytes, so that a section of the file that has
// to wait for its turn costs about what its text did.

#include <QString>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

// One attribute: its name and its value as UTF-8; no name means no attribute.
struct AtrybutXml
{
    const char *nazwa = nullptr;
    std::string_view wartosc;

    explicit operator bool() const { return nazwa != nullptr; }
    /// The value as text.
    QString Tekst() const { return QString::fromUtf8(wartosc.data(), qsizetype(wartosc.size())); }
};

namespace zapis_xml {

// How an element lies in memory: this header, then its attributes, then the
// value bytes, then its child elements, each in whole words.
struct Naglowek
{
    const char *nazwa;              // null: a child node that is no element of interest
    std::int32_t linia;
    std::uint32_t liczbaAtrybutow;
    std::uint32_t liczbaWezlow;     // child nodes, blank text left out
    std::uint32_t liczbaElementow;  // child elements stored after the values
    std::uint32_t dzieci;           // words from the start of the entry to its first child element
    std::uint32_t slowa;            // words of the whole entry, children included
};

struct Atrybut
{
    const char *nazwa;
    std::uint32_t poczatek;  // bytes from the start of the entry
    std::uint32_t dlugosc;
};

} // namespace zapis_xml

// A stored element, or none. Views stay valid while their store keeps the element.
class ElementXml
{
public:
    ElementXml() = default;
    explicit ElementXml(const std::uint64_t *slowa) : m_n(reinterpret_cast<const zapis_xml::Naglowek *>(slowa)) {}

    /// Whether the view names an element.
    explicit operator bool() const { return m_n && m_n->nazwa; }
    /// The element name as UTF-8.
    const char *Nazwa() const { return m_n->nazwa; }
    /// Whether the view names an element named exactly `nazwa`.
    bool JestElementem(const char *nazwa) const { return *this && std::strcmp(m_n->nazwa, nazwa) == 0; }
    /// The line the element starts on.
    int Linia() const { return m_n->linia; }

    /// The number of attributes.
    int LiczbaAtrybutow() const { return int(m_n->liczbaAtrybutow); }
    /// Attribute `i`, in document order.
    AtrybutXml AtrybutNr(int i) const;
    /// The attribute named exactly `nazwa`; none when it is missing.
    AtrybutXml ZnajdzAtrybut(const char *nazwa) const;
    /// Whether the element has an attribute named exactly `nazwa`.
    bool MaAtrybut(const char *nazwa) const { return bool(ZnajdzAtrybut(nazwa)); }
    /// The value of the attribute named exactly `nazwa`; nothing when it is missing.
    std::optional<QString> Wartosc(const char *nazwa) const;

    /// The number of child nodes, blank text left out.
    int LiczbaDzieci() const { return int(m_n->liczbaWezlow); }
    /// Calls `f` with each stored child element, in document order.
    template<class F>
    void KazdeDziecko(F &&f) const
    {
        const std::uint64_t *d = Dzieci();
        for (std::uint32_t i = 0; i < m_n->liczbaElementow; ++i, d += ElementXml(d).Slowa())
            f(ElementXml(d));
    }
    /// The first stored child element named exactly `nazwa`; none when there is none.
    ElementXml PierwszyElement(const char *nazwa) const;

    /// The words the element takes, children included.
    std::uint32_t Slowa() const { return m_n->slowa; }
    const std::uint64_t *Poczatek() const { return reinterpret_cast<const std::uint64_t *>(m_n); }

private:
    const zapis_xml::Atrybut *Atrybuty() const { return reinterpret_cast<const zapis_xml::Atrybut *>(m_n + 1); }
    const std::uint64_t *Dzieci() const { return Poczatek() + m_n->dzieci; }

    const zapis_xml::Naglowek *m_n = nullptr;
};

// Elements kept in order, in large blocks that never move.
class MagazynElementow
{
public:
    /// Copies a stored element to the end; the copy's view.
    ElementXml Dodaj(const ElementXml &element);
    /// Adds a mark for a node that is no element of interest.
    void DodajZnak();

    /// Calls `f` with each element, in the order they were added, and lets
    /// the memory of each block go once its elements are done; the store is
    /// empty afterwards.
    template<class F>
    void Oproznij(F &&f)
    {
        for (std::vector<std::uint64_t> &blok : m_bloki) {
            for (std::size_t i = 0; i < blok.size(); i += ElementXml(blok.data() + i).Slowa())
                f(ElementXml(blok.data() + i));
            std::vector<std::uint64_t>().swap(blok);
        }
        m_bloki.clear();
    }

private:
    std::vector<std::vector<std::uint64_t>> m_bloki;
};
