// The person picker over databases imported from synthetic GEDCOM files of
// 100,000 and 1,000,000 persons (or the counts given on the command line),
// drawn on the offscreen platform unless QT_QPA_PLATFORM names another.
// Each figure is the best of three runs and includes the repaint:
//   floor    one pass over the persons reading every field the list filters
//            and shows (surname, given name, number, sex, deceased flag,
//            dates, places): the least any fill must do
//   first    the first showing after the import, every person listed: the
//            one time alone, with the memory the rows take still fresh
//   ready    a showing for a new data file, every person listed
//   letter   the slowest of the three keys typing "Now" in the surname edit
//   tick     "Osoby zmarłe" unticked, every person listed before
//   clear    "Wyczyść (F10)" with a surname and a box set
//   header   a click on "Nazwisko i imię", the first for the database
//   again    a second click on it: the direction turns
//   sorted   one more letter of a surname while the list sorts by the name
//
// bench_picker --walk FILE.ged [PNG_PREFIX] is a new user's walk instead: the
// file imported, the picker shown, "Now" typed key by key into the surname
// edit (key events sent to it); prints how long each step kept the window busy
// and how many rows it listed, and saves what the window showed after each
// step when a prefix is given. Run it under xvfb-run with QT_QPA_PLATFORM=xcb
// to draw on a real X server.

#include "app/LadowanieDanych.h"
#include "app/TFormListaOsobVX.h"
#include "bench/common/PomiaryBench.h"
#include "import/ImportGedcom.h"
#include "model/Globals.h"
#include "model/QMBaza.h"
#include "tools/gedcomgen/GeneratorGedcom.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

