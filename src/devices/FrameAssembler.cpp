#include "devices/FrameAssembler.h"

namespace devices {

void FrameAssembler::setStartString(const QByteArray &start)
{
    m_start = start;
    m_buffer.clear();
}

void FrameAssembler::setStopString(const QByteArray &stop)
{
    m_stop = stop;
    m_buffer.clear();
}

QList<QByteArray> FrameAssembler::feed(const QByteArray &data)
{
    QList<QByteArray> packets;
    m_buffer += data;
    for (;;) {
        if (!m_start.isEmpty()) {
            const qsizetype at = m_buffer.indexOf(m_start);
            if (at < 0) {
                // Keep only what may be the beginning of a start string.
                m_buffer = m_buffer.right(m_start.size() - 1);
                break;
            }
            m_buffer.remove(0, at);
        }
        if (m_buffer.isEmpty())
            break;
        if (m_stop.isEmpty()) {
            packets.append(m_buffer);
            m_buffer.clear();
            break;
        }
        const qsizetype stop = m_buffer.indexOf(m_stop, m_start.size());
        if (!m_start.isEmpty() && m_start != m_stop) {
            const qsizetype restart = m_buffer.indexOf(m_start, m_start.size());
            if (restart >= 0 && (stop < 0 || restart < stop)) {
                m_buffer.remove(0, restart);
                continue;
            }
        }
        if (stop < 0) {
            if (m_buffer.size() > kMaxPacket)
                m_buffer.clear();
            break;
        }
        const qsizetype end = stop + m_stop.size();
        packets.append(m_buffer.left(end));
        m_buffer.remove(0, end);
    }
    return packets;
}

} // namespace devices
