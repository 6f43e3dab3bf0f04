#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

// The message an action fails with, or an empty text when it succeeds.
inline QString failureOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::runtime_error &e) {
        return QString::fromStdString(e.what());
    }
    return {};
}
