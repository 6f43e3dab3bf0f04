// scale-sim-window: the simulated scale with a window where a newcomer puts weight on it. It
// serves like scale-sim (127.0.0.1:9101 unless told otherwise, a serial line, a pseudo-terminal
// of its own) and still takes "<kg> [stable|unstable]" lines on standard input.
#include "scale-sim-window/ScaleWindow.h"
#include "scale-sim/ScaleOptions.h"
#include "scale-sim/ScaleServer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

using namespace scalesim;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("scale-sim-window"));
    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Simulated scale with a window. Also reads \"<kg> [stable|unstable]\" or "
                       "\"quit\" lines on standard input."));
    p.addHelpOption();
    // The shared options do not include --pty, so it is added here; both must be in place before
    // process reads the arguments.
    addScaleOptions(p);
    p.addOption({"pty",
                 "Serve on a pseudo-terminal of its own, its path published as this "
                 "symlink.",
                 "link"});
    p.process(app);

    const Config config = configFromOptions(p);
    ScaleServer sim(config);
    qint64 grams = 0;
    bool stable = true;
    startWeight(p, &grams, &stable);
    // Set before any port is opened, and before the window copies the server's weight as its own
    // starting value.
    sim.setWeight(grams, stable);

    QStringList ports;
    // TCP is the fallback when no kind of port was named. --serial alone therefore opens no TCP
    // port, while --tcp with --pty serves on both.
    const bool defaultTcp = !p.isSet("tcp") && !p.isSet("serial") && !p.isSet("pty");
    if (p.isSet("tcp") || defaultTcp) {
        if (!sim.listen(defaultTcp ? 9101 : intOption(p, "tcp", 0, 65535)))
            fail(sim.errorString());
        // The port is asked back from the server because --tcp 0 lets the system pick one.
        ports << QStringLiteral("TCP 127.0.0.1:%1").arg(sim.tcpPort());
        say(QStringLiteral("listening on 127.0.0.1:%1").arg(sim.tcpPort()));
    }
    if (p.isSet("serial")) {
        if (!sim.openSerial(p.value("serial"), intOption(p, "baud", 50, 4000000)))
            fail(sim.errorString());
        ports << QStringLiteral("serial %1").arg(p.value("serial"));
        say(QStringLiteral("serial open %1").arg(p.value("serial")));
    }
    if (p.isSet("pty")) {
        if (!sim.openPty(p.value("pty")))
            fail(sim.errorString());
        ports << QStringLiteral("pty %1 (%2)").arg(p.value("pty"), sim.ptyPath());
        say(QStringLiteral("pty %1 -> %2").arg(p.value("pty"), sim.ptyPath()));
    }
    sim.setInterval(intOption(p, "interval", 1, 60000));
    sim.readInput();

    // Built last: it needs the finished list of ports, and its constructor reads the server's
    // settings and weight. Being declared after sim, it is also destroyed before the server it
    // refers to.
    ScaleWindow window(sim, ports.join(QStringLiteral("\n")));
    window.show();
    return app.exec();
}
