/*
 * Keeps a serial port's settings in plain fields and copies them into a QSerialPort just before
 * each opening, so a new port name or line setting given to an open port waits for the next open()
 * or reconnection. Received bytes go out through dataReceived() from the event loop, unless
 * readStr() is waiting and takes them itself. When the device is lost, onError() sets m_lost and
 * queues the closing; that queued step starts the timer that calls tryReconnect() until an opening
 * succeeds. open() and close() stop the timer and clear m_lost, which cancels a closing still
 * queued.
 */
#include "devices/ComPort.h"

#include "devices/LineSilence.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace devices {
namespace {

// storeSettings() indexes these tables by enum value and loadSettings() casts the index back, so
// each must keep the order of its enum: StopBits::OneAndHalf is 1 and is stored as "1.5".
const char *const kStopBitsText[] = {"1", "1.5", "2"};
const char *const kParityText[] = {"None", "Odd", "Even", "Mark", "Space"};
const char *const kFlowText[] = {"None", "Hardware", "Software"};

// A key missing from the file arrives as an empty text, matches no entry and gives -1, which
// leaves the setting as it was.
template <std::size_t N> int indexOfText(const char *const (&texts)[N], const QString &text)
{
    for (std::size_t i = 0; i < N; ++i)
        if (text.compare(QLatin1String(texts[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Two shares the last return with any value outside the enum; having no default label lets
// compilers warn about an enumerator not handled here.
QSerialPort::StopBits toQt(ComPort::StopBits bits)
{
    switch (bits) {
    case ComPort::StopBits::One:
        return QSerialPort::OneStop;
    case ComPort::StopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case ComPort::StopBits::Two:
        break;
    }
    return QSerialPort::TwoStop;
}

QSerialPort::Parity toQt(ComPort::Parity parity)
{
    switch (parity) {
    case ComPort::Parity::None:
        break;
    case ComPort::Parity::Odd:
        return QSerialPort::OddParity;
    case ComPort::Parity::Even:
        return QSerialPort::EvenParity;
    case ComPort::Parity::Mark:
        return QSerialPort::MarkParity;
    case ComPort::Parity::Space:
        return QSerialPort::SpaceParity;
    }
    return QSerialPort::NoParity;
}

QSerialPort::FlowControl toQt(ComPort::FlowControl flow)
{
    switch (flow) {
    case ComPort::FlowControl::None:
        break;
    case ComPort::FlowControl::Hardware:
        return QSerialPort::HardwareControl;
    case ComPort::FlowControl::Software:
        return QSerialPort::SoftwareControl;
    }
    return QSerialPort::NoFlowControl;
}

} // namespace

ComPort::ComPort(QObject *parent) : QObject(parent)
{
    connect(&m_serial, &QSerialPort::readyRead, this, &ComPort::onReadyRead);
    connect(&m_serial, &QSerialPort::errorOccurred, this, &ComPort::onError);
    m_reconnect.setSingleShot(false);
    connect(&m_reconnect, &QTimer::timeout, this, &ComPort::tryReconnect);
}

ComPort::~ComPort()
{
    m_reconnect.stop();
    m_serial.close();
}

QString ComPort::systemLocation(const QString &port)
{
    if (port.isEmpty() || port.startsWith(u'/'))
        return port;
    const QString path = QStringLiteral("/dev/") + port;
    // A name with a slash, such as "pts/3", is returned even when it does not exist, because the
    // search below lists only entries directly in /dev.
    if (QFileInfo::exists(path) || port.contains(u'/'))
        return path;
    // Port texts stored upper-cased ("TTYUSB0") still name their device.
    const QStringList matches =
        QDir(QStringLiteral("/dev"))
            .entryList({port}, QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    // entryList() takes the port text as a wildcard pattern, so a * or ? in it could list other
    // devices; the comparison accepts only the same name.
    for (const QString &name : matches)
        if (name.compare(port, Qt::CaseInsensitive) == 0)
            return QStringLiteral("/dev/") + name;
    return path;
}

void ComPort::applySettings()
{
    m_serial.setPortName(systemLocation(m_port));
    m_serial.setBaudRate(m_baudRate);
    m_serial.setDataBits(QSerialPort::DataBits(m_dataBits));
    m_serial.setStopBits(toQt(m_stopBits));
    m_serial.setParity(toQt(m_parity));
    m_serial.setFlowControl(toQt(m_flowControl));
}

void ComPort::open()
{
    m_reconnect.stop();
    m_lost = false;
    // Goes through close() so that listeners get afterClose() before the next afterOpen().
    if (m_serial.isOpen())
        close();
    if (m_port.isEmpty())
        throw ComPortError("Nenhuma porta serial informada.");
    applySettings();
    if (!m_serial.open(QIODevice::ReadWrite)) {
        // The text must be taken before clearError() resets it.
        const QString message = m_serial.errorString();
        m_serial.clearError();
        throw ComPortError(QStringLiteral("%1: %2").arg(m_port, message).toStdString());
    }
    emit afterOpen();
}

void ComPort::close()
{
    m_reconnect.stop();
    m_lost = false;
    if (!m_serial.isOpen())
        return;
    m_serial.close();
    emit afterClose();
}

bool ComPort::bytesWaiting() const
{
    // Without devices:: the name would mean this method, which hides the free function.
    return m_serial.isOpen() && devices::bytesWaiting(m_serial.handle());
}

void ComPort::clearBuffer(bool input, bool output)
{
    if (!m_serial.isOpen())
        return;
    if (input && output)
        m_serial.clear(QSerialPort::AllDirections);
    else if (input)
        m_serial.clear(QSerialPort::Input);
    else if (output)
        m_serial.clear(QSerialPort::Output);
}

bool ComPort::writeStr(const QByteArray &data)
{
    if (!m_serial.isOpen())
        return false;
    if (m_serial.write(data) != data.size())
        return false;
    // write() only queues the bytes, so the loop waits for them to go out. The 1000 ms apply to
    // each round, so a long text may take more than a second in all, and false can come after part
    // of it has left.
    while (m_serial.bytesToWrite() > 0)
        if (!m_serial.waitForBytesWritten(1000))
            return false;
    return true;
}

QByteArray ComPort::readStr(int maxCount, int waitMs)
{
    if (!m_serial.isOpen())
        throw ComPortError(QStringLiteral("%1: a porta está fechada.").arg(m_port).toStdString());
    // waitForReadyRead() emits readyRead, and onReadyRead() would empty the port before the read
    // below; the flag holds it back, so every way out must reset it. A mere timeout is no error
    // and returns an empty array.
    m_readingDirectly = true;
    if (m_serial.bytesAvailable() == 0 && !m_serial.waitForReadyRead(waitMs)) {
        const auto error = m_serial.error();
        m_serial.clearError();
        if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError) {
            m_readingDirectly = false;
            throw ComPortError(m_serial.errorString().toStdString());
        }
    }
    QByteArray data = m_serial.read(maxCount);
    m_readingDirectly = false;
    if (m_discardNull)
        data.replace('\0', QByteArray());
    return data;
}

void ComPort::onReadyRead()
{
    if (m_readingDirectly)
        return;
    QByteArray data = m_serial.readAll();
    if (m_discardNull)
        data.replace('\0', QByteArray());
    if (!data.isEmpty())
        emit dataReceived(data);
}

void ComPort::onError(QSerialPort::SerialPortError error)
{
    // NoError comes from clearError(), TimeoutError from the waits in readStr() and writeStr();
    // neither says anything about the device.
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
        return;
    const QString message = m_serial.errorString();
    // A device that went away (unplugged, the other end of a pseudo-terminal gone) reports a
    // resource error, or a read error for each read that finds the line hung up.
    if ((error == QSerialPort::ResourceError || error == QSerialPort::ReadError) &&
        m_serial.isOpen() && !m_lost) {
        // Set before anything is emitted, so the further errors of a hung-up line neither queue a
        // second closing nor get reported again.
        m_lost = true;
        // The port is closed from the event loop, not inside its own notification.
        QTimer::singleShot(0, this, [this] {
            // An open() or close() called meanwhile has cleared m_lost, and the port must then be
            // left as that call put it.
            if (!m_lost || !m_serial.isOpen())
                return;
            m_lost = false;
            m_serial.close();
            m_serial.clearError();
            emit afterClose();
            emit connectionChanged(false);
            if (m_reconnectMs > 0)
                m_reconnect.start(m_reconnectMs);
        });
        emit errorOccurred(message);
        return;
    }
    if (!m_lost)
        emit errorOccurred(message);
}

void ComPort::tryReconnect()
{
    // Applied on every attempt, since the settings may have changed and an upper-cased name can be
    // matched only once its device is back in /dev.
    applySettings();
    if (!m_serial.open(QIODevice::ReadWrite)) {
        m_serial.clearError();
        return;
    }
    m_reconnect.stop();
    emit afterOpen();
    emit connectionChanged(true);
}

void ComPort::storeSettings(const QString &iniPath) const
{
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(objectName());
    ini.setValue(QStringLiteral("Port"), m_port);
    ini.setValue(QStringLiteral("BaudRate"), QString::number(m_baudRate));
    ini.setValue(QStringLiteral("StopBits"), QLatin1String(kStopBitsText[int(m_stopBits)]));
    ini.setValue(QStringLiteral("DataBits"), QString::number(m_dataBits));
    ini.setValue(QStringLiteral("Parity"), QLatin1String(kParityText[int(m_parity)]));
    ini.setValue(QStringLiteral("FlowControl"), QLatin1String(kFlowText[int(m_flowControl)]));
    ini.endGroup();
    // setValue() only changes memory; sync() writes the file, so the status means something only
    // after it.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw ComPortError(
            QStringLiteral("Não foi possível gravar %1.").arg(iniPath).toStdString());
}

void ComPort::loadSettings(const QString &iniPath)
{
    if (!QFileInfo(iniPath).isFile())
        return;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(objectName());
    if (ini.contains(QStringLiteral("Port")))
        m_port = ini.value(QStringLiteral("Port")).toString();
    bool ok = false;
    // A missing key gives an empty text, for which toInt() sets ok to false, just as for text that
    // is no number.
    const int rate = ini.value(QStringLiteral("BaudRate")).toString().toInt(&ok);
    if (ok && rate > 0)
        m_baudRate = rate;
    const int bits = ini.value(QStringLiteral("DataBits")).toString().toInt(&ok);
    if (ok && bits >= 5 && bits <= 8)
        m_dataBits = bits;
    if (int i = indexOfText(kStopBitsText, ini.value(QStringLiteral("StopBits")).toString());
        i >= 0)
        m_stopBits = StopBits(i);
    if (int i = indexOfText(kParityText, ini.value(QStringLiteral("Parity")).toString()); i >= 0)
        m_parity = Parity(i);
    if (int i = indexOfText(kFlowText, ini.value(QStringLiteral("FlowControl")).toString()); i >= 0)
        m_flowControl = FlowControl(i);
    ini.endGroup();
}

} // namespace devices
