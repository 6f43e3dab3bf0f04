/*
 * Runs the capture program as a child process and reads back the label files it writes. start
 * takes the TCP port from the program's output, so tcpPort is 0 before it; labels polls the
 * folder.
 */
#include "support/PrinterCapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace devtest {

PrinterCapture::~PrinterCapture()
{
    // Waiting here lets the process end before the temporary folder is removed with the members.
    m_process.terminate();
    m_process.waitForFinished(5000);
}

QString PrinterCapture::start()
{
    m_process.start(QStringLiteral(PRINTER_CAPTURE_PATH),
                    {"--no-window", "--folder", folder(), "--pty", pty(), "--tcp", "0"});
    if (!m_process.waitForStarted(10000))
        return QStringLiteral("printer-capture did not start");
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    while (!output.contains("listening on") && clock.elapsed() < 20000) {
        m_process.waitForReadyRead(100);
        output += m_process.readAllStandardOutput();
    }
    const auto m =
        QRegularExpression("listening on 127.0.0.1:(\\d+)").match(QString::fromUtf8(output));
    // Without a match the captured text is empty and converts to 0, so port 0 marks a failed
    // start.
    m_port = quint16(m.captured(1).toUInt());
    return m_port ? QString() : "printer-capture said: " + QString::fromUtf8(output);
}

QList<QByteArray> PrinterCapture::labels(int count) const
{
    QElapsedTimer clock;
    clock.start();
    QList<QByteArray> all;
    do {
        // Each round reads the folder anew; without clearing, labels would be repeated.
        all.clear();
        const QDir dir(folder());
        for (const QString &n : dir.entryList({"label-*.txt"}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(n));
            if (f.open(QIODevice::ReadOnly))
                all << f.readAll();
        }
        if (all.size() >= count)
            break;
        QThread::msleep(20);
    } while (clock.elapsed() < 30000);
    return all;
}

} // namespace devtest
