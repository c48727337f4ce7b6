/*
 * Tests PobierzZdjecie, which passes plain paths through unchanged and turns a web address into a
 * cached file in FolderPobranychZdjec named by NazwaPlikuPobranego, but downloads only after a Yes
 * answer. A LocalHttpServer answers the fixture's routes, and the short limits in opcje make the
 * timeout and size-limit failures quick. Each test checks the returned path, the questions and
 * messages recorded by the scripted UI, and the number of requests that reached the server. The
 * last tests load whole projects through WczytajProjekt, with Q_Projekt's download hook set, and
 * check that each address is asked about once per opening.
 */
#include "tests/app/AppTestSupport.h"
#include "tests/platform/LocalHttpServer.h"
#include "app/PobierzZdjecie.h"
#include "app/ProjektWywodu.h"
#include "platform/KnownFolders.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>

namespace {

// A fixed four-byte prefix and 2000 filler bytes, 2004 in all, which is under the 4000-byte limit
// in opcje.
const QByteArray Zdjecie = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(2000, 'j');

class PobierzZdjecieTest : public AppTest
{
protected:
    LocalHttpServer serwer{[this](const QByteArray &sciezka) { return odpowiedz(sciezka); }};
    // Counted inside the reply callback and read by the test, hence atomic.
    std::atomic<int> zapytania{0};

    LocalHttpServer::Reply odpowiedz(const QByteArray &sciezka)
    {
        ++zapytania;
        LocalHttpServer::Reply r;
        r.body = Zdjecie;
        // Routes: /wolne.jpg waits 5000 ms, past the 500 ms total timeout; /duze.jpg sends 5000
        // bytes, past maxBytes 4000; both spellings of the photo path are served; anything else is
        // a 404 with an empty body.
        if (sciezka == "/wolne.jpg")
            r.delayMs = 5000;
        else if (sciezka == "/duze.jpg")
            r.body = QByteArray(5000, 'x');
        else if (sciezka != "/zdjecie.jpg" && sciezka != "/Zdjecie.jpg") {
            r.status = 404;
            r.body.clear();
        }
        return r;
    }

    /// Short limits so that the slow and the large replies fail quickly.
    static HttpGetOptions opcje()
    {
        HttpGetOptions o;
        o.maxBytes = 4000;
        o.connectTimeoutMs = 2000;
        o.totalTimeoutMs = 500;
        return o;
    }

    QString wPamieci(const QString &adres) const
    {
        // The path where the cached copy of this address must land.
        return FolderPobranychZdjec() + NazwaPlikuPobranego(adres);
    }
};

TEST_F(PobierzZdjecieTest, PlainPathsPassWithoutQuestion)
{
    // A Windows path, a "[#]"-prefixed relative path, a path containing "ht" and the empty string
    // all come back unchanged.
    for (const QString &sciezka : {QStringLiteral("C:\\Zdjecia\\a.jpg"), QStringLiteral("[#] zdjecia/b.jpg"),
                                   QStringLiteral("/home/x/ht.jpg"), QString()})
        EXPECT_EQ(PobierzZdjecie(sciezka), sciezka);
    EXPECT_TRUE(ui.questions.isEmpty());
}

TEST_F(PobierzZdjecieTest, CacheNamesAreTheDigestAndASafeExtension)
{
    // Each name is 32 uppercase hex digits plus an extension. The extension is kept only when the
    // address ends in a short dot extension; a dot in the host name, a query, encoded slashes, an
    // over-long extension, a bare dot or a backslash all give none.
    const struct { const char *adres; const char *rozszerzenie; } przypadki[] = {
        {"http://host.pl/zdjecie.jpg", ".jpg"},
        {"HTTPS://host.pl/a/b.JPEG", ".JPEG"},
        {"http://host.pl/zdjecie", ""},              // the last dot lies in the host name
        {"http://host.pl/a.jpg?w=2", ""},
        {"http://host.pl/x.jpg/..%2F..%2Fevil", ""},
        {"http://host.pl/a.toolong", ""},
        {"http://host.pl/a.", ""},
        {"http://host.pl/a.j\\pg", ""},
    };
    for (const auto &p : przypadki) {
        const QString adres = QString::fromUtf8(p.adres);
        const QString nazwa = NazwaPlikuPobranego(adres);
        EXPECT_EQ(nazwa.mid(32), QString::fromUtf8(p.rozszerzenie)) << p.adres;
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(nazwa.left(32)).hasMatch()) << p.adres;
    }
    // The digest of the exact text: letter case makes another file.
    EXPECT_NE(NazwaPlikuPobranego(QStringLiteral("http://h/a.jpg")), NazwaPlikuPobranego(QStringLiteral("http://h/A.jpg")));
    // Pins one full name, so the naming scheme cannot change unnoticed.
    EXPECT_EQ(NazwaPlikuPobranego(QStringLiteral("http://host.pl/zdjecie.jpg")), QStringLiteral("247B9E1DFC2EDF0C5B231F21AC29AE65.jpg"));
}

