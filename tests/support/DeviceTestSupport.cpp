#include "support/DeviceTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

namespace devtest {

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

void spin(int ms)
{
    waitUntil([] { return false; }, ms);
}

DeviceEnvironment::DeviceEnvironment()
{
    m_oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    m_oldHandler = devices::setWarningHandler(
        [this](const QString &caption, const QString &text) { warnings << caption + u'|' + text; });
}

DeviceEnvironment::~DeviceEnvironment()
{
    devices::setWarningHandler(std::move(m_oldHandler));
    if (m_oldTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_oldTmp);
}

ScopedSetting::ScopedSetting(const char *key, const QByteArray &value)
    : m_variable("PESAGEMDESOSSA_" + QByteArray(key).toUpper()),
      m_old(qgetenv(m_variable.constData())), m_wasSet(qEnvironmentVariableIsSet(m_variable))
{
    qputenv(m_variable.constData(), value);
}

ScopedSetting::~ScopedSetting()
{
    if (m_wasSet)
        qputenv(m_variable.constData(), m_old);
    else
        qunsetenv(m_variable.constData());
}

PtyPair::PtyPair(const QString &folder, const QString &prefix)
    : m_end1(folder + u'/' + prefix + QStringLiteral("1")),
      m_end2(folder + u'/' + prefix + QStringLiteral("2"))
{
}

PtyPair::~PtyPair()
{
    stop();
}

bool PtyPair::start()
{
    stop();
    m_socat = std::make_unique<QProcess>();
    m_socat->setStandardErrorFile(QProcess::nullDevice());
    m_socat->start(QStringLiteral("socat"), {QStringLiteral("-d"), QStringLiteral("-d"),
                                             QStringLiteral("pty,raw,echo=0,link=") + m_end1,
                                             QStringLiteral("pty,raw,echo=0,link=") + m_end2});
    if (!m_socat->waitForStarted(5000))
        return false;
    return waitUntil([this] { return QFileInfo::exists(m_end1) && QFileInfo::exists(m_end2); });
}

void PtyPair::stop()
{
    if (!m_socat)
        return;
    m_socat->terminate();
    if (!m_socat->waitForFinished(3000))
        m_socat->kill();
    m_socat->waitForFinished(3000);
    m_socat.reset();
    waitUntil([this] { return !QFileInfo::exists(m_end1) && !QFileInfo::exists(m_end2); }, 2000);
}

SimulatorProcess::~SimulatorProcess()
{
    stop();
}

bool SimulatorProcess::start(const QStringList &arguments)
{
    stop();
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(QStringLiteral(SCALE_SIM_PATH), arguments);
    if (!m_process->waitForStarted(5000))
        return false;
    // The first line says it is listening or that its serial line is open.
    if (!waitUntil([this] { return m_process->canReadLine(); }))
        return false;
    const QString ready = QString::fromUtf8(m_process->readLine()).trimmed();
    static const QRegularExpression listening(
        QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
    const QRegularExpressionMatch port = listening.match(ready);
    m_tcpPort = port.hasMatch() ? port.captured(1).toInt() : 0;
    return !ready.isEmpty();
}

void SimulatorProcess::send(const QString &line)
{
    if (m_process) {
        m_process->write(line.toUtf8() + '\n');
        m_process->waitForBytesWritten(1000);
    }
}

void SimulatorProcess::stop()
{
    if (!m_process)
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(3000))
        m_process->kill();
    m_process->waitForFinished(3000);
    m_process.reset();
    m_tcpPort = 0;
}

} // namespace devtest
