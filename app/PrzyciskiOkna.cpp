#include "app/PrzyciskiOkna.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the bar and wires only Zamknij; the caller connects the main button's clicked signal
// itself.
PrzyciskiOkna DodajPrzyciskiOkna(QDialog *okno, QVBoxLayout *uklad, const QString &tekstGlownego)
{
    PrzyciskiOkna przyciski{new QPushButton(tekstGlownego), new QPushButton(QStringLiteral("Zamknij")),
                            new QHBoxLayout};
    QFont pogrubiona = przyciski.glowny->font();
    pogrubiona.setBold(true);
    przyciski.glowny->setFont(pogrubiona);
    QHBoxLayout *pasek = przyciski.pasek;
    pasek->addStretch(1);
    for (QPushButton *p : {przyciski.glowny, przyciski.zamknij}) {
        // Buttons in a QDialog are auto-default; turning this off is what keeps Enter from
        // reaching them.
        p->setAutoDefault(false);
        pasek->addWidget(p);
    }
    QObject::connect(przyciski.zamknij, &QPushButton::clicked, okno, &QDialog::reject);
    uklad->addLayout(pasek);
    return przyciski;
}
