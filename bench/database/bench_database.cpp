// Builds databases of 100,000 and 1,000,000 persons (or the counts given on
// the command line), with a third as many families, the way the readers do:
// every field through the catalogue and the setters, persons numbered one by
// one, children and unions added one by one. Prints one line per figure:
//   build     making and adding the persons and families
//   derived   UzupelnijDaneWyliczane (ages, zodiac signs, parents' names)
//   places    OdbudujOdwolaniaMiejsc
//   lookup    finding every person by id, and every person's family of origin
//   drop      destroying the database
//   peak      the highest resident memory from the build to the drop
// and, for the first two counts, the ratio of their times. Each time is the
// best of three runs: the machines these run on are shared.

#include "model/Globals.h"
#include "model/ListaAtrybutow.h"
#include "model/QMBaza.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

// Forgets the memory peak so far, so that each count has its own.
void zerujSzczyt()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The resident memory peak (VmHWM) in MiB.
double szczytPamieciMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linia : f.readAll().split('\n')) {
        if (linia.startsWith("VmHWM:"))
            return linia.mid(6).trimmed().split(' ').front().toLongLong() / 1024.0;
    }
    return -1;
}

constexpr int powtorzenia = 3;

struct Czasy
{
    double budowa = 0;
    double wyliczane = 0;
    double miejsca = 0;
    double wyszukiwanie = 0;
    double usuwanie = 0;
    double szczytMiB = 0;
};

// Sets attributes by name, as the XML reader does for each element.
class Ustawiacz
{
public:
    Ustawiacz()
    {
        TDaneOsoby::KatalogAtrybutow(m_osoby, true);
        TRodzina::KatalogAtrybutow(m_rodziny, true);
    }

    void osoba(TDaneOsoby &o, const char *nazwa, const QString &wartosc) const
    {
        TDaneOsoby::UstawAtrybut(o, m_osoby.ZnajdzKod(QLatin1String(nazwa)).value_or(-1), wartosc);
    }

    void rodzina(TRodzina &r, const char *nazwa, const QString &wartosc) const
    {
        TRodzina::UstawAtrybut(r, m_rodziny.ZnajdzKod(QLatin1String(nazwa)).value_or(-1), wartosc);
    }

private:
    ListaAtrybutow m_osoby;
    ListaAtrybutow m_rodziny;
};

QString zapisDaty(int i, int rok)
{
    return QStringLiteral("#1%1%2%3")
        .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
        .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
        .arg(rok, 4, 10, QLatin1Char('0'));
}

void zbuduj(QMBaza &baza, int liczbaOsob)
{
    static const QStringList nazwiska{QStringLiteral("Kowalski"), QStringLiteral("Nowak"),
                                      QStringLiteral("Wiśniewski"), QStringLiteral("Wójcik"),
                                      QStringLiteral("Kamiński"), QStringLiteral("Lewandowski")};
    static const QStringList imiona{QStringLiteral("Jan"), QStringLiteral("Anna"), QStringLiteral("Piotr"),
                                    QStringLiteral("Maria"), QStringLiteral("Józef"), QStringLiteral("Zofia")};
    static const QStringList miejsca{QStringLiteral("Kraków"), QStringLiteral("Tarnów"),
                                     QStringLiteral("Warszawa"), QStringLiteral("Łódź"),
                                     QStringLiteral("Poznań")};
    const Ustawiacz u;
    for (int i = 0; i < liczbaOsob; ++i) {
        auto o = std::make_unique<TDaneOsoby>();
        o->Id = i + 1;
        o->NadajIdentyfikator();
        u.osoba(*o, "Nazwisko", nazwiska[i % nazwiska.size()]);
        u.osoba(*o, "ImiePierwsze", imiona[i % imiona.size()]);
        u.osoba(*o, "Plec", QString::number(i % 2));
        u.osoba(*o, "Dataur", zapisDaty(i, 1800 + i % 200));
        u.osoba(*o, "Miejsceur", miejsca[i % miejsca.size()] + QString::number(i % 1000));
        if (i % 3 == 0) {
            u.osoba(*o, "Zmarla", QStringLiteral("1"));
            u.osoba(*o, "Datazg", zapisDaty(i + 7, 1870 + i % 150));
            u.osoba(*o, "Przyczynazgonu", QString::number(i % 12));
        }
        baza.DodajOsobe(std::move(o));
    }

    // Family f: spouses from the second half of the persons, children 3f to 3f + 2.
    const int liczbaRodzin = int(qint64(liczbaOsob) * 33 / 100);
    for (int f = 0; f < liczbaRodzin; ++f) {
        auto r = std::make_unique<TRodzina>();
        r->Id = liczbaOsob + f + 1;
        r->NadajUserId();
        const int maz = (liczbaOsob / 2 + 2 * f) % liczbaOsob + 1;
        const int zona = (liczbaOsob / 2 + 2 * f + 1) % liczbaOsob + 1;
        u.rodzina(*r, "Maz", QString::number(maz));
        u.rodzina(*r, "Zona", QString::number(zona));
        u.rodzina(*r, "SK", QStringLiteral("1"));
        u.rodzina(*r, "SK_D", zapisDaty(f, 1820 + f % 180));
        u.rodzina(*r, "SK_P", miejsca[f % miejsca.size()]);
        for (int k = 0; k < 3 && 3 * f + k < liczbaOsob; ++k)
            r->DodajDziecko({3 * f + k + 1, k + 1, f % 50 == 0 ? 1 : 0, 0});
        for (const int idMalzonka : {maz, zona}) {
            if (TDaneOsoby *malzonek = baza.ZnajdzOsobe(idMalzonka))
                malzonek->DodajZwiazek(r->Id);
        }
        r->PowiazMalzonkow();
        baza.DodajRodzine(std::move(r));
    }
}

