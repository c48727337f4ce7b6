/*
 * Converts a template to and from a definition text, using a field table for the "Szablon" header
 * and another for the numbered "Items" entries. It also finds frames by number or by point and
 * aligns the frames of a generation. Lookups by number return the first frame with that Id;
 * RamkaWPunkcie and PobierzRamke work with list positions instead.
 */
#include "charts/Q_Szablon.h"

#include "model/ConvertError.h"
#include "charts/PolaTekstu.h"

#include <algorithm>

namespace {

const QString kSzablon = QStringLiteral("Szablon");
const QString kItems = QStringLiteral("Items");

const PoleTekstu<Q_Szablon> kPolaSzablonu[] = {
    {"Name", &Q_Szablon::Name, ""},
    {"ID", &Q_Szablon::ID, -1},
    {"Family", &Q_Szablon::Family, false},
    {"LastIndeksParent", &Q_Szablon::LastIndeksParent, 0},
    {"Width", &Q_Szablon::Width, 1},
    {"Height", &Q_Szablon::Height, 1},
};

// Missing keys give Typ -1 and Vertical true, unlike the members' initial values.
const PoleTekstu<Q_Ramka> kPolaRamki[] = {
    {"Id", &Q_Ramka::Id, -1},
    {"Probant", &Q_Ramka::Probant, -1, FormaPola::FlagaLiczba},
    {"X", &Q_Ramka::X, 1},
    {"W", &Q_Ramka::W, 1},
    {"Y", &Q_Ramka::Y, 1},
    {"H", &Q_Ramka::H, 1},
    {"cX", &Q_Ramka::cX, -1},
    {"cW", &Q_Ramka::cW, -1},
    {"cY", &Q_Ramka::cY, -1},
    {"cH", &Q_Ramka::cH, -1},
    {"Typ", &Q_Ramka::Typ, -1},
    {"Vertical", &Q_Ramka::Vertical, true},
};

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
    // The empty frame has Id 0, which matches no template frame.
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
    // Reuses the non-const search; the result is handed back as a const pointer.
    return const_cast<Q_Szablon *>(this)->ZnajdzRamke(numer);
}

int Q_Szablon::RamkaWPunkcie(int x, int y) const
{
    // Overlapping frames resolve to the earlier one in drawing order; the result is a position,
    // not an Id.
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
        // Negative partner numbers and object numbers from 100 up are ignored. For example, Ids 1,
        // 3, -3 and 100 give 4.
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
        // Each number is visited on the person side and the partner side. For example, s=4 and e=7
        // reach frames 4..7 and -4..-7, and any that are absent are skipped.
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
    ZapiszPola(t, kSzablon, QString(), *this, kPolaSzablonu);
    // Frames are numbered from 1 in list order; Count follows them.
    int n = 0;
    for (const Q_Ramka &r : Items)
        ZapiszPola(t, kItems, PrefiksPozycji(++n), r, kPolaRamki);
    ZapiszInt(t, kItems, QStringLiteral("Count"), n);
    return t.Tekst();
}

void Q_Szablon::WczytajZTekstu(const QString &tekst)
{
    // Frames are cleared before parsing, so a throw leaves only the frames read by then.
    UsunRamki();
    const TekstKluczy t = TekstKluczy::ZTekstu(tekst);
    CzytajPola(t, kSzablon, QString(), *this, kPolaSzablonu);

    const int liczba = CzytajInt(t, kItems, QStringLiteral("Count"), 0);
    // The check comes before any frame is read, so an oversized count throws with no frames; a
    // count of 0 or less reads none.
    if (liczba > NajwiecejRamek)
        throw EConvertError(QStringLiteral("Items_Count %1 is more than %2 frames")
                                .arg(liczba).arg(NajwiecejRamek));
    for (int n = 1; n <= liczba; ++n) {
        Q_Ramka r;
        CzytajPola(t, kItems, PrefiksPozycji(n), r, kPolaRamki);
        DodajRamke(r);
    }
}
