/*
 * Reads and writes a project as a keyed text through field tables, in a "Project" section, a
 * "Dane" section and numbered entries under "Items", and turns photo references into files through
 * one resolver shared by every project. Each project caches the resolver's answers in
 * m_plikiZdjec. Wczytaj parses PlikProjektu and then fills the fields and Items. Zapisz writes
 * only the items whose frame number exists in SzablonProjektu, renumbering them from 1.
 */
#include "charts/Q_Projekt.h"

#include "model/ConvertError.h"
#include "model/Globals.h"
#include "charts/PolaTekstu.h"

#include <algorithm>

namespace {

const QString kItems = QStringLiteral("Items");

const PoleTekstu<Q_Projekt> kPolaProjektu[] = {
    {"Name", &Q_Projekt::Name, "?"},
    {"Szablon", &Q_Projekt::Szablon, -1},
    {"Font", &Q_Projekt::Font, "Tahoma"},
    {"Font_Kolor", &Q_Projekt::Font_Kolor, 8421504},
    {"Tlo", &Q_Projekt::Tlo, 1},
};

const PoleTekstu<Q_Projekt> kPolaDanych[] = {
    {"File", &Q_Projekt::File, ""},
    {"Probant", &Q_Projekt::Probant, ""},
    {"ProbantID", &Q_Projekt::ProbantID, -1},
    {"FormatDaty", &Q_Projekt::FormatDaty, ""},
    {"FormatNazwisko", &Q_Projekt::FormatNazwisko, true},
};

// The defaults are those of a missing key, not of a new record (Obrys, FontSize).
const PoleTekstu<Q_RamkaDane> kPolaRamki[] = {
    {"ID", &Q_RamkaDane::ID, -1},
    {"Line1", &Q_RamkaDane::Line1, "", FormaPola::Wieloliniowy},
    {"Line2", &Q_RamkaDane::Line2, ""},
    {"Line3", &Q_RamkaDane::Line3, ""},
    {"Line4", &Q_RamkaDane::Line4, ""},
    {"Picture", &Q_RamkaDane::Picture, ""},
    {"Obrys", &Q_RamkaDane::Obrys, true},
    {"Dead", &Q_RamkaDane::Dead, false},
    {"Sex", &Q_RamkaDane::Sex, 0},
    {"ClipXStart", &Q_RamkaDane::ClipXStart, -1},
    {"ClipYStart", &Q_RamkaDane::ClipYStart, -1},
    {"ClipXEnd", &Q_RamkaDane::ClipXEnd, -1},
    {"ClipYEnd", &Q_RamkaDane::ClipYEnd, -1},
    {"FontSize", &Q_RamkaDane::FontSize, 12},
    {"Bold", &Q_RamkaDane::Bold, false},
    {"Italic", &Q_RamkaDane::Italic, false},
    {"FontName", &Q_RamkaDane::FontName, "Trebuchet MS"},
    {"FontColor", &Q_RamkaDane::FontColor, 0},
};

// A function-local static is built on its first call, so the resolver exists before any other
// static code, such as the reset registration below, can touch it.
Q_Projekt::PobieranieZdjecia &pobieranieZdjec()
{
    static Q_Projekt::PobieranieZdjecia pobieranie;
    return pobieranie;
}

// The flag exists only so that the registration runs during static initialisation; the callback
// empties the resolver, so PlikZdjecia goes back to returning references unchanged.
const bool resetZarejestrowany = DodajResetGlobalnych([] { pobieranieZdjec() = {}; });

} // namespace

void Q_Projekt::UstawPobieranieZdjec(PobieranieZdjecia pobieranie)
{
    pobieranieZdjec() = std::move(pobieranie);
}

QString Q_Projekt::PlikZdjecia(const QString &odnosnik)
{
    // With no resolver nothing is cached, so a resolver set later is still asked about these
    // references.
    if (!pobieranieZdjec())
        return odnosnik;
    auto it = m_plikiZdjec.constFind(odnosnik);
    // The answer is stored whatever it is, an empty one included, so a reference is never sent to
    // the resolver twice.
    if (it == m_plikiZdjec.cend())
        it = m_plikiZdjec.insert(odnosnik, pobieranieZdjec()(odnosnik));
    return *it;
}

