#include "import/xml/CzytnikXml.h"

#include "model/Globals.h"
#include "platform/TextFile.h"

#include <libxml/parser.h>
#include <libxml/dict.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>

#include <QBuffer>
#include <QFile>

#include <cstring>

namespace {

// No XML_PARSE_NOENT (entities stay unexpanded), no DTD loading, no network.
constexpr int Opcje = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;

QString bladEncji()
{
    return gJezyk.Pobierz(QStringLiteral("TXT_XML_ENCJE"));
}

int czytajZUrzadzenia(void *urzadzenie, char *bufor, int dlugosc)
{
    const qint64 przeczytane = static_cast<QIODevice *>(urzadzenie)->read(bufor, dlugosc);
    return przeczytane < 0 ? -1 : int(przeczytane);
}

bool tylkoOdstepy(const xmlChar *tekst)
{
    if (!tekst)
        return true;
    for (; *tekst; ++tekst) {
        if (*tekst != ' ' && *tekst != '\t' && *tekst != '\n' && *tekst != '\r')
            return false;
    }
    return true;
}

// Whether a child node counts: blank text does not.
bool liczySie(const xmlNode *wezel)
{
    return wezel->type != XML_TEXT_NODE || !tylkoOdstepy(wezel->content);
}

// A document type that declares entities of any kind (general, parameter, external).
bool deklarujeEncje(const xmlDoc *dokument)
{
    return dokument && dokument->intSubset && (dokument->intSubset->entities || dokument->intSubset->pentities);
}

QString opisBledu(const xmlError *blad)
{
    if (!blad || !blad->message)
        return gJezyk.Pobierz(QStringLiteral("TXT_XML_NIEPOPRAWNY"));
    // The parser's own words, after the line in the program's language.
    const QString tekst = QString::fromUtf8(blad->message).trimmed();
    if (blad->line > 0)
        return gJezyk.Pobierz(QStringLiteral("TXT_WIERSZ_BLEDU"), QString::number(blad->line)) + QStringLiteral(": ")
               + tekst;
    return tekst;
}

// --- The reason a broken file is refused: a parse of the whole document that
// keeps nothing and stops at the first entity declaration or reference, so
// that the reason is the one the document as a whole gives.

struct StanBadania
{
    bool encje = false;
};

void zatrzymajNaEncji(void *kontekst)
{
    auto *k = static_cast<xmlParserCtxt *>(kontekst);
    static_cast<StanBadania *>(k->_private)->encje = true;
    xmlStopParser(k);
}

void odrzucDeklaracjeEncji(void *kontekst, const xmlChar *, int, const xmlChar *, const xmlChar *, xmlChar *)
{
    zatrzymajNaEncji(kontekst);
}

// A reference to anything but the five predefined entities (those never get here).
xmlEntity *odrzucOdwolanieDoEncji(void *kontekst, const xmlChar *)
{
    zatrzymajNaEncji(kontekst);
    return nullptr;
}

QString powodOdrzucenia(QIODevice &wejscie)
{
    if (!wejscie.seek(0))
        return QString();
    xmlParserCtxt *kontekst = xmlNewParserCtxt();
    if (!kontekst)
        return QString();
    StanBadania stan;
    kontekst->_private = &stan;
    xmlSAXHandler &sax = *kontekst->sax;
    sax.entityDecl = odrzucDeklaracjeEncji;
    sax.getEntity = odrzucOdwolanieDoEncji;
    sax.getParameterEntity = odrzucOdwolanieDoEncji;
    // Nothing is built: only the verdict counts.
    sax.internalSubset = nullptr;
    sax.externalSubset = nullptr;
    sax.startDocument = nullptr;
    sax.endDocument = nullptr;
    sax.startElement = nullptr;
    sax.endElement = nullptr;
    sax.startElementNs = nullptr;
    sax.endElementNs = nullptr;
    sax.characters = nullptr;
    sax.ignorableWhitespace = nullptr;
    sax.cdataBlock = nullptr;
    sax.comment = nullptr;
    sax.processingInstruction = nullptr;
    sax.reference = nullptr;
    sax.attributeDecl = nullptr;
    sax.elementDecl = nullptr;
    sax.notationDecl = nullptr;
    sax.unparsedEntityDecl = nullptr;
    xmlFreeDoc(xmlCtxtReadIO(kontekst, czytajZUrzadzenia, nullptr, &wejscie, nullptr, nullptr, Opcje));
    QString powod;
    if (stan.encje)
        powod = bladEncji();
    else if (!kontekst->wellFormed)
        powod = opisBledu(xmlCtxtGetLastError(kontekst));
    xmlFreeParserCtxt(kontekst);
    return powod;
}

using zapis_xml::Naglowek;
static_assert(sizeof(Naglowek) % sizeof(std::uint64_t) == 0 && sizeof(zapis_xml::Atrybut) % sizeof(std::uint64_t) == 0);

// Words for `bajty` bytes.
std::size_t slowaNa(std::size_t bajty)
{
    return (bajty + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t);
}

} // namespace

