/*
 * Performs one blocking GET through a libcurl easy handle and collects the body in memory through
 * a write callback that enforces the size cap. The address is checked and encoded first, and
 * libcurl's global setup runs once per process. Every failure, from a rejected address to an
 * oversized body, leaves as an HttpError.
 */
#include "platform/HttpGet.h"

#include <QUrl>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

// Shared between httpGet and appendBody through the write-data pointer; tooLarge records that the
// callback, not the network, ended the transfer.
struct Download
{
    QByteArray body;
    qint64 maxBytes = 0;
    bool tooLarge = false;
};

size_t appendBody(char *data, size_t size, size_t count, void *userData)
{
    auto *download = static_cast<Download *>(userData);
    const size_t bytes = size * count;
    // The cap counts what has arrived so far plus this chunk. With maxBytes 100, 60 bytes held and
    // a 50-byte chunk, the total of 110 exceeds it and nothing of the chunk is kept.
    if (download->body.size() + qint64(bytes) > download->maxBytes) {
        download->tooLarge = true;
        return 0;  // makes the transfer fail with a write error
    }
    download->body.append(data, qsizetype(bytes));
    return bytes;
}

void initialiseCurl()
{
    // The global init has to run once before any handle is made; call_once keeps that true when
    // several threads fetch at the same time.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter
{
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
};

/// The address as libcurl takes it: percent-encoded, http or https only.
QByteArray checkedAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw HttpError(QStringLiteral("Not a web address: %1").arg(address));
    return url.toEncoded();
}

} // namespace

QByteArray httpGet(const QString &address, const HttpGetOptions &options)
{
    const QByteArray url = checkedAddress(address);
    initialiseCurl();
    // The deleter frees the handle on every return and on every throw below.
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        throw HttpError(QStringLiteral("The HTTP client could not be started"));

    Download download;
    download.maxBytes = options.maxBytes;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL *handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    // Keeps libcurl from using signals for its timeouts, which would disturb a multi-threaded
    // program.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, long(options.maxRedirects));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeoutMs));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(options.totalTimeoutMs));
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    // Refuses a body announced as too long before any of it arrives.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Arvelin");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &download);

    const CURLcode result = curl_easy_perform(handle);
    long status = 0;
    // The status stays 0 when no reply came.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // FAILONERROR lets some authentication replies through; the status decides.
    if (result == CURLE_OK && status >= 400)
        throw HttpError(QStringLiteral("%1: the server answered %2").arg(address).arg(status));
    if (result == CURLE_OK)
        return download.body;
    // The cap is hit either by the callback or by libcurl refusing the announced length; both give
    // the same message.
    if (download.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        throw HttpError(QStringLiteral("%1: the file is larger than %2 bytes").arg(address).arg(options.maxBytes));
    const QString detail = errorText[0] ? QString::fromUtf8(errorText).trimmed()
                                        : QString::fromUtf8(curl_easy_strerror(result));
    throw HttpError(QStringLiteral("%1: %2").arg(address, detail));
}
