#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/runtime/Runtime.h"

namespace testsupport {

// Steps the runtime while wall-clock time passes, for work that a real network moves along.
// With dt 0, the frames carry no game time: work on other threads (the writer, the thread pool)
// lands on the machine's clock while the game's own clocks stand still, however busy the machine.
inline bool StepUntil(platform::Runtime& runtime, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(15), double dt = 1.0 / 60.0) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        runtime.Step(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport
