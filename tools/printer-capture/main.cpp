// printer-capture: a label printer for the demo and the tests. It receives labels on a
// pseudo-terminal of its own (published as a symlink, a device path for the station) and/or a
// raw TCP port, writes each label to <folder>/label-NNNN.txt and shows the latest one.
#include "printer-capture/CaptureServer.h"
#include "printer-capture/CaptureWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSocketNotifier>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace printercapture;

namespace {

// The signal handler writes to [1] and the event loop watches [0]; both are -1 until main()
// creates the pipe.
int signalPipe[2] = {-1, -1};

// Runs in signal context, where few calls are allowed; write() is one, quitting Qt's loop is not,
// so a byte carries the request to the notifier in main().
void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    // Flushed per line, as stdout into a pipe or file is block-buffered and a program waiting for
    // the line would not see it in time.
    std::fflush(stdout);
}

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "printer-capture: %s\n", qPrintable(message));
    std::exit(2);
}

// Looks at argv by hand because the application class is chosen before the parser runs, and its
// process() needs the application object.
bool wantsWindow(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--no-window") == 0)
            return false;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // without a window no display is needed
    const std::unique_ptr<QCoreApplication> app(
        wantsWindow(argc, argv) ? new QApplication(argc, argv) : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("printer-capture"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Label printer capture: every label received becomes <folder>/label-NNNN.txt."));
    p.addHelpOption();
    p.addOptions({
        {"folder", "Folder of the label files.", "path", "labels"},
        {"pty", "Receive on a pseudo-terminal of its own, its path published as this symlink.",
         "link"},
        {"tcp", "Receive raw jobs on 127.0.0.1:<port> (0 picks a free port).", "port"},
        {"idle-ms", "Milliseconds of silence that end a text label.", "ms", "300"},
        {"no-window", "No window: report each label on standard output."},
    });
    p.process(*app);
    if (!p.isSet("pty") && !p.isSet("tcp"))
        fail(QStringLiteral("give --pty and/or --tcp"));
    bool ok = false;
    // toInt() sets ok to false for text that is no number, so "abc" fails here just as 9 or 60001
    // does.
    const int idleMs = p.value("idle-ms").toInt(&ok);
    if (!ok || idleMs < 10 || idleMs > 60000)
        fail(QStringLiteral("--idle-ms must be a number from 10 to 60000"));

    // Declared before capture, which keeps a reference to it, and so destroyed after it.
    LabelStore labels(p.value("folder"));
    if (!labels.open())
        fail(labels.errorString());
    CaptureServer capture(labels, idleMs);
    QStringList ports;
    if (p.isSet("pty")) {
        if (!capture.openPty(p.value("pty")))
            fail(capture.errorString());
        ports << QStringLiteral("%1 (%2)").arg(p.value("pty"), capture.ptyPath());
        say(QStringLiteral("pty %1 -> %2").arg(p.value("pty"), capture.ptyPath()));
    }
    if (p.isSet("tcp")) {
        const int port = p.value("tcp").toInt(&ok);
        if (!ok || port < 0 || port > 65535)
            fail(QStringLiteral("--tcp must be a number from 0 to 65535"));
        if (!capture.listen(port))
            fail(capture.errorString());
        // Read back from the server, since a requested port 0 is replaced by the one the system
        // chose.
        ports << QStringLiteral("127.0.0.1:%1").arg(capture.tcpPort());
        say(QStringLiteral("listening on 127.0.0.1:%1").arg(capture.tcpPort()));
    }

    // Connecting after the ports are open loses no label: nothing is received until exec() runs
    // the event loop.
    QObject::connect(&capture, &CaptureServer::labelStored,
                     [](const QString &path, const QByteArray &label) {
                         say(QStringLiteral("label %1 %2 bytes").arg(path).arg(label.size()));
                     });
    QObject::connect(&capture, &CaptureServer::storeFailed, [](const QString &message) {
        std::fprintf(stderr, "printer-capture: %s\n", qPrintable(message));
    });
    std::unique_ptr<CaptureWindow> window;
    if (!p.isSet("no-window")) {
        window = std::make_unique<CaptureWindow>(ports.join(QStringLiteral(", ")), labels.folder());
        // The window is the context object, so the connection ends with it; count() already
        // includes this label.
        QObject::connect(&capture, &CaptureServer::labelStored, window.get(),
                         [&](const QString &path, const QByteArray &label) {
                             window->showLabel(path, label, capture.count());
                         });
        QObject::connect(&capture, &CaptureServer::storeFailed, window.get(),
                         &CaptureWindow::showError);
        window->show();
    }

    // SIGTERM and SIGINT end the capture cleanly: pending bytes are stored, the link removed
    if (::pipe(signalPipe) != 0)
        fail(QStringLiteral("cannot create a pipe"));
    QSocketNotifier stop(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&stop, &QSocketNotifier::activated, [] { QCoreApplication::quit(); });
    // Installed once the pipe and its notifier exist; earlier, a signal would write to descriptor
    // -1.
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);

    const int status = app->exec();
    // Runs after the loop but while the window and the store still exist: the slots are called
    // directly, so the last labels are still reported on standard output. The link goes later,
    // when capture is destroyed.
    capture.finish();
    return status;
}
