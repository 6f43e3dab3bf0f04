#pragma once
// The printer capture's intake: a pseudo-terminal of its own (the station writes to its device
// path) and/or a raw TCP port (port 9100 style, one job per connection). Each stream is cut
// into labels and every label is stored as a file.

#include "printer-capture/LabelCutter.h"
#include "printer-capture/LabelStore.h"

#include <QObject>
#include <QTcpServer>

class QTimer;

namespace devicesim {
class PseudoTerminal;
}

namespace printercapture {

class CaptureServer : public QObject
{
    Q_OBJECT
public:
    CaptureServer(LabelStore &store, int idleMs, QObject *parent = nullptr);
    ~CaptureServer() override;

    // Each returns false with errorString() when the port cannot be opened.
    bool openPty(const QString &link);
    bool listen(int port);
    QString ptyPath() const;
    quint16 tcpPort() const { return m_server.serverPort(); }
    QString errorString() const { return m_error; }
    int count() const { return m_count; }

    // Stores whatever is still pending (before the program ends).
    void finish();

signals:
    void labelStored(const QString &path, const QByteArray &label);
    void storeFailed(const QString &message);

private:
    // One stream: its cutter and its idle timer.
    struct Stream;
    Stream *newStream(QObject *owner);
    void received(Stream *stream, const QByteArray &bytes);
    void store(const QList<QByteArray> &labels);

    LabelStore &m_store;
    int m_idleMs;
    devicesim::PseudoTerminal *m_pty = nullptr;
    QTcpServer m_server;
    QList<Stream *> m_streams;
    int m_count = 0;
    QString m_error;
};

} // namespace printercapture
