/*
 * Relays PostgreSQL connections from a loopback TCP port to a unix socket, splitting the client's
 * bytes into messages so that a chosen round trip can be withheld or its answer discarded. start()
 * opens the port and runs acceptLoop on one thread, which gives each client a relay thread of its
 * own. The relays share atomic counters and flags with the test's thread, and a mutex guards the
 * collected texts. Round trips are numbered across all connections, so cutAt and dropAnswerAt have
 * to be set before the chosen number is reached.
 */
#include "support/LinkBreaker.h"

#include <QtEndian>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace e2e {

namespace {

bool writeAll(int fd, const char *data, qsizetype size)
{
    // send may take only part of the data, so the rest is offered again; MSG_NOSIGNAL turns a
    // closed peer into an error return instead of a SIGPIPE that could end the test process.
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

int connectUnix(const QByteArray &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    qstrncpy(addr.sun_path, path.constData(), sizeof(addr.sun_path));
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

LinkBreaker::LinkBreaker(QByteArray upstream) : m_upstream(std::move(upstream)) {}

LinkBreaker::~LinkBreaker()
{
    // The acceptor is joined first because it alone adds to m_relays; after that the vector can't
    // change while its threads are joined. Both loops wake from poll within 50 ms to check m_stop.
    m_stop = true;
    if (m_acceptor.joinable())
        m_acceptor.join();
    for (std::thread &t : m_relays)
        t.join();
    if (m_listen >= 0)
        ::close(m_listen);
}

QByteArray LinkBreaker::serverSocket()
{
    QByteArray port = qgetenv("PGPORT");
    if (port.isEmpty())
        port = "5432";
    return qgetenv("PGHOST") + "/.s.PGSQL." + port;
}

bool LinkBreaker::start()
{
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    // The port is left 0 in addr, so the system picks a free one and getsockname reads it back.
    if (::bind(m_listen, reinterpret_cast<sockaddr *>(&addr), len) != 0 ||
        ::listen(m_listen, 8) != 0 ||
        ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&addr), &len) != 0)
        return false;
    m_port = ntohs(addr.sin_port);
    m_acceptor = std::thread([this] { acceptLoop(); });
    return true;
}

QStringList LinkBreaker::texts() const
{
    std::lock_guard lock(m_mutex);
    return m_texts;
}

// Reads the server's messages until ReadyForQuery and keeps none of them.
void LinkBreaker::dropAnswer(int server)
{
    QByteArray answer;
    for (;;) {
        while (answer.size() >= 5) {
            // The length counts its own four bytes but not the type byte: ReadyForQuery has length
            // 5 and takes 6 bytes.
            const qint32 length = qFromBigEndian<qint32>(answer.constData() + 1);
            if (answer.size() < 1 + length)
                break;
            const char type = answer.at(0);
            answer.remove(0, 1 + length);
            if (type == 'Z')
                return;
        }
        pollfd p{server, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0)
            return;
        char buffer[16384];
        const ssize_t n = ::recv(server, buffer, sizeof(buffer), 0);
        if (n <= 0)
            return;
        answer.append(buffer, n);
    }
}

void LinkBreaker::acceptLoop()
{
    while (!m_stop) {
        pollfd p{m_listen, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int client = ::accept(m_listen, nullptr, nullptr);
        if (client < 0)
            continue;
        ++m_accepted;
        m_relays.emplace_back([this, client] { relay(client); });
    }
}

// Client bytes are parsed into messages; those of one round trip are held until it ends, then
// forwarded together, or dropped with both sockets when it is the round trip to cut.
void LinkBreaker::relay(int client)
{
    const int server = connectUnix(m_upstream);
    if (server < 0) {
        ::close(client);
        return;
    }
    QByteArray in, held;
    QString heldText;
    bool startup = true; // the first message carries no type byte
    bool open = true;
    while (open && !m_stop) {
        pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
        if (::poll(fds, 2, 50) <= 0)
            continue;
        char buffer[16384];
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = ::recv(server, buffer, sizeof(buffer), 0);
            open = n > 0 && writeAll(client, buffer, n);
        }
        if (!open || !(fds[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
        if (n <= 0)
            break;
        in.append(buffer, n);
        for (;;) {
            const int header = startup ? 4 : 5;
            if (in.size() < header)
                break;
            const qint32 length = qFromBigEndian<qint32>(in.constData() + header - 4);
            // After startup, a Sync with length 4 gives 5 - 4 + 4 = 5 bytes; the startup message
            // has no type byte, so its total is the length itself.
            const qsizetype total = header - 4 + length;
            if (in.size() < total)
                break;
            const QByteArray message = in.left(total);
            in.remove(0, total);
            if (startup) {
                startup = false;
                open = writeAll(server, message.constData(), message.size());
                continue;
            }
            const char type = message.at(0);
            held += message;
            const QByteArray body = message.mid(5);
            if (type == 'P') // Parse: statement name, then its text
                heldText += QString::fromUtf8(body.constData() + body.indexOf('\0') + 1) + u' ';
            else if (type == 'Q')
                heldText += QString::fromUtf8(body.constData());
            // Parse, Bind and Execute stay held until one of these arrives: Sync, Query,
            // Terminate, Flush or a password reply. The last three release the held bytes without
            // counting as a round trip.
            if (type != 'S' && type != 'Q' && type != 'X' && type != 'H' && type != 'p')
                continue;
            bool drop = false;
            if (type == 'S' || type == 'Q') {
                const int number = ++m_count;
                {
                    std::lock_guard lock(m_mutex);
                    m_texts.append(heldText.trimmed());
                }
                heldText.clear();
                // Numbers start at 1, so a target of 0 matches nothing. The held bytes are left
                // unsent, and leaving the loop closes both sockets.
                if (number == m_cutAt.load()) {
                    m_cut = true;
                    open = false;
                    break;
                }
                drop = number == m_dropAt.load();
            }
            open = writeAll(server, held.constData(), held.size());
            held.clear();
            // Reading up to ReadyForQuery before closing lets the server finish the round trip
            // first.
            if (drop) {
                dropAnswer(server);
                m_cut = true;
                open = false;
                break;
            }
        }
    }
    ::close(server);
    ::close(client);
}

} // namespace e2e
