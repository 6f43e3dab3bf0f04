/*
 * Turns the operator's port text into a PortTarget and writes bytes to device or file targets
 * within a deadline. rawTextTarget tests the special words first, then Windows device names, which
 * a setting maps to a queue or a device, then paths, and takes what is left as a queue name.
 * writeToDevice opens its descriptor non-blocking and polls between refused writes; whichever
 * helper gives up closes the descriptor before it throws. One PrintDeadline covers opening,
 * writing and draining.
 */
#include "labels/PrinterPorts.h"

#include "labels/PortaImpressora.h"
#include "shared/ModuleSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace labels {

namespace {

[[noreturn]] void falha(const QString &mensagem)
{
    throw std::runtime_error(mensagem.toStdString());
}

PortTarget recusada(const QString &porta)
{
    PortTarget t;
    t.kind = PortTarget::Kind::Refused;
    t.port = porta;
    return t;
}

PortTarget fila(PortTarget::Match match, const QString &nome, const QString &porta)
{
    PortTarget t;
    t.kind = PortTarget::Kind::Queue;
    t.match = match;
    t.queue = nome;
    t.port = porta;
    return t;
}

PortTarget dispositivo(const QString &caminho, bool mayCreate, const QString &porta)
{
    PortTarget t;
    t.kind = PortTarget::Kind::Device;
    t.path = caminho;
    t.mayCreate = mayCreate;
    t.port = porta;
    return t;
}

// What a Windows device name's setting names: the default queue, a queue, or a device that
// must already be there (never a file made up on the spot).
PortTarget destinoDoDispositivo(const QString &nome)
{
    const QString valor = windowsDeviceSetting(nome).trimmed();
    if (valor.isEmpty())
        return fila(PortTarget::Match::Default, {}, nome);
    const QString porta = nome + QStringLiteral(" (") + valor + u')';
    // A slash marks a path. It is opened without O_CREAT, so an unplugged printer gives the
    // port-open message instead of a plain file under /dev.
    if (valor.contains(u'/'))
        return dispositivo(valor, false, porta);
    return fila(PortTarget::Match::Exact, valor, porta);
}

// Waits until the descriptor takes more bytes or the deadline passes. Devices that cannot be
// polled (a parallel port) always look writable: after a refused write they are given a moment.
void esperaEscrita(int fd, const PrintDeadline &prazo, bool recusouDeNovo)
{
    if (recusouDeNovo)
        QThread::msleep(ulong(std::min(10, prazo.remainingMs())));
    // A timeout or an interrupted poll just returns: the caller tries the write again and checks
    // the deadline itself.
    pollfd p{fd, POLLOUT, 0};
    const int r = ::poll(&p, 1, prazo.remainingMs());
    // An error or hang-up with no room to write will not mend by waiting. The descriptor is closed
    // here because falha does not return to the caller.
    if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)) && !(p.revents & POLLOUT)) {
        ::close(fd);
        falha(mensagemEnvio());
    }
}

[[noreturn]] void venceuPrazo(int fd, const QString &porta, const PrintDeadline &prazo)
{
    if (::isatty(fd))
        ::tcflush(fd, TCOFLUSH); // what the printer never took goes, so closing does not wait
    ::close(fd);
    falha(prazo.message(porta));
}

} // namespace

