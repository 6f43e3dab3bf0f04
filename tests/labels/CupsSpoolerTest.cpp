// The spooler route through a real CUPS server: a private cupsd with two raw queues whose
// devices are sockets on loopback where the test listens, like a network label printer; and a
// spooler that never answers.
#include "labels/PrinterTestSupport.h"
#include "labels/PrivateCups.h"
#include "labels/SaidaImpressora.h"

#include <sys/socket.h>
#include <sys/un.h>

namespace {

using namespace cupstest;

TEST(CupsSpoolerTest, GenericPortSendsExactlyTheLabelBytesToTheGenericQueue)
{
    const QString cupsd = cupsdPath();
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

// A spooler that takes the connection and never answers (a hung cupsd) holds no print longer
// than the printer deadline; a spooler that is not there refuses at once.
TEST(CupsSpoolerTest, ASpoolerThatNeverAnswersFailsThePrintAtTheDeadline)
{
    QTemporaryDir pasta(QDir::tempPath() + "/cupsXXXXXX"); // short: a socket path is limited
    const QByteArray caminho = QFile::encodeName(pasta.filePath("cups.sock"));
    const int mudo = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(mudo, 0);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    std::strncpy(endereco.sun_path, caminho.constData(), sizeof endereco.sun_path - 1);
    ASSERT_EQ(::bind(mudo, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco), 0);
    ASSERT_EQ(::listen(mudo, 16), 0); // connections wait in the backlog, never answered

    printertest::ScopedSettings settings({{"PRINTER_TIMEOUT_MS", "300"}});
    const auto falha = [](const QString &porta) {
        try {
            labels::enviarParaImpressora("^XA^FDnunca^FS^XZ", porta);
        } catch (const std::runtime_error &e) {
            return QString::fromStdString(e.what());
        }
        return QString();
    };
    cupsSetServer(caminho.constData());
    for (const QString porta : {"GENERIC", "PRN", "Zebra"})
        EXPECT_EQ(falha(porta), printertest::deadlineMessage(porta, "0,3"));
    const QByteArray ausente = QFile::encodeName(pasta.filePath("nenhum.sock"));
    cupsSetServer(ausente.constData());
    EXPECT_EQ(falha("GENERIC"), "Problemas ao abrir a porta GENERIC da impressora !");
    cupsSetServer(nullptr);
    ::close(mudo);
}

} // namespace
