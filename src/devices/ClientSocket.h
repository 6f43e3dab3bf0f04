#pragma once
// The TCP client of a network scale. It hands on whole frames: what a read brings is put
// together with the start and end characters of the scale's frames, so a frame cut over two
// reads, or several frames in one read, still arrive one frame at a time. Without an end
// character every read is passed on as it came. While it is wanted open it reconnects by
// itself after the scale drops or refuses the connection; socket errors are never raised.

#include "devices/FrameAssembler.h"

#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <stdexcept>

namespace devices {

class ClientSocketError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class ClientSocket : public QObject
{
    Q_OBJECT
public:
    explicit ClientSocket(QObject *parent = nullptr);
    ~ClientSocket() override;

    const QString &host() const { return m_host; }
    void setHost(const QString &host) { m_host = host; }
    int port() const { return m_port; }
    void setPort(int port) { m_port = port; }
    // Character codes of the frames' first and last characters; 0 means none.
    void setFrameDelimiters(int startCode, int endCode);
    void setReconnectInterval(int ms) { m_reconnectMs = ms; }

    // Starts connecting; raises ClientSocketError for an empty address or a port outside
    // 1..65535. The connection itself is made in the background (see isActive).
    void open();
    void close();
    // Connected to the scale.
    bool isActive() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // Opened and not closed since (connected or trying to).
    bool isOpenRequested() const { return m_wanted; }
    // Sends bytes to the scale (the read command of an on-demand scale).
    bool sendText(const QByteArray &data);

signals:
    // One frame (or one read, without an end character) as Latin-1 text.
    void frameReceived(const QString &frame);
    void connectionChanged(bool connected);
    // For logs and indicators only: the station does not raise socket errors.
    void errorOccurred(const QString &message);

private:
    void connectNow();
    void onReadyRead();
    void onDisconnected();

    QTcpSocket m_socket;
    QTimer m_reconnect;
    FrameAssembler m_frames;
    QString m_host;
    int m_port = 0;
    bool m_wanted = false;
    int m_reconnectMs = 2000;
};

} // namespace devices
