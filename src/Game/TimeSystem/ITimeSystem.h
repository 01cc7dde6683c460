#pragma once

#include <cstdint>
#include <tuple>

#include "platform/compat/DateTime.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// The game layer's clock: local and UTC now with an optional developer offset, and a UTC time
// taken from the network for decisions that must not trust the device clock.
class ITimeSystem {
public:
    virtual ~ITimeSystem() = default;

    virtual platform::DateTime GetTimeNow() = 0;
    virtual platform::DateTime GetUtTimeNow() = 0;
    // Never fails for network reasons: falls back to the device's UTC time.
    virtual platform::Task<platform::DateTime> GetOnlineUtcTime(platform::CancellationToken cancellationToken) = 0;
    virtual void SetDebugTimeOffset(int32_t days, int32_t hours, int32_t minutes, int32_t seconds) = 0;
    virtual std::tuple<int32_t, int32_t, int32_t, int32_t> GetDebugTimeOffset() = 0;
    virtual void SetDebugTimeOffsetActive(bool state) = 0;
    virtual bool GetIsDebugTimeOffsetActive() = 0;
};

}  // namespace quorvex
