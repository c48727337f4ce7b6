/*
 * Parses a whole XML document in memory with libxml2 and offers thin views over its nodes and
 * attributes. Wczytaj checks the path and maps or reads the file itself, then passes the bytes to
 * WczytajDane. WczytajDane installs SAX handlers that stop the parse at any entity declaration or
 * non-predefined entity reference, and StanParsowania, reached through the context's _private
 * pointer, carries that fact back. After a successful parse, blank-only text nodes are removed, so
 * WezelXml walks see only elements, comments and real text. Every load first drops the previous
 * tree and error.
 */
#include "import/xml/DokumentXml.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <QFile>
#include <QFileInfo>

#include <climits>
#include <vector>

namespace {

// What the guarding SAX handlers saw during one parse.
struct StanParsowania
{
    // Set by either guard handler. WczytajDane tests it before the document pointer, so a refusal
    // is reported as an entity error whatever the stopped parse returned.
    bool encje = false;
};

StanParsowania &stan(void *kontekst)
{
    // The StanParsowania behind _private lives on WczytajDane's stack, so these handlers may only
    // run during that call's parse.
    return *static_cast<StanParsowania *>(static_cast<xmlParserCtxt *>(kontekst)->_private);
}

// An entity declaration of any kind (general, parameter, external) stops the
// parse before anything can be expanded or fetched.
void odrzucDeklaracjeEncji(void *kontekst, const xmlChar *, int, const xmlChar *, const xmlChar *, xmlChar *)
{
    // The flag is set before stopping, so the caller reports entities rather than a generic parse
    // error.
    stan(kontekst).encje = true;
    xmlStopParser(static_cast<xmlParserCtxt *>(kontekst));
}

// A reference to anything but the five predefined entities (those never get here).
xmlEntity *odrzucOdwolanieDoEncji(void *kontekst, const xmlChar *)
{
    stan(kontekst).encje = true;
    xmlStopParser(static_cast<xmlParserCtxt *>(kontekst));
    return nullptr;
}

bool tylkoOdstepy(const xmlChar *tekst)
{
    if (!tekst)
        return true;
    // Only space, tab, LF and CR count as blanks; any other byte, non-ASCII whitespace included,
    // keeps the node.
    for (; *tekst; ++tekst) {
        if (*tekst != ' ' && *tekst != '\t' && *tekst != '\n' && *tekst != '\r')
            return false;
    }
    return true;
}

// Removes text nodes of blanks only, everywhere in the tree.
void usunPusteTeksty(xmlNode *korzen)
{
    // An explicit stack replaces recursion, so deep nesting does not grow the call stack. The
    // document node itself is the first entry.
    std::vector<xmlNode *> doOdwiedzenia{korzen};
    while (!doOdwiedzenia.empty()) {
        xmlNode *wezel = doOdwiedzenia.back();
        doOdwiedzenia.pop_back();
        for (xmlNode *dziecko = wezel->children; dziecko;) {
            // The next sibling is read before the child may be unlinked and freed, after which its
            // next pointer can no longer be used.
            xmlNode *nastepne = dziecko->next;
            if (dziecko->type == XML_TEXT_NODE && tylkoOdstepy(dziecko->content)) {
                xmlUnlinkNode(dziecko);
                xmlFreeNode(dziecko);
            } else if (dziecko->type == XML_ELEMENT_NODE && dziecko->children) {
                doOdwiedzenia.push_back(dziecko);
            }
            dziecko = nastepne;
        }
    }
}

QString opisBledu(const xmlError *blad)
{
    if (!blad || !blad->message)
        return QStringLiteral("The file is not a well-formed XML document.");
    QString tekst = QString::fromUtf8(blad->message).trimmed();
    if (blad->line > 0)
        tekst = QStringLiteral("Line %1: %2").arg(blad->line).arg(tekst);
    return tekst;
}

} // namespace

QString WartoscAtrybutu(const xmlAttr *atrybut)
{
    const xmlNode *tekst = atrybut->children;
    if (!tekst)
        return QString();
    // A value that is one text node is converted directly. Any other child list is joined by
    // xmlNodeListGetString into a buffer that must be released with xmlFree.
    if (!tekst->next && tekst->type == XML_TEXT_NODE)
        return QString::fromUtf8(reinterpret_cast<const char *>(tekst->content));
    xmlChar *wartosc = xmlNodeListGetString(atrybut->doc, atrybut->children, 1);
    const QString wynik = QString::fromUtf8(reinterpret_cast<const char *>(wartosc));
    xmlFree(wartosc);
    return wynik;
}