struct CzytnikXml::Stan
{
    ~Stan()
    {
        if (czytnik)
            xmlFreeTextReader(czytnik);
        if (slownik)
            xmlDictFree(slownik);
    }

    /// The name interned: equal names are one pointer for the whole read.
    /// The parser's own dictionary, which holds the names of what it built,
    /// lives as long as the reader.
    const char *Nazwa(const xmlDoc *dokument, const xmlChar *nazwa)
    {
        if (dokument && dokument->dict && xmlDictOwns(dokument->dict, nazwa) == 1)
            return reinterpret_cast<const char *>(nazwa);
        return reinterpret_cast<const char *>(xmlDictLookup(slownik, nazwa, -1));
    }

    void ZapiszElement(std::vector<std::uint64_t> &bufor, const xmlNode *element, bool zDziecmi);

    static void ZapiszBlad(void *stan, xmlError *blad)
    {
        auto &s = *static_cast<Stan *>(stan);
        if (blad->code == XML_ERR_UNDECLARED_ENTITY || blad->code == XML_WAR_UNDECLARED_ENTITY)
            s.encje = true;
        if (blad->level >= XML_ERR_ERROR && s.pierwszyBlad.isEmpty())
            s.pierwszyBlad = opisBledu(blad);
    }

    QFile plik;
    QByteArray dane;
    QBuffer bufor;
    QIODevice *wejscie = nullptr;
    xmlTextReaderPtr czytnik = nullptr;
    xmlDictPtr slownik = xmlDictCreate();
    bool encje = false;
    QString pierwszyBlad;

    // Attribute values of the element being stored; composed ones are freed after.
    std::vector<std::pair<const char *, std::string_view>> atrybuty;
    std::vector<xmlChar *> zlozone;
};

CzytnikXml::CzytnikXml() : m_stan(std::make_unique<Stan>()) {}

CzytnikXml::~CzytnikXml() = default;

bool CzytnikXml::Otworz(const QString &plik)
{
    // Read by us rather than by libxml2, which would also open compressed
    // files and fetch addresses.
    if (!isRegularFile(plik)) {
        m_blad = gJezyk.Pobierz(QStringLiteral("TXT_TO_NIE_PLIK"), plik);
        return false;
    }
    m_stan->plik.setFileName(plik);
    if (!m_stan->plik.open(QIODevice::ReadOnly)) {
        m_blad = gJezyk.Pobierz(QStringLiteral("TXT_BLAD_OTWARCIA_PLIKU"), m_stan->plik.errorString());
        return false;
    }
    m_stan->wejscie = &m_stan->plik;
    return Rozpocznij();
}

bool CzytnikXml::OtworzDane(QByteArrayView dane)
{
    m_stan->dane = QByteArray::fromRawData(dane.data(), dane.size());
    m_stan->bufor.setBuffer(&m_stan->dane);
    m_stan->bufor.open(QIODevice::ReadOnly);
    m_stan->wejscie = &m_stan->bufor;
    return Rozpocznij();
}

bool CzytnikXml::Rozpocznij()
{
    m_stan->czytnik = xmlReaderForIO(czytajZUrzadzenia, nullptr, m_stan->wejscie, nullptr, nullptr, Opcje);
    if (!m_stan->czytnik || !m_stan->slownik) {
        m_blad = gJezyk.Pobierz(QStringLiteral("TXT_BRAK_PAMIECI"));
        return false;
    }
    xmlTextReaderSetStructuredErrorHandler(m_stan->czytnik, &Stan::ZapiszBlad, m_stan.get());
    return true;
}

CzytnikXml::Wezel CzytnikXml::Nastepny()
{
    return Zepsuty() ? Wezel::Koniec : Po(xmlTextReaderRead(m_stan->czytnik));
}

CzytnikXml::Wezel CzytnikXml::Pomin()
{
    return Zepsuty() ? Wezel::Koniec : Po(xmlTextReaderNext(m_stan->czytnik));
}

bool CzytnikXml::DoKorzenia()
{
    Wezel w = Nastepny();
    while (w == Wezel::Inny)
        w = Nastepny();
    return w == Wezel::Element;
}

bool CzytnikXml::Dokoncz()
{
    while (Pomin() != Wezel::Koniec) {
    }
    return !Zepsuty();
}

CzytnikXml::Wezel CzytnikXml::Po(int wynik)
{
    xmlTextReaderPtr c = m_stan->czytnik;
    for (; wynik == 1; wynik = xmlTextReaderRead(c)) {
        const int rodzaj = xmlTextReaderNodeType(c);
        if (rodzaj == XML_READER_TYPE_ENTITY_REFERENCE
            || ((rodzaj == XML_READER_TYPE_DOCUMENT_TYPE || rodzaj == XML_READER_TYPE_ELEMENT)
                && deklarujeEncje(xmlTextReaderCurrentNode(c)->doc)))
            m_stan->encje = true;
        if (m_stan->encje)
            break;
        switch (rodzaj) {
        case XML_READER_TYPE_ELEMENT:
            return Wezel::Element;
        case XML_READER_TYPE_END_ELEMENT:
            return Wezel::KoniecElementu;
        case XML_READER_TYPE_TEXT:
        case XML_READER_TYPE_CDATA:
        case XML_READER_TYPE_COMMENT:
        case XML_READER_TYPE_PROCESSING_INSTRUCTION:
            return Wezel::Inny;
        default:
            // Blank text, the document type, the end of an entity.
            break;
        }
    }
    if (wynik < 0 || m_stan->encje)
        Odrzuc();
    return Wezel::Koniec;
}

