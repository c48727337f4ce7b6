/*
 * Lays out and paints a check box whose caption wraps: heightForWidth measures the caption wrapped
 * into the width left after the indicator and its gap, and paintEvent draws the indicator beside
 * the first line and the wrapped text in that same area, inside a 1-pixel margin at top and
 * bottom.
 */
#include "app/PoleWyboruZawijane.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

// Wraps at blanks, and an & in the caption marks the next character as a mnemonic instead of being
// shown.
constexpr int Zawijanie = Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace

PoleWyboruZawijane::PoleWyboruZawijane(const QString &tekst, QWidget *rodzic)
    : QCheckBox(tekst, rodzic)
{
    QSizePolicy zasady(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without height-for-width in the policy, layouts would not call heightForWidth, and a wrapped
    // caption would be clipped to one line's height.
    zasady.setHeightForWidth(true);
    setSizePolicy(zasady);
}

int PoleWyboruZawijane::wciecie() const
{
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this)
           + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

QRect PoleWyboruZawijane::obszarTekstu(int szerokosc) const
{
    // The width is kept at least 1 so a width narrower than the indent still measures; the
    // 100000-pixel height leaves the wrap unlimited downward.
    const int wolne = std::max(1, szerokosc - wciecie());
    return fontMetrics().boundingRect(QRect(0, 0, wolne, 100000), Zawijanie, text());
}

int PoleWyboruZawijane::heightForWidth(int szerokosc) const
{
    const int wskaznik = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    // The +2 is the 1-pixel margin above and below that paintEvent leaves around the caption.
    return std::max(wskaznik, obszarTekstu(szerokosc).height()) + 2;
}

QSize PoleWyboruZawijane::sizeHint() const
{
    const int szerokosc = wciecie() + fontMetrics().horizontalAdvance(text()) + 2;
    return {szerokosc, heightForWidth(szerokosc)};
}

QSize PoleWyboruZawijane::minimumSizeHint() const
{
    int slowo = 0;
    // An empty caption leaves this at 0, giving a width of the indent plus 2.
    for (const QString &s : text().split(u' ', Qt::SkipEmptyParts))
        slowo = std::max(slowo, fontMetrics().horizontalAdvance(s));
    const int szerokosc = wciecie() + slowo + 2;
    return {szerokosc, heightForWidth(szerokosc)};
}

void PoleWyboruZawijane::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionButton opcje;
    initStyleOption(&opcje);
    const int wskaznikW = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int wskaznikH = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    const QRect tekst(wciecie(), 1, width() - wciecie(), height() - 2);
    // The box stands beside the caption's first line.
    const int pierwszaLinia = fontMetrics().height();
    // For a 16-pixel line and a 13-pixel indicator the box starts at y = 1 + (16 − 13) / 2 = 2; an
    // indicator taller than the line starts at y = 1.
    opcje.rect = QRect(0, 1 + std::max(0, (pierwszaLinia - wskaznikH) / 2), wskaznikW, wskaznikH);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opcje, &p, this);
    style()->drawItemText(&p, tekst, Qt::AlignLeft | Qt::AlignTop | Zawijanie, palette(), isEnabled(), text(),
                          QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect fokus;
        fokus.initFrom(this);
        fokus.rect = fontMetrics().boundingRect(tekst, Qt::AlignLeft | Qt::AlignTop | Zawijanie, text());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fokus, &p, this);
    }
}
