/*
 * Sends a simulated scale's frames over TCP, serial and pseudo-terminal links and takes orders
 * from standard input. Everything runs on the Qt event loop: while continuous and not silent, a
 * timer sends the protocol's current frame to each open link, whereas a read command is answered
 * only on the link it came from. The mode, the silent flag and the interval meet in updateTimer(),
 * which the setters call after a change. Opening a link or setting the weight does not start the
 * timer, so a caller can set up links first and then call setInterval().
 */
#include "scale-sim/ScaleServer.h"

#include "common/PseudoTerminal.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <cstdio>
#include <unistd.h>

namespace scalesim {

ScaleServer::ScaleServer(const Config &config, QObject *parent)
    : QObject(parent), m_protocol(config)
{
    // The frame is built at each tick, so a new weight shows in the next one without touching the
    // timer.
    connect(&m_timer, &QTimer::timeout, this, [this] { send(m_protocol.frame()); });
}

ScaleServer::~ScaleServer() = default;

void ScaleServer::setWeight(qint64 grams, bool stable)
{
    m_protocol.setWeight(grams, stable);
}

void ScaleServer::setCommandChar(int commandChar)
{
    Config config = m_protocol.config();
    config.commandChar = commandChar;
    // A copy, because the assignment below replaces the protocol and the weight has to be carried
    // over.
    const ScaleProtocol previous = m_protocol;
    m_protocol = ScaleProtocol(config);
    m_protocol.setWeight(previous.grams(), previous.stable());
    updateTimer();
}

bool ScaleServer::listen(int port)
{
    // Port 0 lets the system choose a free port, which tcpPort() then reports.
    if (!m_server.listen(QHostAddress::LocalHost, quint16(port))) {
        m_error = QStringLiteral("cannot listen on 127.0.0.1:%1: %2")
                      .arg(port)
                      .arg(m_server.errorString());
        return false;
    }
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *client = m_server.nextPendingConnection()) {
            m_clients.append(client);
            connect(client, &QTcpSocket::readyRead, this, [this, client] {
                reply(client->readAll(), [client](const QByteArray &b) { client->write(b); });
            });
            connect(client, &QTcpSocket::disconnected, this, [this, client] {
                // Off the list first, so that send() cannot write to a socket awaiting deletion.
                m_clients.removeAll(client);
                client->deleteLater();
            });
        }
    });
    return true;
}

bool ScaleServer::openSerial(const QString &path, int baud)
{
    m_serial.setPortName(path);
    m_serial.setBaudRate(baud);
    if (!m_serial.open(QIODevice::ReadWrite)) {
        m_error = QStringLiteral("cannot open %1: %2").arg(path, m_serial.errorString());
        return false;
    }
    connect(&m_serial, &QSerialPort::readyRead, this, [this] {
        reply(m_serial.readAll(), [this](const QByteArray &b) { m_serial.write(b); });
    });
    return true;
}

bool ScaleServer::openPty(const QString &link)
{
    // Non-null m_pty means an open terminal to send() and ptyPath(), hence the reset on failure.
    m_pty = new devicesim::PseudoTerminal(this);
    if (!m_pty->open(link)) {
        m_error = m_pty->errorString();
        delete m_pty;
        m_pty = nullptr;
        return false;
    }
    m_pty->setMaxBacklog(64); // about half a second of frames
    connect(m_pty, &devicesim::PseudoTerminal::received, this, [this](const QByteArray &bytes) {
        reply(bytes, [this](const QByteArray &b) { m_pty->write(b); });
    });
    return true;
}

QString ScaleServer::ptyPath() const
{
    return m_pty ? m_pty->slavePath() : QString();
}

void ScaleServer::setInterval(int intervalMs)
{
    m_interval = intervalMs;
    updateTimer();
}

void ScaleServer::setSilent(bool silent)
{
    m_silent = silent;
    updateTimer();
}

void ScaleServer::updateTimer()
{
    // Starting a running timer restarts it, so the next frame comes a full interval after this
    // call.
    if (m_protocol.onDemand() || m_silent)
        m_timer.stop();
    else
        m_timer.start(m_interval);
}

