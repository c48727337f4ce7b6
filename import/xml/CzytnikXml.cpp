#include "import/xml/CzytnikXml.h"

#include "import/xml/BladParsera.h"
#include "model/Globals.h"
#include "platform/TextFile.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// No XML_PARSE_NOENT (entities stay unexpanded), no DTD loading, no network.
constexpr int Opcje = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;

// Bytes handed to the parser at a time.
constexpr qsizetype Kawalek = 64 * 1024;

// libxml2 checks each attribute of a start tag against all before it, so one
// element's cost grows with the square of its attributes. Up to this many
// cost little; longer lists (a section holding a whole counted list) draw
// their squares from a budget in proportion to the file's size, so that the
// whole read stays linear. An element past that is refused before the parser
// reads its tag.
constexpr int AtrybutyBezLimitu = 2000;
constexpr double PracaNaBajt = 64;

// libxml2 looks through every namespace declaration in scope for each name it
// reads, and through all of a tag's declarations for each one it adds: the
// cost grows with the square of their number. Files that passed through XML
// tools carry a few ("xmlns:xsi"); past this many in scope the file is refused.
// The message names the number.
constexpr int PrzestrzenieNaraz = 32;

// Elements kept inside another (a group photo's markers) are held whole until
// the caller converts them, each into far more memory than its few bytes of
// file. Up to this many cost little; past that each needs this many bytes of
// the file, and the element that would keep more is refused.
constexpr std::size_t ElementyBezLimitu = 100000;
constexpr std::size_t BajtyNaElement = 128;

QString bladEncji()
{
    return gJezyk.Pobierz(QStringLiteral("TXT_XML_ENCJE"));
}

int czytajZUrzadzenia(void *urzadzenie, char *bufor, int dlugosc)
{
    const qint64 przeczytane = static_cast<QIODevice *>(urzadzenie)->read(bufor, dlugosc);
    return przeczytane < 0 ? -1 : int(przeczytane);
}