QString windowsDeviceName(const QString &port)
{
    // The digit ranges leave out 0, so "LPT0" and "COM100" are no device names and rawTextTarget
    // takes them as queue names. Group 1 drops the colon: "lpt1:" gives "LPT1".
    static const QRegularExpression nome(QStringLiteral("^(PRN|LPT[1-9]|COM[1-9][0-9]?):?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = nome.match(port);
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

QString windowsDeviceSetting(const QString &name)
{
    QString padrao;
    if (name.startsWith(QLatin1String("LPT"))) {
        // Windows counts from 1 and the device nodes from 0: "LPT1" gives n = 0 and /dev/usb/lp0,
        // "COM3" gives /dev/ttyS2.
        const int n = name.mid(3).toInt() - 1;
        const QString usb = QStringLiteral("/dev/usb/lp%1").arg(n);
        const QString paralela = QStringLiteral("/dev/lp%1").arg(n);
        padrao = !QFileInfo::exists(usb) && QFileInfo::exists(paralela) ? paralela : usb;
    } else if (name.startsWith(QLatin1String("COM"))) {
        padrao = QStringLiteral("/dev/ttyS%1").arg(name.mid(3).toInt() - 1);
    }
    return shared::moduleSetting(QStringLiteral("printer/") + name, padrao).toString();
}

PortTarget rawTextTarget(const QString &port)
{
    if (port.toUpper() == QLatin1String("GENERIC")) {
        PortTarget t = fila(PortTarget::Match::Containing, QStringLiteral("Generic"), port);
        t.lineBreak = false; // a raw spooler job of the text as it is
        return t;
    }
    if (port == QLatin1String("TSPRN")) {
        PortTarget t;
        t.kind = PortTarget::Kind::PrinterObject;
        t.port = port;
        return t;
    }
    const QString windows = windowsDeviceName(port);
    if (!windows.isEmpty())
        return destinoDoDispositivo(windows);
    if (port.contains(u'/'))
        return dispositivo(port, true, port);
    if (port.trimmed().isEmpty())
        return recusada(port);
    return fila(PortTarget::Match::Exact, port, port);
}

PortTarget printFileTarget(const QString &port)
{
    // Only this exact spelling becomes the printer object; "prn" or "PRN:" still follows the
    // setting printer/PRN.
    if (port == QLatin1String("PRN"))
        return rawTextTarget(QStringLiteral("TSPRN"));
    PortTarget t = rawTextTarget(port);
    if (t.kind == PortTarget::Kind::Queue && t.match == PortTarget::Match::Containing)
        t.queue = port; // the port text itself is the name looked for
    return t;
}

int printerTimeoutMs()
{
    bool ok = false;
    const int ms =
        shared::moduleSetting(QStringLiteral("printer/timeout_ms"), kDefaultPrinterTimeoutMs)
            .toInt(&ok);
    return ok && ms > 0 ? ms : kDefaultPrinterTimeoutMs;
}

int PrintDeadline::remainingMs() const
{
    // The cap of 600,000 ms, ten minutes, keeps the value in the range of an int for poll and the
    // spooler connection; expired() still goes by the timer itself.
    return int(std::clamp<qint64>(timer.remainingTime(), 0, 600'000));
}

QString mensagemPrazo(const QString &porta, int prazoMs)
{
    // One decimal only when the time is not whole seconds: 5000 gives "5", 2500 gives "2,5".
    const QString segundos = QLocale(QLocale::Portuguese, QLocale::Brazil)
                                 .toString(prazoMs / 1000.0, 'f', prazoMs % 1000 ? 1 : 0);
    return QStringLiteral("A impressora da porta ") + porta + QStringLiteral(" não respondeu em ") +
           segundos + QStringLiteral(" s. Verifique se está ligada, com etiquetas e conectada !");
}

void writeToDevice(const QString &path, const QByteArray &bytes, const QString &port,
                   bool mayCreate, const PrintDeadline &deadline)
{
    // O_NONBLOCK keeps open and write from waiting for a printer that is off, and O_NOCTTY keeps a
    // serial line from becoming the program's controlling terminal. A regular file loses its old
    // content through O_TRUNC.
    int flags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_TRUNC; // a device ignores O_TRUNC
    if (mayCreate)
        flags |= O_CREAT;
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(path).constData(), flags, 0666);
    while (fd < 0 && errno == EINTR && !deadline.expired());
    if (fd < 0)
        falha(mensagemAbertura(port));

    qint64 escrito = 0;
    // Refusals in a row: the first goes straight to poll, later ones sleep up to 10 ms before it,
    // so a port that always looks writable does not spin the processor. Accepted bytes set it back
    // to 0.
    int recusas = 0;
    while (escrito < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + escrito, size_t(bytes.size() - escrito));
        if (n > 0) {
            escrito += n;
            recusas = 0;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
            if (deadline.expired())
                venceuPrazo(fd, port, deadline);
            esperaEscrita(fd, deadline, ++recusas > 1);
            continue;
        }
        ::close(fd);
        falha(mensagemEnvio());
    }
    // A serial line keeps what it has taken in its output queue until the printer lets it go.
    int pendente = 0;
    while (::isatty(fd) && ::ioctl(fd, TIOCOUTQ, &pendente) == 0 && pendente > 0) {
        if (deadline.expired())
            venceuPrazo(fd, port, deadline);
        QThread::msleep(ulong(std::min(10, deadline.remainingMs())));
    }
    // Linux has released the descriptor even when close reports EINTR, so that is no failure and
    // must not be retried.
    if (::close(fd) != 0 && errno != EINTR)
        falha(mensagemFechamento());
}

} // namespace labels
