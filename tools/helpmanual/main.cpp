// The user manual's build steps:
//
//   arvelin_helpmanual --pdf <index.html> <out.pdf>
//       lays the HTML manual (with its pictures) out on A4 pages of a PDF;
//   arvelin_helpmanual --windows <out folder>
//       draws the program's windows as the manual shows them, offscreen,
//       with a throw-away home so that no user file is read or written.
#include "tools/helpmanual/Okna.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace {

int pdf(const QString &html, const QString &wynik)
{
    QFile plik(html);
    if (!plik.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(html));
        return 1;
    }
    // Pictures are found beside the page, as the browser finds them. Their
    // addresses are made absolute: printing lays out a copy of the document,
    // which keeps no base address.
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(html).absolutePath() + QLatin1Char('/'));
    QString tresc = QString::fromUtf8(plik.readAll());
    static const QRegularExpression obraz(QStringLiteral("<img src=\"([^\"]+)\""));
    tresc.replace(obraz, QStringLiteral("<img src=\"") + folder.toString() + QStringLiteral("\\1\""));
    QTextDocument dokument;
    dokument.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    dokument.setHtml(tresc);

    QPdfWriter pdf(wynik);
    pdf.setTitle(dokument.metaInformation(QTextDocument::DocumentTitle));
    pdf.setCreator(QStringLiteral("Arvelin"));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 15, 18, 15),
                                  QPageLayout::Millimeter));
    dokument.print(&pdf);
    return QFileInfo(wynik).size() > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() == 4 && argumenty.at(1) == QLatin1String("--pdf"))
        return pdf(argumenty.at(2), argumenty.at(3));
    if (argumenty.size() == 3 && argumenty.at(1) == QLatin1String("--windows"))
        return RysujOkna(argumenty.at(2)) ? 0 : 1;
    std::fprintf(stderr, "usage: arvelin_helpmanual --pdf <index.html> <out.pdf> | --windows <out folder>\n");
    return 2;
}
