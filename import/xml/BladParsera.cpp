/*
 * Turns a libxml2 error report and the parser context it was raised in into a sentence for the
 * user. The constructor always reads the encoding from the context, even with no report. With a
 * report it copies the code, domain, line, column, numbers, names and words, then looks at the
 * input where the parser stands to tell undecodable bytes and bare ampersands apart, moving the
 * column back to the ampersand. Opis picks a language-table key by domain and code, fills its "%s"
 * slots through wstaw and appends the parser's words through ZeSzczegolami.
 */
#include "import/xml/BladParsera.h"

#include "model/Globals.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <initializer_list>

namespace {

QString tekst(const char *klucz)
{
    return gJezyk.Pobierz(QString::fromLatin1(klucz));
}

// The language table's text with each "%s" filled in turn, literally.
QString wstaw(const char *klucz, std::initializer_list<QString> wstawki)
{
    QString wynik = tekst(klucz);
    qsizetype od = 0;
    for (const QString &w : wstawki) {
        const qsizetype miejsce = wynik.indexOf(QLatin1String("%s"), od);
        // Surplus values are dropped; too few leave later "%s" in the text.
        if (miejsce < 0)
            break;
        wynik.replace(miejsce, 2, w);
        // The search resumes after the inserted value, so a "%s" inside it stays as written: "%s
        // at %s" with {"a%s","b"} gives "a%s at b".
        od = miejsce + w.size();
    }
    return wynik;
}

QString zUtf8(const xmlChar *s)
{
    return s ? QString::fromUtf8(reinterpret_cast<const char *>(s)) : QString();
}

// Whether the bytes from `p` begin one well-formed UTF-8 character; an empty
// rest is no fault of its bytes.
bool znakUtf8(const xmlChar *p, const xmlChar *koniec)
{
    // An empty rest and ASCII bytes count as well-formed.
    if (p >= koniec || *p < 0x80)
        return true;
    // Only the lead byte's range and the 10xxxxxx form of the continuation bytes are checked;
    // 0x80–0xC1 and bytes above 0xF4 cannot lead.
    const int dalsze = *p >= 0xC2 && *p <= 0xDF ? 1 : *p >= 0xE0 && *p <= 0xEF ? 2 : *p >= 0xF0 && *p <= 0xF4 ? 3 : -1;
    // dalsze+1 bytes must remain: 0xE2 with only two bytes left fails.
    if (dalsze < 0 || koniec - p <= dalsze)
        return false;
    for (int k = 1; k <= dalsze; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return false;
    }
    return true;
}

bool znakNazwy(xmlChar c)
{
    // Every byte of 0x80 or above counts, so any UTF-8 character may be part of a name.
    return c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
           || c == '-' || c == '.' || c == ':';
}

// How many characters back from where the parser stands the '&' is that
// starts the name it read (1 right after it); 0 when there is none.
int doAmpersandu(const xmlParserInput &we)
{
    int znaki = 0;
    for (const xmlChar *p = we.cur; p > we.base;) {
        --p;
        // Continuation bytes are not counted, so the distance is in characters: with "&ab" just
        // read it is 3.
        if ((*p & 0xC0) != 0x80)
            ++znaki;
        if (*p == '&')
            return znaki;
        // A character that cannot belong to a name comes before any '&', so no reference is being
        // read.
        if (!znakNazwy(*p))
            return 0;
    }
    return 0;
}

} // namespace

BladParsera::BladParsera(const _xmlError *blad, const _xmlParserCtxt *kontekst)
{
    const xmlParserInput *we = kontekst ? kontekst->input : nullptr;
    const xmlParserInputBuffer *bufor = we ? we->buf : nullptr;
    // An encoder means the input was converted before parsing, so the bytes at the parser's
    // position are no longer the file's bytes.
    const bool dekodowane = bufor && bufor->encoder;
    // The declaration names UTF-8 and UTF-16 in one field, other encodings in the other.
    const xmlChar *deklaracja = kontekst && kontekst->encoding ? kontekst->encoding : we ? we->encoding : nullptr;
    m_zadeklarowane = deklaracja != nullptr;
    m_kodowanie = deklaracja ? zUtf8(deklaracja)
                  : dekodowane && bufor->encoder->name ? QString::fromLatin1(bufor->encoder->name)
                                                       : QStringLiteral("UTF-8");
    // Without a report only the encoding is kept and Jest() stays false.
    if (!blad)
        return;
    m_jest = true;
    m_kod = blad->code;
    m_domena = blad->domain;
    m_poziom = blad->level;
    m_linia = blad->line;
    // Other domains leave the column at 0, so Miejsce names only the line.
    if (m_domena == XML_FROM_PARSER || m_domena == XML_FROM_NAMESPACE)
        m_kolumna = blad->int2;
    m_liczba = blad->int1;
    m_nazwa1 = QString::fromUtf8(blad->str1);
    m_nazwa2 = QString::fromUtf8(blad->str2);
    m_slowa = QString::fromUtf8(blad->message).simplified();
    if (!we)
        return;
    m_naKoncu = we->cur >= we->end;
    // What the parser meets where it stands: in undecoded input, bytes that
    // are no UTF-8 are a fault of the encoding, anything else a character
    // XML forbids.
    m_zleBajty = m_kod == XML_ERR_INVALID_ENCODING
                 || (m_kod == XML_ERR_INVALID_CHAR && !dekodowane && !znakUtf8(we->cur, we->end));
    // A name missing after '&', or a name not ended by ';': a bare ampersand.
    const int doAmp = m_kod == XML_ERR_NAME_REQUIRED || m_kod == XML_ERR_ENTITYREF_NO_NAME
                              || m_kod == XML_ERR_ENTITYREF_SEMICOL_MISSING
                          ? doAmpersandu(*we)
                          : 0;
    // The two entity-reference codes always count as an ampersand; a missing name only when the
    // walk back finds an '&'.
    m_ampersand = doAmp > 0 || m_kod == XML_ERR_ENTITYREF_NO_NAME || m_kod == XML_ERR_ENTITYREF_SEMICOL_MISSING;
    // The column moves back to the '&': column 10 with doAmp 3 becomes 7. The check keeps the
    // column above zero.
    if (doAmp > 0 && m_kolumna > doAmp)
        m_kolumna -= doAmp;
}

