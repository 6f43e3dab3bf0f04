#pragma once
// The command-line options of the simulated scale, shared by scale-sim and its window.

#include "scale-sim/ScaleProtocol.h"

#include <QCommandLineParser>

namespace scalesim {

// Prints "<program>: message" on standard error and exits with status 2.
[[noreturn]] void fail(const QString &message);
void say(const QString &line);

void addScaleOptions(QCommandLineParser &parser);
// The frame settings the options give; a bad value ends the program with its message.
Config configFromOptions(const QCommandLineParser &parser);
int intOption(const QCommandLineParser &parser, const QString &name, int min, int max);
// --weight and --unstable.
void startWeight(const QCommandLineParser &parser, qint64 *grams, bool *stable);

} // namespace scalesim
