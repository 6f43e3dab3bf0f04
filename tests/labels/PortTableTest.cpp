// The port texts an operator can type, end to end: each label either reaches the printer
// capture (on its pseudo-terminal, or on its TCP port behind a private CUPS server's queues) or
// is refused with the port-open message, and no file named after a port appears in the working
// folder.
#include "labels/PrinterTestSupport.h"
#include "labels/PrivateCups.h"
#include "labels/SaidaEtiquetaLayoutExp.h"
#include "labels/SaidaImpressora.h"
#include "support/FailureText.h"
#include "support/PrinterCapture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <functional>

using namespace cupstest;

namespace {

// The working folder of the test for a while.
class WorkingFolder
{
public:
    WorkingFolder() : m_before(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~WorkingFolder() { QDir::setCurrent(m_before); }
    QStringList entries() const
    {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }

private:
    QTemporaryDir m_dir;
    QString m_before;
};

} // namespace

TEST(PortTableTest, EveryPortTextReachesTheCaptureOrIsRefusedAndNoFileIsMadeUp)
{
    const QString cupsd = cupsdPath();
    if (cupsd.isEmpty())
        GTEST_SKIP() << "cupsd is not installed (packages cups, cups-daemon)";
    devtest::PrinterCapture capture;
    const QString started = capture.start();
    ASSERT_TRUE(started.isEmpty()) << started.toStdString();
    CupsPrivado cups;
    const QString cupsFailure =
        cups.iniciar(cupsd, fila("Printer", "Zebra_Generic", capture.tcpPort()) +
                                fila("DefaultPrinter", "Escritorio", capture.tcpPort()));
    if (cupsFailure.startsWith("cupsd could not be started"))
        GTEST_SKIP() << cupsFailure.toStdString();
    ASSERT_TRUE(cupsFailure.isEmpty()) << cupsFailure.toStdString();
    const QByteArray server = QFile::encodeName(cups.socket());
    cupsSetServer(server.constData());

    QTemporaryDir elsewhere;
    const QString com3 = elsewhere.filePath("sem-porta/ttyS2");
    printertest::ScopedSettings settings({{"PRINTER_LPT1", capture.pty()}, {"PRINTER_COM3", com3}});
    WorkingFolder working;
    const auto refused = [](const QString &port) {
        return "Problemas ao abrir a porta " + port + " da impressora !";
    };
    struct Row
    {
        QString port;
        QString failure; // empty: the label reaches the capture
    };
    const std::vector<Row> table{
        {"PRN", {}},                              // the default queue
        {"prn", {}},                              // in any case
        {"LPT1", {}},                             // its setting: the capture's device
        {"lpt1:", {}},                            // with the colon Windows allows
        {"COM3", refused("COM3 (" + com3 + ")")}, // its device is not there
        {"GENERIC", {}},                          // the queue whose name contains it
        {capture.pty(), {}},                      // a device path
        {"Escritorio", {}},                       // a queue by its name
        {"Balcao", refused("Balcao")},            // no such queue
        {"TSPRN", {}},                            // the printer object: a PDF on the default queue
        {"", refused("")},
    };
    QStringList expected;
    int pdfs = 0;
    for (const Row &row : table) {
        SCOPED_TRACE(row.port.toStdString());
        // the raw-text routine, and the station's lines route
        const QString text = "^XA^FDtexto " + row.port + "^FS^XZ";
        const QString lines = "^XA^FDlinhas " + row.port + "^FS^XZ";
        EXPECT_EQ(failureOf([&] { labels::enviarParaImpressora(text, row.port); }), row.failure);
        EXPECT_EQ(failureOf([&] { labels::escreverLinhasEtiqueta(row.port, {lines}); }),
                  row.failure);
        if (!row.failure.isEmpty())
            continue;
        if (row.port == "TSPRN") {
            pdfs += 2;
            continue;
        }
        expected << text << lines;
    }
    // every label that was not refused is in the capture, and only those
    QStringList got;
    int gotPdfs = 0;
    const auto collect = [&] {
        got.clear();
        gotPdfs = 0;
        for (const QByteArray &label : capture.labels()) {
            if (label.startsWith("%PDF"))
                ++gotPdfs;
            else
                got << QString::fromUtf8(label.trimmed());
        }
        got.sort();
    };
    QElapsedTimer clock;
    clock.start();
    do {
        QThread::msleep(100);
        collect();
    } while ((got.size() < expected.size() || gotPdfs < pdfs) && clock.elapsed() < 60000);
    QThread::msleep(500); // and nothing more comes
    collect();
    expected.sort();
    EXPECT_EQ(got.join('\n').toStdString(), expected.join('\n').toStdString())
        << cups.registro().toStdString();
    EXPECT_GE(gotPdfs, pdfs);

    // no queue contains GENERIC any more (once its jobs are out): the missing printer is
    // reported, never replaced
    ASSERT_TRUE(cups.removerFila("Zebra_Generic").isEmpty());
    EXPECT_EQ(failureOf([&] { labels::enviarParaImpressora("^XA^FDsem fila^FS^XZ", "GENERIC"); }),
              refused("GENERIC"));
    EXPECT_EQ(failureOf([&] { labels::enviarParaSpooler("", "^XA^FDnome vazio^FS^XZ"); }),
              refused(""))
        << "an empty name matches no queue";

    cupsSetServer(nullptr);

    EXPECT_EQ(working.entries(), QStringList()) << "no file named after a port";
    EXPECT_FALSE(QFileInfo::exists(com3));
}
