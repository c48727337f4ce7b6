#pragma once

// A rich-text report laid out in pages for one paint device, and the
// decoration every page of it carries: a line along the top of the text
// area with the header text above it, a line along the bottom with the
// footer text and the page number below it.

#include <QString>
#include <QTextDocument>

#include <memory>

class QPagedPaintDevice;
class QPainter;

struct DekoracjaStrony
{
    QString Naglowek;
    QString Stopka;
    bool Polski = true;  ///< the page number in Polish
};

/// The page text "-- Strona %d z %d --", or "-- Page %d of %d --" when not Polish.
QString TekstNumeruStrony(int strona, int liczbaStron, bool polski);

class UkladRaportu
{
public:
    /// Lays out a copy of `raport` for `urzadzenie` in pages of the text area
    /// `obszarTekstu` (in the device's pixels).
    UkladRaportu(const QTextDocument &raport, QPaintDevice *urzadzenie, QSizeF obszarTekstu);

    /// The number of pages (at least 1).
    int LiczbaStron() const;

    /// The width the content takes in the device's pixels; above the text
    /// area's width when something in the report cannot be wrapped to fit.
    qreal SzerokoscTresci() const;

    /// Paints page `strona` (from 1) with its decoration; the painter's origin
    /// is the top left corner of the text area.
    void RysujStrone(QPainter &painter, int strona, const DekoracjaStrony &dekoracja) const;

    /// Paints pages `od` to `do_` (from 1, clamped to the report) on a paged
    /// device, starting a new device page before each one after the first.
    void Rysuj(QPagedPaintDevice &urzadzenie, QPainter &painter, int od, int do_,
               const DekoracjaStrony &dekoracja) const;

private:
    void RysujDekoracje(QPainter &painter, int strona, const DekoracjaStrony &dekoracja) const;

    std::unique_ptr<QTextDocument> m_dokument;
    QSizeF m_obszar;
};
