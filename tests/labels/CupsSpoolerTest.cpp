// The spooler route through a real CUPS server: a private cupsd (its own configuration, spool
// and socket under a temporary folder) with two raw queues whose devices are sockets on
// loopback where the test listens, like a network label printer.
#include "labels/SaidaImpressora.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <cups/cups.h>
#include <gtest/gtest.h>

namespace {

// A label printer on a TCP port: keeps what is sent to it until the sender closes.
class ImpressoraRede
{
public:
    ImpressoraRede()
    {
        m_servidor.listen(QHostAddress::LocalHost);
        QObject::connect(&m_servidor, &QTcpServer::newConnection, &m_servidor, [this] {
            QTcpSocket *conexao = m_servidor.nextPendingConnection();
            ++m_conexoes;
            QObject::connect(conexao, &QTcpSocket::readyRead, &m_servidor,
                             [this, conexao] { m_recebido += conexao->readAll(); });
            // the sender shut its side: closing ours lets the job complete
            QObject::connect(conexao, &QTcpSocket::disconnected, &m_servidor, [this, conexao] {
                m_recebido += conexao->readAll();
                m_concluido = true;
                conexao->deleteLater();
            });
        });
    }
    quint16 porta() const { return m_servidor.serverPort(); }
    bool concluido() const { return m_concluido; }
    int conexoes() const { return m_conexoes; }
    const QByteArray &recebido() const { return m_recebido; }

private:
    QTcpServer m_servidor;
    QByteArray m_recebido;
    int m_conexoes = 0;
    bool m_concluido = false;
};

class CupsPrivado
{
public:
    ~CupsPrivado()
    {
        if (m_cupsd.state() != QProcess::NotRunning) {
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(10000))
                m_cupsd.kill();
            m_cupsd.waitForFinished();
        }
    }

    QString socket() const { return m_pasta.filePath("cups.sock"); }
    QString registro() const
    {
        QFile log(m_pasta.filePath("log/error_log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(4000)) : "";
    }

    // Empty when the daemon is up; otherwise why it is not.
    QString iniciar(const QString &cupsd, const QStringList &filas)
    {
        QDir raiz(m_pasta.path());
        for (const char *sub : {"conf", "spool", "cache", "state", "log", "tmp"})
            raiz.mkpath(sub);
        // the backends run as the spooler's own user when the test runs as root
        QFile::setPermissions(m_pasta.path(), QFile::permissions(m_pasta.path()) |
                                                  QFile::ReadOther | QFile::ExeOther |
                                                  QFile::ReadGroup | QFile::ExeGroup);
        const QString d = m_pasta.path();
        escrever("conf/cups-files.conf",
                 QStringList{"ServerRoot " + d + "/conf", "RequestRoot " + d + "/spool",
                             "CacheDir " + d + "/cache", "StateDir " + d + "/state",
                             "TempDir " + d + "/tmp", "ErrorLog " + d + "/log/error_log",
                             "AccessLog " + d + "/log/access_log", "PageLog " + d + "/log/page_log",
                             "Printcap " + d + "/printcap", "ServerBin /usr/lib/cups",
                             "DataDir /usr/share/cups"});
        escrever("conf/cupsd.conf",
                 QStringList{"Listen " + socket(), "LogLevel debug", "Browsing No",
                             "WebInterface No", "DefaultAuthType None", "<Location />",
                             "  Order allow,deny", "  Allow all", "</Location>", "<Policy default>",
                             "  <Limit All>", "    Order deny,allow", "  </Limit>", "</Policy>"});
        escrever("conf/printers.conf", filas);
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        m_cupsd.start(cupsd,
                      {"-f", "-c", d + "/conf/cupsd.conf", "-s", d + "/conf/cups-files.conf"});
        if (!m_cupsd.waitForStarted())
            return "cupsd could not be started: " + m_cupsd.errorString();
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < 20000) {
            QLocalSocket teste;
            teste.connectToServer(socket());
            if (teste.waitForConnected(200))
                return {};
            if (m_cupsd.state() == QProcess::NotRunning)
                break;
            QThread::msleep(100);
        }
        return "cupsd did not come up: " + QString::fromUtf8(m_cupsd.readAll()) + registro();
    }

private:
    void escrever(const char *nome, const QStringList &linhas)
    {
        QFile f(m_pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(linhas.join('\n').toUtf8() + '\n');
    }

    QTemporaryDir m_pasta{QDir::tempPath() + "/cupsXXXXXX"}; // short: a socket path is limited
    QProcess m_cupsd;
};

QStringList fila(const QString &tag, const QString &nome, quint16 porta)
{
    return {"<" + tag + " " + nome + ">",
            QString("DeviceURI socket://127.0.0.1:%1").arg(porta),
            "State Idle",
            "Accepting Yes",
            "Shared No",
            "</" + tag + ">"};
}

TEST(CupsSpoolerTest, GenericPortSendsExactlyTheLabelBytesToTheGenericQueue)
{
    const QString cupsd =
        QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/local/sbin", "/sbin"});
    if (cupsd.isEmpty())
        GTEST_SKIP() << "cupsd is not installed (packages cups, cups-daemon)";

    ImpressoraRede zebra, escritorio;
    ASSERT_NE(zebra.porta(), 0);
    CupsPrivado cups;
    const QString falha =
        cups.iniciar(cupsd, fila("Printer", "Zebra_Generic_ZPL", zebra.porta()) +
                                fila("DefaultPrinter", "Escritorio", escritorio.porta()));
    if (falha.startsWith("cupsd could not be started"))
        GTEST_SKIP() << falha.toStdString();
    ASSERT_TRUE(falha.isEmpty()) << falha.toStdString();

    const QByteArray servidor = QFile::encodeName(cups.socket());
    cupsSetServer(servidor.constData());
    const QString zpl = QStringLiteral("^XA\n^FO50,50^A0N,40,40^FDPeça nº 7 ção^FS\n^XZ");
    QString erro;
    try {
        labels::enviarParaImpressora(zpl, "generic");
    } catch (const std::exception &e) {
        erro = QString::fromStdString(e.what());
    }
    QElapsedTimer relogio;
    relogio.start();
    while (erro.isEmpty() && !zebra.concluido() && relogio.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    cupsSetServer(nullptr);

    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString() << cups.registro().toStdString();
    ASSERT_TRUE(zebra.concluido()) << cups.registro().toStdString();
    EXPECT_EQ(zebra.recebido(), zpl.toUtf8()); // raw: no filter, no line break added
    EXPECT_EQ(escritorio.conexoes(), 0);       // the default printer is not the generic one
}

} // namespace
