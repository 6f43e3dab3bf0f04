/*
 * Takes printer bytes from a pseudo-terminal and from TCP clients, cuts them into labels and
 * stores them. Each source gets its own Stream, so the bytes of two jobs never mix in one cutter.
 * Data runs from received() through the stream's cutter to store(), which writes each label and
 * signals the outcome; the idle timer and the end of a connection hand their labels to store() as
 * well.
 */
#include "printer-capture/CaptureServer.h"

#include "common/PseudoTerminal.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace printercapture {

struct CaptureServer::Stream
{
    ~Stream() { delete idle; }
    LabelCutter cutter;
    QTimer *idle = nullptr;
};

CaptureServer::CaptureServer(LabelStore &store, int idleMs, QObject *parent)
    : QObject(parent), m_store(store), m_idleMs(idleMs)
{
}

CaptureServer::~CaptureServer()
{
    qDeleteAll(m_streams);
}

CaptureServer::Stream *CaptureServer::newStream(QObject *owner)
{
    auto *stream = new Stream;
    // Parented to the owner yet deleted by ~Stream, so a stream must be deleted while its owner
    // still exists.
    stream->idle = new QTimer(owner);
    stream->idle->setSingleShot(true);
    stream->idle->setInterval(m_idleMs);
    connect(stream->idle, &QTimer::timeout, this, [this, stream] { store(stream->cutter.idle()); });
    m_streams.append(stream);
    return stream;
}

void CaptureServer::received(Stream *stream, const QByteArray &bytes)
{
    store(stream->cutter.feed(bytes));
    if (stream->cutter.hasPending())
        stream->idle->start();
    else
        stream->idle->stop();
}

void CaptureServer::store(const QList<QByteArray> &labels)
{
    for (const QByteArray &label : labels) {
        const QString path = m_store.write(label);
        if (path.isEmpty()) {
            emit storeFailed(m_store.errorString());
            continue;
        }
        // Counted before the signal, so a slot that reads count() finds this label included.
        ++m_count;
        emit labelStored(path, label);
    }
}

bool CaptureServer::openPty(const QString &link)
{
    m_pty = new devicesim::PseudoTerminal(this);
    if (!m_pty->open(link)) {
        // Copied out before the terminal that holds it is deleted.
        m_error = m_pty->errorString();
        delete m_pty;
        m_pty = nullptr;
        return false;
    }
    Stream *stream = newStream(m_pty);
    connect(m_pty, &devicesim::PseudoTerminal::received, this,
            [this, stream](const QByteArray &bytes) { received(stream, bytes); });
    return true;
}

QString CaptureServer::ptyPath() const
{
    return m_pty ? m_pty->slavePath() : QString();
}

bool CaptureServer::listen(int port)
{
    if (!m_server.listen(QHostAddress::LocalHost, quint16(port))) {
        m_error = QStringLiteral("cannot listen on 127.0.0.1:%1: %2")
                      .arg(port)
                      .arg(m_server.errorString());
        return false;
    }
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One newConnection may stand for several waiting clients.
        while (QTcpSocket *client = m_server.nextPendingConnection()) {
            Stream *stream = newStream(client);
            connect(client, &QTcpSocket::readyRead, this,
                    [this, client, stream] { received(stream, client->readAll()); });
            // the end of a job ends its last label at once
            connect(client, &QTcpSocket::disconnected, this, [this, client, stream] {
                // Bytes still unread go to the cutter before finish() empties it; the stream and
                // its timer are then deleted ahead of the client that owns the timer.
                received(stream, client->readAll());
                store(stream->cutter.finish());
                m_streams.removeAll(stream);
                delete stream;
                client->deleteLater();
            });
        }
    });
    return true;
}

void CaptureServer::finish()
{
    for (Stream *stream : std::as_const(m_streams))
        store(stream->cutter.finish());
}

} // namespace printercapture