bool odstep(unsigned c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool tylkoOdstepy(const xmlChar *tekst, int dlugosc)
{
    return std::all_of(tekst, tekst + dlugosc, [](xmlChar c) { return odstep(c); });
}

// The line the parser's words end with.
const QRegularExpression KoniecLinii(QStringLiteral(" line \\d+$"));

// --- Entities: a declaration or a reference (other than the five predefined
// ones, which never get here) stops the parse.

struct Parsowanie
{
    xmlParserCtxt *kontekst = nullptr;
    bool encje = false;
    BladParsera pierwszy;            // the first fault: the first fatal one, else the first error
    const char *pierwszyPowod = nullptr;  // our reason for the first fault, where we have one
    bool ostatniNaKoncu = false;     // the last error came where the input ends
    int liniaDomyslnej = 0;          // where a document type gave an attribute a default, if one did
    bool element = false;            // an element began (noted by the parse that finds the reason)
};

// Errors our words say better: the parser's limits and an empty document,
// by the parser's code and a part of its words ("" for any).
struct PowodBledu
{
    int kod;
    const char *slowa;
    const char *klucz;
};

constexpr PowodBledu PowodyBledow[] = {
    {XML_ERR_ATTRIBUTE_NOT_FINISHED, "AttValue length too long", "TXT_XML_ZA_DLUGA_WARTOSC"},
    {XML_ERR_INTERNAL_ERROR, "Excessive depth", "TXT_XML_ZA_GLEBOKO"},
    {XML_ERR_COMMENT_NOT_FINISHED, "too big", "TXT_XML_ZA_DLUGI_KOMENTARZ"},
    {XML_ERR_CDATA_NOT_FINISHED, "too big", "TXT_XML_ZA_DLUGA_CDATA"},
    {XML_ERR_NAME_TOO_LONG, "", "TXT_XML_ZA_DLUGA_NAZWA"},
    {XML_ERR_DOCUMENT_EMPTY, "Document is empty", "TXT_XML_PUSTY"},
};

// Our reason for an error, or null; `kontekst` stands where the parser raised it.
const char *powodBledu(const xmlError &blad, const xmlParserCtxt *kontekst)
{
    const char *tekst = blad.message ? blad.message : "";
    if (blad.code == XML_ERR_INTERNAL_ERROR && std::strstr(tekst, "Huge input lookup")) {
        // Fed in pieces, the parser waited past its 10 MB cap for the end of what starts here.
        const xmlParserInput *we = kontekst ? kontekst->input : nullptr;
        const std::string_view tutaj = we && we->cur < we->end
                                           ? std::string_view(reinterpret_cast<const char *>(we->cur),
                                                              std::size_t(std::min<std::ptrdiff_t>(we->end - we->cur, 9)))
                                           : std::string_view();
        if (tutaj.starts_with("<!--"))
            return "TXT_XML_ZA_DLUGI_KOMENTARZ";
        if (tutaj.starts_with("<![CDATA[") || (kontekst && kontekst->instate == XML_PARSER_CDATA_SECTION))
            return "TXT_XML_ZA_DLUGA_CDATA";
        return "TXT_XML_ZA_DLUGA_WARTOSC";
    }
    for (const PowodBledu &p : PowodyBledow) {
        if (blad.code == p.kod && std::strstr(tekst, p.slowa))
            return p.klucz;
    }
    return nullptr;
}

void zapiszBlad(void *stan, xmlError *blad)
{
    auto &p = *static_cast<Parsowanie *>(stan);
    const xmlParserInput *we = p.kontekst ? p.kontekst->input : nullptr;
    p.ostatniNaKoncu = we && we->cur >= we->end;
    // Faults after the first fatal one follow from it; a lesser error
    // before it (a namespace's) leaves the document well-formed, so the fatal one replaces it.
    if (blad->level < XML_ERR_ERROR
        || (p.pierwszy.Jest() && (p.pierwszy.Poziom() == XML_ERR_FATAL || blad->level != XML_ERR_FATAL)))
        return;
    p.pierwszy = BladParsera(blad, p.kontekst);
    p.pierwszyPowod = powodBledu(*blad, p.kontekst);
}

// Our reason with its one line.
QString powodWlasny(const char *klucz, int linia)
{
    return gJezyk.Pobierz(QString::fromLatin1(klucz), QString::number(linia));
}

// The first fault, in our words alone where they say all the parser's would.
QString powodPierwszegoBledu(const Parsowanie &stan)
{
    if (stan.pierwszyPowod)
        return powodWlasny(stan.pierwszyPowod, stan.pierwszy.Linia());
    return stan.pierwszy.Jest() ? stan.pierwszy.Opis() : QString();
}

void zatrzymajNaEncji(void *stan)
{
    auto &p = *static_cast<Parsowanie *>(stan);
    p.encje = true;
    xmlStopParser(p.kontekst);
}

void odrzucDeklaracjeEncji(void *stan, const xmlChar *, int, const xmlChar *, const xmlChar *, xmlChar *)
{
    zatrzymajNaEncji(stan);
}

void odrzucEncjeNieparsowana(void *stan, const xmlChar *, const xmlChar *, const xmlChar *, const xmlChar *)
{
    zatrzymajNaEncji(stan);
}

xmlEntity *odrzucOdwolanieDoEncji(void *stan, const xmlChar *)
{
    zatrzymajNaEncji(stan);
    return nullptr;
}

// A default that a document type gives an attribute is added to every
// element it names, and libxml2 compares each default with all before it
// there: many of them cost their square on each such element, outside the
// attribute budget. The export gives none.
void odrzucDomyslnyAtrybut(void *stan, const xmlChar *, const xmlChar *, int, int, const xmlChar *domyslna,
                           xmlEnumeration *wyliczenie)
{
    xmlFreeEnumeration(wyliczenie);
    auto &p = *static_cast<Parsowanie *>(stan);
    if (!domyslna)
        return;
    p.liniaDomyslnej = std::max(1, p.kontekst->input->line);
    xmlStopParser(p.kontekst);
}

// Frees the parser and the document it may make for itself to hold a
// document type, though the handler builds none.
void zwolnij(xmlParserCtxt *kontekst)
{
    if (kontekst->myDoc)
        xmlFreeDoc(kontekst->myDoc);
    xmlFreeParserCtxt(kontekst);
}

// A handler that refuses entities and builds nothing.
xmlSAXHandler obslugaBezEncji()
{
    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    sax.initialized = XML_SAX2_MAGIC;
    sax.entityDecl = odrzucDeklaracjeEncji;
    sax.unparsedEntityDecl = odrzucEncjeNieparsowana;
    sax.getEntity = odrzucOdwolanieDoEncji;
    sax.getParameterEntity = odrzucOdwolanieDoEncji;
    sax.attributeDecl = odrzucDomyslnyAtrybut;
    sax.serror = zapiszBlad;
    return sax;
}

void zaznaczElement(void *stan, const xmlChar *, const xmlChar *, const xmlChar *, int, const xmlChar **, int, int,
                    const xmlChar **)
{
    static_cast<Parsowanie *>(stan)->element = true;
}

// Errors libxml2 raises with no parser at hand, the decoder's among them, go
// to the thread's handler, which prints them. While this lives they come
// here: the decoder's words name the bytes it could not decode.
class SlowaDekodera
{
public:
    SlowaDekodera() : m_obsluga(xmlStructuredError), m_dane(xmlStructuredErrorContext)
    {
        xmlSetStructuredErrorFunc(this, zapisz);
    }
    ~SlowaDekodera() { xmlSetStructuredErrorFunc(m_dane, m_obsluga); }
    SlowaDekodera(const SlowaDekodera &) = delete;
    SlowaDekodera &operator=(const SlowaDekodera &) = delete;

    /// The decoder's first words; "" when it decoded everything.
    const QString &Slowa() const { return m_slowa; }

private:
    static void zapisz(void *ja, xmlError *blad)
    {
        auto &s = *static_cast<SlowaDekodera *>(ja);
        if (s.m_slowa.isEmpty() && blad->domain == XML_FROM_I18N && blad->message)
            s.m_slowa = QString::fromUtf8(blad->message).simplified();
    }

    xmlStructuredErrorFunc m_obsluga;
    void *m_dane;
    QString m_slowa;
};

// The reason a broken file is refused: a parse of the whole document that
// keeps nothing, so that the reason is the one the document as a whole gives.
// `utf32`: the first bytes show UTF-32 text.
QString powodOdrzucenia(QIODevice &wejscie, bool utf32)
{
    if (!wejscie.seek(0))
        return QString();
    xmlSAXHandler sax = obslugaBezEncji();
    sax.startElementNs = zaznaczElement;
    const SlowaDekodera dekoder;
    Parsowanie stan;
    stan.kontekst = xmlCreateIOParserCtxt(&sax, &stan, czytajZUrzadzenia, nullptr, &wejscie, XML_CHAR_ENCODING_NONE);
    if (!stan.kontekst)
        return QString();
    xmlCtxtUseOptions(stan.kontekst, Opcje);
    xmlParseDocument(stan.kontekst);
    const xmlError *ostatni = xmlCtxtGetLastError(stan.kontekst);
    const xmlParserInput *we = stan.kontekst->input;
    // Bytes the encoding cannot decode end the decoded text early, whatever
    // the parser then finds there.
    const bool zleBajty = !dekoder.Slowa().isEmpty() || (we && we->buf && we->buf->error == XML_IO_ENCODER);
    QString powod;
    if (stan.encje)
        powod = bladEncji();
    else if (stan.liniaDomyslnej > 0)
        powod = gJezyk.Pobierz(QStringLiteral("TXT_XML_DOMYSLNY_ATRYBUT"), QString::number(stan.liniaDomyslnej));
    else if (utf32 && (!stan.element || zleBajty))
        // libxml2 decodes UTF-32 here only big-endian with neither a
        // byte-order mark nor a declaration; any other fails before the
        // root, or its decoder soon after a declaration switches to it.
        powod = gJezyk.Pobierz(QStringLiteral("TXT_XML_UTF32"));
    else if (zleBajty)
        // The last fault, when it came where the decoded text ended, stands at the bytes.
        powod = BladParsera(stan.ostatniNaKoncu ? ostatni : nullptr, stan.kontekst).OpisZlychBajtow(dekoder.Slowa());
    else if (stan.kontekst->wellFormed)
        powod = QString();
    else if (stan.pierwszyPowod)
        powod = powodPierwszegoBledu(stan);
    else if (ostatni && ostatni->code == XML_ERR_DOCUMENT_EMPTY)
        // The input ended where the root element should begin: the file was
        // cut short, maybe inside its declaration; or something else than
        // markup stands there: the file is no XML document at all.
        powod = powodWlasny(stan.ostatniNaKoncu ? "TXT_XML_BEZ_ELEMENTU" : "TXT_XML_NIE_XML", ostatni->line);
    else if (ostatni && ostatni->code == XML_ERR_TAG_NOT_FINISHED && ostatni->message && stan.pierwszy.NaKoncu()
             && stan.pierwszy.Kod() != XML_ERR_TAG_NAME_MISMATCH)
        // The end came while elements were open, nothing was wrong before
        // it and no end tag was wrong: the file was cut short. The parser's
        // words name the element left open; they name no line of their own.
        powod = powodWlasny("TXT_XML_UCIETY", ostatni->line) + QLatin1Char(' ')
                + gJezyk.Pobierz(QStringLiteral("TXT_XML_SZCZEGOLY"),
                                 QString::fromUtf8(ostatni->message).trimmed().remove(KoniecLinii));
    else
        // What follows the first fault follows from it.
        powod = stan.pierwszy.Jest() ? stan.pierwszy.Opis() : BladParsera(ostatni, stan.kontekst).Opis();
    zwolnij(stan.kontekst);
    return powod;
}

// An attribute name that declares a namespace prefix, "xmlns:" after a blank,
// found character by character in a tag outside its quoted values.
class DeklaracjaPrzestrzeni
{
public:
    /// Takes the next character; true when it completes "xmlns:" at a name's start.
    bool Znak(unsigned c)
    {
        if (odstep(c)) {
            m_dopasowane = 0;
            return false;
        }
        if (m_dopasowane >= 0 && std::size_t(m_dopasowane) < Wzor.size() && c == unsigned(Wzor[m_dopasowane]))
            return std::size_t(++m_dopasowane) == Wzor.size();
        m_dopasowane = -1;
        return false;
    }
    /// Whether the next character may complete a declaration.
    bool Czeka() const { return m_dopasowane >= 0; }
    /// Inside a tag's name, where no attribute name starts.
    void Zeruj() { m_dopasowane = -1; }

private:
    static constexpr std::string_view Wzor = "xmlns:";
    int m_dopasowane = -1;  // characters of Wzor matched from a name's start; -1: none
};

// The characters the scan below looks for, from the bytes of EBCDIC text
// (IBM037 and IBM1047 write the brackets apart; both are taken); 0x80 for
// anything else.
constexpr std::array<unsigned char, 256> ZEbcdic = [] {
    std::array<unsigned char, 256> t{};
    t.fill(0x80);
    struct Litery { int bajt; char pierwsza; int ile; };
    for (const Litery l : {Litery{0x81, 'a', 9}, Litery{0x91, 'j', 9}, Litery{0xA2, 's', 8}, Litery{0xC1, 'A', 9},
                           Litery{0xD1, 'J', 9}, Litery{0xE2, 'S', 8}}) {
        for (int k = 0; k < l.ile; ++k)
            t[std::size_t(l.bajt + k)] = static_cast<unsigned char>(l.pierwsza + k);
    }
    struct Znak { int bajt; char znak; };
    for (const Znak z : {Znak{0x40, ' '}, Znak{0x05, '\t'}, Znak{0x25, '\n'}, Znak{0x15, '\n'}, Znak{0x0D, '\r'},
                         Znak{0x4C, '<'}, Znak{0x6E, '>'}, Znak{0x6F, '?'}, Znak{0x5A, '!'}, Znak{0x4F, '!'},
                         Znak{0x60, '-'}, Znak{0xBA, '['}, Znak{0xAD, '['}, Znak{0xBB, ']'}, Znak{0xBD, ']'},
                         Znak{0x7F, '"'}, Znak{0x7D, '\''}, Znak{0x7E, '='}, Znak{0x7A, ':'}})
        t[std::size_t(z.bajt)] = static_cast<unsigned char>(z.znak);
    return t;
}();

// Where a piece of raw input may end: right after the equals sign that gives
// a start tag one attribute more than allowed, or after the "xmlns:" that
// gives it more namespace declarations than may be in scope at all, so that
// the parser waits for the rest of that tag and the tag is refused unread:
// libxml2 would compare the tag's declarations with each other before anything
// else sees them. A light scan of the markup, code unit by code unit, in ASCII-based
// text, UTF-16, UCS-4 and EBCDIC; it only decides where pieces end, the refusal
// itself looks at what the parser holds, decoded.
class PodzialNaKawalki
{
public:
    /// Looks at the first bytes of the document for the width and order of its code units.
    void Rozpoznaj(const char *dane, qsizetype dlugosc)
    {
        const auto b = [&](qsizetype i) { return i < dlugosc ? static_cast<unsigned char>(dane[i]) : 0xFFu; };
        if ((b(0) == 0xFF && b(1) == 0xFE && !(b(2) == 0 && b(3) == 0)) || (b(0) == '<' && b(1) == 0 && b(2) != 0))
            m_szerokosc = 2, m_mlodszy = 0;
        else if ((b(0) == 0xFE && b(1) == 0xFF) || (b(0) == 0 && b(1) == '<'))
            m_szerokosc = 2, m_mlodszy = 1;
        else if ((b(0) == 0 && b(1) == 0 && b(2) == 0 && b(3) == '<') || (b(0) == 0 && b(1) == 0 && b(2) == 0xFE))
            m_szerokosc = 4, m_mlodszy = 3;
        else if ((b(0) == '<' && b(1) == 0 && b(2) == 0 && b(3) == 0) || (b(0) == 0xFF && b(1) == 0xFE))
            m_szerokosc = 4, m_mlodszy = 0;
        else if (b(0) == 0x4C && b(1) == 0x6F && b(2) == 0xA7 && b(3) == 0x94)  // "<?xm"
            m_ebcdic = true;
    }

    /// Whether the document is UTF-32 (UCS-4) text.
    bool Utf32() const { return m_szerokosc == 4; }

    /// The length of the piece of `dane` to hand over now, when a start tag
    /// may have `najwiecej` attributes.
    qsizetype Dlugosc(const char *dane, qsizetype dlugosc, int najwiecej)
    {
        m_najwiecej = najwiecej;
        qsizetype i = 0;
        for (; i + m_szerokosc <= dlugosc; i += m_szerokosc) {
            if (m_szerokosc == 1 && !m_ebcdic && !Pomin(dane, dlugosc, i))
                return dlugosc;
            if (Znak(znak(dane + i)))
                return i + m_szerokosc;
        }
        return i > 0 ? i : dlugosc;
    }

private:
    enum class Stan { Tekst, PoNawiasie, PoWykrzykniku, Znacznik, Komentarz, Instrukcja, CData, Deklaracja };

    // Moves `i` past what cannot change the state in an 8-bit or UTF-8
    // document: text up to '<', a quoted value up to its quote, names and
    // blanks inside a tag. False when the piece ends first.
    bool Pomin(const char *dane, qsizetype dlugosc, qsizetype &i) const
    {
        const bool wZnaczniku = m_stan == Stan::Znacznik || m_stan == Stan::Deklaracja;
        if (m_stan == Stan::Tekst || (wZnaczniku && m_cudzyslow)) {
            const void *p = std::memchr(dane + i, m_stan == Stan::Tekst ? '<' : int(m_cudzyslow), std::size_t(dlugosc - i));
            i = p ? static_cast<const char *>(p) - dane : dlugosc;
        } else if (wZnaczniku) {
            // Blanks start names, which may declare a namespace.
            while (i < dlugosc && !m_przestrzen.Czeka() && dane[i] != '"' && dane[i] != '\'' && dane[i] != '>'
                   && dane[i] != '=' && !odstep(static_cast<unsigned char>(dane[i])))
                ++i;
        }
        return i < dlugosc;
    }

    // The code unit as an ASCII character; 0x80 for anything else.
    unsigned znak(const char *jednostka) const
    {
        if (m_ebcdic)
            return ZEbcdic[static_cast<unsigned char>(*jednostka)];
        unsigned wynik = 0x80;
        for (int k = 0; k < m_szerokosc; ++k) {
            const auto b = static_cast<unsigned char>(jednostka[k]);
            if (k == m_mlodszy)
                wynik = b < 0x80 ? b : 0x80;
            else if (b != 0)
                return 0x80;
        }
        return wynik;
    }

    // Takes one character; true when the piece must end after it.
    bool Znak(unsigned c)
    {
        switch (m_stan) {
        case Stan::Tekst:
            if (c == '<')
                m_stan = Stan::PoNawiasie;
            break;
        case Stan::PoNawiasie:
            m_stan = c == '!' ? Stan::PoWykrzykniku : c == '?' ? Stan::Instrukcja : Stan::Znacznik;
            m_rownosci = 0;
            m_uciete = false;
            m_deklaracje = 0;
            m_przestrzen.Zeruj();
            m_cudzyslow = 0;
            m_dopasowane = 0;
            m_poczatek.clear();
            break;
        case Stan::PoWykrzykniku:
            // "<!--" opens a comment and "<![CDATA[" a CDATA section; anything else is a declaration.
            m_poczatek += char(c);
            if (m_poczatek == "--") {
                m_stan = Stan::Komentarz;
            } else if (m_poczatek == "[CDATA[") {
                m_stan = Stan::CData;
            } else if (!std::string_view("--").starts_with(m_poczatek)
                       && !std::string_view("[CDATA[").starts_with(m_poczatek)) {
                m_stan = Stan::Deklaracja;
                return Znak(c);
            }
            break;
        case Stan::Komentarz:
            m_stan = Koniec(c, '-') ? Stan::Tekst : m_stan;
            break;
        case Stan::CData:
            m_stan = Koniec(c, ']') ? Stan::Tekst : m_stan;
            break;
        case Stan::Instrukcja:
            if (c == '>' && m_dopasowane == 1)
                m_stan = Stan::Tekst;
            m_dopasowane = c == '?' ? 1 : 0;
            break;
        case Stan::Znacznik:
        case Stan::Deklaracja:
            if (m_cudzyslow) {
                if (c == m_cudzyslow)
                    m_cudzyslow = 0;
            } else if (m_stan == Stan::Znacznik && m_przestrzen.Znak(c) && ++m_deklaracje == PrzestrzenieNaraz + 1) {
                return true;
            } else if (c == '"' || c == '\'') {
                m_cudzyslow = c;
            } else if (c == '>') {
                m_stan = Stan::Tekst;
            } else if (c == '=' && m_stan == Stan::Znacznik && ++m_rownosci > m_najwiecej && !m_uciete) {
                m_uciete = true;
                return true;
            }
            break;
        }
        return false;
    }

    // Whether c ends "--" + ">" or "]]" + ">".
    bool Koniec(unsigned c, char podwojony)
    {
        if (c == '>' && m_dopasowane >= 2)
            return true;
        m_dopasowane = c == unsigned(podwojony) ? m_dopasowane + 1 : 0;
        return false;
    }

    int m_szerokosc = 1;
    int m_mlodszy = 0;
    bool m_ebcdic = false;
    Stan m_stan = Stan::Tekst;
    int m_najwiecej = AtrybutyBezLimitu;
    int m_rownosci = 0;
    bool m_uciete = false;
    DeklaracjaPrzestrzeni m_przestrzen;
    int m_deklaracje = 0;
    unsigned m_cudzyslow = 0;
    int m_dopasowane = 0;
    std::string m_poczatek;
};

using zapis_xml::Naglowek;
static_assert(sizeof(Naglowek) % sizeof(std::uint64_t) == 0 && sizeof(zapis_xml::Atrybut) % sizeof(std::uint64_t) == 0);

// Words for `bajty` bytes.
std::size_t slowaNa(std::size_t bajty)
{
    return (bajty + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t);
}

} // namespace

