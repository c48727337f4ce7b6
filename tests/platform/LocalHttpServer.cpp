/*
 * Implements the test HTTP server on POSIX sockets. The constructor binds a loopback socket on a
 * kernel-chosen port and starts a thread that accepts and answers one connection at a time. Each
 * answer reads the request head and passes its path to the handler. It then waits for any delay
 * and writes a status line, "Connection: close", an optional Content-Length and Location, the
 * extra headers and the body. The atomic m_stop flag, checked every few milliseconds, lets the
 * destructor end the loop and any pending delay before joining the thread.
 */
#include "tests/platform/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QList>

#include <chrono>

namespace {

// Binding to port 0 lets the kernel choose a free port, and getsockname reads back which one. Any
// failure aborts the test run through qFatal.
int boundSocket(int &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        qFatal("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), length) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        qFatal("bind failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

bool waitReadable(int fd, int ms)
{
    pollfd entry{fd, POLLIN, 0};
    // True only when data or a pending connection is ready within ms; timeouts and errors both
    // give false.
    return ::poll(&entry, 1, ms) > 0;
}

void sendAll(int fd, const QByteArray &bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL stops a write to a closed peer from raising SIGPIPE, which would end the
        // test process.
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return;  // the client went away, as a client with a size cap does
        sent += n;
    }
}

} // namespace

LocalHttpServer::LocalHttpServer(Handler handler)
    : m_handler(std::move(handler))
{
    m_listener = boundSocket(m_port);
    if (::listen(m_listener, 8) != 0)
        qFatal("listen failed");
    // The thread starts only once the socket is listening, so serve never polls an unready
    // listener.
    m_thread = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer()
{
    // serve checks m_stop at least every 20 ms, so join returns promptly even during a delayed
    // reply. The listener is closed only after the thread has finished with it.
    m_stop = true;
    m_thread.join();
    ::close(m_listener);
}

QString LocalHttpServer::url(const char *path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(QLatin1String(path));
}

int LocalHttpServer::closedPort()
{
    // The socket exists only long enough to learn a free port, so nothing is left listening there.
    int port = 0;
    ::close(boundSocket(port));
    return port;
}

void LocalHttpServer::serve()
{
    while (!m_stop) {
        // A 20 ms poll instead of a blocking accept lets the loop notice m_stop.
        if (!waitReadable(m_listener, 20))
            continue;
        const int connection = ::accept(m_listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        answer(connection);
        ::close(connection);
    }
}

void LocalHttpServer::answer(int connection)
{
    QByteArray request;
    // Reads until the blank line that ends the headers. It stops early once 16384 bytes are in and
    // answers anyway; any request body is ignored.
    while (!request.contains("\r\n\r\n") && request.size() < 16384) {
        // A second of silence, a stop request or a closed connection drops the request without a
        // reply.
        if (m_stop || !waitReadable(connection, 1000))
            return;
        char buffer[4096];
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        request.append(buffer, n);
    }
    // "GET /path HTTP/1.1"
    const QList<QByteArray> words = request.left(request.indexOf('\r')).split(' ');
    // The path is the second word of the request line; a line with fewer words passes an empty
    // path.
    const Reply reply = m_handler(words.size() > 1 ? words.at(1) : QByteArray());
    // A client that hangs up during the delay gets no reply at all.
    if (!waitUnlessGone(connection, reply.delayMs))
        return;
    // The reason phrase is "Status" whatever the code.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\nConnection: close\r\n";
    if (reply.contentLength)
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (!reply.location.isEmpty())
        head += "Location: " + reply.location + "\r\n";
    sendAll(connection, head + reply.headers + "\r\n" + reply.body);
}

bool LocalHttpServer::waitUnlessGone(int connection, int ms) const
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        // POLLRDHUP reports the peer shutting its side. Polling every 5 ms notices a hang-up or
        // m_stop quickly, and a delay of 0 skips the loop.
        pollfd entry{connection, POLLRDHUP, 0};
        if (m_stop || (::poll(&entry, 1, 5) > 0 && (entry.revents & (POLLRDHUP | POLLHUP | POLLERR))))
            return false;
    }
    return !m_stop;
}
