/*
 * Plays a barcode reader: scan() frames a code, writes it to whichever of the pseudo-terminal and
 * the serial port is open, and emits scanned() only when the byte count matches. One of the open
 * calls must have succeeded before a scan can. Two free functions stand apart from the class:
 * parseLabels() turns text into codes with descriptions, and unescape() turns typed escapes into
 * bytes.
 */
#include "reader-sim/ReaderScanner.h"

#include <QSerialPort>

namespace readersim {

QList<DemoLabel> parseLabels(const QString &text)
{
    QList<DemoLabel> etiquetas;
    for (const QString &bruta : text.split(u'\n')) {
        const QString linha = bruta.trimmed();
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        // Only the first tab splits: "789\tPen\tblue" gives code 789 and a description that keeps
        // its own tab.
        const qsizetype tab = bruta.indexOf(u'\t');
        if (tab < 0)
            etiquetas.append({linha, QString()});
        else
            etiquetas.append({bruta.left(tab).trimmed(), bruta.mid(tab + 1).trimmed()});
    }
    return etiquetas;
}

QByteArray unescape(const QString &text)
{
    QByteArray out;
    const QByteArray in = text.toLatin1();
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] != '\\' || i + 1 >= in.size()) {
            out.append(in[i]);
            continue;
        }
        const char c = in[++i];
        if (c == 'r')
            out.append('\r');
        else if (c == 'n')
            out.append('\n');
        else if (c == 't')
            out.append('\t');
        else if (c == 'x' && i + 2 < in.size()) {
            bool ok = false;
            // For "\x41", i is at the x, mid() yields "41" and the byte is 65; i then skips both
            // digits.
            const int v = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(v));
                i += 2;
            } else {
                out.append("\\x");
            }
        } else {
            // The character itself, which is how a doubled backslash gives one.
            out.append(c);
        }
    }
    return out;
}

ReaderScanner::ReaderScanner(QObject *parent) : QObject(parent) {}

ReaderScanner::~ReaderScanner() = default;

void ReaderScanner::setFrame(const QByteArray &start, const QByteArray &end)
{
    m_start = start;
    m_end = end;
}

bool ReaderScanner::openPty(const QString &link)
{
    if (!m_pty.open(link)) {
        m_error = m_pty.errorString();
        return false;
    }
    return true;
}

bool ReaderScanner::openSerial(const QString &device, int baud)
{
    m_serial = new QSerialPort(device, this);
    m_serial->setBaudRate(baud);
    if (!m_serial->open(QIODevice::WriteOnly)) {
        m_error = m_serial->errorString();
        return false;
    }
    return true;
}

bool ReaderScanner::scan(const QString &codigo)
{
    const QByteArray bytes = frame(codigo);
    // Stays -1 with no line open, which never equals a size, so the scan fails.
    qint64 escritos = -1;
    if (m_pty.isOpen())
        escritos = m_pty.write(bytes);
    if (m_serial && m_serial->isOpen()) {
        escritos = m_serial->write(bytes);
        // write() only queues the bytes; this gives them up to a second to go out without the
        // event loop.
        m_serial->waitForBytesWritten(1000);
    }
    if (escritos != bytes.size())
        return false;
    emit scanned(codigo);
    return true;
}

} // namespace readersim