struct CzytnikXml::Stan : Parsowanie
{
    enum class Rodzaj : std::uint8_t { Element, KoniecElementu, Inny, Tekst };

    // One node as the parser reported it.
    struct Zdarzenie
    {
        Rodzaj rodzaj;
        bool pusty;              // an element with nothing inside, or text of blanks only
        int glebokosc;
        int linia;
        std::uint32_t liczbaAtrybutow;
        const char *nazwa;       // elements: interned by the parser for the whole read
        std::size_t atrybuty;    // elements: the first of theirs in `atrybuty`
    };

    struct Atrybut
    {
        const char *nazwa;
        std::size_t poczatek;    // in `wartosci`
        std::uint32_t dlugosc;
    };

    ~Stan()
    {
        if (kontekst)
            zwolnij(kontekst);
    }

    bool Rozpocznij();
    bool Dalej();
    bool Zatrzymany() const
    {
        return !kontekst->wellFormed || encje || zaGleboko || liniaDomyslnej > 0 || !wlasnyPowod.isEmpty() || przerwany;
    }
    bool Zepsuty() const { return koniec && Zatrzymany(); }
    bool Dostepne(std::size_t i);
    void Uprzatnij();
    bool PoliczOczekujacy();
    std::size_t ZapiszElement(std::vector<std::uint64_t> &bufor, std::size_t i, bool zDziecmi);

