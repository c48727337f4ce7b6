/*
 * Builds the frame-properties dialog as five number fields, a display-type list and a direction
 * box, and moves a DaneZnacznika in and out of it. Pokaz fills the number fields with Wypelnij,
 * runs the dialog modally, and on acceptance reads everything back with Dane. The display type and
 * the direction are only read and never filled, so they keep the last choice between showings.
 */
#include "app/TFormZnacznik.h"

#include "app/WygladOkien.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormZnacznik *FormZnacznik = nullptr;

namespace {

// Far beyond any template picture, and small enough that a band's corner plus its size stays an int.
constexpr int NajwiekszaWartosc = 1000000;

} // namespace

TFormZnacznik::TFormZnacznik(QWidget *rodzic)
    : QDialog(rodzic)
{
    UstawWygladOkna(this, QSize(366, 259));
    setWindowTitle(QStringLiteral("Edycja znacznika"));

    const auto liczba = [] {
        auto *pole = new QSpinBox;
        // Every number field accepts negative values as well, down to -NajwiekszaWartosc, so a
        // position or size is never clipped by the field.
        pole->setRange(-NajwiekszaWartosc, NajwiekszaWartosc);
        return pole;
    };
    numer = liczba();
    x = liczba();
    y = liczba();
    w = liczba();
    h = liczba();
    typ = new QComboBox;
    typ->addItems(NazwyTypowRamki());
    // The list starts on its second entry until the user changes it, and it keeps that choice
    // afterwards.
    typ->setCurrentIndex(1);
    CheckBoxPionowo = new QCheckBox(QStringLiteral("Pionowo"));

    auto *pola = new QFormLayout;
    pola->addRow(QStringLiteral("Numer"), numer);
    pola->addRow(QStringLiteral("X"), x);
    pola->addRow(QStringLiteral("Y"), y);
    pola->addRow(QStringLiteral("Width"), w);
    pola->addRow(QStringLiteral("Height"), h);
    pola->addRow(QStringLiteral("Sposób wyświetlania"), typ);
    pola->addRow(QString(), CheckBoxPionowo);

    Wstaw = new QPushButton(QStringLiteral("Wstaw"));
    // As the default button, Wstaw accepts the dialog when Enter is pressed.
    Wstaw->setDefault(true);
    Anuluj = new QPushButton(QStringLiteral("Anuluj"));
    connect(Wstaw, &QPushButton::clicked, this, &QDialog::accept);
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(Wstaw);
    przyciski->addWidget(Anuluj);

    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(pola);
    uklad->addStretch(1);
    uklad->addLayout(przyciski);
}

void TFormZnacznik::Wypelnij(const DaneZnacznika &dane)
{
    numer->setValue(dane.Numer);
    x->setValue(dane.X);
    y->setValue(dane.Y);
    w->setValue(dane.W);
    h->setValue(dane.H);
}

DaneZnacznika TFormZnacznik::Dane() const
{
    DaneZnacznika d;
    d.Numer = numer->value();
    d.X = x->value();
    d.Y = y->value();
    d.W = w->value();
    d.H = h->value();
    d.Typ = typ->currentIndex();
    d.Pionowo = CheckBoxPionowo->isChecked();
    return d;
}

std::optional<DaneZnacznika> TFormZnacznik::Pokaz(const DaneZnacznika &dane)
{
    Wypelnij(dane);
    // Anuluj, Escape and the title bar's close button all reject, which gives nullopt.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Dane();
}