void CzytnikXml::Odrzuc()
{
    // A parse of the whole document says why, as it would have said before
    // anything was read; the reader's own finding serves when it does not.
    m_blad = powodOdrzucenia(*m_stan->wejscie);
    if (m_blad.isEmpty())
        m_blad = m_stan->encje ? bladEncji() : m_stan->pierwszyBlad;
    if (m_blad.isEmpty())
        m_blad = opisBledu(nullptr);
}

void CzytnikXml::Stan::ZapiszElement(std::vector<std::uint64_t> &bufor, const xmlNode *element, bool zDziecmi)
{
    atrybuty.clear();
    std::size_t bajty = 0;
    for (const xmlAttr *a = element->properties; a; a = a->next) {
        const xmlNode *tekst = a->children;
        const char *wartosc = "";
        if (tekst && !tekst->next && tekst->type == XML_TEXT_NODE) {
            wartosc = reinterpret_cast<const char *>(tekst->content);
        } else if (tekst) {
            zlozone.push_back(xmlNodeListGetString(element->doc, tekst, 1));
            if (zlozone.back())
                wartosc = reinterpret_cast<const char *>(zlozone.back());
        }
        atrybuty.emplace_back(Nazwa(element->doc, a->name), wartosc);
        bajty += atrybuty.back().second.size();
    }

    const std::size_t poczatek = bufor.size();
    const std::size_t przedWartosciami = sizeof(Naglowek) + atrybuty.size() * sizeof(zapis_xml::Atrybut);
    bufor.resize(poczatek + slowaNa(przedWartosciami) + slowaNa(bajty));
    char *wpis = reinterpret_cast<char *>(bufor.data() + poczatek);
    std::size_t przesuniecie = przedWartosciami;
    for (std::size_t i = 0; i < atrybuty.size(); ++i) {
        const auto &[nazwa, wartosc] = atrybuty[i];
        const zapis_xml::Atrybut a{nazwa, std::uint32_t(przesuniecie), std::uint32_t(wartosc.size())};
        std::memcpy(wpis + sizeof(Naglowek) + i * sizeof a, &a, sizeof a);
        std::memcpy(wpis + przesuniecie, wartosc.data(), wartosc.size());
        przesuniecie += wartosc.size();
    }
    for (xmlChar *z : zlozone)
        xmlFree(z);
    zlozone.clear();

    Naglowek naglowek{Nazwa(element->doc, element->name), std::int32_t(xmlGetLineNo(element)),
                      std::uint32_t(atrybuty.size()), 0, 0, std::uint32_t(bufor.size() - poczatek), 0};
    if (zDziecmi) {
        for (const xmlNode *d = element->children; d; d = d->next) {
            if (liczySie(d))
                ++naglowek.liczbaWezlow;
            if (d->type == XML_ELEMENT_NODE) {
                ++naglowek.liczbaElementow;
                ZapiszElement(bufor, d, true);
            }
        }
    }
    naglowek.slowa = std::uint32_t(bufor.size() - poczatek);
    std::memcpy(bufor.data() + poczatek, &naglowek, sizeof naglowek);
}

ElementXml CzytnikXml::Zapisz(bool zDziecmi)
{
    const xmlNode *element = xmlTextReaderCurrentNode(m_stan->czytnik);
    if (zDziecmi && !Pusty()) {
        // The element's content is parsed now; a fault in it ends the read after this element.
        if (const xmlNode *caly = xmlTextReaderExpand(m_stan->czytnik))
            element = caly;
        else
            Odrzuc();
    }
    m_bufor.clear();
    m_stan->ZapiszElement(m_bufor, element, zDziecmi && !Zepsuty());
    return ElementXml(m_bufor.data());
}

int CzytnikXml::Glebokosc() const
{
    return xmlTextReaderDepth(m_stan->czytnik);
}

const char *CzytnikXml::Nazwa() const
{
    const xmlNode *wezel = xmlTextReaderCurrentNode(m_stan->czytnik);
    return m_stan->Nazwa(wezel->doc, wezel->name);
}

bool CzytnikXml::Pusty() const
{
    return xmlTextReaderIsEmptyElement(m_stan->czytnik) == 1;
}

bool CzytnikXml::JestElementem(const char *nazwa) const
{
    return xmlTextReaderNodeType(m_stan->czytnik) == XML_READER_TYPE_ELEMENT && std::strcmp(Nazwa(), nazwa) == 0;
}
