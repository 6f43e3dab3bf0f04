/*
 * Keeps one process-wide exception handler behind a mutex and hands errors to it, or writes them
 * to the log when none is installed.
 */
#include "shared/Guard.h"

#include <QDebug>
#include <mutex>

namespace shared {
namespace {

std::mutex handlerLock;

ExceptionHandler &installedHandler()
{
    static ExceptionHandler handler;
    return handler;
}

} // namespace

void setExceptionHandler(ExceptionHandler handler)
{
    std::lock_guard lock(handlerLock);
    installedHandler() = std::move(handler);
}

void handleException(const std::exception &error) noexcept
{
    // The handler is copied under the lock and called after its release, so one that itself calls
    // setExceptionHandler does not deadlock on the non-recursive mutex.
    ExceptionHandler handler;
    {
        std::lock_guard lock(handlerLock);
        handler = installedHandler();
    }
    try {
        if (handler) {
            handler(error);
            return;
        }
        qWarning().noquote() << "pesagemdesossa:" << QString::fromUtf8(error.what());
    } catch (...) {
        qWarning().noquote() << "pesagemdesossa: the error handler failed on"
                             << QString::fromUtf8(error.what());
    }
}

} // namespace shared
