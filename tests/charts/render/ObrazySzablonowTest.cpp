/*
 * Checks how PlikTla finds a template's background picture: an enciphered .shp file in the
 * templates folder, named after the template with a K_ prefix for the second variant, deciphered
 * into _tempfileshp in the program data folder. Templates 10 and 13 use one picture for both
 * variants. A missing file, deciphered bytes without a JPEG signature and an unwritable data
 * folder each give an empty path. The last test runs the same lookup over the templates built with
 * the program.
 */
#include "charts/DefinicjeSzablonow.h"
#include "model/Globals.h"
#include "charts/ObrazySzablonow.h"
#include "charts/Q_Szablon.h"
#include "charts/Q_Szablony.h"
#include "charts/SzyfrPlikow.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

bool zapisz(const QString &sciezka, const QByteArray &dane)
{
    QFile f(sciezka);
    // True only when the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(dane) == dane.size();
}

QByteArray wczytaj(const QString &sciezka)
{
    QFile f(sciezka);
    // A file that cannot be opened reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Enciphers "JPEG" bytes (a JPEG signature and a marker text) as a picture file.
void zapiszObrazek(const QTemporaryDir &dir, const QString &nazwa, const QByteArray &znacznik)
{
    // The plain file 'jawny' is rewritten on each call; only the enciphered copy under the given
    // name is kept for the tests.
    ASSERT_TRUE(zapisz(dir.filePath("jawny"), QByteArray("\xFF\xD8\xFF\xE0", 4) + znacznik));
    ASSERT_TRUE(ZaszyfrujPlik(dir.filePath("jawny"), dir.filePath(nazwa), HasloObrazowSzablonow()));
}

Q_Szablon szablon(int id, const QString &nazwa, const QString &folder)
{
    Q_Szablon s;
    s.ID = id;
    s.Name = nazwa;
    s.FolderSzablonow = folder;
    return s;
}

class PlikTlaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = szablony.path() + "/";
        // PlikTla writes its deciphered file here, so each test gets its own data folder.
        gFolderDanychProgramu = uzytkownik.path() + "/";
        zapiszObrazek(szablony, "A3_X11_P_R_P_D_D.shp", "dziesiec");
        zapiszObrazek(szablony, "K_A3_X11_P_R_P_D_D.shp", "dziesiec K");
        zapiszObrazek(szablony, "A3_P_R_D_P.shp", "piec");
        zapiszObrazek(szablony, "K_A3_P_R_D_P.shp", "piec K");
    }
    // SetUp changed the global data folder, so it is restored after every test.
    void TearDown() override { ResetujGlobalne(); }

    QByteArray odszyfrowany(const Q_Szablon &s, int tlo)
    {
        const QString plik = PlikTla(s, tlo, false);
        EXPECT_EQ(plik, uzytkownik.filePath("_tempfileshp"));
        // Dropping the four signature bytes leaves only the marker text, which tells which .shp
        // file was chosen.
        return wczytaj(plik).mid(4);
    }

    QTemporaryDir szablony, uzytkownik;
    QString folder;
};

} // namespace

TEST_F(PlikTlaTest, WyborPlikuWedlugWariantu)
{
    const Q_Szablon dziesiec = szablon(10, "A3_X11_P_R_P_D_D", folder);
    const Q_Szablon piec = szablon(5, "A3_P_R_D_P", folder);
    EXPECT_EQ(odszyfrowany(dziesiec, 1), "dziesiec");
    EXPECT_EQ(odszyfrowany(dziesiec, 2), "dziesiec"); // templates 10 and 13 have one picture
    EXPECT_EQ(odszyfrowany(piec, 1), "piec");
    EXPECT_EQ(odszyfrowany(piec, 2), "piec K");
    EXPECT_EQ(odszyfrowany(piec, 0), "piec K");        // anything but 1 is the second variant
    // Template 13 keeps its one picture even under a name that has a second variant on disk.
    EXPECT_EQ(odszyfrowany(szablon(13, "A3_P_R_D_P", folder), 2), "piec");

    // The plain picture is named as asked, existing or not, also for template 10.
    EXPECT_EQ(PlikTla(dziesiec, 2, true), folder + "K_A3_X11_P_R_P_D_D.jpg");
    EXPECT_EQ(PlikTla(piec, 1, true), folder + "A3_P_R_D_P.jpg");
}

TEST_F(PlikTlaTest, BrakIZlyObrazekDajaPustaSciezke)
{
    EXPECT_EQ(PlikTla(szablon(3, "A3_M_R_D", folder), 1, false), QString());

    // Deciphered bytes that are no JPEG (a wrong password gives such) are no picture.
    ASSERT_TRUE(zapisz(szablony.filePath("jawny"), "to nie jest obraz"));
    ASSERT_TRUE(ZaszyfrujPlik(szablony.filePath("jawny"), szablony.filePath("zly.shp"), HasloObrazowSzablonow()));
    EXPECT_EQ(PlikTla(szablon(1, "zly", folder), 1, false), QString());

    gFolderDanychProgramu = uzytkownik.filePath("brak") + "/"; // the temporary file cannot be written
    EXPECT_EQ(PlikTla(szablon(5, "A3_P_R_D_P", folder), 1, false), QString());
}

TEST(ObrazySzablonow, KazdySzablonMaSwojeObrazyIMiniature)
{
    QTemporaryDir uzytkownik;
    gFolderDanychProgramu = uzytkownik.path() + "/";
    WczytajDefinicjeSzablonow();
    Q_Szablony katalog;
    const QString folder = QStringLiteral(ARVELIN_BINARY_DIR "/bin/Schematy/");
    katalog.Wczytaj(folder);
    ASSERT_EQ(katalog.LiczbaSzablonow(), 14);
    for (const Q_Szablon &s : katalog.Lista) {
        SCOPED_TRACE(s.ID);
        for (const int tlo : {1, 2}) {
            const QString plik = PlikTla(s, tlo, false);
            ASSERT_FALSE(plik.isEmpty());
            QImageReader obraz(plik);
            EXPECT_EQ(obraz.format(), "jpeg");
            EXPECT_EQ(obraz.size(), QSize(s.Width, s.Height));
        }
        // A plain second-variant .jpg is expected exactly for the templates for which
        // JedenObrazTla is false.
        EXPECT_EQ(QFile::exists(PlikTla(s, 2, true)), !JedenObrazTla(s.ID));
        EXPECT_EQ(QImageReader(PlikMiniatury(folder, s.ID)).size(), RozmiarMiniatury);
    }
    EXPECT_EQ(QImageReader(folder + "Mask.bmp").format(), "bmp");
    // This test sets the data folder without the fixture, so it resets the globals itself.
    ResetujGlobalne();
}
