#pragma once
// The demo's printer capture as a process of the test: a pseudo-terminal and a TCP port that
// take labels as a printer does, every label kept as a file, read back by the test.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace devtest {

class PrinterCapture
{
public:
    ~PrinterCapture();
    // Empty once it listens; otherwise why not.
    QString start();
    // The pseudo-terminal a printer port names.
    QString pty() const { return m_dir.filePath(QStringLiteral("printer")); }
    // Its TCP port on loopback.
    quint16 tcpPort() const { return m_port; }
    // The labels stored, oldest first, once there are `count` of them (or what there is when
    // they do not come); with 0, those stored by now.
    QList<QByteArray> labels(int count = 0) const;

private:
    QString folder() const { return m_dir.filePath(QStringLiteral("labels")); }
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace devtest
