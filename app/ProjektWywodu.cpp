/*
 * Opens, saves and leaves chart projects without windows: WczytajProjekt reads the file and pairs
 * it with a built-in template; ZdjeciaRamek collects the frames' file photos, which
 * NiedostepneZdjecia filters through Niedostepne and ZglosNiedostepneZdjecia reports in one
 * message; MoznaPorzucicProjekt and PrzeladowacDane turn the user's answers into a yes or no.
 */
#include "app/ProjektWywodu.h"

#include "app/Komunikaty.h"
#include "app/LadowanieDanych.h"
#include "app/PobierzZdjecie.h"
#include "app/ZdjeciaPominiete.h"
#include "charts/Q_Szablony.h"
#include "charts/UkladRamki.h"
#include "charts/ZdjecieDoRysowania.h"

std::optional<Q_Szablon> SzablonWbudowany(int id, const QString &folderSzablonow)
{
    // A new catalogue is built and read from the folder on every call.
    Q_Szablony katalog;
    katalog.Wczytaj(folderSzablonow);
    if (!katalog.JestSzablon(id))
        return std::nullopt;
    return katalog.PobierzSzablon(id);
}

std::unique_ptr<Q_Projekt> WczytajProjekt(const QString &plik, const QString &folderSzablonow)
{
    auto projekt = std::make_unique<Q_Projekt>();
    projekt->PlikProjektu = plik;
    // A Szablon of -1 means the file names no template, which fails just like an unreadable file.
    if (!projekt->Wczytaj() || projekt->Szablon == -1)
        return nullptr;
    std::optional<Q_Szablon> szablon = SzablonWbudowany(projekt->Szablon, folderSzablonow);
    if (!szablon)
        return nullptr;
    projekt->SzablonProjektu = std::move(*szablon);
    // The frames' photos are resolved only after the template copy has been moved into the
    // project.
    projekt->PobierzZdjeciaRamek();
    return projekt;
}

WypelnianieWywodu WypelnianieZDanych(LadowanieDanych &dane)
{
    // The filling keeps a reference to dane, which must outlive it.
    return WypelnianieWywodu([&dane](const QString &plikDanych) {
        dane.UstawPlikDanych(plikDanych);
        dane.LoadBazaDanych();
        return dane.BiezacaBaza();
    });
}

PominieteZdjecia ZdjeciaRamek(const Q_Projekt &projekt)
{
    PominieteZdjecia zdjecia;
    const Q_Szablon &szablon = projekt.SzablonProjektu;
    for (const Q_Ramka &ramka : szablon.Items) {
        // Laid out without measuring texts: only whether the frame shows its photo counts.
        const UkladRamki u = UlozRamke(szablon, ramka, projekt.DaneRamki(ramka.Id), projekt.Font, projekt.Font_Kolor);
        // A web address still left here is one whose download was declined or failed; it is not a
        // file to look for.
        if (u.zdjecie && !u.obszarZdjecia.isEmpty() && !JestOdnosnikiemWWW(u.plikZdjecia))
            zdjecia.append({ramka.Id, u.plikZdjecia, {}});
    }
    return zdjecia;
}

PominieteZdjecia Niedostepne(const PominieteZdjecia &zdjecia)
{
    PominieteZdjecia wynik;
    for (const PominieteZdjecie &z : zdjecia) {
        const ZdjecieDoRysowania zdjecie(z.plik);
        if (!zdjecie.powod())
            wynik.append({z.ramka, z.plik, zdjecie.powod()});
    }
    return wynik;
}

PominieteZdjecia NiedostepneZdjecia(const Q_Projekt &projekt)
{
    return Niedostepne(ZdjeciaRamek(projekt));
}

void ZglosNiedostepneZdjecia(const PominieteZdjecia &niedostepne)
{
    if (niedostepne.isEmpty())
        return;
    const QString klucz = QStringLiteral("TXT_ZDJECIA_PROJEKTU_NIEDOSTEPNE");
    uiServices().showMessage(MessageKind::Information, klucz,
                             TekstKomunikatu(klucz) + u'\n' + TekstPominietychZdjec(niedostepne));
}

bool ZapiszProjekt(const Q_Projekt &projekt)
{
    if (projekt.Zapisz())
        return true;
    PokazKomunikat(QStringLiteral("TXT_BLAD_ZAPISU_PROJEKTU"), projekt.PlikProjektu, MessageKind::Error);
    return false;
}

bool MoznaPorzucicProjekt(bool zmieniony, const std::function<bool()> &zapisz)
{
    if (!zmieniony)
        return true;
    // Any answer other than Yes or No, Cancel included, keeps the project.
    switch (Zapytaj(QStringLiteral("TXT_ZAMKNIJ_PROJEKT"))) {
    case Answer::Yes: return zapisz();
    case Answer::No: return true;
    case Answer::Cancel: break;
    }
    return false;
}

bool PrzeladowacDane(int staryProbant, int nowyProbant)
{
    // Examples: (3, -1) gives false, (-1, 5) gives true without asking, and (3, 5) or even (3, 3)
    // asks.
    if (nowyProbant == -1)
        return false;
    if (staryProbant == -1)
        return true;
    // Yes refills every frame from the data file, hand edits and photos gone:
    // Enter keeps them.
    return Zapytaj(QStringLiteral("TXT_ZMIANA_DANYCH"), {}, Answer::No) == Answer::Yes;
}
