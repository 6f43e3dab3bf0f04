#pragma once
// The simulated barcode reader: a serial line of its own (a pseudo-terminal, or a tty such as
// one end of a socat pair) on which each "scanned" code goes out framed as a real reader frames
// it, and the list of labels a newcomer can scan, read from a file of "code<TAB>description"
// lines.

#include "common/PseudoTerminal.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QSerialPort;

namespace readersim {

struct DemoLabel
{
    QString codigo;
    QString descricao;
};

// "code<TAB>description" lines; blank lines and lines starting with "#" are skipped, a line
// without a tab is a code without description.
QList<DemoLabel> parseLabels(const QString &text);
// Escapes of the command line ("\r", "\n", "\t", "\\", "\xHH") into bytes.
QByteArray unescape(const QString &text);

class ReaderScanner : public QObject
{
    Q_OBJECT
public:
    explicit ReaderScanner(QObject *parent = nullptr);
    ~ReaderScanner() override;

    // What a code is framed with (none and CR by default).
    void setFrame(const QByteArray &start, const QByteArray &end);
    bool openPty(const QString &link);
    bool openSerial(const QString &device, int baud);
    QString ptyPath() const { return m_pty.slavePath(); }
    QString errorString() const { return m_error; }

    // Sends one code as the reader does; false when nothing could be written.
    bool scan(const QString &codigo);
    QByteArray frame(const QString &codigo) const { return m_start + codigo.toLatin1() + m_end; }

signals:
    void scanned(const QString &codigo);

private:
    devicesim::PseudoTerminal m_pty;
    QSerialPort *m_serial = nullptr;
    QByteArray m_start, m_end = "\r";
    QString m_error;
};

} // namespace readersim
