/*
 * Turns a QTextDocument into RTF in one pass: each block becomes a \pard paragraph and each
 * fragment a group with its own font, size, style and colour. A Tabele instance numbers fonts and
 * colours as they are met, so its tables, written out last, match the numbers used.
 */
#include "app/RaportRTF.h"

#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

namespace {

// Twips (1/20 pt) of A4 and of the 20 mm margins.
constexpr int SzerokoscA4 = 11906;
constexpr int WysokoscA4 = 16838;
constexpr int Margines = 1134;

// Widened to qint64 so every long picks the same QByteArray::number overload.
QByteArray liczba(long n) { return QByteArray::number(qint64(n)); }

// Fonts and colours get their numbers in the order they are first met.
class Tabele
{
public:
    // A repeated family reuses its first number: Arial, Times, Arial give 0, 1, 0.
    int czcionka(const QString &rodzina)
    {
        const qsizetype i = m_czcionki.indexOf(rodzina);
        if (i >= 0)
            return int(i);
        m_czcionki.append(rodzina);
        return int(m_czcionki.size() - 1);
    }

    // 0 is the reader's automatic colour.
    int kolor(const QColor &kolor)
    {
        // Colours are compared by RGB only, so alpha is dropped; the first new colour gets 1.
        const QRgb rgb = kolor.rgb();
        const qsizetype i = m_kolory.indexOf(rgb);
        if (i >= 0)
            return int(i) + 1;
        m_kolory.append(rgb);
        return int(m_kolory.size());
    }

    QByteArray rtf() const
    {
        QByteArray wynik = "{\\fonttbl";
        for (int i = 0; i < m_czcionki.size(); ++i)
            wynik += "{\\f" + liczba(i) + "\\fnil " + TekstRTF(m_czcionki.at(i)) + ";}";
        // The empty entry right after \colortbl is colour 0.
        wynik += "}\n{\\colortbl;";
        for (const QRgb rgb : m_kolory)
            wynik += "\\red" + liczba(qRed(rgb)) + "\\green" + liczba(qGreen(rgb)) + "\\blue" + liczba(qBlue(rgb)) + ';';
        return wynik + "}\n";
    }

private:
    QStringList m_czcionki;
    QList<QRgb> m_kolory;
};

QByteArray wyrownanie(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return "\\qc";
    if (a & Qt::AlignJustify)
        return "\\qj";
    if (a & Qt::AlignRight)
        return "\\qr";
    return "\\ql";
}

QByteArray fragment(const QTextFragment &f, Tabele &tabele, const QFont &domyslna)
{
    const QTextCharFormat format = f.charFormat();
    const QFont czcionka = format.font().resolve(domyslna);
    // Sizes are in half-points: 10.5 pt gives \fs21 and 10 pt gives \fs20; a font sized in pixels
    // falls back to the default's point size.
    const qreal punkty = czcionka.pointSizeF() > 0 ? czcionka.pointSizeF() : domyslna.pointSizeF();
    QByteArray wynik = "{\\f" + liczba(tabele.czcionka(czcionka.family())) + "\\fs"
                       + liczba(std::lround(punkty * 2));
    if (czcionka.bold())
        wynik += "\\b";
    if (czcionka.italic())
        wynik += "\\i";
    if (czcionka.underline())
        wynik += "\\ul";
    // A run without an explicit foreground takes the reader's automatic colour.
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        wynik += "\\cf" + liczba(tabele.kolor(format.foreground().color()));
    return wynik + ' ' + TekstRTF(f.text()) + '}';
}

} // namespace

// The document's default font is font 0: it enters the table first.
const QByteArray SzablonNaglowkaRTF = "{\\header\\pard\\qr\\f0\\fs16 #NAZWA#\\par}\n";
const QByteArray SzablonStopkiRTF = "{\\footer\\pard\\ql\\f0\\fs16 #STOPKA#\\par}\n";

QByteArray WypelnijSzablonRTF(const QByteArray &szablon, const QByteArray &znacznik, const QString &tekst)
{
    QByteArray wynik = szablon;
    // Every occurrence of the marker is replaced.
    return wynik.replace(znacznik, TekstRTF(tekst, 'G'));
}

QByteArray TekstRTF(const QString &tekst, char zastepczy)
{
    QByteArray wynik;
    for (const QChar c : tekst) {
        const char16_t u = c.unicode();
        // Tab, LF and U+2028 are tested before the branch that drops the other codes below 0x20,
        // so CR is dropped while LF becomes \line.
        if (u == u'\\' || u == u'{' || u == u'}') {
            wynik += '\\';
            wynik += char(u);
        } else if (u == u'\t') {
            wynik += "\\tab ";
        } else if (u == 0x2028 || u == u'\n') {
            wynik += "\\line ";
        } else if (u == 0xFFFC || u < 0x20) {
            // An embedded object or a control character has no text.
        } else if (u < 0x80) {
            wynik += char(u);
        } else {
            wynik += "\\u" + liczba(qint16(u)) + zastepczy;
        }
    }
    return wynik;
}

QByteArray RaportRTF(const QTextDocument &dokument, const QString &nazwa, const QString &stopka)
{
    Tabele tabele;
    const QFont domyslna = dokument.defaultFont();
    // Registering the default family before any fragment makes it font 0, which \deff0 and the \f0
    // of the header and footer refer to.
    tabele.czcionka(domyslna.family());

    QByteArray tresc;
    for (QTextBlock blok = dokument.begin(); blok.isValid(); blok = blok.next()) {
        tresc += "\\pard" + wyrownanie(blok.blockFormat().alignment());
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            if (it.fragment().isValid())
                tresc += fragment(it.fragment(), tabele, domyslna);
        }
        tresc += "\\par\n";
    }

    const QByteArray stronicowanie = "\\paperw" + liczba(SzerokoscA4) + "\\paperh" + liczba(WysokoscA4)
                                     + "\\margl" + liczba(Margines) + "\\margr" + liczba(Margines)
                                     + "\\margt" + liczba(Margines) + "\\margb" + liczba(Margines) + '\n';
    const QByteArray gora = WypelnijSzablonRTF(SzablonNaglowkaRTF, "#NAZWA#", nazwa);
    const QByteArray dol = WypelnijSzablonRTF(SzablonStopkiRTF, "#STOPKA#", stopka);
    // The tables come out only after the body is built, because building the body is what fills
    // them.
    return "{\\rtf1\\ansi\\deff0\\uc1\n" + tabele.rtf() + stronicowanie + gora + dol + tresc + "}\n";
}