void Q_Projekt::PobierzZdjeciaRamek()
{
    for (Q_RamkaDane &d : Items) {
        if (SzablonProjektu.JestRamka(d.ID))
            d.Picture = PlikZdjecia(d.Picture);
    }
}

void Q_Projekt::DodajRamkeDane(const Q_RamkaDane &dane)
{
    Items.append(dane);
}

Q_RamkaDane *Q_Projekt::ZnajdzRamkeDane(int numer)
{
    const auto it = std::find_if(Items.begin(), Items.end(),
                                 [numer](const Q_RamkaDane &d) { return d.ID == numer; });
    return it == Items.end() ? nullptr : &*it;
}

Q_RamkaDane Q_Projekt::DaneRamki(int numer) const
{
    const auto it = std::find_if(Items.cbegin(), Items.cend(),
                                 [numer](const Q_RamkaDane &d) { return d.ID == numer; });
    return it == Items.cend() ? Q_RamkaDane() : *it;
}

void Q_Projekt::UsunRamkiDane()
{
    Items.clear();
}

bool Q_Projekt::Zapisz() const
{
    // With no frames, the loop below would skip every item.
    if (SzablonProjektu.LiczbaRamek() == 0)
        return false;

    TekstKluczy t;
    ZapiszPola(t, QStringLiteral("Project"), QString(), *this, kPolaProjektu);
    ZapiszPola(t, QStringLiteral("Dane"), QString(), *this, kPolaDanych);
    // n counts only the items written, so the file numbers them 1..n without gaps. For example,
    // IDs 1, 5, 2 where the template has no frame 5 are written as items 1 and 2, with Count 2.
    int n = 0;
    for (const Q_RamkaDane &d : Items) {
        if (SzablonProjektu.JestRamka(d.ID))
            ZapiszPola(t, kItems, PrefiksPozycji(++n), d, kPolaRamki);
    }
    ZapiszInt(t, kItems, QStringLiteral("Count"), n);
    return t.ZapiszDoPliku(PlikProjektu);
}

bool Q_Projekt::Wczytaj()
{
    // Empty when the file cannot be read or parsed.
    const std::optional<TekstKluczy> t = TekstKluczy::ZPliku(PlikProjektu);
    if (!t)
        return false;
    // CzytajPola and CzytajInt throw EConvertError on a non-integer; items appended by czytajRamki
    // before the throw stay in Items.
    try {
        CzytajPola(*t, QStringLiteral("Project"), QString(), *this, kPolaProjektu);
        CzytajPola(*t, QStringLiteral("Dane"), QString(), *this, kPolaDanych);
        czytajRamki(*t);
    } catch (const EConvertError &) {
        return false;
    }
    return true;
}

void Q_Projekt::czytajRamki(const TekstKluczy &t)
{
    // A count larger than the items the file holds would only add empty records
    // (and a huge one would never end).
    const QSet<int> numery = t.NumeryPozycji();
    // For example, Count 5 with entries 1, 2 and 4 in the file gives 3: entries 1 and 2 are read,
    // entry 3 takes the defaults, and entry 4 is never read.
    const int liczba = std::min(CzytajInt(t, kItems, QStringLiteral("Count"), 0), int(numery.size()));
    // A number without lines reads as the defaults, looked up once rather
    // than field by field for each such number.
    Q_RamkaDane domyslne;
    // Reading from an empty text gives every field its missing-key default, so domyslne differs
    // from a new record: FontSize 12 rather than 16, and Obrys true rather than false.
    CzytajPola(TekstKluczy(), kItems, QString(), domyslne, kPolaRamki);
    Items.reserve(Items.size() + liczba);
    for (int n = 1; n <= liczba; ++n) {
        Q_RamkaDane d = domyslne;
        // A number with no lines in the file keeps the copied defaults.
        if (numery.contains(n))
            CzytajPola(t, kItems, PrefiksPozycji(n), d, kPolaRamki);
        DodajRamkeDane(d);
    }
}