TEST_F(PobierzZdjecieTest, DownloadsOnceAfterYesAndThenUsesTheCopyWithoutAsking)
{
    const QString adres = serwer.url("/zdjecie.jpg");
    // A single Yes is queued; the second call must not need another answer.
    ui.answers = {Answer::Yes};
    const QString plik = PobierzZdjecie(adres, opcje());
    EXPECT_EQ(plik, wPamieci(adres));
    EXPECT_EQ(readFile(plik), Zdjecie);
    EXPECT_EQ(ui.questionKeys(), QStringList{QStringLiteral("TXT_DOWNLOAD_FILE")});
    EXPECT_TRUE(ui.questions.first().text.contains(adres));
    EXPECT_EQ(ui.questions.first().title, QStringLiteral("Uwaga"));

    // A second frame with the same address finds the copy: no question, no request.
    EXPECT_EQ(PobierzZdjecie(adres, opcje()), plik);
    EXPECT_EQ(ui.questions.size(), 1);
    // One request in all: the second call was served from the cache.
    EXPECT_EQ(zapytania.load(), 1);
    EXPECT_TRUE(ui.messages.isEmpty());
    // No temporary file is left beside the copy.
    EXPECT_EQ(QDir(FolderPobranychZdjec()).entryList(QDir::Files), QStringList{NazwaPlikuPobranego(adres)});
}

TEST_F(PobierzZdjecieTest, ACachedCopyIsUsedWithoutNetwork)
{
    // Nothing listens on closedPort, so success can only come from the pre-written copy, which is
    // used as it is even though it is not a real image.
    const QString adres = QStringLiteral("http://127.0.0.1:%1/zdjecie.jpg").arg(LocalHttpServer::closedPort());
    zapiszPlik(wPamieci(adres), "kopia");
    EXPECT_EQ(PobierzZdjecie(adres, opcje()), wPamieci(adres));
    EXPECT_TRUE(ui.questions.isEmpty());
}

TEST_F(PobierzZdjecieTest, DeclinedOrFailedDownloadsGiveTheAddressAndKeepNoFile)
{
    // No and Cancel fail silently; a 404, a timeout (matched as "imed out" whatever the first
    // letter's case) and the size limit each give one message. Every row returns the address and
    // leaves no cache file.
    const struct { const char *sciezka; Answer odpowiedz; const char *powod; } przypadki[] = {
        {"/zdjecie.jpg", Answer::No, nullptr},
        {"/zdjecie.jpg", Answer::Cancel, nullptr},
        {"/brak.jpg", Answer::Yes, "404"},
        {"/wolne.jpg", Answer::Yes, "imed out"},
        {"/duze.jpg", Answer::Yes, "Plik jest większy niż 4000 bajtów."},
    };
    for (const auto &p : przypadki) {
        ui.messages.clear();
        const QString adres = serwer.url(p.sciezka);
        ui.answers = {p.odpowiedz};
        EXPECT_EQ(PobierzZdjecie(adres, opcje()), adres) << p.sciezka;
        EXPECT_FALSE(QFileInfo::exists(wPamieci(adres))) << p.sciezka;
        if (!p.powod) {
            EXPECT_TRUE(ui.messages.isEmpty()) << p.sciezka;
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1) << p.sciezka;
        EXPECT_TRUE(ui.messages.first().text.startsWith(QStringLiteral("Error download file: ") + adres));
        EXPECT_TRUE(ui.messages.first().text.contains(QString::fromUtf8(p.powod))) << ui.messages.first().text.toStdString();
    }
    EXPECT_TRUE(QDir(FolderPobranychZdjec()).entryList(QDir::Files).isEmpty());
    // Asked again the next time the address is met.
    ui.answers = {Answer::No};
    PobierzZdjecie(serwer.url("/zdjecie.jpg"), opcje());
    // Five questions from the table plus this one: a declined or failed address is not remembered
    // between calls.
    EXPECT_EQ(ui.questions.size(), 6);
}