WezelXml WezelXml::PierwszyElement(const char *nazwa) const
{
    for (WezelXml d = PierwszeDziecko(); d; d = d.Nastepny()) {
        if (d.JestElementem(nazwa))
            return d;
    }
    return WezelXml();
}

int WezelXml::LiczbaDzieci() const
{
    int liczba = 0;
    for (const xmlNode *d = m_wezel->children; d; d = d->next)
        ++liczba;
    return liczba;
}

xmlAttr *WezelXml::ZnajdzAtrybut(const char *nazwa) const
{
    for (xmlAttr *a = PierwszyAtrybut(); a; a = a->next) {
        // Only the stored attribute name is compared; a namespace prefix plays no part.
        // Non-elements have no attributes, so they find nothing.
        if (std::strcmp(reinterpret_cast<const char *>(a->name), nazwa) == 0)
            return a;
    }
    return nullptr;
}

std::optional<QString> WezelXml::Atrybut(const char *nazwa) const
{
    if (const xmlAttr *a = ZnajdzAtrybut(nazwa))
        return WartoscAtrybutu(a);
    return std::nullopt;
}

DokumentXml::DokumentXml() = default;
DokumentXml::~DokumentXml() = default;

bool DokumentXml::Wczytaj(const QString &plik)
{
    // Read by us rather than by libxml2, which would also open compressed
    // files and fetch addresses.
    if (!QFileInfo(plik).isFile()) {
        m_dokument.reset();
        m_blad = QStringLiteral("There is no file at this path.");
        return false;
    }
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly)) {
        m_dokument.reset();
        m_blad = QStringLiteral("The file cannot be opened: %1").arg(f.errorString());
        return false;
    }
    // xmlCtxtReadMemory takes an int length, so a file over INT_MAX bytes is refused before any
    // mapping or reading.
    if (f.size() > INT_MAX) {
        m_dokument.reset();
        m_blad = QStringLiteral("The file is too large to be read.");
        return false;
    }
    if (f.size() == 0)
        return WczytajDane(QByteArrayView());
    // Mapping avoids a copy, and readAll is the fallback. The map stays valid until f closes on
    // return, after WczytajDane has finished with it.
    if (const uchar *mapa = f.map(0, f.size()))
        return WczytajDane(QByteArrayView(mapa, f.size()));
    const QByteArray dane = f.readAll();
    return WczytajDane(dane);
}

bool DokumentXml::WczytajDane(QByteArrayView dane)
{
    // The old tree and error go first, so a failed call leaves no document behind.
    m_dokument.reset();
    m_blad.clear();
    if (dane.size() > INT_MAX) {
        m_blad = QStringLiteral("The file is too large to be read.");
        return false;
    }

    xmlParserCtxt *kontekst = xmlNewParserCtxt();
    if (!kontekst) {
        m_blad = QStringLiteral("Out of memory.");
        return false;
    }
    StanParsowania stanParsowania;
    kontekst->_private = &stanParsowania;
    // All three entity hooks are replaced: declarations, general entity lookups and parameter
    // entity lookups all stop the parse.
    kontekst->sax->entityDecl = odrzucDeklaracjeEncji;
    kontekst->sax->getEntity = odrzucOdwolanieDoEncji;
    kontekst->sax->getParameterEntity = odrzucOdwolanieDoEncji;

    // No XML_PARSE_NOENT (entities stay unexpanded), no DTD loading, no network.
    const int opcje = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
    xmlDoc *dokument = xmlCtxtReadMemory(kontekst, dane.data(), int(dane.size()), nullptr, nullptr, opcje);
    if (stanParsowania.encje) {
        m_blad = QStringLiteral("The file declares or uses entities, which are not read.");
    } else if (!dokument) {
        m_blad = opisBledu(xmlCtxtGetLastError(kontekst));
    }
    // The context is freed before the result is judged; the error text has already been copied
    // into m_blad.
    xmlFreeParserCtxt(kontekst);
    if (!m_blad.isEmpty()) {
        xmlFreeDoc(dokument);
        return false;
    }
    // Ownership passes to m_dokument before the blank text is stripped. The document node is the
    // start of that walk.
    m_dokument.reset(dokument);
    usunPusteTeksty(reinterpret_cast<xmlNode *>(dokument));
    return true;
}

WezelXml DokumentXml::ElementGlowny(const char *nazwa) const
{
    if (!m_dokument)
        return WezelXml();
    return WezelXml(reinterpret_cast<xmlNode *>(m_dokument.get())).PierwszyElement(nazwa);
}

void DokumentXml::Usun(WezelXml wezel)
{
    // Unlinking first keeps the parent's child list consistent. The node and its whole subtree are
    // then freed.
    xmlUnlinkNode(wezel.Wezel());
    xmlFreeNode(wezel.Wezel());
}
