#pragma once

#include <exception>
#include <utility>

#include "platform/log/Log.h"

namespace platform {

// Runs one callback of many: a failure is written to the exception channel and the caller goes
// on with the next one.
template <typename F>
void RunGuarded(F&& work) {
    try {
        std::forward<F>(work)();
    } catch (...) {
        Log::LogException(std::current_exception());
    }
}

}  // namespace platform
