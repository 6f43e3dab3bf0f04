#include "devices/LineSilence.h"

#include <sys/ioctl.h>

namespace devices {

bool bytesWaiting(qintptr descriptor)
{
    if (descriptor < 0)
        return false;
    // Counted, not polled: a closed line is readable too, with nothing to read.
    int count = 0;
    return ::ioctl(int(descriptor), FIONREAD, &count) == 0 && count > 0;
}

LineSilence::LineSilence(std::function<bool()> waiting, std::function<void()> silent,
                         QObject *parent)
    : QObject(parent), m_waiting(std::move(waiting)), m_silent(std::move(silent))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &LineSilence::elapsed);
}

void LineSilence::setGap(int ms)
{
    m_gap = qMax(0, ms);
    if (m_gap == 0)
        m_timer.stop();
}

void LineSilence::restart()
{
    if (m_gap > 0)
        m_timer.start(m_gap);
}

void LineSilence::elapsed()
{
    // The bytes are there, only not read yet: their read starts the gap again.
    if (m_waiting && m_waiting()) {
        m_timer.start(m_gap);
        return;
    }
    m_silent();
}

} // namespace devices
