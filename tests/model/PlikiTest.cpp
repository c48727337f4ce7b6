/*
 * Tests the file helpers: stored media paths starting with "[#]" are expanded against the global
 * folders, and files are copied with or without overwriting. Existence and size checks must accept
 * backslash paths, and sources are copied into the data folder under a numbered name when their
 * own is taken. The fixture gives each test a fresh temporary folder, plus helpers to write a file
 * of a given size and to read one back.
 */
#include "tests/model/ModelTestSupport.h"
#include "model/Pliki.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class PlikiTest : public ModelTest
{
protected:
    // Writes a file of the given size under the temporary folder and returns its path.
    QString plik(const QString &nazwa, int rozmiar, char znak = 'x')
    {
        const QString sciezka = tmp.filePath(nazwa);
        // Parent folders are made first, so names such as "zrodla/a.jpg" can be written.
        QDir().mkpath(QFileInfo(sciezka).path());
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is closed when f goes out of scope, before the path is used.
        f.write(QByteArray(rozmiar, znak));
        return sciezka;
    }

    static QByteArray tresc(const QString &sciezka)
    {
        QFile f(sciezka);
        // A missing or unreadable file reads as empty, so size checks fail for it too.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir tmp;
};

TEST_F(PlikiTest, ResolvingStoredMediaPaths)
{
    struct Przypadek { bool multimedia; bool ini; const char *sciezka; const char *rodzaj; const char *wynik; };
    // "[#]" is replaced by the media folder, and one space after it is dropped; absolute and empty
    // paths pass through. The exact kind "WWW" uses the web folder plus the kind name, while "www"
    // is treated as no kind.
    const Przypadek przypadki[] = {
        {true, false, "[#] foto\\a.jpg", "", "/dane/multimedia/foto\\a.jpg"},
        {true, false, "C:\\foto\\a.jpg", "", "C:\\foto\\a.jpg"},
        {true, false, "", "", ""},
        {true, false, "[#]a.jpg", "WWW", "/www/WWW\\a.jpg"},
        {true, false, "[#]a.jpg", "www", "/dane/multimedia/a.jpg"},
        {false, false, "[#] a.jpg", "", "[#] a.jpg"},       // before start-up
        {false, true, "[#] a.jpg", "", "/folder\\a.jpg"},   // INI mode: the data folder
    };
    for (const Przypadek &p : przypadki) {
        // The flags are set for every case, so no case carries its state into the next.
        gUzyjFolderuMultimediow = p.multimedia;
        gTrybIni = p.ini;
        gFolderMultimediow = QStringLiteral("/dane/multimedia/");
        gFolderDanych = QStringLiteral("/folder");
        gFolderWWW = QStringLiteral("/www/");
        EXPECT_EQ(RozwinSciezke(QString::fromLatin1(p.sciezka), QString::fromLatin1(p.rodzaj)),
                  QString::fromLatin1(p.wynik))
            << p.sciezka;
    }
}

TEST_F(PlikiTest, CopyingExistenceAndSizes)
{
    const QString a = plik(QStringLiteral("a.bin"), 2048, 'a');
    const QString b = tmp.filePath(QStringLiteral("b.bin"));
    // With the third argument true an existing target is refused; with false it is overwritten, as
    // the next steps show.
    EXPECT_TRUE(KopiujPlik(a, b, true));
    EXPECT_FALSE(KopiujPlik(a, b, true)); // target exists
    plik(QStringLiteral("c.bin"), 10, 'c');
    EXPECT_TRUE(KopiujPlik(tmp.filePath(QStringLiteral("c.bin")), b, false));
    EXPECT_EQ(tresc(b), QByteArray(10, 'c'));
    EXPECT_FALSE(KopiujPlik(a, a, false)); // onto itself: refused, not emptied
    EXPECT_EQ(tresc(a).size(), 2048);
    EXPECT_FALSE(KopiujPlik(tmp.filePath(QStringLiteral("brak")), b, false));

    // Stored paths with "\" are opened with "/".
    QString zBackslashem = a;
    zBackslashem.replace(QLatin1Char('/'), QLatin1Char('\\'));
    EXPECT_TRUE(PlikIstnieje(zBackslashem));
    EXPECT_FALSE(PlikIstnieje(tmp.path()));
    EXPECT_FALSE(PlikIstnieje(QString()));

    // Both outputs start at 9, so the test sees them written, even for a missing file.
    quint32 starsze = 9, mlodsze = 9;
    // 2048 bytes give 2048 / 1024 = 2.0 KB, with 0 in the upper word and 2048 in the lower.
    EXPECT_DOUBLE_EQ(FileSizeKB(zBackslashem, starsze, mlodsze), 2.0);
    EXPECT_EQ(starsze, 0u);
    EXPECT_EQ(mlodsze, 2048u);
    EXPECT_EQ(FileSizeKB(tmp.filePath(QStringLiteral("brak")), starsze, mlodsze), 0.0);
    EXPECT_EQ(mlodsze, 0u);
    EXPECT_FALSE(SameFileSize(a, b));
    // Two missing files both count as size 0, so they match.
    EXPECT_TRUE(SameFileSize(tmp.filePath(QStringLiteral("brak")), tmp.filePath(QStringLiteral("nic"))));
}

TEST_F(PlikiTest, CopyingIntoTheDataFolder)
{
    gFolderDanych = tmp.filePath(QStringLiteral("dane"));
    const QString zrodlo = plik(QStringLiteral("zrodla/a.jpg"), 100);
    // Kind 10 goes into "zdjecia". The result is a stored path with "[#] " and backslashes.
    EXPECT_EQ(KopiujDoFolderuDanych(zrodlo, true, QString(), 10), U("[#] zdjecia\\a.jpg"));
    EXPECT_EQ(tresc(gFolderDanych + QStringLiteral("/zdjecia/a.jpg")).size(), 100);
    // The same file again keeps its name; another file of that name gets a number.
    EXPECT_EQ(KopiujDoFolderuDanych(zrodlo, true, QString(), 10), U("[#] zdjecia\\a.jpg"));
    const QString inny = plik(QStringLiteral("inne/a.jpg"), 7);
    // Same name but different content, so the first free number is added.
    EXPECT_EQ(KopiujDoFolderuDanych(inny, true, QString(), 10), U("[#] zdjecia\\a (1).jpg"));
    // A given name puts the file at the top of the data folder, whatever the kind.
    EXPECT_EQ(KopiujDoFolderuDanych(inny, true, QStringLiteral("b.jpg"), 99), U("[#] b.jpg"));

    // Not flat: the source's folders below its root are kept, but never "..".
    QString wzgledna = QDir::cleanPath(tmp.path()).mid(1) + QStringLiteral("\\zrodla\\");
    wzgledna.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QString zKropkami = tmp.filePath(QStringLiteral("zrodla/../zrodla/a.jpg"));
    EXPECT_EQ(KopiujDoFolderuDanych(zKropkami, false, QString(), 30),
              QStringLiteral("[#] zrodla\\") + wzgledna + QStringLiteral("zrodla\\a.jpg"));
    // A given name containing ".." is refused.
    EXPECT_EQ(KopiujDoFolderuDanych(zrodlo, true, QStringLiteral("../x.jpg"), 10), QString());

    // Without a data folder, or a data file for monographs, nothing is copied.
    EXPECT_EQ(KopiujDoFolderuDanych(zrodlo, true, QString(), 40), QString());
    gFolderDanych.clear();
    EXPECT_EQ(KopiujDoFolderuDanych(zrodlo, true, QString(), 10), QString());
}

TEST_F(PlikiTest, NumberedNamesStopAfterThirty)
{
    gFolderDanych = tmp.filePath(QStringLiteral("dane"));
    plik(QStringLiteral("dane/zdjecia/a.jpg"), 1);
    // Fills "a (1)" to "a (30)" with one byte each, so no name is free and none matches the 5-byte
    // source.
    for (int n = 1; n <= 30; ++n)
        plik(QStringLiteral("dane/zdjecia/a (%1).jpg").arg(n), 1);
    const QString zrodlo = plik(QStringLiteral("a.jpg"), 5);
    EXPECT_EQ(KopiujDoFolderuDanych(zrodlo, true, QString(), 10), QString());
    // Once "a (30)" holds the same bytes as the source, that name is reused.
    plik(QStringLiteral("dane/zdjecia/a (30).jpg"), 5);
    EXPECT_EQ(KopiujDoFolderuDanych(zrodlo, true, QString(), 10), U("[#] zdjecia\\a (30).jpg"));
}