    // The parser holds the base: its error handlers know only that.
    static Stan &Z(void *stan) { return static_cast<Stan &>(*static_cast<Parsowanie *>(stan)); }
    static void PoczatekElementu(void *stan, const xmlChar *nazwa, const xmlChar *, const xmlChar *, int przestrzenie,
                                 const xmlChar **, int liczba, int domyslne, const xmlChar **atrybuty);
    static void KoniecElementu(void *stan, const xmlChar *, const xmlChar *, const xmlChar *);
    static void Znaki(void *stan, const xmlChar *tekst, int dlugosc);
    static void Komentarz(void *stan, const xmlChar *);
    static void Instrukcja(void *stan, const xmlChar *, const xmlChar *);

    // Whether event i has not been handed to the caller yet.
    bool Nowe(std::size_t i) const { return std::ptrdiff_t(i) > biezacy; }
    void Dodaj(Rodzaj rodzaj, bool pusty = false, const char *nazwa = nullptr)
    {
        zdarzenia.push_back({rodzaj, pusty, glebokosc, kontekst->input ? kontekst->input->line : 0, 0, nazwa,
                             atrybuty.size()});
    }

    QFile plik;
    QByteArray dane;
    QBuffer bufor;
    QIODevice *wejscie = nullptr;
    QByteArray surowe;       // read and not yet handed to the parser
    PodzialNaKawalki podzial;
    bool koniec = false;     // the parser has seen the whole input or stopped
    bool zaGleboko = false;  // elements nested deeper than libxml2 allows
    bool przerwany = false;  // the parser gave up without calling the document broken (bytes it could not decode)
    QString wlasnyPowod;     // a refusal of ours (too many attributes or namespaces, a read error)
    std::vector<int> przestrzenie;  // namespace declarations of each open element
    int przestrzenieWZasiegu = 0;

