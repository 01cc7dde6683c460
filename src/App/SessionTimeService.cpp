#include "App/SessionTimeService.h"

namespace quorvex {

void SessionTimeService::Initialize() {
    _startTime = platform::DateTime::UtcNow();
    _started = true;
}

float SessionTimeService::GetElapsedTimeSeconds() {
    // Measured from the earliest date, a session that never started would last millennia.
    if (!_started) return 0.0f;
    return static_cast<float>((platform::DateTime::UtcNow() - _startTime).TotalSeconds());
}

}  // namespace quorvex
