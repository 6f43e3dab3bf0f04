#pragma once
// What the printer tests share: the module's settings for one test, a label printer that has
// stopped taking data (a pseudo-terminal after XOFF), and a ZPL reader that reads labels back the
// way a printer does, hexadecimal field escapes included.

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

// A ZPL label as a printer reads it: the commands in order (two letters after the prefix) and
// the field data of ^FD and ^FV with ^FH escapes decoded.
struct ZplLabel
{
    QStringList commands;
    QStringList fields;
};

// The labels in the bytes, each from ^XA to ^XZ (^CC and ^CT are followed; bytes outside labels
// are ignored).
inline QList<ZplLabel> readZpl(const QByteArray &bytes)
{
    QList<ZplLabel> labels;
    char format = '^', control = '~';
    bool open = false;
    char indicator = 0;
    ZplLabel label;
    for (qsizetype i = 0; i < bytes.size();) {
        const char c = bytes[i];
        if (c != format && c != control) {
            ++i;
            continue;
        }
        const QByteArray command = bytes.mid(i + 1, 2).toUpper();
        if ((command == "CC" || command == "CT") && i + 3 < bytes.size()) {
            // the new prefix takes effect at once: its one character is the parameter
            (command == "CC" ? format : control) = bytes[i + 3];
            if (open)
                label.commands << QString::fromLatin1(QByteArray(1, c) + command);
            i += 4;
            continue;
        }
        qsizetype end = i + 3;
        while (end < bytes.size() && bytes[end] != format && bytes[end] != control)
            ++end;
        const QByteArray parameters = bytes.mid(i + 3, end - i - 3);
        i = end;
        if (command == "XA") {
            open = true;
            label = {};
        }
        if (!open)
            continue;
        label.commands << QString::fromLatin1(QByteArray(1, c) + command);
        if (command == "XZ") {
            labels << label;
            open = false;
        } else if (command == "FS") {
            indicator = 0;
        } else if (command == "FH") {
            indicator = parameters.isEmpty() ? '_' : parameters[0];
        } else if (command == "FD" || command == "FV") {
            QByteArray data;
            for (qsizetype k = 0; k < parameters.size(); ++k) {
                if (indicator && parameters[k] == indicator && k + 2 < parameters.size()) {
                    data += char(parameters.mid(k + 1, 2).toInt(nullptr, 16));
                    k += 2;
                } else {
                    data += parameters[k];
                }
            }
            label.fields << QString::fromUtf8(data);
        }
    }
    return labels;
}

} // namespace printertest