    // The nodes parsed and not yet passed: the current one is `biezacy`.
    std::vector<Zdarzenie> zdarzenia;
    std::vector<Atrybut> atrybuty;
    std::string wartosci;
    std::ptrdiff_t biezacy = -1;
    int glebokosc = 0;

    // Attribute comparisons the parser made on long lists, and how many the file's size allows.
    double praca = 0;
    double budzet = 0;
    // Elements kept inside others so far, and how many the file's size allows.
    std::size_t zapisaneWewnatrz = 0;
    std::size_t dozwoloneWewnatrz = 0;
    /// The most attributes the next start tag may have.
    int Dozwolone() const
    {
        return std::max(AtrybutyBezLimitu, int(std::sqrt(std::max(0.0, budzet - praca))));
    }

    // The start tag the parser waits to see whole: where it starts and what of it is counted.
    unsigned long oczekujacyPoczatek = 0;
    std::ptrdiff_t oczekujacePoliczone = 0;
    int oczekujaceAtrybuty = 0;
    xmlChar oczekujacyCudzyslow = 0;
    DeklaracjaPrzestrzeni oczekujacaDeklaracja;
    int oczekujacePrzestrzenie = 0;  // namespace prefixes the tag declares
};

void CzytnikXml::Stan::PoczatekElementu(void *stan, const xmlChar *nazwa, const xmlChar *, const xmlChar *,
                                        int przestrzenie, const xmlChar **, int liczba, int domyslne,
                                        const xmlChar **atrybuty)
{
    Stan &s = Z(stan);
    // Fed in pieces, libxml2 leaves the depth unchecked; read whole, it stops here.
    if (s.glebokosc > int(xmlParserMaxDepth)) {
        s.zaGleboko = true;
        xmlStopParser(s.kontekst);
        return;
    }
    // Counted decoded, whatever the file's encoding.
    s.przestrzenie.push_back(przestrzenie);
    s.przestrzenieWZasiegu += przestrzenie;
    if (s.przestrzenieWZasiegu > PrzestrzenieNaraz) {
        s.wlasnyPowod =
            gJezyk.Pobierz(QStringLiteral("TXT_XML_PRZESTRZEN_NAZW"), QString::number(s.kontekst->input->line));
        xmlStopParser(s.kontekst);
        return;
    }
    s.Dodaj(Rodzaj::Element, false, reinterpret_cast<const char *>(nazwa));
    // Defaults from a document type are no attributes of the file's own.
    const int n = liczba - domyslne;
    s.zdarzenia.back().liczbaAtrybutow = std::uint32_t(n);
    if (liczba > AtrybutyBezLimitu)
        s.praca += double(liczba) * liczba;
    for (int k = 0; k < n; ++k, atrybuty += 5) {
        const char *w = reinterpret_cast<const char *>(atrybuty[3]);
        const char *koniec = reinterpret_cast<const char *>(atrybuty[4]);
        const std::size_t poczatek = s.wartosci.size();
        // Unexpanded, the parser hands an ampersand over as its character reference.
        for (const char *amp; (amp = static_cast<const char *>(std::memchr(w, '&', koniec - w)));) {
            s.wartosci.append(w, amp + 1);
            w = amp + 1;
            if (koniec - w >= 4 && std::memcmp(w, "#38;", 4) == 0)
                w += 4;
        }
        s.wartosci.append(w, koniec);
        s.atrybuty.push_back({reinterpret_cast<const char *>(atrybuty[0]), poczatek,
                              std::uint32_t(s.wartosci.size() - poczatek)});
    }
    ++s.glebokosc;
}

