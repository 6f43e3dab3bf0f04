/*
 * Collects reads in m_buffer and cuts complete frames off its front, leaving the rest for the next
 * feed(). The stop string decides which cutter runs, and both first call alignToStart(), so a
 * frame begins at the buffer's first byte. Every setter empties the buffer, as its bytes were
 * collected under other rules.
 */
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

void FrameAssembler::setFrameLength(qsizetype length)
{
    m_length = qBound(qsizetype(0), length, kMaxPacket);
    m_buffer.clear();
}

QList<QByteArray> FrameAssembler::feed(const QByteArray &data)
{
    m_buffer += data;
    return m_stop.isEmpty() ? cutWithoutStop() : cutAtStop();
}

bool FrameAssembler::alignToStart()
{
    if (m_start.isEmpty())
        return true;
    const qsizetype at = m_buffer.indexOf(m_start);
    // With start "AB" and buffer "xyA", the "A" stays, as the next read may bring the "B".
    if (at < 0) {
        // Keep only what may be the beginning of a start string.
        m_buffer = m_buffer.right(m_start.size() - 1);
        return false;
    }
    m_buffer.remove(0, at);
    return true;
}

QList<QByteArray> FrameAssembler::cutAtStop()
{
    QList<QByteArray> frames;
    while (alignToStart() && !m_buffer.isEmpty()) {
        // Searching past the start string lets start and stop be the same text; the restart check
        // is then skipped, since the second occurrence is the stop.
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
        frames.append(m_buffer.left(end));
        m_buffer.remove(0, end);
    }
    return frames;
}

QList<QByteArray> FrameAssembler::cutWithoutStop()
{
    QList<QByteArray> frames;
    // A length that does not reach past the start string cannot delimit anything.
    const qsizetype length = m_length > m_start.size() ? m_length : 0;
    while (alignToStart() && !m_buffer.isEmpty()) {
        const qsizetype next = m_start.isEmpty() ? -1 : m_buffer.indexOf(m_start, m_start.size());
        if (length > 0) {
            // Start "S", length 5, buffer "S12S3456": next is 3, so "S12" is dropped and "S3456"
            // becomes the frame.
            if (next >= 0 && next < length) {
                m_buffer.remove(0, next); // cut short by the next frame: incomplete
                continue;
            }
            if (m_buffer.size() < length)
                break;
            frames.append(m_buffer.left(length));
            m_buffer.remove(0, length);
            continue;
        }
        if (next < 0) {
            if (m_buffer.size() > kMaxPacket)
                m_buffer.clear();
            break;
        }
        if (next > m_start.size()) // a start string alone carries nothing
            frames.append(m_buffer.left(next));
        m_buffer.remove(0, next);
    }
    return frames;
}

QList<QByteArray> FrameAssembler::silence()
{
    QList<QByteArray> frames;
    if (!m_stop.isEmpty())
        return frames;
    const bool byLength = m_length > m_start.size();
    // The buffer may hold only part of a start string, kept by alignToStart(), and that is no
    // frame.
    if (!byLength && m_buffer.startsWith(m_start) && m_buffer.size() > m_start.size())
        frames.append(m_buffer);
    m_buffer.clear();
    return frames;
}

} // namespace devices
