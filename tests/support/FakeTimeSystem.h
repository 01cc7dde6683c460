#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "platform/compat/DateTime.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Task.h"

#include "Game/TimeSystem/ITimeSystem.h"

namespace fakes {

// A clock standing at `nowMs` (UTC, Unix milliseconds), or, with `runsFrom` set, running with the
// frame loop from that time at the runtime's time zero. Local and online time are its UTC time;
// it has no debug offset.
class TimeSystem final : public quorvex::ITimeSystem {
public:
    int64_t nowMs = 0;
    std::optional<platform::DateTime> runsFrom;

    platform::DateTime GetUtTimeNow() override {
        if (runsFrom) return runsFrom->AddSeconds(platform::Runtime::Current().time());
        return platform::DateTime::FromUnixMilliseconds(nowMs);
    }
    platform::DateTime GetTimeNow() override { return GetUtTimeNow(); }
    platform::Task<platform::DateTime> GetOnlineUtcTime(platform::CancellationToken) override {
        return platform::Task<platform::DateTime>::FromResult(GetUtTimeNow());
    }
    void SetDebugTimeOffset(int32_t, int32_t, int32_t, int32_t) override {}
    std::tuple<int32_t, int32_t, int32_t, int32_t> GetDebugTimeOffset() override { return {}; }
    void SetDebugTimeOffsetActive(bool) override {}
    bool GetIsDebugTimeOffsetActive() override { return false; }
};

}  // namespace fakes
