#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "platform/compat/DateTime.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include "Game/TimeSystem/ITimeSystem.h"

namespace fakes {

// A clock standing at `nowMs` (UTC, Unix milliseconds), or, with `runsFrom` set, running with the
// frame loop from that time at the runtime's time zero. Local and online time are its UTC time;
// it has no debug offset. With `holdOnline` set, an online time asked for answers only once it is
// cleared, whatever the caller's token says, as a time service that ends its own wait would.
class TimeSystem final : public quorvex::ITimeSystem {
public:
    TimeSystem() = default;
    explicit TimeSystem(int64_t startMs) : nowMs(startMs) {}

    int64_t nowMs = 0;
    std::optional<platform::DateTime> runsFrom;
    bool holdOnline = false;

    platform::DateTime GetUtTimeNow() override {
        if (runsFrom) return runsFrom->AddSeconds(platform::Runtime::Current().time());
        return platform::DateTime::FromUnixMilliseconds(nowMs);
    }
    platform::DateTime GetTimeNow() override { return GetUtTimeNow(); }
    platform::Task<platform::DateTime> GetOnlineUtcTime(platform::CancellationToken) override {
        if (!holdOnline) return platform::Task<platform::DateTime>::FromResult(GetUtTimeNow());
        return HeldOnlineTime();
    }
    void SetDebugTimeOffset(int32_t, int32_t, int32_t, int32_t) override {}
    std::tuple<int32_t, int32_t, int32_t, int32_t> GetDebugTimeOffset() override { return {}; }
    void SetDebugTimeOffsetActive(bool) override {}
    bool GetIsDebugTimeOffsetActive() override { return false; }

private:
    platform::Task<platform::DateTime> HeldOnlineTime() {
        co_await platform::WaitUntil([this] { return !holdOnline; }, platform::CancellationToken::None());
        co_return GetUtTimeNow();
    }
};

}  // namespace fakes
