#pragma once
// Every event handler of the module runs inside guarded(): no exception crosses Qt's event loop.

#include <QObject>
#include <exception>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace shared {

// A screen that has already told the operator what is wrong ends the action with this;
// the guard swallows it without a word.
class SilentAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "silent abort"; }
};

[[noreturn]] inline void Abort()
{
    throw SilentAbort();
}

using ExceptionHandler = std::function<void(const std::exception &)>;

// The module's exception handler; DBSync installs the one that shows the error to the operator.
void setExceptionHandler(ExceptionHandler handler);
// Hands an exception to the installed handler; a failure of the handler itself is only logged.
void handleException(const std::exception &error) noexcept;

template <typename F> void guarded(F &&handler) noexcept
{
    try {
        std::forward<F>(handler)();
    } catch (const SilentAbort &) {
    } catch (const std::exception &error) {
        handleException(error);
    } catch (...) {
        handleException(std::runtime_error("Erro desconhecido."));
    }
}

// Connects a signal to a functor that runs guarded.
template <typename Sender, typename Signal, typename Context, typename F>
auto connectGuarded(Sender *sender, Signal signal, Context *context, F functor)
{
    return QObject::connect(sender, signal, context, [functor](auto &&...args) {
        guarded([&] {
            // like Qt's own connect, a functor may take fewer arguments than the signal has
            if constexpr (std::is_invocable_v<F, decltype(args)...>)
                functor(std::forward<decltype(args)>(args)...);
            else
                functor();
        });
    });
}

} // namespace shared
