/*
 * Builds the font for chart text and measures text in that same font, so measured widths match the
 * drawn ones.
 */
#include "charts/CzcionkaWywodu.h"

#include "platform/FontFamilies.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>

QFont CzcionkaWywodu(const QString &nazwa, int styl, int rozmiarPikseli)
{
    QFont font(drawnFontFamily(nazwa));
    // The size is clamped to at least 1, so a zero or negative size still gives a usable font.
    font.setPixelSize(std::max(1, rozmiarPikseli));
    font.setBold(styl == 1 || styl == 3);
    font.setItalic(styl == 2 || styl == 3);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Latin needs no shaping; without it no "fi" or "fl" becomes one glyph.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

double SzerokoscTekstu(const QString &tekst, const QString &nazwa, int styl, int rozmiarPikseli)
{
    // CRLF is tried first, so "a\r\nb" counts as two lines, not three; empty text measures 0.
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\r|\n"));
    const QFontMetricsF miary(CzcionkaWywodu(nazwa, styl, rozmiarPikseli));
    double szerokosc = 0;
    for (const QString &linia : tekst.split(koniecLinii))
        szerokosc = std::max(szerokosc, miary.horizontalAdvance(linia));
    return szerokosc;
}
