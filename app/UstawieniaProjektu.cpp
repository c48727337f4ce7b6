#include "app/UstawieniaProjektu.h"

#include "platform/KnownFolders.h"
#include "charts/Q_Projekt.h"

#include <algorithm>

namespace {

/// The typed name as a file name: without separators and "..", so that it
/// names a file in the projects folder, never one elsewhere.
QString czystaNazwa(const QString &nazwa)
{
    QString czysta = nazwa;
    czysta.remove(QLatin1Char('/')).remove(QLatin1Char('\\'));
    while (czysta.contains(QLatin1String("..")))
        czysta.remove(QLatin1String(".."));
    return czysta;
}

/// Whether the text shows anything: blanks, controls and format characters do not.
bool maWidocznyZnak(const QString &tekst)
{
    const QList<uint> znaki = tekst.toUcs4();
    return std::any_of(znaki.cbegin(), znaki.cend(),
                       [](uint znak) { return QChar::isPrint(znak) && !QChar::isSpace(znak); });
}

} // namespace

QString PlikProjektuZNazwy(const QString &folderProjektow, const QString &nazwa)
{
    return KnownFolders::joinPath(folderProjektow, czystaNazwa(nazwa) + QStringLiteral(".pdr"));
}

std::optional<BladUstawienProjektu> SprawdzUstawieniaProjektu(const UstawieniaProjektu &ustawienia)
{
    if (!maWidocznyZnak(czystaNazwa(ustawienia.Nazwa)))
        return BladUstawienProjektu{QStringLiteral("TXT_NAZWA_PROJEKTU_BRAK"), BladUstawienProjektu::Nazwa};
    if (!ustawienia.DaneZPliku)
        return std::nullopt;
    if (ustawienia.PlikDanych.isEmpty())
        return BladUstawienProjektu{QStringLiteral("TXT_WYBIERZ_PLIK_DANE"), BladUstawienProjektu::PlikDanych};
    if (ustawienia.IdProbanta == -1)
        return BladUstawienProjektu{QStringLiteral("TXT_PROBANT_BRAK"), BladUstawienProjektu::Probant};
    return std::nullopt;
}

void ZapiszDaneProjektu(const UstawieniaProjektu &ustawienia, Q_Projekt &projekt)
{
    projekt.Tlo = ustawienia.BialeTlo ? 1 : 2;
    if (ustawienia.DaneZPliku) {
        projekt.File = ustawienia.PlikDanych;
        projekt.Probant = ustawienia.Probant;
        projekt.ProbantID = ustawienia.IdProbanta;
        projekt.FormatDaty = ustawienia.FormatDaty;
        projekt.FormatNazwisko = ustawienia.NazwiskoRodowe;
    } else {
        projekt.File.clear();
        projekt.Probant.clear();
        projekt.ProbantID = -1;
        projekt.FormatDaty.clear();
        projekt.FormatNazwisko = true;
    }
}

void ZapiszEdycjeProjektu(const UstawieniaProjektu &ustawienia, Q_Projekt &projekt)
{
    // With no font in the list (none of the offered ones installed) the
    // project keeps drawing with the font it has, not with a nameless one.
    if (!ustawienia.Czcionka.isEmpty())
        projekt.Font = ustawienia.Czcionka;
    projekt.Font_Kolor = ustawienia.KolorTekstow;
    ZapiszDaneProjektu(ustawienia, projekt);
}

void UstawNowyProjekt(const UstawieniaProjektu &ustawienia, const QString &czcionka, int kolor, Q_Projekt &projekt)
{
    projekt.Name = ustawienia.Nazwa;
    projekt.PlikProjektu = ustawienia.PlikProjektu;
    projekt.Szablon = ustawienia.NrSzablonu;
    projekt.Font = czcionka;
    projekt.Font_Kolor = kolor;
    ZapiszDaneProjektu(ustawienia, projekt);
}
