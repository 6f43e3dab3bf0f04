#pragma once
// A pseudo-terminal made by a simulated device itself: the device keeps the master side, and a
// program under test opens the slave path (or the symlink published to it) as if it were a
// serial port or a printer device.

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace devicesim {

class PseudoTerminal : public QObject
{
    Q_OBJECT
public:
    explicit PseudoTerminal(QObject *parent = nullptr);
    ~PseudoTerminal() override;

    // Creates the pair in raw mode (bytes pass unchanged) and, when link is given, a symlink
    // to the slave path. A symlink left by an earlier run is replaced; any other file of that
    // name is left alone and the call fails. Returns false with errorString() on failure.
    bool open(const QString &link = {});
    void close();
    bool isOpen() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }
    QString linkPath() const { return m_link; }
    QString errorString() const { return m_error; }

    // Writes without blocking; bytes nobody reads are dropped once the terminal is full, as
    // on a serial line with nobody listening. Returns the bytes taken.
    qint64 write(const QByteArray &bytes);
    // Bytes left unread beyond this are dropped before a write (0: no limit), so that a reader
    // who opens the device late gets the newest frames, not a backlog of old ones.
    void setMaxBacklog(int bytes) { m_maxBacklog = bytes; }

signals:
    // Bytes the other side wrote.
    void received(const QByteArray &bytes);

private:
    bool failWith(const QString &message);
    void readAvailable();

    int m_master = -1;
    int m_maxBacklog = 0;
    int m_slave = -1; // kept open so the master never sees a hang-up between writers
    QSocketNotifier *m_notifier = nullptr;
    QString m_slavePath;
    QString m_link;
    QString m_error;
};

} // namespace devicesim
