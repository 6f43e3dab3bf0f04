// scale-sim: a scale on a loopback TCP port or on a serial line (a tty path such as one end of
// a socat pseudo-terminal pair). It sends frames continuously or answers a read command, with
// the weight and stability of its command line, changed by lines on standard input
// ("12.345 stable", "0.5 unstable", "quit").
#include "scale-sim/ScaleProtocol.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

using scalesim::ScaleProtocol;

namespace {

void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "scale-sim: %s\n", qPrintable(message));
    std::exit(2);
}

int intOption(const QCommandLineParser &p, const QString &name, int min, int max)
{
    bool ok = false;
    const int v = p.value(name).toInt(&ok);
    if (!ok || v < min || v > max)
        fail(QStringLiteral("--%1 must be a number from %2 to %3").arg(name).arg(min).arg(max));
    return v;
}

char charOption(const QCommandLineParser &p, const QString &name)
{
    const QString v = p.value(name);
    if (v.isEmpty())
        return 0;
    if (v.size() != 1 || v[0].unicode() > 0x7e)
        fail(QStringLiteral("--%1 takes one ASCII character").arg(name));
    return char(v[0].unicode());
}

class Simulator : public QObject
{
public:
    explicit Simulator(const scalesim::Config &config) : m_protocol(config) {}

    ScaleProtocol &protocol() { return m_protocol; }

    void listen(int port)
    {
        if (!m_server.listen(QHostAddress::LocalHost, quint16(port)))
            fail(QStringLiteral("cannot listen on 127.0.0.1:%1: %2")
                     .arg(port)
                     .arg(m_server.errorString()));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_server.nextPendingConnection()) {
                m_clients.append(client);
                connect(client, &QTcpSocket::readyRead, this,
                        [this, client] { client->write(m_protocol.answer(client->readAll())); });
                connect(client, &QTcpSocket::disconnected, this, [this, client] {
                    m_clients.removeAll(client);
                    client->deleteLater();
                });
            }
        });
        say(QStringLiteral("listening on 127.0.0.1:%1").arg(m_server.serverPort()));
    }

    void openSerial(const QString &path, int baud)
    {
        m_serial.setPortName(path);
        m_serial.setBaudRate(baud);
        if (!m_serial.open(QIODevice::ReadWrite))
            fail(QStringLiteral("cannot open %1: %2").arg(path, m_serial.errorString()));
        connect(&m_serial, &QSerialPort::readyRead, this,
                [this] { m_serial.write(m_protocol.answer(m_serial.readAll())); });
        say(QStringLiteral("serial open %1").arg(path));
    }

    void startSending(int intervalMs)
    {
        if (m_protocol.onDemand())
            return;
        connect(&m_timer, &QTimer::timeout, this, [this] { send(m_protocol.frame()); });
        m_timer.start(intervalMs);
    }

    void readInput()
    {
        m_input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(m_input, &QSocketNotifier::activated, this, [this] {
            char buffer[512];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) { // end of input: keep sending what we have
                m_input->setEnabled(false);
                return;
            }
            m_line.append(buffer, int(n));
            for (qsizetype end; (end = m_line.indexOf('\n')) >= 0;) {
                const QString line = QString::fromUtf8(m_line.left(end)).trimmed();
                m_line.remove(0, end + 1);
                handleLine(line);
            }
        });
    }

private:
    void send(const QByteArray &frame)
    {
        for (QTcpSocket *client : std::as_const(m_clients))
            client->write(frame);
        if (m_serial.isOpen())
            m_serial.write(frame);
    }

    void handleLine(const QString &line)
    {
        if (line.isEmpty())
            return;
        if (line == u"quit") {
            QCoreApplication::quit();
            return;
        }
        qint64 grams = 0;
        bool stable = true;
        if (!ScaleProtocol::parseWeightLine(line, &grams, &stable)) {
            std::fprintf(stderr, "scale-sim: not a weight line: %s\n", qPrintable(line));
            return;
        }
        m_protocol.setWeight(grams, stable);
        say(QStringLiteral("weight %1 %2")
                .arg(line.section(u' ', 0, 0), stable ? "stable" : "unstable"));
    }

    ScaleProtocol m_protocol;
    QTcpServer m_server;
    QList<QTcpSocket *> m_clients;
    QSerialPort m_serial;
    QTimer m_timer;
    QSocketNotifier *m_input = nullptr;
    QByteArray m_line;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("scale-sim"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Simulated scale. Reads \"<kg> [stable|unstable]\" or \"quit\" lines on standard input."));
    p.addHelpOption();
    p.addOptions({
        {"format", "generic, toledo, lider or digitron.", "name", "generic"},
        {"tcp", "Listen on 127.0.0.1:<port> (0 picks a free port).", "port"},
        {"serial", "Write to this tty (e.g. one end of a socat pty pair).", "path"},
        {"baud", "Baud rate of the serial line.", "rate", "9600"},
        {"interval", "Milliseconds between frames when sending continuously.", "ms", "100"},
        {"on-demand", "Send one frame per byte of this code received, instead of continuously.",
         "code"},
        {"decimals", "Decimal places of the weight sent.", "n", "3"},
        {"width", "Width of the weight field.", "n", "7"},
        {"stable-char", "Character of a stable weight.", "c"},
        {"unstable-char", "Character of a weight in motion.", "c"},
        {"weight", "Weight in kilograms at start.", "kg", "0"},
        {"unstable", "Start with the weight in motion."},
    });
    p.process(app);

    scalesim::Config config;
    if (!ScaleProtocol::parseFormat(p.value("format"), &config.format))
        fail(QStringLiteral("unknown format %1").arg(p.value("format")));
    config.decimals = intOption(p, "decimals", 0, 6);
    config.width = intOption(p, "width", 1, 20);
    config.stableChar = charOption(p, "stable-char");
    config.unstableChar = charOption(p, "unstable-char");
    if (p.isSet("on-demand"))
        config.commandChar = intOption(p, "on-demand", 0, 255);
    if (!p.isSet("tcp") && !p.isSet("serial"))
        fail(QStringLiteral("give --tcp and/or --serial"));

    Simulator sim(config);
    qint64 grams = 0;
    bool stable = true;
    if (!ScaleProtocol::parseWeightLine(p.value("weight"), &grams, &stable))
        fail(QStringLiteral("--weight must be kilograms such as 12.345"));
    sim.protocol().setWeight(grams, !p.isSet("unstable"));
    if (p.isSet("tcp"))
        sim.listen(intOption(p, "tcp", 0, 65535));
    if (p.isSet("serial"))
        sim.openSerial(p.value("serial"), intOption(p, "baud", 50, 4000000));
    sim.startSending(intOption(p, "interval", 1, 60000));
    sim.readInput();
    return app.exec();
}
