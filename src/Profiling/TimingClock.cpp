#include "Profiling/TimingClock.h"

#include <cstdint>

#include "platform/runtime/Runtime.h"

namespace quorvex {

double TimingClock::GetTime() {
    auto* runtime = platform::Runtime::TryCurrent();
    if (!runtime) return 0;
    // The runtime's unscaled clock is its real clock, kept in whole microseconds.
    int64_t milliseconds = runtime->unscaledTimeMicros() / 1000;
    return static_cast<double>(milliseconds) / 1000.0;
}

}  // namespace quorvex
