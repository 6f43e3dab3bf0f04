// The port texts an operator can type, end to end: each label either reaches the printer
// capture (on its pseudo-terminal, or on its TCP port behind a private CUPS server's queues) or
// is refused with the port-open message, and no file named after a port appears in the working
// folder.
#include "labels/PrinterTestSupport.h"
#include "labels/PrivateCups.h"
#include "labels/SaidaEtiquetaLayoutExp.h"
#include "labels/SaidaImpressora.h"
#include "support/FailureText.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <functional>

using namespace cupstest;

namespace {

// The printer capture of the demo: a pseudo-terminal and a TCP port, every label a file.
class Capture
{
public:
    ~Capture()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    // Empty when it runs; otherwise why not.
    QString start()
    {
        m_process.start(QStringLiteral(PRINTER_CAPTURE_PATH),
                        {"--no-window", "--folder", folder(), "--pty", link(), "--tcp", "0"});
        if (!m_process.waitForStarted(10000))
            return "printer-capture did not start";
        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        while (!output.contains("listening on") && clock.elapsed() < 20000) {
            m_process.waitForReadyRead(100);
            output += m_process.readAllStandardOutput();
        }
        const auto m =
            QRegularExpression("listening on 127.0.0.1:(\\d+)").match(QString::fromUtf8(output));
        m_port = quint16(m.captured(1).toUInt());
        return m_port ? QString() : "printer-capture said: " + QString::fromUtf8(output);
    }
    QString link() const { return m_dir.filePath("printer"); }
    quint16 port() const { return m_port; }
    // The labels stored so far.
    QList<QByteArray> labels() const
    {
        QList<QByteArray> all;
        const QDir dir(folder());
        for (const QString &name : dir.entryList({"label-*.txt"}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                all << f.readAll();
        }
        return all;
    }

private:
    QString folder() const { return m_dir.filePath("labels"); }

    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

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
    Capture capture;
    const QString started = capture.start();
    ASSERT_TRUE(started.isEmpty()) << started.toStdString();
    CupsPrivado cups;
    const QString cupsFailure =
        cups.iniciar(cupsd, fila("Printer", "Zebra_Generic", capture.port()) +
                                fila("DefaultPrinter", "Escritorio", capture.port()));
    if (cupsFailure.startsWith("cupsd could not be started"))
        GTEST_SKIP() << cupsFailure.toStdString();
    ASSERT_TRUE(cupsFailure.isEmpty()) << cupsFailure.toStdString();
    const QByteArray server = QFile::encodeName(cups.socket());
    cupsSetServer(server.constData());

    QTemporaryDir elsewhere;
    const QString com3 = elsewhere.filePath("sem-porta/ttyS2");
    printertest::ScopedSettings settings(
        {{"PRINTER_LPT1", capture.link()}, {"PRINTER_COM3", com3}});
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
        {capture.link(), {}},                     // a device path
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
