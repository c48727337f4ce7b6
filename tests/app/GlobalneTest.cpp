// The one reset of the program's globals puts back those every library keeps,
// so that no fixture restores one by hand.
#include "charts/DefinicjeSzablonow.h"
#include "import/Gedcom.h"
#include "model/Globals.h"
#include "platform/KnownFolders.h"
#include "charts/Q_Projekt.h"
#include "model/ZestawParametrow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

TEST(GlobalneTest, ResetujGlobalneResetsTheGlobalsOfEveryLibrary)
{
    ResetujGlobalne();
    ASSERT_TRUE(WczytajDefinicjeSzablonow());
    gZestawyParametrow.push_back(std::make_unique<ZestawParametrow>());
    KnownFolders::setProgramFolder(QStringLiteral("/opt/arvelin/"));
    GedcomDane.RekordyOsob.emplace_back();
    int pobrania = 0;
    const auto pobierz = [&pobrania](const QString &odnosnik) {
        ++pobrania;
        return odnosnik;
    };
    Q_Projekt::UstawPobieranieZdjec(pobierz);

    ResetujGlobalne();
    for (const QString &tekst : gDefinicjeSzablonow)
        EXPECT_TRUE(tekst.isEmpty());
    EXPECT_TRUE(gZestawyParametrow.empty());
    EXPECT_EQ(KnownFolders::programFolder(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(GedcomDane.RekordyOsob.empty());
    // Without the hook a project's web photo is read as its address, nothing fetched.
    QTemporaryDir dir;
    Q_Projekt projekt;
    projekt.PlikProjektu = dir.filePath(QStringLiteral("a.pdr"));
    projekt.Szablon = 1;
    projekt.SzablonProjektu.DodajRamke(Q_Ramka(1, 1, 0, 0, 10, 10, -1, -1, -1, -1, false));
    Q_RamkaDane d;
    d.ID = 1;
    d.Picture = QStringLiteral("http://example.com/a.jpg");
    projekt.DodajRamkeDane(d);
    ASSERT_TRUE(projekt.Zapisz());
    Q_Projekt wczytany;
    wczytany.PlikProjektu = projekt.PlikProjektu;
    ASSERT_TRUE(wczytany.Wczytaj());
    wczytany.SzablonProjektu = projekt.SzablonProjektu;
    wczytany.PobierzZdjeciaRamek();
    EXPECT_EQ(wczytany.Items.at(0).Picture, d.Picture);
    EXPECT_EQ(pobrania, 0);
}

} // namespace
