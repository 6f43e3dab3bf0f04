/*
 * Declares the simulated scale's command-line options and turns their text into a Config and a
 * starting weight. The options must be added before the parser processes the arguments, and the
 * readers called after that. Bad values end in fail, which exits the process, so the readers
 * return only values that passed their checks.
 */
#include "scale-sim/ScaleOptions.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace scalesim {

void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    // Pushes the line out at once, so a program reading it through a pipe need not wait for a full
    // buffer.
    std::fflush(stdout);
}

void fail(const QString &message)
{
    // The name comes from the application object, so each program should set its own before
    // anything can fail.
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(message));
    std::exit(2);
}

int intOption(const QCommandLineParser &p, const QString &name, int min, int max)
{
    // ok matters because unreadable text converts to 0, which would pass wherever the range
    // includes 0. Both bounds are allowed values.
    bool ok = false;
    const int v = p.value(name).toInt(&ok);
    if (!ok || v < min || v > max)
        fail(QStringLiteral("--%1 must be a number from %2 to %3").arg(name).arg(min).arg(max));
    return v;
}

static char charOption(const QCommandLineParser &p, const QString &name)
{
    const QString v = p.value(name);
    // An option left out gives 0, which the protocol takes as "use the format's own character".
    if (v.isEmpty())
        return 0;
    if (v.size() != 1 || v[0].unicode() > 0x7e)
        fail(QStringLiteral("--%1 takes one ASCII character").arg(name));
    return char(v[0].unicode());
}

void addScaleOptions(QCommandLineParser &p)
{
    // "tcp" and "on-demand" have no default, so their value is empty when left out; intOption
    // would then end the program, and callers must test isSet first.
    p.addOptions({
        {"format", "generic, toledo, lider or digitron.", "name", "generic"},
        {"tcp", "Listen on 127.0.0.1:<port> (0 picks a free port).", "port"},
        {"serial", "Write to this tty (e.g. one end of a socat pty pair).", "path"},
        {"baud", "Baud rate of the serial line.", "rate", "9600"},
        {"interval", "Milliseconds between frames when sending continuously.", "ms", "100"},
        {"on-demand", "Send one frame per byte of this code received, instead of continuously.",
         "code"},
        {"decimals", "Decimal places of the weight sent.", "n", "3"},
        {"width", "Width of the weight field.", "n", "7"},
        {"stable-char", "Character of a stable weight.", "c"},
        {"unstable-char", "Character of a weight in motion.", "c"},
        {"weight", "Weight in kilograms at start.", "kg", "0"},
        {"unstable", "Start with the weight in motion."},
    });
}

Config configFromOptions(const QCommandLineParser &p)
{
    Config config;
    if (!ScaleProtocol::parseFormat(p.value("format"), &config.format))
        fail(QStringLiteral("unknown format %1").arg(p.value("format")));
    config.decimals = intOption(p, "decimals", 0, 6);
    config.width = intOption(p, "width", 1, 20);
    config.stableChar = charOption(p, "stable-char");
    config.unstableChar = charOption(p, "unstable-char");
    // Left out, the code stays at -1 and sending is continuous. 0 cannot play that part, since it
    // is a valid code.
    if (p.isSet("on-demand"))
        config.commandChar = intOption(p, "on-demand", 0, 255);
    return config;
}

void startWeight(const QCommandLineParser &p, qint64 *grams, bool *stable)
{
    // The parser also writes *stable, so the assignment from --unstable has to come after it to
    // have the last word.
    if (!ScaleProtocol::parseWeightLine(p.value("weight"), grams, stable))
        fail(QStringLiteral("--weight must be kilograms such as 12.345"));
    *stable = !p.isSet("unstable");
}

} // namespace scalesim