// A project naming one web photo in 1,000 frames asks about it once per
// opening, whatever the answer; items no frame shows fetch and ask nothing.
TEST_F(PobierzZdjecieTest, AProjectAsksAboutAnAddressOncePerOpening)
{
    // Routes every project photo download through PobierzZdjecie with the short limits.
    Q_Projekt::UstawPobieranieZdjec([this](const QString &odnosnik) { return PobierzZdjecie(odnosnik, opcje()); });
    const QString folder = KnownFolders::templatesFolder();
    const std::optional<Q_Szablon> szablon = SzablonWbudowany(1, folder);
    ASSERT_TRUE(szablon);
    // Frame 500 is not in the template, so item 1001 has no frame.
    ASSERT_FALSE(szablon->JestRamka(500));
    const auto projektZ = [&](const QString &adres) {
        QString tekst = QStringLiteral("Project_Szablon=1\r\n");
        const auto pozycja = [&](int n, int id, const QString &zdjecie) {
            tekst += QStringLiteral("Items_Items_%1_ID=%2\r\nItems_Items_%1_Picture=%3\r\n").arg(n).arg(id).arg(zdjecie);
        };
        for (int n = 1; n <= 1000; ++n)
            pozycja(n, szablon->PobierzRamke(n % szablon->LiczbaRamek()).Id, adres);
        pozycja(1001, 500, serwer.url("/bez-ramki.jpg"));
        tekst += QStringLiteral("Items_Count=1001\r\n");
        const QString plik = sciezka(QStringLiteral("wywod.pdr"));
        // The project text is key=value lines with CRLF endings, written as UTF-16LE with a BOM.
        writeFile(plik, encoded(tekst, Encoding::Utf16LEBom));
        return plik;
    };
    const struct { const char *sciezka; Answer odpowiedz; int komunikaty; bool pobrane; } przypadki[] = {
        {"/zdjecie.jpg", Answer::No, 0, false},
        {"/zdjecie.jpg", Answer::Cancel, 0, false},
        {"/brak.jpg", Answer::Yes, 1, false},
        {"/Zdjecie.jpg", Answer::Yes, 0, true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.sciezka);
        const QString adres = serwer.url(p.sciezka);
        const QString plik = projektZ(adres);
        ui.questions.clear();
        ui.messages.clear();
        zapytania = 0;
        ui.answers = {p.odpowiedz};
        const std::unique_ptr<Q_Projekt> projekt = WczytajProjekt(plik, folder);
        ASSERT_NE(projekt, nullptr);
        ASSERT_EQ(ui.questions.size(), 1);
        EXPECT_TRUE(ui.questions.first().text.contains(adres));
        EXPECT_EQ(ui.messages.size(), p.komunikaty);
        // Even with 1000 frames, Yes makes exactly one request, and No or Cancel makes none.
        EXPECT_EQ(zapytania.load(), p.odpowiedz == Answer::Yes ? 1 : 0);
        const QString oczekiwane = p.pobrane ? wPamieci(adres) : adres;
        for (qsizetype i = 0; i < 1000; ++i)
            ASSERT_EQ(projekt->Items.at(i).Picture, oczekiwane) << i;
        // The frameless item keeps its address and adds neither a question nor a request.
        EXPECT_EQ(projekt->Items.at(1000).Picture, serwer.url("/bez-ramki.jpg"));
        // The frame editor takes the answer kept for this opening.
        EXPECT_EQ(projekt->PlikZdjecia(adres), oczekiwane);
        EXPECT_EQ(ui.questions.size(), 1);

        // The next opening asks again, unless the copy is there.
        ui.answers = {Answer::No};
        ASSERT_NE(WczytajProjekt(plik, folder), nullptr);
        // A new opening asks again unless a copy was downloaded, in which case the cache answers
        // silently.
        EXPECT_EQ(ui.questions.size(), p.pobrane ? 1 : 2);
    }
}

TEST_F(PobierzZdjecieTest, AnUnwritableCacheIsReportedAsAFailedDownload)
{
    zapiszPlik(sciezka(QStringLiteral("plik")), "not a folder");
    // The projects folder now names a regular file, so no cache can be written beneath it; the
    // download fails with one message and the address is returned.
    gFolderProjektow = sciezka(QStringLiteral("plik"));
    const QString adres = serwer.url("/zdjecie.jpg");
    ui.answers = {Answer::Yes};
    EXPECT_EQ(PobierzZdjecie(adres, opcje()), adres);
    EXPECT_EQ(ui.messages.size(), 1);
}

} // namespace
