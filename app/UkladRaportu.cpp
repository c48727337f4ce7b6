/*
 * Lays out a clone of the report as one long column cut into pages of the text area's height, and
 * paints a page by shifting that column up and clipping it to that page's slice. Each page then
 * gets its lines, header, footer and number drawn just outside the text area, above its top and
 * below its bottom, so the device's margins have to leave room for them.
 */
#include "app/UkladRaportu.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextFrame>

#include <algorithm>
#include <cmath>

QString TekstNumeruStrony(int strona, int liczbaStron, bool polski)
{
    // Page 2 of 5 in Polish gives "-- Strona 2 z 5 --".
    return (polski ? QStringLiteral("-- Strona %1 z %2 --") : QStringLiteral("-- Page %1 of %2 --"))
        .arg(strona)
        .arg(liczbaStron);
}

UkladRaportu::UkladRaportu(const QTextDocument &raport, QPaintDevice *urzadzenie, QSizeF obszarTekstu)
    : m_dokument(raport.clone())
    , m_obszar(obszarTekstu)
{
    // Fonts and lengths resolve for the target device; the text area holds
    // the text alone, the page margins are the device's.
    m_dokument->documentLayout()->setPaintDevice(urzadzenie);
    m_dokument->setDocumentMargin(0);
    // With no document margin, page n covers exactly the heights (n-1)·h to n·h of the layout,
    // which RysujStrone relies on.
    m_dokument->setPageSize(m_obszar);
}

int UkladRaportu::LiczbaStron() const
{
    return std::max(1, m_dokument->pageCount());
}

qreal UkladRaportu::SzerokoscTresci() const
{
    return std::max(m_dokument->idealWidth(), m_dokument->documentLayout()->documentSize().width());
}

void UkladRaportu::RysujStrone(QPainter &painter, int strona, const DekoracjaStrony &dekoracja) const
{
    // For a text area 1000 high, page 3 starts at 2000: the painter moves up 2000 and the clip
    // keeps 2000 to 3000, which lands at 0 to 1000.
    const qreal gora = (strona - 1) * m_obszar.height();
    const QRectF widok(0, gora, m_obszar.width(), m_obszar.height());
    painter.save();
    painter.translate(0, -gora);
    painter.setClipRect(widok);
    QAbstractTextDocumentLayout::PaintContext kontekst;
    kontekst.clip = widok;
    kontekst.palette.setColor(QPalette::Text, Qt::black);
    m_dokument->documentLayout()->draw(&painter, kontekst);
    painter.restore();
    RysujDekoracje(painter, strona, dekoracja);
}

void UkladRaportu::RysujDekoracje(QPainter &painter, int strona, const DekoracjaStrony &dekoracja) const
{
    QFont czcionka = m_dokument->defaultFont();
    czcionka.setPointSizeF(8);
    painter.save();
    painter.setFont(czcionka);
    const QFontMetricsF miary(czcionka, painter.device());
    const qreal odstep = miary.height() / 4;
    const qreal szerokosc = m_obszar.width();
    const qreal dol = m_obszar.height();
    // One pen width per 1/144 inch, never below one pixel: a 600 dpi device gives about 4.2.
    painter.setPen(QPen(Qt::black, std::max<qreal>(1, painter.device()->logicalDpiY() / 144.0)));
    painter.drawLine(QPointF(0, 0), QPointF(szerokosc, 0));
    painter.drawLine(QPointF(0, dol), QPointF(szerokosc, dol));

    const QRectF nadGora(0, -odstep - miary.height(), szerokosc, miary.height());
    const QRectF podDolem(0, dol + odstep, szerokosc, miary.height());
    painter.drawText(nadGora, Qt::AlignRight | Qt::AlignBottom, dekoracja.Naglowek);
    painter.drawText(podDolem, Qt::AlignLeft | Qt::AlignTop, dekoracja.Stopka);
    painter.drawText(podDolem, Qt::AlignRight | Qt::AlignTop,
                     TekstNumeruStrony(strona, LiczbaStron(), dekoracja.Polski));
    painter.restore();
}

void UkladRaportu::Rysuj(QPagedPaintDevice &urzadzenie, QPainter &painter, int od, int do_,
                         const DekoracjaStrony &dekoracja) const
{
    od = std::max(od, 1);
    do_ = std::min(do_, LiczbaStron());
    for (int strona = od; strona <= do_; ++strona) {
        // The device starts on a page, so only the later pages need a new one.
        if (strona > od)
            urzadzenie.newPage();
        RysujStrone(painter, strona, dekoracja);
    }
}
