#pragma once

// Fetching a web address into memory: the one network request the program makes.

#include <QByteArray>
#include <QString>

#include <stdexcept>

/// Why a GET failed, in words fit for a log or a message box.
class HttpError : public std::runtime_error
{
public:
    explicit HttpError(const QString &reason)
        : std::runtime_error(reason.toStdString()), m_reason(reason) {}

    /// The reason as UTF-16 text.
    const QString &reason() const { return m_reason; }

private:
    QString m_reason;
};

struct HttpGetOptions
{
    qint64 maxBytes = 50 * 1024 * 1024;  ///< a longer body fails
    int connectTimeoutMs = 20'000;       ///< to reach the server
    int totalTimeoutMs = 300'000;        ///< for the whole request, redirects included
    int maxRedirects = 5;
};

/// GETs `address` (http or https only; https with certificate checks,
/// redirects followed to http or https only) and returns the body. Throws
/// HttpError for anything else: a bad address, no connection, a timeout,
/// an HTTP status of 400 or more, or a body longer than options.maxBytes.
QByteArray httpGet(const QString &address, const HttpGetOptions &options = {});
