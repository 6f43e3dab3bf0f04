#pragma once
// A private CUPS server for the spooler tests (its own configuration, spool and socket under a
// temporary folder) with raw queues whose devices are sockets on loopback, like network label
// printers, and such a printer for a test to listen as.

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

namespace cupstest {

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
    // Deletes a queue, as an administrator would (lpadmin -x); empty when done, else why not.
    QString removerFila(const QString &nome)
    {
        http_t *http = httpConnect2(QFile::encodeName(socket()).constData(), ippPort(), nullptr,
                                    AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 10000, nullptr);
        if (!http)
            return "no connection to the test's cupsd";
        char uri[1024];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                         "/printers/%s", nome.toUtf8().constData());
        ipp_t *pedido = ippNewRequest(IPP_OP_CUPS_DELETE_PRINTER);
        ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        ippDelete(cupsDoRequest(http, pedido, "/admin/"));
        const QString erro = cupsLastError() > IPP_STATUS_OK_CONFLICTING
                                 ? QString::fromUtf8(cupsLastErrorString())
                                 : QString();
        httpClose(http);
        return erro;
    }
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

// The spooler's daemon, empty when it is not installed.
inline QString cupsdPath()
{
    return QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/local/sbin", "/sbin"});
}

inline QStringList fila(const QString &tag, const QString &nome, quint16 porta)
{
    return {"<" + tag + " " + nome + ">",
            QString("DeviceURI socket://127.0.0.1:%1").arg(porta),
            "State Idle",
            "Accepting Yes",
            "Shared No",
            "</" + tag + ">"};
}

} // namespace cupstest