double sekundy(QElapsedTimer &zegar)
{
    const double s = zegar.nsecsElapsed() / 1e9;
    zegar.restart();
    return s;
}

Czasy zmierz(int liczbaOsob)
{
    zerujSzczyt();
    Czasy c;
    QElapsedTimer zegar;
    zegar.start();

    auto baza = std::make_unique<QMBaza>();
    gBaza = baza.get();
    zbuduj(*baza, liczbaOsob);
    c.budowa = sekundy(zegar);

    baza->UzupelnijDaneWyliczane(true, true);
    c.wyliczane = sekundy(zegar);

    baza->OdbudujOdwolaniaMiejsc(true);
    c.miejsca = sekundy(zegar);

    qint64 znalezione = 0;
    for (int id = 1; id <= liczbaOsob; ++id) {
        znalezione += baza->ZnajdzOsobe(id) != nullptr;
        znalezione += baza->ZnajdzRodzineDziecka(id, false) != nullptr;
    }
    c.wyszukiwanie = sekundy(zegar);
    if (znalezione < liczbaOsob)
        std::fprintf(stderr, "lookup found only %lld records\n", static_cast<long long>(znalezione));

    gBaza = nullptr;
    baza.reset();
    c.usuwanie = sekundy(zegar);
    c.szczytMiB = szczytPamieciMiB();
    return c;
}

Czasy najlepszy(int liczbaOsob)
{
    Czasy b = zmierz(liczbaOsob);
    for (int i = 1; i < powtorzenia; ++i) {
        const Czasy c = zmierz(liczbaOsob);
        b.budowa = std::min(b.budowa, c.budowa);
        b.wyliczane = std::min(b.wyliczane, c.wyliczane);
        b.miejsca = std::min(b.miejsca, c.miejsca);
        b.wyszukiwanie = std::min(b.wyszukiwanie, c.wyszukiwanie);
        b.usuwanie = std::min(b.usuwanie, c.usuwanie);
        b.szczytMiB = std::max(b.szczytMiB, c.szczytMiB);
    }
    return b;
}

void wypisz(int liczbaOsob, const Czasy &c)
{
    std::printf("build    %8d persons: %8.3f s\n", liczbaOsob, c.budowa);
    std::printf("derived  %8d persons: %8.3f s\n", liczbaOsob, c.wyliczane);
    std::printf("places   %8d persons: %8.3f s\n", liczbaOsob, c.miejsca);
    std::printf("lookup   %8d persons: %8.3f s\n", liczbaOsob, c.wyszukiwanie);
    std::printf("drop     %8d persons: %8.3f s\n", liczbaOsob, c.usuwanie);
    std::printf("peak     %8d persons: %8.1f MiB\n", liczbaOsob, c.szczytMiB);
    std::fflush(stdout);
}

void wypiszStosunek(const char *nazwa, double maly, double duzy)
{
    std::printf("ratio    %-8s       : %8.2f\n", nazwa, maly > 0 ? duzy / maly : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplikacja(argc, argv);
    gTeksty.KodJezyka = QStringLiteral("PL");

    std::vector<int> liczby;
    for (const QString &arg : QCoreApplication::arguments().mid(1))
        liczby.push_back(arg.toInt());
    if (liczby.empty())
        liczby = {100000, 1000000};

    std::vector<Czasy> wyniki;
    for (const int n : liczby) {
        wyniki.push_back(najlepszy(n));
        wypisz(n, wyniki.back());
    }
    if (wyniki.size() >= 2) {
        const Czasy &a = wyniki[0];
        const Czasy &b = wyniki[1];
        wypiszStosunek("build", a.budowa, b.budowa);
        wypiszStosunek("derived", a.wyliczane, b.wyliczane);
        wypiszStosunek("places", a.miejsca, b.miejsca);
        wypiszStosunek("lookup", a.wyszukiwanie, b.wyszukiwanie);
        wypiszStosunek("drop", a.usuwanie, b.usuwanie);
        wypiszStosunek("total", a.budowa + a.wyliczane + a.miejsca + a.wyszukiwanie + a.usuwanie,
                       b.budowa + b.wyliczane + b.miejsca + b.wyszukiwanie + b.usuwanie);
    }
    return 0;
}
