/*
 * Holds one process-wide warning handler; warn() calls it, or writes to the log when it is empty.
 */
#include "devices/DeviceMessages.h"

#include <QDebug>

namespace devices {
namespace {

// Built on first use, so static initialisers elsewhere can already install a handler.
WarningHandler &installed()
{
    static WarningHandler handler;
    return handler;
}

} // namespace

WarningHandler setWarningHandler(WarningHandler handler)
{
    WarningHandler previous = std::move(installed());
    installed() = std::move(handler);
    return previous;
}

void warn(const QString &caption, const QString &text)
{
    if (installed()) {
        installed()(caption, text);
        return;
    }
    qWarning().noquote() << caption << text;
}

} // namespace devices
