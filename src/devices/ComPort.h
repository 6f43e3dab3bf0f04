#pragma once
// The serial port component: keeps its settings while closed, applies them when it opens,
// stores them in an INI file, and reopens by itself when the device goes away and comes back.
// A port name is a device under /dev ("ttyS0", "ttyUSB0") or a full path (a pseudo-terminal).

#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <stdexcept>

namespace devices {

class ComPortError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class ComPort : public QObject
{
    Q_OBJECT
public:
    enum class StopBits { One, OneAndHalf, Two };
    enum class Parity { None, Odd, Even, Mark, Space };
    enum class FlowControl { None, Hardware, Software };

    explicit ComPort(QObject *parent = nullptr);
    ~ComPort() override;

    const QString &port() const { return m_port; }
    void setPort(const QString &port) { m_port = port; }
    int baudRate() const { return m_baudRate; }
    void setBaudRate(int rate) { m_baudRate = rate; }
    int dataBits() const { return m_dataBits; }
    void setDataBits(int bits) { m_dataBits = bits; }
    StopBits stopBits() const { return m_stopBits; }
    void setStopBits(StopBits bits) { m_stopBits = bits; }
    Parity parity() const { return m_parity; }
    void setParity(Parity parity) { m_parity = parity; }
    FlowControl flowControl() const { return m_flowControl; }
    void setFlowControl(FlowControl flow) { m_flowControl = flow; }
    // Null characters are dropped from what is received while this is set.
    void setDiscardNull(bool discard) { m_discardNull = discard; }
    // How long to wait between attempts to reopen a port that went away; 0 never reopens.
    void setReconnectInterval(int ms) { m_reconnectMs = ms; }

    // The device path a port name stands for.
    static QString systemLocation(const QString &port);

    // Opens the port with the settings; raises ComPortError when it cannot.
    void open();
    // Closes the port and stops any attempt to reopen it.
    void close();
    bool connected() const { return m_serial.isOpen(); }
    // Bytes have arrived that the event loop has not read yet.
    bool bytesWaiting() const;
    void clearBuffer(bool input, bool output);
    // Writes and waits until the bytes have left (up to a second); false when they did not.
    bool writeStr(const QByteArray &data);
    // Reads what is there, waiting up to waitMs for something to arrive; at most maxCount bytes.
    // Raises ComPortError when the port is closed or fails.
    QByteArray readStr(int maxCount, int waitMs);

    // Section objectName() of the file, keys Port, BaudRate, StopBits, DataBits, Parity and
    // FlowControl. Storing raises ComPortError when the file cannot be written; loading keeps
    // the current value of every key that is missing or unreadable.
    void storeSettings(const QString &iniPath) const;
    void loadSettings(const QString &iniPath);

signals:
    // Bytes received while nobody reads synchronously (the packet splitter listens here).
    void dataReceived(const QByteArray &data);
    void afterOpen();
    void afterClose();
    // The port went away (false) or came back after that (true).
    void connectionChanged(bool connected);
    void errorOccurred(const QString &message);

private:
    void applySettings();
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    void tryReconnect();

    QSerialPort m_serial;
    QTimer m_reconnect;
    QString m_port;
    int m_baudRate = 9600;
    int m_dataBits = 8;
    StopBits m_stopBits = StopBits::One;
    Parity m_parity = Parity::None;
    FlowControl m_flowControl = FlowControl::None;
    bool m_discardNull = false;
    bool m_readingDirectly = false;
    bool m_lost = false; // the device went away; closing is on its way
    int m_reconnectMs = 2000;
};

} // namespace devices
