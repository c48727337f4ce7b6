#pragma once

// Fetching a web address into memory: the one network request the program makes.

#include "platform/Wynik.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

/// Why a GET failed: a language-table reason, or libcurl's own words.
class HttpError : public std::runtime_error
{
public:
    explicit HttpError(Wynik powod)
        : std::runtime_error((powod.Klucz + QLatin1Char(' ') + powod.Wstawka + QLatin1Char(' ') + powod.Szczegoly)
                                 .toStdString()),
          m_powod(std::move(powod))
    {
    }

    /// The reason, for the window to put into words.
    const Wynik &powod() const { return m_powod; }

private:
    Wynik m_powod;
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
