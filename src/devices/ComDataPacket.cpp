/*
 * Cuts the byte stream of a serial port into packets and emits each as Latin-1 text, one character
 * per byte. handleData() feeds m_frames with what the port delivers, and m_silence flushes a
 * packet that only a quiet line can end.
 */
#include "devices/ComDataPacket.h"

#include "devices/ComPort.h"

namespace devices {

ComDataPacket::ComDataPacket(QObject *parent)
    : QObject(parent), m_silence([this] { return m_port && m_port->bytesWaiting(); },
                                 [this] { emitAll(m_frames.silence()); }, this)
{
    m_silence.setGap(kDefaultSilenceGapMs);
}

void ComDataPacket::setComPort(ComPort *port)
{
    if (m_connection)
        disconnect(m_connection);
    m_port = port;
    // Half a packet from the old port must not be completed by bytes from the new one. A null port
    // just detaches.
    m_frames.clear();
    m_silence.stop();
    if (port)
        m_connection = connect(port, &ComPort::dataReceived, this, &ComDataPacket::handleData);
}

void ComDataPacket::setStartString(const QString &start)
{
    m_frames.setStartString(start.toLatin1());
}

void ComDataPacket::setStopString(const QString &stop)
{
    m_frames.setStopString(stop.toLatin1());
}

void ComDataPacket::handleData(const QByteArray &data)
{
    const QList<QByteArray> packets = m_frames.feed(data);
    if (m_frames.endsAtSilence() && m_frames.pending() > 0)
        m_silence.restart();
    else
        m_silence.stop();
    emitAll(packets);
}

void ComDataPacket::emitAll(const QList<QByteArray> &packets)
{
    for (const QByteArray &p : packets)
        emit packet(QString::fromLatin1(p));
}

} // namespace devices
