/*
 * Builds the about box: a fixed-size program picture beside a rich-text label, and a bottom strip
 * with one Zamknij button that accepts the dialog. The label holds the program name, one sentence
 * and the web address taken from gJezyk. Clicking the link passes the address to OtworzWPulpicie.
 */
#include "app/TFormOProgramie.h"

#include "app/Komunikaty.h"
#include "model/Globals.h"
#include "app/WygladOkien.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormOProgramie::TFormOProgramie(const QString &wersjaProgramu, QWidget *rodzic)
    : QDialog(rodzic)
{
    UstawWygladOkna(this, QSize(663, 311));
    setWindowTitle(gJezyk.Pobierz(QStringLiteral("APP_NAME")) + QStringLiteral(" - v.") + wersjaProgramu);

    auto *obraz = new ObrazProgramu;
    obraz->setFixedSize(240, 168);

    // The address is HTML-escaped because %1 puts it into the rich text twice, as the href and as
    // the shown text.
    const QString www = gJezyk.Pobierz(QStringLiteral("APP_WWW")).toHtmlEscaped();
    HTMLabel1 = new QLabel(QStringLiteral(
        "<font size=\"6\"><b>Arvelin</b></font><br><br>"
        "Arvelin to prosty i łatwy w obsłudze program, dzięki któremu szybko przygotujesz "
        "wywód przodków wybranej osoby w postaci pliku PDF.<br>"
        "<a href=\"%1\" style=\"color:#0000FF\">%1</a>").arg(www));
    HTMLabel1->setWordWrap(true);
    // Rich text is set explicitly so the markup is never shown as plain text.
    HTMLabel1->setTextFormat(Qt::RichText);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(13);
    HTMLabel1->setFont(verdana);
    connect(HTMLabel1, &QLabel::linkActivated, this, [](const QString &adres) { OtworzWPulpicie(adres); });

    auto *gora = new QWidget;
    auto *ukladGory = new QHBoxLayout(gora);
    ukladGory->addWidget(obraz, 0, Qt::AlignCenter);
    ukladGory->addSpacing(16);
    ukladGory->addWidget(HTMLabel1, 1);

    AdvGlowButton1 = new QPushButton(QStringLiteral("Zamknij"));
    // Being the default button, Zamknij also responds to Enter.
    AdvGlowButton1->setDefault(true);
    connect(AdvGlowButton1, &QPushButton::clicked, this, &QDialog::accept);
    auto *dol = new QWidget;
    dol->setFixedHeight(46);
    auto *ukladDolu = new QHBoxLayout(dol);
    ukladDolu->addStretch(1);
    ukladDolu->addWidget(AdvGlowButton1);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(gora, 1);
    uklad->addWidget(dol);
}
