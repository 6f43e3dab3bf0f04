/*
 * Keeps one TCP connection going and turns its bytes into frames. open() marks the connection as
 * wanted and connectNow() makes each attempt; a drop or a failed attempt starts the one-shot
 * m_reconnect timer, which leads back to connectNow(). Incoming bytes go from onReadyRead()
 * through m_frames to emitAll(), and m_silence uses the same exit for a frame that a quiet line
 * ends.
 */
#include "devices/ClientSocket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace devices {

ClientSocket::ClientSocket(QObject *parent)
    : QObject(parent),
      m_silence([this] { return devices::bytesWaiting(m_socket.socketDescriptor()); },
                [this] { emitAll(m_frames.silence()); }, this)
{
    m_silence.setGap(kDefaultSilenceGapMs);
    m_reconnect.setSingleShot(true);
    connect(&m_reconnect, &QTimer::timeout, this, &ClientSocket::connectNow);
    connect(&m_socket, &QTcpSocket::readyRead, this, &ClientSocket::onReadyRead);
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_frames.clear();
        keepAlive();
        emit connectionChanged(true);
    });
    connect(&m_socket, &QTcpSocket::disconnected, this, &ClientSocket::onDisconnected);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        emit errorOccurred(m_socket.errorString());
        // A refused or failed attempt ends in UnconnectedState without "disconnected".
        if (m_wanted && m_socket.state() == QAbstractSocket::UnconnectedState &&
            !m_reconnect.isActive() && m_reconnectMs > 0)
            m_reconnect.start(m_reconnectMs);
    });
}

ClientSocket::~ClientSocket()
{
    // Cleared before abort(), which can emit "disconnected" at once: onDisconnected() would
    // otherwise start the reconnect timer. close() keeps the same order.
    m_wanted = false;
    m_socket.abort();
}

void ClientSocket::setFrameDelimiters(int startCode, int endCode)
{
    m_frames.setStartString(startCode > 0 ? QByteArray(1, char(startCode)) : QByteArray());
    m_frames.setStopString(endCode > 0 ? QByteArray(1, char(endCode)) : QByteArray());
}

void ClientSocket::open()
{
    if (m_host.trimmed().isEmpty())
        throw ClientSocketError("Endereço da balança não informado.");
    if (m_port < 1 || m_port > 65535)
        throw ClientSocketError(
            QStringLiteral("Porta TCP inválida: %1.").arg(m_port).toStdString());
    m_wanted = true;
    connectNow();
}

void ClientSocket::connectNow()
{
    // An attempt under way or a live connection is left alone, so a second open() does not restart
    // it.
    if (!m_wanted || m_socket.state() != QAbstractSocket::UnconnectedState)
        return;
    // Leftovers of the last connection must not join the first bytes of the new one.
    m_frames.clear();
    m_silence.stop();
    m_socket.connectToHost(m_host.trimmed(), quint16(m_port));
}

void ClientSocket::close()
{
    m_wanted = false;
    m_reconnect.stop();
    m_socket.abort();
    m_frames.clear();
    m_silence.stop();
}

// True means that the socket took all the bytes for sending, not that the scale received them.
// Without a connection nothing is queued for later.
bool ClientSocket::sendText(const QByteArray &data)
{
    if (!isActive())
        return false;
    const bool written = m_socket.write(data) == data.size();
    m_socket.flush();
    return written;
}

void ClientSocket::onReadyRead()
{
    const QList<QByteArray> frames = m_frames.feed(m_socket.readAll());
    // The timer is set before the frames go out, because a receiver may call close(): restarting
    // it afterwards would leave it running on a closed socket.
    if (m_frames.endsAtSilence() && m_frames.pending() > 0)
        m_silence.restart();
    else
        m_silence.stop();
    emitAll(frames);
}

void ClientSocket::emitAll(const QList<QByteArray> &frames)
{
    for (const QByteArray &frame : frames)
        emit frameReceived(QString::fromLatin1(frame));
}

// A scale switched off behind its converter, or a cable pulled, never closes the connection:
// keepalive probes find out within about half a minute instead of the system's two hours.
void ClientSocket::keepAlive()
{
    m_socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    const int fd = int(m_socket.socketDescriptor());
    if (fd < 0)
        return;
    // Probing starts after 10 s without traffic, and three probes 5 s apart may go unanswered: 10
    // + 3 * 5 = 25 s.
    const int idle = 10, interval = 5, probes = 3;
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
}

void ClientSocket::onDisconnected()
{
    m_frames.clear();
    m_silence.stop();
    // Emitted before m_wanted is tested, so a receiver that calls close() here prevents the
    // reconnect.
    emit connectionChanged(false);
    if (m_wanted && m_reconnectMs > 0)
        m_reconnect.start(m_reconnectMs);
}

} // namespace devices
