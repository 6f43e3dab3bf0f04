#pragma once
// The packet splitter of a serial port: cuts what the port receives into packets (see
// FrameAssembler: between the start and stop strings, both kept; without a stop string up to the
// next start string, the packet length or a silence on the line) and hands each one on as text.

#include "devices/FrameAssembler.h"
#include "devices/LineSilence.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace devices {

class ComPort;

class ComDataPacket : public QObject
{
    Q_OBJECT
public:
    explicit ComDataPacket(QObject *parent = nullptr);

    // Binds to a port (nullptr unbinds); rebinding drops any unfinished packet.
    void setComPort(ComPort *port);
    ComPort *comPort() const { return m_port; }
    // Latin-1 texts; an empty text means none.
    void setStartString(const QString &start);
    void setStopString(const QString &stop);
    QString startString() const { return QString::fromLatin1(m_frames.startString()); }
    QString stopString() const { return QString::fromLatin1(m_frames.stopString()); }
    // Bytes of a packet without a stop string; 0: no fixed length.
    void setPacketLength(int length) { m_frames.setFrameLength(length); }
    // How long the line must be quiet to end a packet without a stop string; 0: never.
    void setSilenceGap(int ms) { m_silence.setGap(ms); }

    // Hands received bytes to the splitter (what the bound port does).
    void handleData(const QByteArray &data);

signals:
    // One packet, start and stop strings included, bytes read as Latin-1.
    void packet(const QString &str);

private:
    void emitAll(const QList<QByteArray> &packets);

    QPointer<ComPort> m_port;
    QMetaObject::Connection m_connection;
    FrameAssembler m_frames;
    LineSilence m_silence;
};

} // namespace devices
