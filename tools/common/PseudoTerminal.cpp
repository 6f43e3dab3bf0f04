/*
 * Sets up a pseudo-terminal pair whose slave end other programs use like a serial device, and
 * moves bytes over the master end. open() first closes what an earlier call left, then builds the
 * pair step by step; a failing step goes through failWith(), which tears down the partial state.
 * Once open, a socket notifier drives readAvailable(), so received() needs a running event loop,
 * while write() goes straight to the master.
 */
#include "common/PseudoTerminal.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace devicesim {

PseudoTerminal::PseudoTerminal(QObject *parent) : QObject(parent) {}

PseudoTerminal::~PseudoTerminal()
{
    close();
}

// Callers build the message from errno before the call, so the system calls in close() cannot
// change the reason reported.
bool PseudoTerminal::failWith(const QString &message)
{
    m_error = message;
    close();
    return false;
}

bool PseudoTerminal::open(const QString &link)
{
    close();
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return failWith(QStringLiteral("cannot create a pseudo-terminal: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(errno))));
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0 || !::ptsname(m_master))
        return failWith(QStringLiteral("cannot unlock the pseudo-terminal: %1")
                            .arg(QString::fromLocal8Bit(std::strerror(errno))));
    m_slavePath = QString::fromLocal8Bit(::ptsname(m_master));
    m_slave = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY);
    termios mode{};
    if (m_slave < 0 || ::tcgetattr(m_slave, &mode) != 0)
        return failWith(QStringLiteral("cannot open %1: %2")
                            .arg(m_slavePath, QString::fromLocal8Bit(std::strerror(errno))));
    // raw: no newline translation, no echo, so bytes arrive exactly as written
    ::cfmakeraw(&mode);
    if (::tcsetattr(m_slave, TCSANOW, &mode) != 0)
        return failWith(QStringLiteral("cannot set %1 to raw mode").arg(m_slavePath));
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);

    if (!link.isEmpty()) {
        const QFileInfo existing(link);
        // Tested before exists(), which follows the link: a dangling one would count as absent and
        // make symlink() fail with EEXIST.
        if (existing.isSymLink())
            QFile::remove(link);
        else if (existing.exists())
            return failWith(QStringLiteral("%1 exists and is not a symlink").arg(link));
        if (::symlink(m_slavePath.toLocal8Bit().constData(), link.toLocal8Bit().constData()) != 0)
            return failWith(
                QStringLiteral("cannot link %1 to %2: %3")
                    .arg(link, m_slavePath, QString::fromLocal8Bit(std::strerror(errno))));
        m_link = link;
    }
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PseudoTerminal::readAvailable);
    return true;
}

void PseudoTerminal::close()
{
    delete m_notifier;
    m_notifier = nullptr;
    // only our own link goes, and only while it still points at our terminal
    if (!m_link.isEmpty() && QFileInfo(m_link).symLinkTarget() == m_slavePath)
        QFile::remove(m_link);
    m_link.clear();
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = m_master = -1;
}

qint64 PseudoTerminal::write(const QByteArray &bytes)
{
    if (m_master < 0)
        return -1;
    int waiting = 0;
    // Unread input is counted and flushed on the slave side, where the reader takes it: with a
    // limit of 4096, 4097 waiting bytes are all discarded, 4096 are kept.
    if (m_maxBacklog > 0 && ::ioctl(m_slave, FIONREAD, &waiting) == 0 && waiting > m_maxBacklog)
        ::tcflush(m_slave, TCIFLUSH);
    const ssize_t n = ::write(m_master, bytes.constData(), size_t(bytes.size()));
    // A full terminal gives EAGAIN on the non-blocking master, reported as 0 bytes taken like
    // other write errors; -1 is kept for a closed terminal.
    return n < 0 ? 0 : qint64(n);
}

void PseudoTerminal::readAvailable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            // One signal per read of at most 4096 bytes: a longer message reaches receivers in
            // pieces.
            emit received(QByteArray(buffer, int(n)));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return; // EAGAIN: all read
    }
}

} // namespace devicesim
