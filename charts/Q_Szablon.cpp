#include "Q_Szablon.h"

#include "ConvertError.h"
#include "TekstKluczy.h"

#include <algorithm>

namespace {

const QString kSzablon = QStringLiteral("Szablon");
const QString kItems = QStringLiteral("Items");

QString kluczPozycji(int n, const char *pole)
{
    return QStringLiteral("Items_%1_").arg(n) + QLatin1String(pole);
}

} // namespace

void Q_Szablon::UsunRamki()
{
    Items.clear();
}

void Q_Szablon::DodajRamke(const Q_Ramka &ramka)
{
    Items.append(ramka);
}

int Q_Szablon::LiczbaRamek() const
{
    return int(Items.size());
}

Q_Ramka Q_Szablon::PobierzRamke(int pozycja) const
{
    if (pozycja < 0 || pozycja >= Items.size())
        return Q_Ramka();
    return Items.at(pozycja);
}

bool Q_Szablon::JestRamka(int numer) const
{
    return ZnajdzRamke(numer) != nullptr;
}

Q_Ramka *Q_Szablon::ZnajdzRamke(int numer)
{
    const auto it = std::find_if(Items.begin(), Items.end(),
                                 [numer](const Q_Ramka &r) { return r.Id == numer; });
    return it == Items.end() ? nullptr : &*it;
}

const Q_Ramka *Q_Szablon::ZnajdzRamke(int numer) const
{
    return const_cast<Q_Szablon *>(this)->ZnajdzRamke(numer);
}

int Q_Szablon::RamkaWPunkcie(int x, int y) const
{
    for (qsizetype i = 0; i < Items.size(); ++i) {
        const Q_Ramka &r = Items.at(i);
        if (r.TekstZawiera(x, y) || r.DrugiZawiera(x, y))
            return int(i);
    }
    return -1;
}

int Q_Szablon::NastepnyNumer() const
{
    int najwyzszy = 0;
    for (const Q_Ramka &r : Items) {
        if (r.Id >= 1 && r.Id <= 99)
            najwyzszy = std::max(najwyzszy, r.Id);
    }
    return najwyzszy + 1;
}

void Q_Szablon::WyrownajPokolenie(int s, int e)
{
    const Q_Ramka *wzor = ZnajdzRamke(s);
    if (!wzor)
        return;
    const Q_Ramka model = *wzor; // the model itself may be among the frames changed
    for (int i = s; i <= e; ++i) {
        for (const int numer : {i, -i}) {
            Q_Ramka *r = ZnajdzRamke(numer);
            if (!r)
                continue;
            r->Y = model.Y;
            r->H = model.H;
            if (s != 2)
                r->W = model.W;
        }
    }
}

QString Q_Szablon::ZapiszDoTekstu() const
{
    TekstKluczy t;
    ZapiszString(t, kSzablon, QStringLiteral("Name"), Name);
    ZapiszInt(t, kSzablon, QStringLiteral("ID"), ID);
    ZapiszBool(t, kSzablon, QStringLiteral("Family"), Family);
    ZapiszInt(t, kSzablon, QStringLiteral("LastIndeksParent"), LastIndeksParent);
    ZapiszInt(t, kSzablon, QStringLiteral("Width"), Width);
    ZapiszInt(t, kSzablon, QStringLiteral("Height"), Height);
    int n = 0;
    for (const Q_Ramka &r : Items) {
        ++n;
        ZapiszInt(t, kItems, kluczPozycji(n, "Id"), r.Id);
        ZapiszInt(t, kItems, kluczPozycji(n, "Probant"), r.Probant ? 1 : 0);
        ZapiszInt(t, kItems, kluczPozycji(n, "X"), r.X);
        ZapiszInt(t, kItems, kluczPozycji(n, "W"), r.W);
        ZapiszInt(t, kItems, kluczPozycji(n, "Y"), r.Y);
        ZapiszInt(t, kItems, kluczPozycji(n, "H"), r.H);
        ZapiszInt(t, kItems, kluczPozycji(n, "cX"), r.cX);
        ZapiszInt(t, kItems, kluczPozycji(n, "cW"), r.cW);
        ZapiszInt(t, kItems, kluczPozycji(n, "cY"), r.cY);
        ZapiszInt(t, kItems, kluczPozycji(n, "cH"), r.cH);
        ZapiszInt(t, kItems, kluczPozycji(n, "Typ"), r.Typ);
        ZapiszBool(t, kItems, kluczPozycji(n, "Vertical"), r.Vertical);
    }
    ZapiszInt(t, kItems, QStringLiteral("Count"), n);
    return t.Tekst();
}

void Q_Szablon::WczytajZTekstu(const QString &tekst)
{
    UsunRamki();
    const TekstKluczy t = TekstKluczy::ZTekstu(tekst);
    Name = CzytajString(t, kSzablon, QStringLiteral("Name"), QString());
    ID = CzytajInt(t, kSzablon, QStringLiteral("ID"), -1);
    Family = CzytajBool(t, kSzablon, QStringLiteral("Family"), false);
    LastIndeksParent = CzytajInt(t, kSzablon, QStringLiteral("LastIndeksParent"), 0);
    Width = CzytajInt(t, kSzablon, QStringLiteral("Width"), 1);
    Height = CzytajInt(t, kSzablon, QStringLiteral("Height"), 1);

    const int liczba = CzytajInt(t, kItems, QStringLiteral("Count"), 0);
    if (liczba > NajwiecejRamek)
        throw EConvertError(QStringLiteral("Items_Count %1 is more than %2 frames")
                                .arg(liczba).arg(NajwiecejRamek));
    for (int n = 1; n <= liczba; ++n) {
        Q_Ramka r;
        r.Id = CzytajInt(t, kItems, kluczPozycji(n, "Id"), -1);
        r.Probant = CzytajInt(t, kItems, kluczPozycji(n, "Probant"), -1) != 0;
        r.X = CzytajInt(t, kItems, kluczPozycji(n, "X"), 1);
        r.W = CzytajInt(t, kItems, kluczPozycji(n, "W"), 1);
        r.Y = CzytajInt(t, kItems, kluczPozycji(n, "Y"), 1);
        r.H = CzytajInt(t, kItems, kluczPozycji(n, "H"), 1);
        r.cX = CzytajInt(t, kItems, kluczPozycji(n, "cX"), -1);
        r.cW = CzytajInt(t, kItems, kluczPozycji(n, "cW"), -1);
        r.cY = CzytajInt(t, kItems, kluczPozycji(n, "cY"), -1);
        r.cH = CzytajInt(t, kItems, kluczPozycji(n, "cH"), -1);
        r.Typ = CzytajInt(t, kItems, kluczPozycji(n, "Typ"), -1);
        r.Vertical = CzytajBool(t, kItems, kluczPozycji(n, "Vertical"), true);
        DodajRamke(r);
    }
}
