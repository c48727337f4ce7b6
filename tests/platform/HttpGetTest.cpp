/*
 * Runs httpGet against a LocalHttpServer whose route function maps each request path to a canned
 * reply: full bodies, a body without Content-Length, a slow reply, error codes, redirects and an
 * authentication challenge. A table-driven test fetches each path with a byte cap and a total
 * timeout. It expects either the exact body or an HttpError whose reason contains a given fragment
 * and the requested address. The remaining tests check that non-web addresses, a closed port and
 * an https address answered by plain HTTP all end in HttpError.
 */
#include "platform/HttpGet.h"
#include "tests/platform/LocalHttpServer.h"

#include <gtest/gtest.h>

namespace {

// 3000 bytes, so a cap of one less (2999) is exactly one byte too small.
const QByteArray Photo = QByteArray(3000, 'j');

// Paths match exactly as they appear in the request line. Any path not listed ends in the 404 at
// the bottom.
LocalHttpServer::Reply route(const QByteArray &path)
{
    LocalHttpServer::Reply reply;
    reply.body = Photo;
    if (path == "/photo.jpg")
        return reply;
    if (path == "/streamed.jpg") {
        // With no Content-Length the client learns the size only by reading until the server
        // closes, so the byte cap has to be enforced while the body streams in.
        reply.contentLength = false;
        return reply;
    }
    if (path == "/slow.jpg") {
        // 5000 ms is far over the 300 ms total timeout used for this path. The server cuts the
        // delay short once the client hangs up.
        reply.delayMs = 5000;
        return reply;
    }
    // Cleared here so every later case, including redirects and errors, sends no body.
    reply.body.clear();
    if (path == "/empty")
        return reply;
    if (path == "/server-error") {
        reply.status = 500;
        return reply;
    }
    // "/loop" redirects to itself, so only a redirect limit can end it. The last two targets use
    // schemes other than HTTP.
    const char *const redirects[][2] = {
        {"/moved", "/photo.jpg"},
        {"/loop", "/loop"},
        {"/to-ftp", "ftp://127.0.0.1/photo.jpg"},
        {"/to-file", "file:///etc/passwd"},
    };
    for (const auto &redirect : redirects) {
        if (path == redirect[0]) {
            reply.status = 302;
            reply.location = redirect[1];
            return reply;
        }
    }
    if (path == "/private.jpg") {
        reply.status = 401;
        reply.headers = "WWW-Authenticate: Basic realm=\"photos\"\r\n";
        return reply;
    }
    reply.status = 404;
    return reply;
}

struct Case
{
    const char *path;
    qint64 maxBytes;
    int totalTimeoutMs;
    const char *failure;  ///< a part of the reason; null when the GET succeeds
    QByteArray body;
};

TEST(HttpGetTest, GetsBodiesAndRefusesEverythingElse)
{
    LocalHttpServer server(route);
    const qint64 fits = Photo.size();
    // Failure fragments are matched as substrings. For example, "edirect" matches both "Redirect"
    // and "redirect".
    const Case cases[] = {
        {"/photo.jpg", fits, 10'000, nullptr, Photo},
        {"/streamed.jpg", fits, 10'000, nullptr, Photo},
        {"/empty", fits, 10'000, nullptr, {}},
        {"/moved", fits, 10'000, nullptr, Photo},
        {"/missing.jpg", fits, 10'000, "404", {}},
        {"/server-error", fits, 10'000, "500", {}},
        {"/private.jpg", fits, 10'000, "401", {}},
        {"/photo.jpg", fits - 1, 10'000, "larger than 2999 bytes", {}},
        {"/streamed.jpg", fits - 1, 10'000, "larger than 2999 bytes", {}},
        {"/slow.jpg", fits, 300, "timed out", {}},
        {"/loop", fits, 10'000, "edirect", {}},
        {"/to-ftp", fits, 10'000, "ftp", {}},
        {"/to-file", fits, 10'000, "file", {}},
    };
    for (const Case &c : cases) {
        HttpGetOptions options;
        options.maxBytes = c.maxBytes;
        options.totalTimeoutMs = c.totalTimeoutMs;
        const QString address = server.url(c.path);
        try {
            const QByteArray body = httpGet(address, options);
            // Reaching this line means no exception was thrown, which is right only for rows whose
            // failure is null.
            EXPECT_EQ(c.failure, nullptr) << c.path << " should have failed";
            EXPECT_EQ(body, c.body) << c.path;
        } catch (const HttpError &error) {
            // ASSERT ends the whole test here, because the reason checks below only make sense for
            // a row expected to fail.
            ASSERT_NE(c.failure, nullptr) << c.path << ": " << qPrintable(error.reason());
            EXPECT_TRUE(error.reason().contains(QLatin1String(c.failure))) << c.path << ": " << qPrintable(error.reason());
            // Every reason must also include the address that was requested.
            EXPECT_TRUE(error.reason().contains(address)) << qPrintable(error.reason());
        }
    }
}

TEST(HttpGetTest, OnlyWebAddressesAreFetched)
{
    // Empty text, a bare file name, a drive path, file and ftp URLs, and an http URL with no host.
    const QString notWeb[] = {
        QString(), QStringLiteral("zdjecie.jpg"), QStringLiteral("C:\\Zdjecia\\a.jpg"),
        QStringLiteral("file:///etc/passwd"), QStringLiteral("ftp://127.0.0.1/a.jpg"), QStringLiteral("http://"),
    };
    for (const QString &address : notWeb) {
        try {
            httpGet(address);
            ADD_FAILURE() << qPrintable(address) << " was fetched";
        } catch (const HttpError &error) {
            EXPECT_TRUE(error.reason().startsWith(QLatin1String("Not a web address"))) << qPrintable(error.reason());
        }
    }
}

TEST(HttpGetTest, NoServerIsAnError)
{
    // closedPort binds and then closes a socket, so nothing listens on the port and the connection
    // is refused.
    const QString address = QStringLiteral("http://127.0.0.1:%1/photo.jpg").arg(LocalHttpServer::closedPort());
    EXPECT_THROW(httpGet(address), HttpError);
}

TEST(HttpGetTest, SecureAddressesNeedAWorkingTlsServer)
{
    // The test server speaks plain HTTP: the TLS handshake must fail, never fall back.
    LocalHttpServer server(route);
    QString address = server.url("/photo.jpg");
    address.replace(QLatin1String("http://"), QLatin1String("https://"));
    HttpGetOptions options;
    // A bounded total timeout keeps the test from hanging if the handshake stalls instead of
    // failing.
    options.totalTimeoutMs = 10'000;
    EXPECT_THROW(httpGet(address, options), HttpError);
}

} // namespace