void ScaleServer::reply(const QByteArray &received,
                        const std::function<void(const QByteArray &)> &out)
{
    QByteArray answer = m_protocol.answer(received);
    // One copy per command byte: with command R and answer AB, receiving RxR sends ABAB. A set but
    // empty m_answer gives silence, while an unset one leaves the protocol's answer.
    if (m_answer && m_protocol.onDemand())
        answer = m_answer->repeated(received.count(char(m_protocol.config().commandChar)));
    if (!answer.isEmpty())
        out(answer);
}

void ScaleServer::send(const QByteArray &frame)
{
    for (QTcpSocket *client : std::as_const(m_clients))
        client->write(frame);
    if (m_serial.isOpen())
        m_serial.write(frame);
    if (m_pty)
        m_pty->write(frame);
}

void ScaleServer::readInput()
{
    m_input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_input, &QSocketNotifier::activated, this, [this] {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) { // end of input: keep sending what we have
            // At end of input the descriptor stays readable, and an enabled notifier would fire
            // without pause.
            m_input->setEnabled(false);
            return;
        }
        // A read may end mid-line, so the rest waits here: "12.3" then "45 stable\n" makes one
        // line.
        m_line.append(buffer, int(n));
        for (qsizetype end; (end = m_line.indexOf('\n')) >= 0;) {
            QString line = QString::fromUtf8(m_line.left(end));
            if (line.endsWith(u'\r'))
                line.chop(1);
            m_line.remove(0, end + 1);
            handleLine(line);
        }
    });
}

void ScaleServer::handleLine(const QString &input)
{
    const QString line = input.trimmed();
    if (line.isEmpty())
        return;
    if (line == u"quit") {
        QCoreApplication::quit();
        return;
    }
    const auto report = [](const QString &text) {
        std::fprintf(stdout, "%s\n", qPrintable(text));
        std::fflush(stdout);
    };
    // Taken from the trimmed line, but the bytes come from the untrimmed input: "raw  A" with two
    // spaces yields " A".
    const QString command = line.section(u' ', 0, 0);
    // The bytes after "raw " or "answer " as typed, spaces included.
    const QString bytes = input.mid(input.indexOf(command) + command.size() + 1);
    if (command == u"silent" || command == u"raw" || command == u"answer") {
        QList<QByteArray> pieces;
        if (command != u"silent" && !ScaleProtocol::parseRawText(bytes, &pieces)) {
            std::fprintf(stderr, "%s: bad bytes: %s\n",
                         qPrintable(QCoreApplication::applicationName()), qPrintable(bytes));
            return;
        }
        if (command == u"answer") {
            // Cuts between pieces vanish here; the answer goes out in one write.
            m_answer = pieces.join();
        } else {
            // Silence comes first, so that no timed frame lands between the pieces.
            setSilent(true);
            if (command == u"raw")
                sendPieces(pieces);
        }
        report(command);
        return;
    }
    qint64 grams = 0;
    bool stable = true;
    if (!ScaleProtocol::parseWeightLine(line, &grams, &stable)) {
        std::fprintf(stderr, "%s: not a weight line: %s\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(line));
        return;
    }
    m_protocol.setWeight(grams, stable);
    m_answer.reset();
    setSilent(false);
    report(QStringLiteral("weight %1 %2")
               .arg(line.section(u' ', 0, 0),
                    stable ? QStringLiteral("stable") : QStringLiteral("unstable")));
    // Emitted only for typed weights; setWeight() does not signal back to its caller.
    emit weightChanged(grams, stable);
}

void ScaleServer::sendPieces(QList<QByteArray> pieces)
{
    if (pieces.isEmpty())
        return;
    send(pieces.takeFirst());
    // Pushes the piece out now, instead of leaving it buffered where the next could join it. Three
    // pieces leave at about 0, 20 and 40 ms.
    for (QTcpSocket *client : std::as_const(m_clients))
        client->flush();
    if (m_serial.isOpen())
        m_serial.flush();
    // The next piece a moment later, so that the reader gets it in a read of its own.
    if (!pieces.isEmpty())
        QTimer::singleShot(20, this, [this, pieces] { sendPieces(pieces); });
}

} // namespace scalesim
