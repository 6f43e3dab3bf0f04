#pragma once
// What the printer tests share: the module's settings for one test, and a label printer that
// has stopped taking data (a pseudo-terminal after XOFF).

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

namespace printertest {

// The operator's message of a printer that did not take a label within the deadline.
inline QString deadlineMessage(const QString &port, const QString &seconds)
{
    return "A impressora da porta " + port + " não respondeu em " + seconds +
           " s. Verifique se está ligada, com etiquetas e conectada !";
}

// The module's settings for one test: no settings file, the given keys as environment variables
// (PESAGEMDESOSSA_<KEY>), everything as it was afterwards.
class ScopedSettings
{
public:
    explicit ScopedSettings(const QMap<QString, QString> &values = {})
    {
        set(QStringLiteral("PESAGEMDESOSSA_CONFIG"), m_folder.filePath("none.ini"));
        for (auto it = values.begin(); it != values.end(); ++it)
            set(QStringLiteral("PESAGEMDESOSSA_") + it.key(), it.value());
    }
    ~ScopedSettings()
    {
        for (auto it = m_saved.begin(); it != m_saved.end(); ++it) {
            if (it.value().isNull())
                qunsetenv(it.key().toLatin1().constData());
            else
                qputenv(it.key().toLatin1().constData(), it.value());
        }
    }
    void set(const QString &name, const QString &value)
    {
        const QByteArray key = name.toLatin1();
        if (!m_saved.contains(name))
            m_saved[name] = qEnvironmentVariableIsSet(key.constData()) ? qgetenv(key.constData())
                                                                       : QByteArray();
        qputenv(key.constData(), value.toUtf8());
    }

private:
    QTemporaryDir m_folder;
    QMap<QString, QByteArray> m_saved;
};

// A label printer on a serial line that has sent XOFF: its device path takes nothing until the
// printer sends XON. The test keeps the printer's side of the pseudo-terminal.
class StalledPrinter
{
public:
    StalledPrinter()
    {
        m_printer = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_printer < 0 || ::grantpt(m_printer) != 0 || ::unlockpt(m_printer) != 0)
            return;
        ::fcntl(m_printer, F_SETFL, ::fcntl(m_printer, F_GETFL) | O_NONBLOCK);
        m_path = QString::fromLocal8Bit(::ptsname(m_printer));
        // the station's side stays open here too, so its settings outlive the station's opens
        m_line = ::open(m_path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios t{};
        if (m_line < 0 || ::tcgetattr(m_line, &t) != 0)
            return;
        ::cfmakeraw(&t);
        t.c_iflag |= IXON; // software flow control, as a serial label printer uses
        ::tcsetattr(m_line, TCSANOW, &t);
        const char xoff = 0x13;
        [[maybe_unused]] const ssize_t n = ::write(m_printer, &xoff, 1);
        // the line stops once the XOFF has gone through: a probe byte is refused from then on
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            const ssize_t w = ::write(m_line, "?", 1);
            if (w < 0 && errno == EAGAIN) {
                m_stalled = true;
                break;
            }
            read();
            QThread::msleep(5);
        }
        read(); // probes that went through are not part of any label
    }
    ~StalledPrinter()
    {
        if (m_line >= 0)
            ::close(m_line);
        if (m_printer >= 0)
            ::close(m_printer);
    }
    StalledPrinter(const StalledPrinter &) = delete;
    StalledPrinter &operator=(const StalledPrinter &) = delete;

    bool stalled() const { return m_stalled; }
    QString path() const { return m_path; }
    // XON: the line takes data again.
    void resume()
    {
        const char xon = 0x11;
        [[maybe_unused]] const ssize_t n = ::write(m_printer, &xon, 1);
    }
    // What reached the printer so far.
    QByteArray read()
    {
        QByteArray got;
        char buffer[4096];
        for (ssize_t n; (n = ::read(m_printer, buffer, sizeof buffer)) > 0;)
            got.append(buffer, n);
        return got;
    }

private:
    int m_printer = -1, m_line = -1;
    QString m_path;
    bool m_stalled = false;
};

} // namespace printertest