void CzytnikXml::Stan::KoniecElementu(void *stan, const xmlChar *, const xmlChar *, const xmlChar *)
{
    Stan &s = Z(stan);
    --s.glebokosc;
    s.przestrzenieWZasiegu -= s.przestrzenie.back();
    s.przestrzenie.pop_back();
    Zdarzenie *ostatnie = s.zdarzenia.empty() ? nullptr : &s.zdarzenia.back();
    if (ostatnie && ostatnie->rodzaj == Rodzaj::Element && ostatnie->glebokosc == s.glebokosc
        && s.Nowe(s.zdarzenia.size() - 1))
        ostatnie->pusty = true;
    else
        s.Dodaj(Rodzaj::KoniecElementu);
}

void CzytnikXml::Stan::Znaki(void *stan, const xmlChar *tekst, int dlugosc)
{
    Stan &s = Z(stan);
    const bool odstepy = tylkoOdstepy(tekst, dlugosc);
    // Text arrives in parts; together they are one node.
    if (!s.zdarzenia.empty() && s.zdarzenia.back().rodzaj == Rodzaj::Tekst && s.Nowe(s.zdarzenia.size() - 1))
        s.zdarzenia.back().pusty = s.zdarzenia.back().pusty && odstepy;
    else
        s.Dodaj(Rodzaj::Tekst, odstepy);
}

void CzytnikXml::Stan::Komentarz(void *stan, const xmlChar *)
{
    Z(stan).Dodaj(Rodzaj::Inny);
}

void CzytnikXml::Stan::Instrukcja(void *stan, const xmlChar *, const xmlChar *)
{
    Z(stan).Dodaj(Rodzaj::Inny);
}

bool CzytnikXml::Stan::Rozpocznij()
{
    xmlSAXHandler sax = obslugaBezEncji();
    sax.startElementNs = PoczatekElementu;
    sax.endElementNs = KoniecElementu;
    sax.characters = Znaki;
    sax.ignorableWhitespace = Znaki;
    sax.comment = Komentarz;
    sax.processingInstruction = Instrukcja;
    budzet = PracaNaBajt * double(wejscie->size());
    dozwoloneWewnatrz = ElementyBezLimitu + std::size_t(wejscie->size()) / BajtyNaElement;
    // The first bytes tell the encoding.
    surowe = wejscie->read(4);
    podzial.Rozpoznaj(surowe.constData(), surowe.size());
    // Too few to end a piece early, but the scan must see them: the root's tag may start here.
    podzial.Dlugosc(surowe.constData(), surowe.size(), Dozwolone());
    kontekst = xmlCreatePushParserCtxt(&sax, static_cast<Parsowanie *>(this), surowe.constData(), int(surowe.size()), nullptr);
    surowe.clear();
    if (!kontekst)
        return false;
    xmlCtxtUseOptions(kontekst, Opcje);
    return true;
}

bool CzytnikXml::Stan::PoliczOczekujacy()
{
    const xmlParserInput *we = kontekst->input;
    if (kontekst->instate != XML_PARSER_START_TAG || !we || we->cur >= we->end || *we->cur != '<')
        return false;
    const unsigned long poczatek = we->consumed + (we->cur - we->base);
    if (poczatek != oczekujacyPoczatek || oczekujacePoliczone > we->end - we->cur) {
        oczekujacyPoczatek = poczatek;
        oczekujacePoliczone = 0;
        oczekujaceAtrybuty = 0;
        oczekujacyCudzyslow = 0;
        oczekujacaDeklaracja.Zeruj();
        oczekujacePrzestrzenie = 0;
    }
    for (const xmlChar *p = we->cur + oczekujacePoliczone; p < we->end; ++p) {
        if (oczekujacyCudzyslow) {
            oczekujacyCudzyslow = *p == oczekujacyCudzyslow ? 0 : oczekujacyCudzyslow;
            continue;
        }
        if (oczekujacaDeklaracja.Znak(*p))
            ++oczekujacePrzestrzenie;
        if (*p == '"' || *p == '\'')
            oczekujacyCudzyslow = *p;
        else if (*p == '=')
            ++oczekujaceAtrybuty;
    }
    oczekujacePoliczone = we->end - we->cur;
    return true;
}

