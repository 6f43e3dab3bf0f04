#pragma once
// The TCP client of a network scale. It hands on whole frames: what a read brings is put
// together by the rules of FrameAssembler (start and end characters; without an end character
// the next start character, the frame length or a silence on the line), so a frame cut over two
// reads, or several frames in one read, still arrive one frame at a time. While it is wanted
// open it reconnects by itself after the scale drops or refuses the connection, and TCP
// keepalive notices a peer that vanished without closing; socket errors are never raised.

#include "devices/FrameAssembler.h"
#include "devices/LineSilence.h"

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
    // Bytes of a frame without an end character; 0: no fixed length.
    void setFrameLength(int length) { m_frames.setFrameLength(length); }
    // How long the line must be quiet to end a frame without an end character; 0: never.
    void setSilenceGap(int ms) { m_silence.setGap(ms); }
    void setReconnectInterval(int ms) { m_reconnectMs = ms; }

    // Starts connecting; raises ClientSocketError for an empty address or a port outside
    // 1..65535. The connection itself is made in the background (see isActive).
    void open();
    void close();
    // Connected to the scale.
    bool isActive() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // Bytes have arrived that the event loop has not read yet.
    bool bytesWaiting() const
    {
        return m_socket.bytesAvailable() > 0 || devices::bytesWaiting(m_socket.socketDescriptor());
    }
    // Opened and not closed since (connected or trying to).
    bool isOpenRequested() const { return m_wanted; }
    // Sends bytes to the scale (the read command of an on-demand scale).
    bool sendText(const QByteArray &data);

signals:
    // One frame as Latin-1 text.
    void frameReceived(const QString &frame);
    void connectionChanged(bool connected);
    // For logs and indicators only: the station does not raise socket errors.
    void errorOccurred(const QString &message);

private:
    void connectNow();
    void onReadyRead();
    void onDisconnected();
    void emitAll(const QList<QByteArray> &frames);
    void keepAlive();

    QTcpSocket m_socket;
    QTimer m_reconnect;
    FrameAssembler m_frames;
    LineSilence m_silence;
    QString m_host;
    int m_port = 0;
    bool m_wanted = false;
    int m_reconnectMs = 2000;
};

} // namespace devices