QString BladParsera::Miejsce() const
{
    // Three forms: no line, line alone, or line and column.
    if (m_linia <= 0)
        return tekst("TXT_XML_MIEJSCE_W_PLIKU");
    if (m_kolumna <= 0)
        return wstaw("TXT_XML_MIEJSCE", {QString::number(m_linia)});
    return wstaw("TXT_XML_MIEJSCE_KOLUMNA", {QString::number(m_linia), QString::number(m_kolumna)});
}

QString BladParsera::ZeSzczegolami(const QString &zdanie, const QString &slowa) const
{
    return slowa.isEmpty() ? zdanie
                           : zdanie + QLatin1Char(' ') + gJezyk.Pobierz(QStringLiteral("TXT_XML_SZCZEGOLY"), slowa);
}

QString BladParsera::OpisZlychBajtow(const QString &slowa) const
{
    // Without a declaration the encoding named is the one libxml2 detected or UTF-8.
    return ZeSzczegolami(wstaw(m_zadeklarowane ? "TXT_XML_ZLE_BAJTY" : "TXT_XML_ZLE_BAJTY_BEZ_DEKLARACJI",
                               {Miejsce(), m_kodowanie}),
                         slowa);
}

QString BladParsera::Opis() const
{
    if (!m_jest)
        return tekst("TXT_XML_NIEPOPRAWNY");
    // Undecodable bytes take precedence over every domain and code.
    if (m_zleBajty)
        return OpisZlychBajtow(m_slowa);
    const QString miejsce = Miejsce();
    QString zdanie;
    switch (m_domena) {
    case XML_FROM_PARSER:
        // Codes are tested in order, the ampersand first. A mismatched tag fills in the second
        // name, the place, the first name and the opening line. An unknown encoding needs a name,
        // and anything unmatched falls back to the generic write-fault sentence.
        if (m_ampersand)
            zdanie = wstaw("TXT_XML_AMPERSAND", {miejsce});
        else if (m_kod == XML_ERR_INVALID_CHAR)
            zdanie = wstaw("TXT_XML_ZLY_ZNAK", {miejsce});
        else if (m_kod == XML_ERR_ATTRIBUTE_REDEFINED)
            // A prefixed name comes as prefix and local name.
            zdanie = wstaw("TXT_XML_POWTORZONY_ATRYBUT",
                           {miejsce, m_nazwa2.isEmpty() ? m_nazwa1 : m_nazwa1 + QLatin1Char(':') + m_nazwa2});
        else if (m_kod == XML_ERR_TAG_NAME_MISMATCH)
            zdanie = wstaw("TXT_XML_NIEPASUJACY_ZNACZNIK", {m_nazwa2, miejsce, m_nazwa1, QString::number(m_liczba)});
        else if (m_kod == XML_ERR_DOCUMENT_END)
            zdanie = wstaw("TXT_XML_DANE_PO_KONCU", {miejsce});
        else if ((m_kod == XML_ERR_UNSUPPORTED_ENCODING || m_kod == XML_ERR_UNKNOWN_ENCODING) && !m_nazwa1.isEmpty())
            zdanie = wstaw("TXT_XML_NIEZNANE_KODOWANIE", {miejsce, m_nazwa1});
        else if (m_kod == XML_ERR_LT_IN_ATTRIBUTE)
            zdanie = wstaw("TXT_XML_ZNAK_MNIEJSZOSCI", {miejsce});
        else if (m_kod == XML_ERR_ATTRIBUTE_NOT_STARTED || m_kod == XML_ERR_ATTRIBUTE_NOT_FINISHED
                 || m_kod == XML_ERR_ATTRIBUTE_WITHOUT_VALUE)
            zdanie = wstaw("TXT_XML_WARTOSC_ATRYBUTU", {miejsce});
        else
            zdanie = wstaw("TXT_XML_BLAD_ZAPISU", {miejsce});
        break;
    case XML_FROM_NAMESPACE:
        zdanie = wstaw("TXT_XML_BLAD_PRZESTRZENI_NAZW", {miejsce});
        break;
    case XML_FROM_IO:
    case XML_FROM_I18N:
    // Input, encoding and buffer faults all read as a read fault.
    case XML_FROM_BUFFER:
        zdanie = wstaw("TXT_XML_BLAD_ODCZYTU", {miejsce});
        break;
    case XML_FROM_MEMORY:
        zdanie = tekst("TXT_BRAK_PAMIECI");
        break;
    default:
        zdanie = wstaw("TXT_XML_BLAD_ZAPISU", {miejsce});
        break;
    }
    // The parser's words follow every sentence, the out-of-memory one included.
    return ZeSzczegolami(zdanie, m_slowa);
}
