/*
 * Checks the plain functions behind the project dialog, without widgets. PlikProjektuZNazwy builds
 * the project file path from a folder and a name. SprawdzUstawieniaProjektu checks a
 * UstawieniaProjektu and reports the message key and the field of the first failure.
 * ZapiszEdycjeProjektu and UstawNowyProjekt copy the settings into a Q_Projekt. zDanymi gives
 * complete, valid settings that each case changes in one place.
 */
#include "app/UstawieniaProjektu.h"

#include "charts/Q_Projekt.h"

#include <gtest/gtest.h>

namespace {

UstawieniaProjektu zDanymi()
{
    UstawieniaProjektu u;
    u.Nazwa = QStringLiteral("Kowalscy");
    u.PlikProjektu = QStringLiteral("/p/Kowalscy.pdr");
    u.NrSzablonu = 9;
    u.DaneZPliku = true;
    u.PlikDanych = QStringLiteral("/dane/rodzina.ged");
    u.Probant = QStringLiteral("Jan Kowalski");
    u.IdProbanta = 10001;
    u.FormatDaty = QStringLiteral("d MMM yyyy");
    u.NazwiskoRodowe = false;
    u.Czcionka = QStringLiteral("Georgia");
    u.KolorTekstow = 255;
    u.BialeTlo = false;
    return u;
}

TEST(UstawieniaProjektu, ProjectFileStaysInTheProjectsFolder)
{
    // Each row gives folder, name and expected path. Separators and runs of dots are removed from
    // the name so the file stays in the folder, a missing trailing separator is added, and a dot
    // between other characters stays, as in v1.2.
    const struct { const char *folder; const char *nazwa; const char *plik; } przypadki[] = {
        {"/home/ala/Projekty/", "Kowalscy", "/home/ala/Projekty/Kowalscy.pdr"},
        {"/home/ala/Projekty", "Kowalscy", "/home/ala/Projekty/Kowalscy.pdr"},
        {"/home/ala/Projekty/", "", "/home/ala/Projekty/.pdr"},
        {"/home/ala/Projekty/", "Nowak i syn", "/home/ala/Projekty/Nowak i syn.pdr"},
        {"/home/ala/Projekty/", "../../etc/passwd", "/home/ala/Projekty/etcpasswd.pdr"},
        {"/home/ala/Projekty/", "a\\b/c", "/home/ala/Projekty/abc.pdr"},
        {"/home/ala/Projekty/", "....", "/home/ala/Projekty/.pdr"},
        {"/home/ala/Projekty/", "v1.2", "/home/ala/Projekty/v1.2.pdr"},
    };
    for (const auto &p : przypadki) {
        EXPECT_EQ(PlikProjektuZNazwy(QString::fromUtf8(p.folder), QString::fromUtf8(p.nazwa)), QString::fromUtf8(p.plik))
            << p.nazwa;
    }
}

TEST(UstawieniaProjektu, ChecksAtOk)
{
    // Copies zDanymi and applies one change, so each case differs from valid settings only there.
    const auto zmien = [](auto zmiana) {
        UstawieniaProjektu u = zDanymi();
        zmiana(u);
        return u;
    };
    // A null key means the settings must pass; otherwise it gives the expected key and the field
    // that gets focus. Blank covers tab, no-break, zero-width and ideographic spaces, and a name
    // made only of separators and dots, while a single letter or a picture character is enough.
    const struct { const char *opis; UstawieniaProjektu u; const char *klucz; BladUstawienProjektu::Pole pole; } przypadki[] = {
        {"complete", zDanymi(), nullptr, {}},
        {"no name", zmien([](UstawieniaProjektu &u) { u.Nazwa.clear(); }), "TXT_NAZWA_PROJEKTU_BRAK", BladUstawienProjektu::Nazwa},
        {"blank name", zmien([](UstawieniaProjektu &u) { u.Nazwa = "  "; }), "TXT_NAZWA_PROJEKTU_BRAK", BladUstawienProjektu::Nazwa},
        {"tab, no-break and zero-width spaces", zmien([](UstawieniaProjektu &u) { u.Nazwa = QString::fromUtf8("\t\u00A0\u200B\u3000"); }), "TXT_NAZWA_PROJEKTU_BRAK", BladUstawienProjektu::Nazwa},
        {"separators and dots taken away", zmien([](UstawieniaProjektu &u) { u.Nazwa = QStringLiteral(" /../ \\ "); }), "TXT_NAZWA_PROJEKTU_BRAK", BladUstawienProjektu::Nazwa},
        {"one letter among blanks", zmien([](UstawieniaProjektu &u) { u.Nazwa = QString::fromUtf8(" Ł "); }), nullptr, {}},
        {"a picture character", zmien([](UstawieniaProjektu &u) { u.Nazwa = QString::fromUtf8("\U0001F333"); }), nullptr, {}},
        {"no data file", zmien([](UstawieniaProjektu &u) { u.PlikDanych.clear(); }), "TXT_WYBIERZ_PLIK_DANE", BladUstawienProjektu::PlikDanych},
        {"no proband", zmien([](UstawieniaProjektu &u) { u.IdProbanta = -1; }), "TXT_PROBANT_BRAK", BladUstawienProjektu::Probant},
        {"no data wanted", zmien([](UstawieniaProjektu &u) { u.DaneZPliku = false; u.PlikDanych.clear(); u.IdProbanta = -1; }), nullptr, {}},
        {"no name before no file", zmien([](UstawieniaProjektu &u) { u.Nazwa.clear(); u.PlikDanych.clear(); }), "TXT_NAZWA_PROJEKTU_BRAK", BladUstawienProjektu::Nazwa},
    };
    // The data file and the proband are required only while DaneZPliku is set, and the last case
    // shows the name is checked before the file.
    for (const auto &p : przypadki) {
        const std::optional<BladUstawienProjektu> blad = SprawdzUstawieniaProjektu(p.u);
        // ASSERT so a missing error stops the test before blad is used.
        ASSERT_EQ(blad.has_value(), p.klucz != nullptr) << p.opis;
        if (blad) {
            EXPECT_EQ(blad->klucz, QString::fromUtf8(p.klucz)) << p.opis;
            EXPECT_EQ(blad->pole, p.pole) << p.opis;
        }
    }
}

TEST(UstawieniaProjektu, EditWritesDataLookAndBackground)
{
    Q_Projekt projekt;
    // Starts from an empty project; BialeTlo false gives Tlo 2.
    ZapiszEdycjeProjektu(zDanymi(), projekt);
    EXPECT_EQ(projekt.File, QStringLiteral("/dane/rodzina.ged"));
    EXPECT_EQ(projekt.Probant, QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(projekt.ProbantID, 10001);
    EXPECT_EQ(projekt.FormatDaty, QStringLiteral("d MMM yyyy"));
    EXPECT_FALSE(projekt.FormatNazwisko);
    EXPECT_EQ(projekt.Font, QStringLiteral("Georgia"));
    EXPECT_EQ(projekt.Font_Kolor, 255);
    EXPECT_EQ(projekt.Tlo, 2);
    EXPECT_EQ(projekt.Name, QString());  // the caller copies the name, file and template
}

TEST(UstawieniaProjektu, WithoutDataFromAFileTheProjectKeepsNoData)
{
    Q_Projekt projekt;
    // Fills the project first, so the second write has to clear the data fields rather than find
    // them already empty.
    ZapiszEdycjeProjektu(zDanymi(), projekt);
    UstawieniaProjektu u = zDanymi();
    u.DaneZPliku = false;
    u.BialeTlo = true;
    ZapiszEdycjeProjektu(u, projekt);
    EXPECT_EQ(projekt.File, QString());
    EXPECT_EQ(projekt.Probant, QString());
    EXPECT_EQ(projekt.ProbantID, -1);
    EXPECT_EQ(projekt.FormatDaty, QString());
    // With data off, FormatNazwisko becomes true even though NazwiskoRodowe is false, and
    // FormatDaty is cleared.
    EXPECT_TRUE(projekt.FormatNazwisko);
    EXPECT_EQ(projekt.Tlo, 1);
}

TEST(UstawieniaProjektu, AnEmptyFontListKeepsTheProjectsFont)
{
    Q_Projekt projekt;
    projekt.Font = QStringLiteral("Garamond");
    UstawieniaProjektu u = zDanymi();
    u.Czcionka.clear();
    // An empty Czcionka keeps the font the project already had.
    ZapiszEdycjeProjektu(u, projekt);
    EXPECT_EQ(projekt.Font, QStringLiteral("Garamond"));
}

TEST(UstawieniaProjektu, NewProjectTakesTheGivenFontAndTheDialogsSettings)
{
    Q_Projekt projekt;
    // Font and colour come from the arguments rather than u.Czcionka and u.KolorTekstow; the rest
    // comes from u.
    UstawNowyProjekt(zDanymi(), QStringLiteral("Verdana"), 4210752, projekt);
    EXPECT_EQ(projekt.Name, QStringLiteral("Kowalscy"));
    EXPECT_EQ(projekt.PlikProjektu, QStringLiteral("/p/Kowalscy.pdr"));
    EXPECT_EQ(projekt.Szablon, 9);
    EXPECT_EQ(projekt.Font, QStringLiteral("Verdana"));
    EXPECT_EQ(projekt.Font_Kolor, 4210752);
    EXPECT_EQ(projekt.ProbantID, 10001);
    EXPECT_EQ(projekt.Tlo, 2);
}

} // namespace
