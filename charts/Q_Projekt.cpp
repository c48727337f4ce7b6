#include "Q_Projekt.h"

#include "ConvertError.h"
#include "TekstKluczy.h"

#include <algorithm>

namespace {

const QString kProject = QStringLiteral("Project");
const QString kDane = QStringLiteral("Dane");
const QString kItems = QStringLiteral("Items");
const QString kZnakLinii = QStringLiteral("#23_#24");

Q_Projekt::PobieranieZdjecia &pobieranieZdjec()
{
    static Q_Projekt::PobieranieZdjecia pobieranie;
    return pobieranie;
}

QString klucz(int n, const char *pole)
{
    return QStringLiteral("Items_%1_").arg(n) + QLatin1String(pole);
}

// Line1 may hold line breaks: each (CR LF, then LF, then CR) is stored as one marker.
QString zakodujLinie(QString tekst)
{
    tekst.replace(QLatin1String("\r\n"), kZnakLinii);
    tekst.replace(QLatin1Char('\n'), kZnakLinii);
    tekst.replace(QLatin1Char('\r'), kZnakLinii);
    return tekst;
}

QString odkodujLinie(QString tekst)
{
    return tekst.replace(kZnakLinii, QLatin1String("\r\n"));
}

} // namespace

void Q_Projekt::UstawPobieranieZdjec(PobieranieZdjecia pobieranie)
{
    pobieranieZdjec() = std::move(pobieranie);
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
    if (SzablonProjektu.LiczbaRamek() == 0)
        return false;

    TekstKluczy t;
    ZapiszString(t, kProject, QStringLiteral("Name"), Name);
    ZapiszInt(t, kProject, QStringLiteral("Szablon"), Szablon);
    ZapiszString(t, kProject, QStringLiteral("Font"), Font);
    ZapiszInt(t, kProject, QStringLiteral("Font_Kolor"), Font_Kolor);
    ZapiszInt(t, kProject, QStringLiteral("Tlo"), Tlo);
    ZapiszString(t, kDane, QStringLiteral("File"), File);
    ZapiszString(t, kDane, QStringLiteral("Probant"), Probant);
    ZapiszInt(t, kDane, QStringLiteral("ProbantID"), ProbantID);
    ZapiszString(t, kDane, QStringLiteral("FormatDaty"), FormatDaty);
    ZapiszBool(t, kDane, QStringLiteral("FormatNazwisko"), FormatNazwisko);

    int n = 0;
    for (const Q_RamkaDane &d : Items) {
        if (!SzablonProjektu.JestRamka(d.ID))
            continue;
        ++n;
        ZapiszInt(t, kItems, klucz(n, "ID"), d.ID);
        ZapiszString(t, kItems, klucz(n, "Line1"), zakodujLinie(d.Line1));
        ZapiszString(t, kItems, klucz(n, "Line2"), d.Line2);
        ZapiszString(t, kItems, klucz(n, "Line3"), d.Line3);
        ZapiszString(t, kItems, klucz(n, "Line4"), d.Line4);
        ZapiszString(t, kItems, klucz(n, "Picture"), d.Picture);
        ZapiszBool(t, kItems, klucz(n, "Obrys"), d.Obrys);
        ZapiszBool(t, kItems, klucz(n, "Dead"), d.Dead);
        ZapiszInt(t, kItems, klucz(n, "Sex"), d.Sex);
        ZapiszInt(t, kItems, klucz(n, "ClipXStart"), d.ClipXStart);
        ZapiszInt(t, kItems, klucz(n, "ClipYStart"), d.ClipYStart);
        ZapiszInt(t, kItems, klucz(n, "ClipXEnd"), d.ClipXEnd);
        ZapiszInt(t, kItems, klucz(n, "ClipYEnd"), d.ClipYEnd);
        ZapiszInt(t, kItems, klucz(n, "FontSize"), d.FontSize);
        ZapiszBool(t, kItems, klucz(n, "Bold"), d.Bold);
        ZapiszBool(t, kItems, klucz(n, "Italic"), d.Italic);
        ZapiszString(t, kItems, klucz(n, "FontName"), d.FontName);
        ZapiszInt(t, kItems, klucz(n, "FontColor"), d.FontColor);
    }
    ZapiszInt(t, kItems, QStringLiteral("Count"), n);
    return t.ZapiszDoPliku(PlikProjektu);
}

