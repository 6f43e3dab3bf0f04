#pragma once
// Cuts a byte stream into packets between a start and a stop string, both kept in the packet.
// Bytes before a start string are dropped; a start string that arrives before the stop string
// drops the unfinished packet (a frame cut short never merges with the next one). Without a
// stop string every read from the start string on is one packet; without either, every read.

#include <QByteArray>
#include <QList>

namespace devices {

class FrameAssembler
{
public:
    // An unfinished packet longer than this is dropped.
    static constexpr qsizetype kMaxPacket = 4096;

    void setStartString(const QByteArray &start);
    void setStopString(const QByteArray &stop);
    const QByteArray &startString() const { return m_start; }
    const QByteArray &stopString() const { return m_stop; }

    // The packets completed by this read, in order.
    QList<QByteArray> feed(const QByteArray &data);
    // Forgets the unfinished packet (a new connection, a rebind).
    void clear() { m_buffer.clear(); }
    qsizetype pending() const { return m_buffer.size(); }

private:
    QByteArray m_start;
    QByteArray m_stop;
    QByteArray m_buffer;
};

} // namespace devices