bool CzytnikXml::Stan::Dalej()
{
    if (koniec)
        return false;
    const int dozwolone = Dozwolone();
    if (PoliczOczekujacy() && (oczekujacePrzestrzenie > PrzestrzenieNaraz || oczekujaceAtrybuty > dozwolone)) {
        wlasnyPowod = gJezyk.Pobierz(QString::fromLatin1(oczekujacePrzestrzenie > PrzestrzenieNaraz
                                                             ? "TXT_XML_PRZESTRZEN_NAZW"
                                                             : "TXT_XML_ZA_DUZO_ATRYBUTOW"),
                                     QString::number(kontekst->input->line));
        koniec = true;
        return false;
    }
    // A tag the parser waits for is looked through again with each piece, so
    // pieces grow with it.
    const xmlParserInput *we = kontekst->input;
    const qsizetype rozmiar = std::max<qsizetype>(Kawalek, we ? we->end - we->cur : 0);
    if (surowe.size() < rozmiar) {
        const qsizetype bylo = surowe.size();
        surowe.resize(rozmiar);
        const qint64 przeczytane = wejscie->read(surowe.data() + bylo, rozmiar - bylo);
        surowe.resize(bylo + std::max<qint64>(przeczytane, 0));
        if (przeczytane < 0) {
            wlasnyPowod = gJezyk.Pobierz(QStringLiteral("TXT_BLAD_ODCZYTU_PLIKU"), wejscie->errorString());
            koniec = true;
            return false;
        }
    }
    const bool ostatni = surowe.isEmpty();
    if (ostatni) {
        xmlParseChunk(kontekst, nullptr, 0, 1);
        koniec = true;
    } else {
        const qsizetype dlugosc = podzial.Dlugosc(surowe.constData(), surowe.size(), dozwolone);
        xmlParseChunk(kontekst, surowe.constData(), int(dlugosc), 0);
        surowe.remove(0, dlugosc);
    }
    // A decoder that fails halts the parser with the document still
    // well-formed: what came before would pass for all of it.
    we = kontekst->input;
    przerwany = przerwany || (kontekst->instate == XML_PARSER_EOF && !ostatni) || (we && we->buf && we->buf->error);
    if (Zatrzymany())
        koniec = true;
    return true;
}

bool CzytnikXml::Stan::Dostepne(std::size_t i)
{
    // Text is handed over whole, so its last part is waited for.
    while (i >= zdarzenia.size() || (i + 1 == zdarzenia.size() && zdarzenia[i].rodzaj == Rodzaj::Tekst && !koniec)) {
        if (!Dalej())
            return i < zdarzenia.size();
    }
    return true;
}

void CzytnikXml::Stan::Uprzatnij()
{
    // Everything before the current node is done with.
    if (biezacy <= 0)
        return;
    const Zdarzenie &z = zdarzenia[std::size_t(biezacy)];
    const std::size_t pierwszyAtrybut = z.atrybuty;
    const std::size_t pierwszaWartosc =
        pierwszyAtrybut < atrybuty.size() ? atrybuty[pierwszyAtrybut].poczatek : wartosci.size();
    zdarzenia.erase(zdarzenia.begin(), zdarzenia.begin() + biezacy);
    atrybuty.erase(atrybuty.begin(), atrybuty.begin() + std::ptrdiff_t(pierwszyAtrybut));
    wartosci.erase(0, pierwszaWartosc);
    for (Zdarzenie &pozostale : zdarzenia)
        pozostale.atrybuty -= pierwszyAtrybut;
    for (Atrybut &a : atrybuty)
        a.poczatek -= pierwszaWartosc;
    biezacy = 0;
}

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
    if (!m_stan->Rozpocznij()) {
        m_blad = gJezyk.Pobierz(QStringLiteral("TXT_BRAK_PAMIECI"));
        return false;
    }
    return true;
}

CzytnikXml::Wezel CzytnikXml::Nastepny()
{
    Stan &s = *m_stan;
    while (!Zepsuty()) {
        // Before more is parsed (also when a text at the end waits for its rest).
        if (std::size_t(s.biezacy + 2) >= s.zdarzenia.size())
            s.Uprzatnij();
        const std::size_t i = std::size_t(s.biezacy + 1);
        const bool jest = s.Dostepne(i);
        // A broken or unsafe file is refused as soon as the parser finds it so.
        if (s.Zepsuty()) {
            Odrzuc();
            break;
        }
        if (!jest)
            break;
        s.biezacy = std::ptrdiff_t(i);
        switch (s.zdarzenia[i].rodzaj) {
        case Stan::Rodzaj::Element:
            return Wezel::Element;
        case Stan::Rodzaj::KoniecElementu:
            return Wezel::KoniecElementu;
        case Stan::Rodzaj::Inny:
            return Wezel::Inny;
        case Stan::Rodzaj::Tekst:
            if (!s.zdarzenia[i].pusty)
                return Wezel::Inny;
            break;
        }
    }
    return Wezel::Koniec;
}

