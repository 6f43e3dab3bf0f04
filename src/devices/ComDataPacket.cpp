#include "devices/ComDataPacket.h"

#include "devices/ComPort.h"

namespace devices {

ComDataPacket::ComDataPacket(QObject *parent) : QObject(parent) {}

void ComDataPacket::setComPort(ComPort *port)
{
    if (m_connection)
        disconnect(m_connection);
    m_port = port;
    m_frames.clear();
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
    for (const QByteArray &p : m_frames.feed(data))
        emit packet(QString::fromLatin1(p));
}

} // namespace devices
