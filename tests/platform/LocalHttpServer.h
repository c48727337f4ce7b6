#pragma once

// A tiny HTTP/1.1 server on 127.0.0.1 for the download tests: one
// connection at a time, every reply closes its connection.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

class LocalHttpServer
{
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        QByteArray location;         ///< a Location header when not empty
        QByteArray headers;          ///< further header lines, each ending in CR LF
        int delayMs = 0;             ///< waits this long before answering (less when the client hangs up)
        bool contentLength = true;   ///< false: the body ends when the connection closes
    };

    using Handler = std::function<Reply(const QByteArray &path)>;

    /// Starts serving on a free port; replies come from `handler`.
    explicit LocalHttpServer(Handler handler);

    /// Stops serving, ending a delayed reply at once.
    ~LocalHttpServer();

    LocalHttpServer(const LocalHttpServer &) = delete;
    LocalHttpServer &operator=(const LocalHttpServer &) = delete;

    /// The address of `path` on this server.
    QString url(const char *path) const;

    /// A port on 127.0.0.1 where nothing listens.
    static int closedPort();

private:
    void serve();
    void answer(int connection);
    /// Waits `ms`; false when the server stops or the client hangs up first.
    bool waitUnlessGone(int connection, int ms) const;

    Handler m_handler;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