CzytnikXml::Wezel CzytnikXml::Pomin()
{
    if (Zepsuty())
        return Wezel::Koniec;
    const Stan &s = *m_stan;
    if (s.biezacy >= 0 && std::size_t(s.biezacy) < s.zdarzenia.size()
        && s.zdarzenia[std::size_t(s.biezacy)].rodzaj == Stan::Rodzaj::Element && !Pusty()) {
        const int glebokosc = Glebokosc();
        Wezel w = Nastepny();
        while (w != Wezel::Koniec && !(w == Wezel::KoniecElementu && Glebokosc() == glebokosc))
            w = Nastepny();
        if (w == Wezel::Koniec)
            return w;
    }
    return Nastepny();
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

void CzytnikXml::Odrzuc()
{
    // Our own refusal comes before the parser looked at the tag; otherwise a
    // parse of the whole document says why, as it would have said before
    // anything was read, and the reader's own finding serves when it does not.
    m_blad = m_stan->wlasnyPowod;
    if (m_blad.isEmpty())
        m_blad = powodOdrzucenia(*m_stan->wejscie, m_stan->podzial.Utf32());
    if (m_blad.isEmpty())
        m_blad = m_stan->encje ? bladEncji() : powodPierwszegoBledu(*m_stan);
    if (m_blad.isEmpty())
        m_blad = gJezyk.Pobierz(QStringLiteral("TXT_XML_NIEPOPRAWNY"));
}

std::size_t CzytnikXml::Stan::ZapiszElement(std::vector<std::uint64_t> &bufor, std::size_t i, bool zDziecmi)
{
    const Zdarzenie z = zdarzenia[i];
    std::size_t bajty = 0;
    for (std::size_t k = z.atrybuty; k < z.atrybuty + z.liczbaAtrybutow; ++k)
        bajty += atrybuty[k].dlugosc;

    const std::size_t poczatek = bufor.size();
    const std::size_t przedWartosciami = sizeof(Naglowek) + z.liczbaAtrybutow * sizeof(zapis_xml::Atrybut);
    bufor.resize(poczatek + slowaNa(przedWartosciami) + slowaNa(bajty));
    char *wpis = reinterpret_cast<char *>(bufor.data() + poczatek);
    std::size_t przesuniecie = przedWartosciami;
    for (std::uint32_t k = 0; k < z.liczbaAtrybutow; ++k) {
        const Atrybut &a = atrybuty[z.atrybuty + k];
        const zapis_xml::Atrybut zapis{a.nazwa, std::uint32_t(przesuniecie), a.dlugosc};
        std::memcpy(wpis + sizeof(Naglowek) + k * sizeof zapis, &zapis, sizeof zapis);
        std::memcpy(wpis + przesuniecie, wartosci.data() + a.poczatek, a.dlugosc);
        przesuniecie += a.dlugosc;
    }

    Naglowek naglowek{z.nazwa, std::int32_t(z.linia), z.liczbaAtrybutow, 0, 0, std::uint32_t(bufor.size() - poczatek),
                      0};
    std::size_t dalej = i + 1;
    if (zDziecmi && !z.pusty) {
        while (dalej < zdarzenia.size() && zdarzenia[dalej].rodzaj != Rodzaj::KoniecElementu) {
            const Zdarzenie &d = zdarzenia[dalej];
            if (d.rodzaj != Rodzaj::Tekst || !d.pusty)
                ++naglowek.liczbaWezlow;
            if (d.rodzaj == Rodzaj::Element) {
                ++naglowek.liczbaElementow;
                dalej = ZapiszElement(bufor, dalej, true);
            } else {
                ++dalej;
            }
        }
        ++dalej;
    }
    naglowek.slowa = std::uint32_t(bufor.size() - poczatek);
    std::memcpy(bufor.data() + poczatek, &naglowek, sizeof naglowek);
    return dalej;
}

ElementXml CzytnikXml::Zapisz(bool zDziecmi)
{
    Stan &s = *m_stan;
    const std::size_t i = std::size_t(s.biezacy);
    bool calosc = zDziecmi && !Pusty();
    if (calosc) {
        // The element's content is parsed now; a fault in it ends the read after this element.
        const int glebokosc = s.zdarzenia[i].glebokosc;
        std::size_t j = i + 1;
        while (s.Dostepne(j)
               && !(s.zdarzenia[j].rodzaj == Stan::Rodzaj::KoniecElementu && s.zdarzenia[j].glebokosc == glebokosc)) {
            if (s.zdarzenia[j].rodzaj == Stan::Rodzaj::Element && ++s.zapisaneWewnatrz > s.dozwoloneWewnatrz) {
                s.wlasnyPowod = gJezyk.Pobierz(QStringLiteral("TXT_XML_ZA_DUZO_ELEMENTOW"),
                                               QString::number(s.zdarzenia[i].linia));
                s.koniec = true;
                break;
            }
            ++j;
        }
        if (s.Zepsuty()) {
            Odrzuc();
            calosc = false;
        }
    }
    m_bufor.clear();
    s.ZapiszElement(m_bufor, i, calosc);
    return ElementXml(m_bufor.data());
}

int CzytnikXml::Glebokosc() const
{
    const Stan &s = *m_stan;
    return s.biezacy >= 0 && std::size_t(s.biezacy) < s.zdarzenia.size() ? s.zdarzenia[std::size_t(s.biezacy)].glebokosc
                                                                          : 0;
}

const char *CzytnikXml::Nazwa() const
{
    return m_stan->zdarzenia[std::size_t(m_stan->biezacy)].nazwa;
}

bool CzytnikXml::Pusty() const
{
    return m_stan->zdarzenia[std::size_t(m_stan->biezacy)].pusty;
}

bool CzytnikXml::JestElementem(const char *nazwa) const
{
    const Stan &s = *m_stan;
    if (s.biezacy < 0 || std::size_t(s.biezacy) >= s.zdarzenia.size())
        return false;
    const Stan::Zdarzenie &z = s.zdarzenia[std::size_t(s.biezacy)];
    return z.rodzaj == Stan::Rodzaj::Element && std::strcmp(z.nazwa, nazwa) == 0;
}
