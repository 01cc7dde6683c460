/*
 * Stands in for the level timer with a time that changes only when a test writes it: starting,
 * stopping, setting or adding to it has no effect.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Level/Interfaces/ITimerSystem.h"

namespace fakes {

// A level timer standing at `seconds`, counting how often the seconds are read.
class TimerSystem final : public quorvex::ITimerSystem {
public:
    int32_t seconds = 0;
    int reads = 0;
    bool bossFight = false;

    void Inject(std::shared_ptr<quorvex::IQuorvexHudScreen>) override {}
    // Widened before multiplying: 3,000,000 seconds give 3,000,000,000, more than an int32_t
    // holds. This read is not counted in `reads`.
    int64_t GetCurrentTime() override { return seconds * int64_t{1000}; }
    int32_t GetCurrentTimeInSeconds() override {
        ++reads;
        return seconds;
    }
    std::string GetTimerText() override { return {}; }
    std::string FormatSecondsToTimerText(int32_t) override { return {}; }
    void AddTimerValueDifference(int64_t, bool) override {}
    void SetTimerToSelectedValue(int32_t) override {}
    bool IsBossScreenActive() override { return bossFight; }
    // Awaits nothing, so playing takes no time and the token is ignored.
    platform::Task<> PlayTimer(platform::CancellationToken) override { co_return; }
    void StartTimer(int32_t, platform::CancellationToken) override {}
    void StopTimer() override {}
    // Does not follow `seconds`: at 90 it still answers 0.
    int32_t RoundToMinuteFromCurrentTime() override { return 0; }
    void Dispose() override {}
};

}  // namespace fakes
