#include "tests/app/AppTestSupport.h"
#include "tests/platform/LocalHttpServer.h"
#include "app/PobierzZdjecie.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>

namespace {

const QByteArray Zdjecie = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(2000, 'j');

class PobierzZdjecieTest : public AppTest
{
protected:
    LocalHttpServer serwer{[this](const QByteArray &sciezka) { return odpowiedz(sciezka); }};
    std::atomic<int> zapytania{0};

    LocalHttpServer::Reply odpowiedz(const QByteArray &sciezka)
    {
        ++zapytania;
        LocalHttpServer::Reply r;
        r.body = Zdjecie;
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
        return FolderPobranychZdjec() + NazwaPlikuPobranego(adres);
    }
};

TEST_F(PobierzZdjecieTest, PlainPathsPassWithoutQuestion)
{
    for (const QString &sciezka : {QStringLiteral("C:\\Zdjecia\\a.jpg"), QStringLiteral("[#] zdjecia/b.jpg"),
                                   QStringLiteral("/home/x/ht.jpg"), QString()})
        EXPECT_EQ(PobierzZdjecie(sciezka), sciezka);
    EXPECT_TRUE(ui.questions.isEmpty());
}

TEST_F(PobierzZdjecieTest, CacheNamesAreTheDigestAndASafeExtension)
{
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
    EXPECT_EQ(NazwaPlikuPobranego(QStringLiteral("http://host.pl/zdjecie.jpg")), QStringLiteral("247B9E1DFC2EDF0C5B231F21AC29AE65.jpg"));
}

TEST_F(PobierzZdjecieTest, DownloadsOnceAfterYesAndThenUsesTheCopyWithoutAsking)
{
    const QString adres = serwer.url("/zdjecie.jpg");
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
    EXPECT_EQ(zapytania.load(), 1);
    EXPECT_TRUE(ui.messages.isEmpty());
    // No temporary file is left beside the copy.
    EXPECT_EQ(QDir(FolderPobranychZdjec()).entryList(QDir::Files), QStringList{NazwaPlikuPobranego(adres)});
}

TEST_F(PobierzZdjecieTest, ACachedCopyIsUsedWithoutNetwork)
{
    const QString adres = QStringLiteral("http://127.0.0.1:%1/zdjecie.jpg").arg(LocalHttpServer::closedPort());
    zapiszPlik(wPamieci(adres), "kopia");
    EXPECT_EQ(PobierzZdjecie(adres, opcje()), wPamieci(adres));
    EXPECT_TRUE(ui.questions.isEmpty());
}

TEST_F(PobierzZdjecieTest, DeclinedOrFailedDownloadsGiveTheAddressAndKeepNoFile)
{
    const struct { const char *sciezka; Answer odpowiedz; const char *powod; } przypadki[] = {
        {"/zdjecie.jpg", Answer::No, nullptr},
        {"/zdjecie.jpg", Answer::Cancel, nullptr},
        {"/brak.jpg", Answer::Yes, "404"},
        {"/wolne.jpg", Answer::Yes, "imed out"},
        {"/duze.jpg", Answer::Yes, "larger than 4000 bytes"},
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
        EXPECT_TRUE(ui.messages.first().text.contains(QLatin1String(p.powod))) << ui.messages.first().text.toStdString();
    }
    EXPECT_TRUE(QDir(FolderPobranychZdjec()).entryList(QDir::Files).isEmpty());
    // Asked again the next time the address is met.
    ui.answers = {Answer::No};
    PobierzZdjecie(serwer.url("/zdjecie.jpg"), opcje());
    EXPECT_EQ(ui.questions.size(), 6);
}

TEST_F(PobierzZdjecieTest, AnUnwritableCacheIsReportedAsAFailedDownload)
{
    zapiszPlik(sciezka(QStringLiteral("plik")), "not a folder");
    gFolderProjektow = sciezka(QStringLiteral("plik"));
    const QString adres = serwer.url("/zdjecie.jpg");
    ui.answers = {Answer::Yes};
    EXPECT_EQ(PobierzZdjecie(adres, opcje()), adres);
    EXPECT_EQ(ui.messages.size(), 1);
}

} // namespace
