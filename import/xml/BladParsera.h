#pragma once

// A fault libxml2 found in a data file, kept with what stood where the parser
// raised it, and said as the user reads it: what is wrong, where (line, and
// column when known), what to do, and the parser's own English words in
// parentheses after it. The sentence is chosen by the parser's error code and
// domain, never by its words, which only follow as the detail.

#include <QString>

struct _xmlError;
struct _xmlParserCtxt;

class BladParsera
{
public:
    BladParsera() = default;
    /// Keeps the parser's report `blad` (none: only the encoding), read while
    /// `kontekst` (may be null) stands where the parser raised it.
    BladParsera(const _xmlError *blad, const _xmlParserCtxt *kontekst);

    /// Whether a report is kept.
    bool Jest() const { return m_jest; }
    /// libxml2's error code and level.
    int Kod() const { return m_kod; }
    int Poziom() const { return m_poziom; }
    /// The line of the fault; 0 when unknown.
    int Linia() const { return m_linia; }
    /// Whether the input had ended where the parser raised it.
    bool NaKoncu() const { return m_naKoncu; }

    /// The sentence the user reads.
    QString Opis() const;
    /// The sentence for bytes the file's encoding cannot decode, at this
    /// report's place, with the decoder's own words `slowa` (may be empty)
    /// after it.
    QString OpisZlychBajtow(const QString &slowa) const;

private:
    QString Miejsce() const;
    QString ZeSzczegolami(const QString &zdanie, const QString &slowa) const;

    bool m_jest = false;
    int m_kod = 0;
    int m_domena = 0;
    int m_poziom = 0;
    int m_linia = 0;
    int m_kolumna = 0;
    int m_liczba = 0;           // the parser's first number (the opening line of a mismatched tag)
    QString m_nazwa1;           // the parser's names: an attribute, an element, an encoding
    QString m_nazwa2;
    QString m_slowa;            // the parser's English words
    QString m_kodowanie;        // the encoding the text is read in
    bool m_zadeklarowane = false;  // whether the file declares it
    bool m_naKoncu = false;
    bool m_ampersand = false;   // the parser stands in a reference that an '&' starts
    bool m_zleBajty = false;    // the parser stands at bytes that are no UTF-8
};
