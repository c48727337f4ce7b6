#pragma once

// The XML document of a data file, parsed whole into memory by libxml2 and
// read through a few small node and attribute views. Data files are outside
// input: nothing is fetched from the network, no DTD is loaded, and a
// document that declares or uses its own entities is refused rather than
// expanded. Text nodes of blanks only are dropped, so a node's children are
// its elements, comments and real text.

#include <libxml/tree.h>

#include <QByteArrayView>
#include <QString>

#include <cstring>
#include <memory>
#include <optional>

// The value of one attribute node.
QString WartoscAtrybutu(const xmlAttr *atrybut);

// One node of a parsed document, or none. Views stay valid while their document lives.
class WezelXml
{
public:
    WezelXml() = default;
    explicit WezelXml(xmlNode *wezel) : m_wezel(wezel) {}

    /// Whether the view names a node.
    explicit operator bool() const { return m_wezel != nullptr; }
    /// The libxml2 node (null for none).
    xmlNode *Wezel() const { return m_wezel; }

    /// Whether the node is an element.
    bool JestElementem() const { return m_wezel && m_wezel->type == XML_ELEMENT_NODE; }
    /// Whether the node is an element whose name is exactly `nazwa` (UTF-8).
    bool JestElementem(const char *nazwa) const
    {
        return JestElementem() && std::strcmp(reinterpret_cast<const char *>(m_wezel->name), nazwa) == 0;
    }
    /// The node's name as UTF-8 (elements: the element name).
    const char *Nazwa() const { return reinterpret_cast<const char *>(m_wezel->name); }
    /// The line the node starts on.
    int Linia() const { return int(xmlGetLineNo(m_wezel)); }

    /// The first child node; none when there is no child.
    WezelXml PierwszeDziecko() const { return WezelXml(m_wezel->children); }
    /// The next sibling; none after the last.
    WezelXml Nastepny() const { return WezelXml(m_wezel->next); }
    /// The first child element named exactly `nazwa`; none when there is none.
    WezelXml PierwszyElement(const char *nazwa) const;
    /// The number of child nodes.
    int LiczbaDzieci() const;

    /// The first attribute node of an element (null when it has none).
    xmlAttr *PierwszyAtrybut() const { return JestElementem() ? m_wezel->properties : nullptr; }
    /// The attribute node named exactly `nazwa`, or null.
    xmlAttr *ZnajdzAtrybut(const char *nazwa) const;
    /// Whether the element has an attribute named exactly `nazwa`.
    bool MaAtrybut(const char *nazwa) const { return ZnajdzAtrybut(nazwa) != nullptr; }
    /// The value of the attribute named exactly `nazwa`; nothing when it is missing.
    std::optional<QString> Atrybut(const char *nazwa) const;

private:
    xmlNode *m_wezel = nullptr;
};

// One parsed document; owns the libxml2 tree.
class DokumentXml
{
public:
    DokumentXml();
    ~DokumentXml();
    DokumentXml(const DokumentXml &) = delete;
    DokumentXml &operator=(const DokumentXml &) = delete;

    /// Reads and parses the file; false, with the reason in Blad(), when it
    /// cannot be read, is not well-formed XML or declares or uses entities.
    bool Wczytaj(const QString &plik);
    /// Parses a document held in memory; as Wczytaj.
    bool WczytajDane(QByteArrayView dane);

    /// Why the last load failed ("" after a success).
    const QString &Blad() const { return m_blad; }

    /// The document's first top-level element named exactly `nazwa`; none when there is none.
    WezelXml ElementGlowny(const char *nazwa) const;

    /// Takes a node with everything under it out of the document and frees
    /// it, so that a large document shrinks while it is read; views of the
    /// node and of what was under it become invalid.
    static void Usun(WezelXml wezel);

private:
    struct Zwalniacz
    {
        void operator()(xmlDoc *d) const { xmlFreeDoc(d); }
    };
    std::unique_ptr<xmlDoc, Zwalniacz> m_dokument;
    QString m_blad;
};
