#pragma once
// A TCP relay on loopback in front of the test server's unix socket that counts the client's
// round trips (a simple query, or an extended-protocol batch closed by Sync) and can cut the
// link instead of forwarding a chosen one (the server never sees it), or after forwarding it
// with the server's answer dropped (the server has done it, the client never hears so); either
// way the client finds the connection gone. It runs on its own thread, as the module's libpq
// calls block the GUI thread.

#include <QByteArray>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace e2e {

class LinkBreaker
{
public:
    // upstream: the server's unix socket path.
    explicit LinkBreaker(QByteArray upstream);
    ~LinkBreaker();
    LinkBreaker(const LinkBreaker &) = delete;
    LinkBreaker &operator=(const LinkBreaker &) = delete;

    bool start();
    int port() const { return m_port; }
    // The server's unix socket for the environment ./test exports (PGHOST, PGPORT).
    static QByteArray serverSocket();

    // Round trips forwarded so far, over every connection.
    int roundTrips() const { return m_count.load(); }
    // Cuts every link instead of forwarding round trip number `n` (1-based, counted as
    // roundTrips() counts); 0 never cuts.
    void cutAt(int n) { m_cutAt.store(n); }
    // Forwards round trip `n`, waits for the server's whole answer (up to ReadyForQuery), drops
    // it and cuts every link; 0 never does.
    void dropAnswerAt(int n) { m_dropAt.store(n); }
    bool cut() const { return m_cut.load(); }
    int connectionsAccepted() const { return m_accepted.load(); }
    // The statement texts parsed in each round trip so far ("" for prepared reuse).
    QStringList texts() const;

private:
    void acceptLoop();
    void relay(int client);
    void dropAnswer(int server);

    QByteArray m_upstream;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_count{0};
    std::atomic<int> m_cutAt{0};
    std::atomic<int> m_dropAt{0};
    std::atomic<bool> m_cut{false};
    std::atomic<int> m_accepted{0};
    mutable std::mutex m_mutex;
    QStringList m_texts;
    std::thread m_acceptor;
    std::vector<std::thread> m_relays;
};

} // namespace e2e
