/*
 * Measures seconds of UTC clock time since the latest Initialize call, and answers 0 until the
 * first one.
 */
#pragma once

#include "platform/compat/DateTime.h"

#include "App/ISessionTimeService.h"

namespace quorvex {

class SessionTimeService final : public ISessionTimeService {
public:
    void Initialize() override;
    float GetElapsedTimeSeconds() override;

private:
    platform::DateTime _startTime = platform::DateTime::MinValue;
    bool _started = false;
};

}  // namespace quorvex
