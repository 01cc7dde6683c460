#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/runtime/Runtime.h"

namespace testsupport {

// Steps the runtime while wall-clock time passes, for work that a real network moves along.
inline bool StepUntil(platform::Runtime& runtime, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(15)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        runtime.Step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport
