/*
 * Decodes ANSEL bytes to Unicode through a compile-time table of the upper 128 byte values. Bytes
 * below 0x80 pass through unchanged, and a table entry of zero drops its byte. A run of
 * combining-mark bytes is held until the next byte; when that byte can carry marks, it takes up to
 * four of them and is composed to NFC.
 */
#include "import/Ansel.h"

#include <algorithm>
#include <array>

namespace {

constexpr char16_t niezdefiniowany = u'\uFFFD';
constexpr char16_t pominiety = 0; // non-sorting markers carry no text

// Spacing characters 0x80-0xDF; combining marks 0xE0-0xFF.
constexpr std::array<char16_t, 128> tablica = [] {
    // The table starts zeroed, then every entry becomes U+FFFD, so any byte not set below decodes
    // to the replacement character.
    std::array<char16_t, 128> t{};
    for (char16_t &z : t)
        z = niezdefiniowany;
    const auto ustaw = [&t](unsigned bajt, char16_t znak) { t[bajt - 0x80] = znak; };
    ustaw(0x88, pominiety); ustaw(0x89, pominiety);
    ustaw(0x8D, u'\u200D'); ustaw(0x8E, u'\u200C');
    ustaw(0xA1, u'\u0141'); ustaw(0xA2, u'\u00D8'); ustaw(0xA3, u'\u0110'); ustaw(0xA4, u'\u00DE');
    ustaw(0xA5, u'\u00C6'); ustaw(0xA6, u'\u0152'); ustaw(0xA7, u'\u02B9'); ustaw(0xA8, u'\u00B7');
    ustaw(0xA9, u'\u266D'); ustaw(0xAA, u'\u00AE'); ustaw(0xAB, u'\u00B1'); ustaw(0xAC, u'\u01A0');
    ustaw(0xAD, u'\u01AF'); ustaw(0xAE, u'\u02BC');
    ustaw(0xB0, u'\u02BB'); ustaw(0xB1, u'\u0142'); ustaw(0xB2, u'\u00F8'); ustaw(0xB3, u'\u0111');
    ustaw(0xB4, u'\u00FE'); ustaw(0xB5, u'\u00E6'); ustaw(0xB6, u'\u0153'); ustaw(0xB7, u'\u02BA');
    ustaw(0xB8, u'\u0131'); ustaw(0xB9, u'\u00A3'); ustaw(0xBA, u'\u00F0'); ustaw(0xBC, u'\u01A1');
    ustaw(0xBD, u'\u01B0'); ustaw(0xBE, u'\u25A1'); ustaw(0xBF, u'\u25A0');
    ustaw(0xC0, u'\u00B0'); ustaw(0xC1, u'\u2113'); ustaw(0xC2, u'\u2117'); ustaw(0xC3, u'\u00A9');
    ustaw(0xC4, u'\u266F'); ustaw(0xC5, u'\u00BF'); ustaw(0xC6, u'\u00A1'); ustaw(0xC7, u'\u00DF');
    ustaw(0xC8, u'\u20AC'); ustaw(0xCD, u'\u0065'); ustaw(0xCE, u'\u006F'); ustaw(0xCF, u'\u00DF');
    ustaw(0xE0, u'\u0309'); ustaw(0xE1, u'\u0300'); ustaw(0xE2, u'\u0301'); ustaw(0xE3, u'\u0302');
    ustaw(0xE4, u'\u0303'); ustaw(0xE5, u'\u0304'); ustaw(0xE6, u'\u0306'); ustaw(0xE7, u'\u0307');
    ustaw(0xE8, u'\u0308'); ustaw(0xE9, u'\u030C'); ustaw(0xEA, u'\u030A'); ustaw(0xEB, u'\uFE20');
    ustaw(0xEC, u'\uFE21'); ustaw(0xED, u'\u0315'); ustaw(0xEE, u'\u030B'); ustaw(0xEF, u'\u0310');
    ustaw(0xF0, u'\u0327'); ustaw(0xF1, u'\u0328'); ustaw(0xF2, u'\u0323'); ustaw(0xF3, u'\u0324');
    ustaw(0xF4, u'\u0325'); ustaw(0xF5, u'\u0333'); ustaw(0xF6, u'\u0332'); ustaw(0xF7, u'\u0326');
    ustaw(0xF8, u'\u031C'); ustaw(0xF9, u'\u032E'); ustaw(0xFA, u'\uFE22'); ustaw(0xFB, u'\uFE23');
    ustaw(0xFE, u'\u0313');
    return t;
}();

// Only bytes from 0xE0 up with a defined entry count as marks; an undefined byte in that range is
// ordinary and decodes to U+FFFD.
bool znakLaczacy(uchar bajt)
{
    return bajt >= 0xE0 && tablica[bajt - 0x80] != niezdefiniowany;
}

char16_t znak(uchar bajt)
{
    return bajt < 0x80 ? char16_t(bajt) : tablica[bajt - 0x80];
}

// A letter that a mark may sit on: not a control, not another mark, not a
// marker without text.
bool podstawa(uchar bajt)
{
    // The 0x20 bound keeps control bytes from taking marks, so a mark just before a line break is
    // dropped and the break is kept.
    return bajt >= 0x20 && !znakLaczacy(bajt) && znak(bajt) != pominiety;
}

} // namespace

QString DekodujAnsel(QByteArrayView bajty)
{
    // A letter takes the few marks nearest to it; a longer run has no
    // letter of its own and is dropped. Composing stays per letter, so a
    // hostile run costs no more than its length.
    constexpr qsizetype najwiecejZnakow = 4;
    QString wynik;
    wynik.reserve(bajty.size());
    const qsizetype n = bajty.size();
    for (qsizetype i = 0; i < n;) {
        const uchar bajt = uchar(bajty[i]);
        if (!znakLaczacy(bajt)) {
            if (const char16_t z = znak(bajt); z != pominiety)
                wynik.append(QChar(z));
            ++i;
            continue;
        }
        const qsizetype poczatek = i;
        while (i < n && znakLaczacy(uchar(bajty[i])))
            ++i;
        // When the run reaches the end of the input or the next byte cannot carry marks, the run
        // is dropped and i stays on that byte, so the next pass of the loop decodes it normally.
        if (i < n && podstawa(uchar(bajty[i]))) {
            QString litera(QChar(znak(uchar(bajty[i]))));
            // Only the last four marks before the letter are kept, appended after it in byte
            // order: a run at 0-5 with its letter at 6 keeps the marks at 2-5.
            for (qsizetype k = std::max(poczatek, i - najwiecejZnakow); k < i; ++k)
                litera.append(QChar(znak(uchar(bajty[k]))));
            wynik.append(litera.normalized(QString::NormalizationForm_C));
            ++i;
        }
    }
    return wynik;
}
