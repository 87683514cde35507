#pragma once

#include "platform/exception.h"

#include <functional>

// The message of the platform::Error an action raises, or "<no exception>".
inline QString MessageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const platform::Error &e) {
        return e.message();
    }
    return QStringLiteral("<no exception>");
}
