#pragma once
// Cuts a byte stream into frames, whatever the reads look like; a partial read is never a frame.
// With a stop string a frame runs from the start string (or the stream) to the stop string,
// both kept; a start string that arrives before the stop string drops the unfinished frame, so
// a frame cut short never merges with the next one. Without a stop string a frame ends at the
// next start string, at the frame length, or when the line falls silent (silence()); with a frame
// length every frame has exactly that length and a shorter rest is dropped at a silence. Bytes
// before a start string are dropped.

#include <QByteArray>
#include <QList>

namespace devices {

class FrameAssembler
{
public:
    // An unfinished frame longer than this is dropped.
    static constexpr qsizetype kMaxPacket = 4096;

    void setStartString(const QByteArray &start);
    void setStopString(const QByteArray &stop);
    // Bytes in a frame without a stop string (the start string included); 0: no fixed length.
    void setFrameLength(qsizetype length);
    const QByteArray &startString() const { return m_start; }
    const QByteArray &stopString() const { return m_stop; }
    qsizetype frameLength() const { return m_length; }
    // Whether a silence on the line can end a frame (no stop string): the owner then watches
    // the line and calls silence() when it has been quiet for a while.
    bool endsAtSilence() const { return m_stop.isEmpty(); }

    // The frames completed by this read, in order.
    QList<QByteArray> feed(const QByteArray &data);
    // The line has been quiet: the unfinished frame is a frame when nothing but the silence can
    // end it (no stop string, no frame length); otherwise it is incomplete and dropped. With a
    // stop string nothing changes: the frame waits for its stop string.
    QList<QByteArray> silence();
    // Forgets the unfinished frame (a new connection, a rebind).
    void clear() { m_buffer.clear(); }
    qsizetype pending() const { return m_buffer.size(); }

private:
    // Drops what precedes the first start string; false when no start string is there yet.
    bool alignToStart();
    QList<QByteArray> cutAtStop();
    QList<QByteArray> cutWithoutStop();

    QByteArray m_start;
    QByteArray m_stop;
    qsizetype m_length = 0;
    QByteArray m_buffer;
};

} // namespace devices
