// The user manual's build steps:
//
//   arvelin_helpmanual --pdf <index.html> <out.pdf>
//       lays the HTML manual (with its pictures) out on A4 pages of a PDF;
//   arvelin_helpmanual --windows <out folder> <data file>
//       makes a new project from the data file through the program's own
//       windows and filling, and draws those windows and the filled charts
//       as the manual shows them, offscreen, with a throw-away home so that
//       no user file is read or written.
#include "tools/helpmanual/Okna.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <cstdio>

namespace {

// The page number's band at the foot of each page, in points.
constexpr qreal StopkaPt = 18;

/// Qt joins "fi" and "fl" into one glyph, which a PDF reader's search and copy
/// then see as one unusual letter. Any letter spacing set, even the normal
/// 100 %, makes Qt's shaping leave the letters apart.
void bezLigatur(QTextDocument &dokument)
{
    QTextCursor kursor(&dokument);
    kursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontLetterSpacingType(QFont::PercentageSpacing);
    format.setFontLetterSpacing(100);
    kursor.mergeCharFormat(format);
}

/// Where the first line of `blok` stands, from the top of the document.
qreal gora(const QTextDocument &dokument, const QTextBlock &blok)
{
    return dokument.documentLayout()->blockBoundingRect(blok).top()
           + (blok.layout()->lineCount() > 0 ? blok.layout()->lineAt(0).y() : 0);
}

/// The page the first line of `blok` stands on.
int stronaBloku(const QTextDocument &dokument, const QTextBlock &blok)
{
    return int(gora(dokument, blok) / dokument.pageSize().height());
}

/// Moves a heading (with the headings right above it) to the next page when
/// the text it heads starts on a later page; returns whether one was moved.
bool przeniesJedenNaglowek(QTextDocument &dokument)
{
    // The layout runs lazily after a change; the whole document is measured first.
    dokument.documentLayout()->documentSize();
    for (QTextBlock blok = dokument.begin(); blok.isValid(); blok = blok.next()) {
        if (blok.blockFormat().headingLevel() == 0)
            continue;
        const QTextBlock pierwszy = blok;
        while (blok.next().isValid() && blok.next().blockFormat().headingLevel() > 0)
            blok = blok.next();
        const QTextBlock tekst = blok.next();
        if (!tekst.isValid() || stronaBloku(dokument, tekst) == stronaBloku(dokument, pierwszy))
            continue;
        QTextBlockFormat format = pierwszy.blockFormat();
        const qreal naStronie = gora(dokument, pierwszy) - stronaBloku(dokument, pierwszy) * dokument.pageSize().height();
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore || naStronie < pierwszy.layout()->boundingRect().height())
            continue;  // already at the top of a page
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(pierwszy).setBlockFormat(format);
        return true;
    }
    return false;
}

/// Each page of the laid-out document, with its number at the foot.
bool drukuj(const QTextDocument &dokument, QPdfWriter &pdf)
{
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    const QSizeF strona = dokument.pageSize();
    const int strony = dokument.pageCount();
    QFont czcionkaNumeru = dokument.defaultFont();
    czcionkaNumeru.setPointSizeF(8);
    for (int i = 0; i < strony; ++i) {
        if (i > 0)
            pdf.newPage();
        painter.save();
        painter.translate(0, -i * strona.height());
        QAbstractTextDocumentLayout::PaintContext kontekst;
        kontekst.clip = QRectF(0, i * strona.height(), strona.width(), strona.height());
        kontekst.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(kontekst.clip);
        dokument.documentLayout()->draw(&painter, kontekst);
        painter.restore();
        painter.setFont(czcionkaNumeru);
        painter.drawText(QRectF(0, strona.height(), strona.width(), StopkaPt * pdf.resolution() / 72),
                         Qt::AlignRight | Qt::AlignBottom, QString::number(i + 1));
    }
    return painter.end();
}

int pdf(const QString &html, const QString &wynik)
{
    QFile plik(html);
    if (!plik.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(html));
        return 1;
    }
    QPdfWriter pdf(wynik);
    pdf.setCreator(QStringLiteral("Arvelin"));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 15, 18, 15),
                                  QPageLayout::Millimeter));

    // Pictures are found beside the page, as the browser finds them.
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(html).absolutePath() + QLatin1Char('/'));
    QString tresc = QString::fromUtf8(plik.readAll());
    static const QRegularExpression obraz(QStringLiteral("<img src=\"([^\"]+)\""));
    tresc.replace(obraz, QStringLiteral("<img src=\"") + folder.toString() + QStringLiteral("\\1\""));
    // Laid out for the PDF's own resolution, so the pages measured are the pages printed.
    QTextDocument dokument;
    dokument.documentLayout()->setPaintDevice(&pdf);
    dokument.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    dokument.setHtml(tresc);
    pdf.setTitle(dokument.metaInformation(QTextDocument::DocumentTitle));
    bezLigatur(dokument);
    const QSizeF obszar = pdf.pageLayout().paintRectPixels(pdf.resolution()).size();
    dokument.setPageSize(QSizeF(obszar.width(), obszar.height() - StopkaPt * pdf.resolution() / 72));
    while (przeniesJedenNaglowek(dokument)) {
    }
    return drukuj(dokument, pdf) && QFileInfo(wynik).size() > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() == 4 && argumenty.at(1) == QLatin1String("--pdf"))
        return pdf(argumenty.at(2), argumenty.at(3));
    if (argumenty.size() == 4 && argumenty.at(1) == QLatin1String("--windows"))
        return RysujOkna(argumenty.at(2), argumenty.at(3)) ? 0 : 1;
    std::fprintf(stderr, "usage: arvelin_helpmanual --pdf <index.html> <out.pdf> | --windows <out folder> <data file>\n");
    return 2;
}