namespace {

constexpr int Powtorzenia = 3;

// The file's persons in a database made current, as the picker finds them.
std::unique_ptr<QMBaza> importuj(const QString &sciezka)
{
    auto baza = std::make_unique<QMBaza>();
    if (const WynikImportuGedcom wynik = ImportujGedcom(*baza, sciezka, {}); !wynik.Wczytano) {
        std::fprintf(stderr, "bench_picker: %s: %s\n", qPrintable(sciezka), qPrintable(wynik.Blad));
        std::exit(1);
    }
    gBaza = baza.get();
    return baza;
}

std::unique_ptr<QMBaza> zbudujBaze(int liczbaOsob, const QString &folder)
{
    const QString sciezka = folder + QStringLiteral("/picker_%1.ged").arg(liczbaOsob);
    {
        std::ofstream plik(sciezka.toStdString(), std::ios::binary);
        OpcjeGeneratora opcje;
        opcje.liczbaOsob = liczbaOsob;
        GenerujGedcom(plik, opcje);
    }
    std::unique_ptr<QMBaza> baza = importuj(sciezka);
    QFile::remove(sciezka);
    return baza;
}

// Reads every character of the texts, as a filter or a row has to.
qint64 podloga(const QMBaza &baza)
{
    qint64 suma = 0;
    const auto czytaj = [&](const QString &tekst) {
        for (const QChar c : tekst)
            suma += c.unicode();
    };
    for (int i = 0; i < baza.LiczbaOsob(); ++i) {
        const TDaneOsoby *o = baza.Osoba(i);
        for (const QString *tekst : {&o->Nazwisko, &o->ImiePierwsze, &o->Identyfikator, &o->Miejsceur, &o->Miejscezg})
            czytaj(*tekst);
        suma += o->Plec + o->Zmarla + o->Dataur.Data1.Rok + o->Datazg.Data1.Rok;
    }
    return suma;
}

class Pomiar
{
public:
    /// Times `krok` (events processed after it) and keeps the best.
    template<typename Krok>
    void Zmierz(Krok krok)
    {
        QElapsedTimer zegar;
        zegar.start();
        krok();
        QCoreApplication::processEvents();
        m_najlepszy = std::min(m_najlepszy, zegar.nsecsElapsed() / 1e9);
    }
    double Sekundy() const { return m_najlepszy; }

private:
    double m_najlepszy = 1e300;
};

int wiersze(const TFormListaOsobVX &okno)
{
    return okno.ListViewOsoby->model()->rowCount();
}

void zmierz(int liczbaOsob, const QString &folder)
{
    std::unique_ptr<QMBaza> baza = zbudujBaze(liczbaOsob, folder);
    LadowanieDanych dane;
    TFormListaOsobVX okno(dane);
    okno.resize(737, 557);
    Pomiar pPodloga, pPierwsza, pGotowa, pLitera, pZaznaczenie, pCzyszczenie, pNaglowek, pZnowu, pPosortowana;
    qint64 suma = 0;
    int poLiterach = 0;
    pPierwsza.Zmierz([&] { okno.show(); });
    for (int powtorzenie = 0; powtorzenie < Powtorzenia; ++powtorzenie) {
        pPodloga.Zmierz([&] { suma += podloga(*baza); });

        okno.hide();
        okno.OdswiezListe = true;
        pGotowa.Zmierz([&] { okno.show(); });

        for (const char *litera : {"N", "o", "w"})
            pLitera.Zmierz([&] { okno.EditNazwisko->insert(QString::fromLatin1(litera)); });
        poLiterach = wiersze(okno);
        okno.AdvGlowButtonWyczysc->click();

        pZaznaczenie.Zmierz([&] { okno.CheckBoxZmarle->click(); });
        okno.EditNazwisko->setText(QStringLiteral("Ko"));
        pCzyszczenie.Zmierz([&] { okno.AdvGlowButtonWyczysc->click(); });

        pNaglowek.Zmierz([&] { okno.ListViewOsobyColumnClick(2); });
        pZnowu.Zmierz([&] { okno.ListViewOsobyColumnClick(2); });
        okno.EditNazwisko->setText(QStringLiteral("Kowalsk"));
        pPosortowana.Zmierz([&] { okno.EditNazwisko->insert(QStringLiteral("i")); });
        okno.ListViewOsobyColumnClick(1);
        okno.AdvGlowButtonWyczysc->click();
    }
    const auto wypisz = [&](const char *nazwa, const Pomiar &p) {
        std::printf("%-8s %8d persons: %8.4f s  %7.1f x floor\n", nazwa, liczbaOsob, p.Sekundy(),
                    p.Sekundy() / pPodloga.Sekundy());
    };
    wypisz("floor", pPodloga);
    wypisz("first", pPierwsza);
    wypisz("ready", pGotowa);
    wypisz("letter", pLitera);
    wypisz("tick", pZaznaczenie);
    wypisz("clear", pCzyszczenie);
    wypisz("header", pNaglowek);
    wypisz("again", pZnowu);
    wypisz("sorted", pPosortowana);
    std::printf("         %8d persons: %d listed after \"Now\" (checksum %lld)\n", liczbaOsob, poLiterach,
                static_cast<long long>(suma));
    std::fflush(stdout);
    okno.hide();
    gBaza = nullptr;
}

// A key as the keyboard gives it: pressed and released.
void wpisz(QWidget *pole, char litera)
{
    const int klawisz = Qt::Key_A + (QChar::fromLatin1(litera).toUpper().unicode() - 'A');
    const Qt::KeyboardModifiers zmiana = QChar::fromLatin1(litera).isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    for (const QEvent::Type rodzaj : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent zdarzenie(rodzaj, klawisz, zmiana, QString(QChar::fromLatin1(litera)));
        QCoreApplication::sendEvent(pole, &zdarzenie);
    }
}

void przejdz(const QString &sciezka, const QString &przedrostekPng)
{
    QElapsedTimer zegar;
    zegar.start();
    std::unique_ptr<QMBaza> baza = importuj(sciezka);
    std::printf("import          %8.3f s  %d persons\n", zegar.nsecsElapsed() / 1e9, baza->LiczbaOsob());
    LadowanieDanych dane;
    TFormListaOsobVX okno(dane);
    okno.JedenWybor = true;
    const auto krok = [&](const char *nazwa, int numer, auto dzialanie) {
        zegar.restart();
        dzialanie();
        QCoreApplication::processEvents();
        std::printf("%-15s %8.3f s  %d rows listed\n", nazwa, zegar.nsecsElapsed() / 1e9, wiersze(okno));
        if (!przedrostekPng.isEmpty())
            okno.grab().save(QStringLiteral("%1%2.png").arg(przedrostekPng).arg(numer));
    };
    krok("shown", 0, [&] {
        okno.show();
        while (!okno.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    okno.activateWindow();
    okno.EditNazwisko->setFocus();
    int numer = 1;
    for (const char litera : QByteArrayLiteral("Now")) {
        const QByteArray nazwa = QByteArrayLiteral("key ") + litera;
        krok(nazwa.constData(), numer++, [&] { wpisz(okno.EditNazwisko, litera); });
    }
    std::printf("surname edit    \"%s\", first row \"%s\"\n", qPrintable(okno.EditNazwisko->text()),
                qPrintable(okno.ListViewOsoby->model()->index(0, 2).data().toString()));
    okno.hide();
    gBaza = nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    gTeksty.KodJezyka = QStringLiteral("PL");
    const QStringList argumenty = QCoreApplication::arguments().mid(1);
    if (argumenty.value(0) == QLatin1String("--walk")) {
        przejdz(argumenty.value(1), argumenty.value(2));
        return 0;
    }
    QTemporaryDir folder;
    std::vector<int> liczby;
    for (const QString &arg : argumenty)
        liczby.push_back(arg.toInt());
    if (liczby.empty())
        liczby = {100000, 1000000};
    for (const int n : liczby)
        zmierz(n, folder.path());
    return 0;
}
