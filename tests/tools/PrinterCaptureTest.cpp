// The printer capture as the demo runs it: labels written to its device path the way the
// station writes them, and raw jobs on its TCP port, each become one file with the bytes sent.
#include "labels/PortaImpressora.h"
#include "support/DeviceTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using devtest::spin;
using devtest::waitUntil;

namespace {

const QByteArray kZpl1 = "^XA^FO50,50^A0N,40,40^FDPaleta 1^FS^XZ";
const QByteArray kZpl2 = "^XA^FO50,50^A0N,40,40^FDCaixa 0001234^FS^PQ1^XZ";
const QByteArray kText = "ACEM DESOSSA\nPICANHA 12.345 KG\nVal. 15/12/2025 \xc3\xa7\n";

class PrinterCapture : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            process.waitForFinished(3000);
        }
    }

    // Starts the capture; its first lines name the pty and the port.
    void start()
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(PRINTER_CAPTURE_PATH),
                      {"--no-window", "--folder", folder(), "--pty", link(), "--tcp", "0"});
        ASSERT_TRUE(process.waitForStarted(5000));
        ASSERT_TRUE(waitUntil([this] {
            output += process.readAllStandardOutput();
            return output.contains("listening on");
        })) << output.toStdString();
        const auto m = QRegularExpression(QStringLiteral("listening on 127.0.0.1:(\\d+)"))
                           .match(QString::fromUtf8(output));
        port = quint16(m.captured(1).toUInt());
    }

    // Waits for that many labels, and a little longer to show no more come.
    QStringList labelFiles(int expected)
    {
        waitUntil([&] { return files().size() >= expected; });
        spin(500);
        return files();
    }

    QStringList files() const
    {
        return QDir(folder()).entryList({QStringLiteral("label-*.txt")}, QDir::Files, QDir::Name);
    }

    QByteArray bytes(const QString &name) const
    {
        QFile f(QDir(folder()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QString folder() const { return dir.filePath(QStringLiteral("labels")); }
    QString link() const { return dir.filePath(QStringLiteral("printer")); }

    QTemporaryDir dir;
    QProcess process;
    QByteArray output;
    quint16 port = 0;
};

TEST_F(PrinterCapture, LabelsOnItsDevicePathBecomeOneFileEach)
{
    start();
    ASSERT_TRUE(QFileInfo(link()).isSymLink());
    // each label opens, rewrites and closes the device, as the station's port route does
    labels::escreverNaPorta(link(), kZpl1 + "\r\n");
    labels::escreverNaPorta(link(), kZpl2 + "\r\n");
    labels::escreverNaPorta(link(), kText);

    EXPECT_EQ(labelFiles(3), QStringList({"label-0001.txt", "label-0002.txt", "label-0003.txt"}));
    EXPECT_EQ(bytes("label-0001.txt"), kZpl1);
    EXPECT_EQ(bytes("label-0002.txt"), kZpl2);
    EXPECT_EQ(bytes("label-0003.txt"), kText);

    process.terminate(); // ends cleanly and takes its device link away
    ASSERT_TRUE(process.waitForFinished(3000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QFileInfo(link()).exists() || QFileInfo(link()).isSymLink());
}

TEST_F(PrinterCapture, RawJobsOnItsPortBecomeOneFileEach)
{
    start();
    const auto job = [this](const QByteArray &data) {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        ASSERT_TRUE(socket.waitForConnected(3000));
        socket.write(data);
        ASSERT_TRUE(socket.waitForBytesWritten(3000));
        socket.disconnectFromHost();
    };
    job(kZpl1 + "\n" + kZpl2 + "\n"); // two labels in one job
    job(kText);

    EXPECT_EQ(labelFiles(3), QStringList({"label-0001.txt", "label-0002.txt", "label-0003.txt"}));
    EXPECT_EQ(bytes("label-0001.txt"), kZpl1);
    EXPECT_EQ(bytes("label-0002.txt"), kZpl2);
    EXPECT_EQ(bytes("label-0003.txt"), kText);
}

TEST_F(PrinterCapture, TextStillArrivingWhenStoppedIsKept)
{
    start();
    labels::escreverNaPorta(link(), kText);
    spin(50); // received, but not yet idle long enough to end the label
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(3000));
    EXPECT_EQ(files(), QStringList{"label-0001.txt"});
    EXPECT_EQ(bytes("label-0001.txt"), kText);
}

TEST(PrinterCaptureStart, ARegularFileInTheLinksPlaceIsLeftAlone)
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("printer"));
    QFile file(link);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();

    QProcess process;
    process.start(QStringLiteral(PRINTER_CAPTURE_PATH),
                  {"--no-window", "--folder", dir.filePath("labels"), "--pty", link});
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardError().contains("is not a symlink"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "keep me");
}

} // namespace
