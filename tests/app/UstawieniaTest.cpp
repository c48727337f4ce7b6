/*
 * Tests reading and writing the program's settings. CzytajUstawienia takes the program's own ini,
 * the other program's ini and the default projects folder, and returns an Ustawienia filled from
 * the files or from defaults. ZapiszUstawienia writes one back and reports success. Every path
 * sits under the test's own folder through sciezka, so each test starts with no ini files unless
 * it writes one.
 */
#include "tests/app/AppTestSupport.h"
#include "platform/IniFile.h"
#include "app/Ustawienia.h"

#include <QFileInfo>

namespace {

class UstawieniaTest : public AppTest
{
protected:
    // The other program's ini sits in a subfolder, and the default projects folder is created in
    // SetUp so it exists.
    QString ini = sciezka(QStringLiteral("arvelin.ini"));
    QString iniQM = sciezka(QStringLiteral("qm/qm8.ini"));
    QString domyslny = sciezka(QStringLiteral("Dokumenty/Arvelin/"));

    void SetUp() override
    {
        AppTest::SetUp();
        QDir().mkpath(domyslny);
    }
};

TEST_F(UstawieniaTest, WithoutFilesEverySettingHasItsDefault)
{
    // With neither file present, every field takes its default, and the projects folder is the one
    // passed in.
    const Ustawienia u = CzytajUstawienia(ini, iniQM, domyslny);
    EXPECT_EQ(u.ZakresDanych, 0);
    EXPECT_EQ(u.ZakresDanychRodzina, QString());
    EXPECT_EQ(u.FolderNaProjekty, domyslny);
    EXPECT_EQ(u.PicturePath, QString());
    EXPECT_EQ(u.FormatDaty, QStringLiteral("dd-MM-yyyy"));
    EXPECT_EQ(u.LiczbaPytan, 20);
    EXPECT_EQ(u.CzasOdpowiedzi, 30);
    EXPECT_EQ(u.CzasPrzejscia, 5);
    EXPECT_EQ(u.FontName, QStringLiteral("Tahoma"));
    EXPECT_EQ(u.FontColor, 8421504);
    EXPECT_TRUE(u.SprawdzNowaWersja);
    EXPECT_TRUE(u.BladDzwiek);
    EXPECT_EQ(u.DomyslnyPlikDanych, QString());
}

TEST_F(UstawieniaTest, ValuesSurviveARoundTripAndOtherLinesStay)
{
    const QString projekty = sciezka(QStringLiteral("Moje projekty/"));
    QDir().mkpath(projekty);
    // The file's lower-case [baza] zakresdanych=7 does not survive: after saving,
    // Baza/ZakresDanych reads back as 0.
    zapiszPlik(ini, "[Wersja]\nOstatnia=1.2\n[baza]\nzakresdanych=7\n");
    Ustawienia u = CzytajUstawienia(ini, iniQM, domyslny);
    EXPECT_EQ(u.ZakresDanych, 0);  // always 0 at start, whatever the file held
    u.ZakresDanychRodzina = QStringLiteral("Kowalscy, Nowakowie");
    u.FolderNaProjekty = projekty;
    u.PicturePath = QStringLiteral("/home/a/Zdjęcia");
    u.FormatDaty = QStringLiteral("MMM d, yyyy");
    u.LiczbaPytan = 1;
    // Values such as 1 question, a negative answer time and a zero transition time are saved and
    // read back unchanged.
    u.CzasOdpowiedzi = -2;
    u.CzasPrzejscia = 0;
    u.FontName = QStringLiteral("Times New Roman");
    u.FontColor = 0x0000FF;
    u.SprawdzNowaWersja = false;
    u.BladDzwiek = false;
    ASSERT_TRUE(ZapiszUstawienia(u, ini));

    const Ustawienia w = CzytajUstawienia(ini, iniQM, domyslny);
    EXPECT_EQ(w.ZakresDanychRodzina, u.ZakresDanychRodzina);
    EXPECT_EQ(w.FolderNaProjekty, projekty);
    EXPECT_EQ(w.PicturePath, u.PicturePath);
    EXPECT_EQ(w.FormatDaty, QStringLiteral("MMM d, yyyy"));
    EXPECT_EQ(w.LiczbaPytan, 1);
    EXPECT_EQ(w.CzasOdpowiedzi, -2);
    EXPECT_EQ(w.CzasPrzejscia, 0);
    EXPECT_EQ(w.FontName, u.FontName);
    EXPECT_EQ(w.FontColor, 0x0000FF);
    EXPECT_FALSE(w.SprawdzNowaWersja);
    EXPECT_FALSE(w.BladDzwiek);

    const IniFile plik(ini);
    // A section the settings do not use, such as Wersja, stays in the file. Flags are written as 0
    // and 1.
    EXPECT_EQ(plik.readString(QStringLiteral("Wersja"), QStringLiteral("Ostatnia"), QString()), QStringLiteral("1.2"));
    EXPECT_EQ(plik.readString(QStringLiteral("Baza"), QStringLiteral("ZakresDanych"), QString()), QStringLiteral("0"));
    EXPECT_EQ(plik.readString(QStringLiteral("Ogolne"), QStringLiteral("SprawdzNowaWersja"), QString()), QStringLiteral("0"));
}

TEST_F(UstawieniaTest, AMissingProjectsFolderAndAnEmptyDateFormatFallBack)
{
    // A projects folder that does not exist and an empty one both fall back to the default, and an
    // empty date format falls back to dd-MM-yyyy.
    const struct { const char *folder; } przypadki[] = {{"/nie/ma/takiego/folderu/"}, {""}};
    for (const auto &p : przypadki) {
        zapiszPlik(ini, QByteArray("[Ogolne]\nFolderNaProjekty=") + p.folder + "\nFormatDaty=\n");
        const Ustawienia u = CzytajUstawienia(ini, iniQM, domyslny);
        EXPECT_EQ(u.FolderNaProjekty, domyslny) << p.folder;
        EXPECT_EQ(u.FormatDaty, QStringLiteral("dd-MM-yyyy"));
    }
}

TEST_F(UstawieniaTest, DefaultDataFileComesFromTheOtherProgramsIni)
{
    // DomyslnyPlikDanych is read from Dane/Baza in the other program's ini, with its backslashes
    // kept as written.
    zapiszPlik(iniQM, "[Dane]\nBaza=C:\\Genealogia\\rodzina.qm8\n");
    EXPECT_EQ(CzytajUstawienia(ini, iniQM, domyslny).DomyslnyPlikDanych, QStringLiteral("C:\\Genealogia\\rodzina.qm8"));
    // A broken file reads as empty.
    zapiszPlik(iniQM, QByteArray(IniFile::MaxFileBytes + 1, '['));
    // A file one byte over IniFile::MaxFileBytes is not read, so the value comes back empty.
    EXPECT_EQ(CzytajUstawienia(ini, iniQM, domyslny).DomyslnyPlikDanych, QString());
}

TEST_F(UstawieniaTest, AFailedWriteSaysSo)
{
    // A regular file where the settings folder should be: no one can write below it.
    zapiszPlik(sciezka(QStringLiteral("plik")), "x");
    // ZapiszUstawienia returns false when the file cannot be created, and true for a normal path.
    EXPECT_FALSE(ZapiszUstawienia(Ustawienia(), sciezka(QStringLiteral("plik/arvelin.ini"))));
    EXPECT_TRUE(ZapiszUstawienia(Ustawienia(), ini));
}

} // namespace