bool Q_Projekt::Wczytaj()
{
    const std::optional<TekstKluczy> t = TekstKluczy::ZPliku(PlikProjektu);
    if (!t)
        return false;
    try {
        czytajPola(*t);
        czytajRamki(*t);
    } catch (const EConvertError &) {
        return false;
    }
    return true;
}

void Q_Projekt::czytajPola(const TekstKluczy &t)
{
    Name = CzytajString(t, kProject, QStringLiteral("Name"), QStringLiteral("?"));
    Szablon = CzytajInt(t, kProject, QStringLiteral("Szablon"), -1);
    Font = CzytajString(t, kProject, QStringLiteral("Font"), QStringLiteral("Tahoma"));
    Font_Kolor = CzytajInt(t, kProject, QStringLiteral("Font_Kolor"), 8421504);
    Tlo = CzytajInt(t, kProject, QStringLiteral("Tlo"), 1);
    File = CzytajString(t, kDane, QStringLiteral("File"), QString());
    Probant = CzytajString(t, kDane, QStringLiteral("Probant"), QString());
    ProbantID = CzytajInt(t, kDane, QStringLiteral("ProbantID"), -1);
    FormatDaty = CzytajString(t, kDane, QStringLiteral("FormatDaty"), QString());
    FormatNazwisko = CzytajBool(t, kDane, QStringLiteral("FormatNazwisko"), true);
}

void Q_Projekt::czytajRamki(const TekstKluczy &t)
{
    // A count larger than the items the file holds would only add empty records
    // (and a huge one would never end).
    const int liczba = std::min(CzytajInt(t, kItems, QStringLiteral("Count"), 0), t.LiczbaPozycji());
    for (int n = 1; n <= liczba; ++n) {
        Q_RamkaDane d;
        d.ID = CzytajInt(t, kItems, klucz(n, "ID"), -1);
        d.Line1 = odkodujLinie(CzytajString(t, kItems, klucz(n, "Line1"), QString()));
        d.Line2 = CzytajString(t, kItems, klucz(n, "Line2"), QString());
        d.Line3 = CzytajString(t, kItems, klucz(n, "Line3"), QString());
        d.Line4 = CzytajString(t, kItems, klucz(n, "Line4"), QString());
        d.Picture = CzytajString(t, kItems, klucz(n, "Picture"), QString());
        if (pobieranieZdjec())
            d.Picture = pobieranieZdjec()(d.Picture);
        d.Obrys = CzytajBool(t, kItems, klucz(n, "Obrys"), true);
        d.Dead = CzytajBool(t, kItems, klucz(n, "Dead"), false);
        d.Sex = CzytajInt(t, kItems, klucz(n, "Sex"), 0);
        d.ClipXStart = CzytajInt(t, kItems, klucz(n, "ClipXStart"), -1);
        d.ClipYStart = CzytajInt(t, kItems, klucz(n, "ClipYStart"), -1);
        d.ClipXEnd = CzytajInt(t, kItems, klucz(n, "ClipXEnd"), -1);
        d.ClipYEnd = CzytajInt(t, kItems, klucz(n, "ClipYEnd"), -1);
        d.FontSize = CzytajInt(t, kItems, klucz(n, "FontSize"), 12);
        d.Bold = CzytajBool(t, kItems, klucz(n, "Bold"), false);
        d.Italic = CzytajBool(t, kItems, klucz(n, "Italic"), false);
        d.FontName = CzytajString(t, kItems, klucz(n, "FontName"), QStringLiteral("Trebuchet MS"));
        d.FontColor = CzytajInt(t, kItems, klucz(n, "FontColor"), 0);
        DodajRamkeDane(d);
    }
}
