// scale-sim: a scale on a loopback TCP port or on a serial line (a tty path such as one end of
// a socat pseudo-terminal pair). It sends frames continuously or answers a read command, with
// the weight and stability of its command line, changed by lines on standard input
// ("12.345 stable", "0.5 unstable", "quit"), or sends what it is told (see ScaleServer.h).
#include "scale-sim/ScaleOptions.h"
#include "scale-sim/ScaleServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

using namespace scalesim;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("scale-sim"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Simulated scale. Reads \"<kg> [stable|unstable]\" or \"quit\" lines on standard input."));
    p.addHelpOption();
    addScaleOptions(p);
    p.addOption({"silent", "Start without sending frames; a weight line starts them."});
    p.process(app);

    const Config config = configFromOptions(p);
    if (!p.isSet("tcp") && !p.isSet("serial"))
        fail(QStringLiteral("give --tcp and/or --serial"));

    ScaleServer sim(config);
    qint64 grams = 0;
    bool stable = true;
    startWeight(p, &grams, &stable);
    sim.setWeight(grams, stable);
    if (p.isSet("tcp")) {
        if (!sim.listen(intOption(p, "tcp", 0, 65535)))
            fail(sim.errorString());
        say(QStringLiteral("listening on 127.0.0.1:%1").arg(sim.tcpPort()));
    }
    if (p.isSet("serial")) {
        if (!sim.openSerial(p.value("serial"), intOption(p, "baud", 50, 4000000)))
            fail(sim.errorString());
        say(QStringLiteral("serial open %1").arg(p.value("serial")));
    }
    sim.setInterval(intOption(p, "interval", 1, 60000));
    sim.setSilent(p.isSet("silent"));
    sim.readInput();
    return app.exec();
}
