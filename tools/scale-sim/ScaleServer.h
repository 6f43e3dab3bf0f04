#pragma once
// The serving side of the simulated scale, shared by the command-line simulator and its
// window: a loopback TCP port, a serial line and/or a pseudo-terminal of its own, frames sent
// continuously or on each read command, and lines on standard input:
//   <kg> [stable|unstable]   the weight (continuous frames start again, answers are frames)
//   silent                   no more frames, the link stays up (a scale switched off behind
//                            its converter)
//   raw <bytes>              these bytes once, then silent; "\|" cuts them into separate writes
//                            a few milliseconds apart (escapes: ScaleProtocol::parseRawText)
//   answer <bytes>           every read command is answered with these bytes
//   answer                   read commands get no answer
//   quit

#include "scale-sim/ScaleProtocol.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QTcpServer>
#include <QTimer>
#include <functional>
#include <optional>

class QSocketNotifier;
class QTcpSocket;

namespace devicesim {
class PseudoTerminal;
}

namespace scalesim {

class ScaleServer : public QObject
{
    Q_OBJECT
public:
    explicit ScaleServer(const Config &config, QObject *parent = nullptr);
    ~ScaleServer() override;

    const ScaleProtocol &protocol() const { return m_protocol; }
    void setWeight(qint64 grams, bool stable);
    // Continuous (commandChar -1) or one frame per read command; the weight is kept.
    void setCommandChar(int commandChar);

    // Each returns false with errorString() when the port cannot be opened.
    bool listen(int port);
    quint16 tcpPort() const { return m_server.serverPort(); }
    bool openSerial(const QString &path, int baud);
    // A pseudo-terminal of the simulator's own, its slave path published as link.
    bool openPty(const QString &link);
    QString ptyPath() const;
    QString errorString() const { return m_error; }

    // Frames every intervalMs while continuous and not silent.
    void setInterval(int intervalMs);
    // No frames until a weight line (the "silent" input line).
    void setSilent(bool silent);
    // Weight lines on standard input; "quit" ends the application.
    void readInput();

signals:
    // A weight line set the weight (the window follows it).
    void weightChanged(qint64 grams, bool stable);

private:
    void send(const QByteArray &frame);
    void reply(const QByteArray &received, const std::function<void(const QByteArray &)> &out);
    void handleLine(const QString &line);
    void updateTimer();
    void sendPieces(QList<QByteArray> pieces);

    ScaleProtocol m_protocol;
    QTcpServer m_server;
    QList<QTcpSocket *> m_clients;
    QSerialPort m_serial;
    devicesim::PseudoTerminal *m_pty = nullptr;
    QTimer m_timer;
    int m_interval = 100;
    QSocketNotifier *m_input = nullptr;
    QByteArray m_line;
    QString m_error;
    bool m_silent = false;
    std::optional<QByteArray> m_answer; // what read commands get instead of the weight frame
};

} // namespace scalesim
