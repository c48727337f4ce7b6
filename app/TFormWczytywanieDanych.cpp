/*
 * Builds the loading-progress window and redraws it from the counters it owns. The constructor
 * lays out one row per LicznikiWczytywania row, each with a caption, a bar and a total label.
 * ResetCounters and UpdateCounter first change m_liczniki and then call PokazWiersz, which copies
 * that row's maximum, position and total into its widgets.
 */
#include "app/TFormWczytywanieDanych.h"

#include "app/WygladOkien.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include <algorithm>


namespace {

// The widgets' names by kind, as the rows are addressed.
const char *const NazwyLicznikow[] = {"", "Label7", "Label8", "Label9", "Label10", "Label11", "Label12", "Label14", "Label16"};

// Rows are 24 px apart starting 10 px down, so row 2 sits at y = 10 + 2 × 24 = 58.
constexpr int WysokoscWiersza = 24;

} // namespace

TFormWczytywanieDanych::TFormWczytywanieDanych(QWidget *rodzic)
    : QDialog(rodzic)
{
    UstawWygladOkna(this, QSize(447, 216));
    setWindowTitle(QStringLiteral("Wczytywanie danych"));
    setModal(false);

    auto *panel = new QFrame(this);
    // Spans the whole client area, whose size UstawWygladOkna has already set.
    panel->setGeometry(rect());
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    panel->setFont(tahoma);

    for (int i = 0; i < LicznikiWczytywania::LiczbaWierszy; ++i) {
        const LicznikiWczytywania::Wiersz &w = m_liczniki.WierszNaEkranie(i);
        const int y = 10 + i * WysokoscWiersza;
        auto *podpis = new QLabel(w.podpis, panel);
        podpis->setGeometry(10, y, 74, 17);
        podpis->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        m_paski[std::size_t(i)] = new QProgressBar(panel);
        m_paski[std::size_t(i)]->setObjectName(QStringLiteral("ProgressBar%1").arg(w.rodzaj));
        m_paski[std::size_t(i)]->setGeometry(90, y, 288, 17);
        m_paski[std::size_t(i)]->setTextVisible(false);

        m_sumy[std::size_t(i)] = new QLabel(panel);
        // Indexed by the row's kind, so every kind shown must lie within 0..8.
        m_sumy[std::size_t(i)]->setObjectName(QString::fromLatin1(NazwyLicznikow[w.rodzaj]));
        m_sumy[std::size_t(i)]->setGeometry(396, y, 51, 17);
        m_sumy[std::size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PokazWiersz(i);
    }
    // Centres the window on the primary screen's free area; with no screen it stays where Qt puts
    // it.
    if (const QScreen *ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}

void TFormWczytywanieDanych::PokazWiersz(int i)
{
    const LicznikiWczytywania::Wiersz &w = m_liczniki.WierszNaEkranie(i);
    // A bar of no total shows empty rather than busy; a position past the
    // total (more events than announced) shows full.
    QProgressBar *pasek = m_paski[std::size_t(i)];
    const int maksimum = std::max(w.maksimum, 1);
    pasek->setRange(0, maksimum);
    // Worked case: maksimum 10 and pozycja 12 give a range of 0..10 and a value of 10, so the bar
    // is full.
    pasek->setValue(w.maksimum > 0 ? std::clamp(w.pozycja, 0, maksimum) : (w.pozycja > 0 ? 1 : 0));
    m_sumy[std::size_t(i)]->setText(w.suma);
}

void TFormWczytywanieDanych::ResetCounters()
{
    m_liczniki.ResetCounters();
    for (int i = 0; i < LicznikiWczytywania::LiczbaWierszy; ++i)
        PokazWiersz(i);
    // repaint draws at once, so the cleared bars show even before control returns to the event
    // loop.
    repaint();
}

void TFormWczytywanieDanych::UpdateCounter(int rodzaj, int wartosc, int suma)
{
    const bool calosc = m_liczniki.UpdateCounter(rodzaj, wartosc, suma);
    // A kind with no row on screen still updates the counters but touches no widget.
    const int i = LicznikiWczytywania::PozycjaRodzaju(rodzaj);
    if (i < 0)
        return;
    PokazWiersz(i);
    if (calosc)
        repaint();
}
