#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/messaging/IRequestHandler.h"

#include "Level/Interfaces/ITimerSystem.h"
#include "Messages/Level/Clock.h"

namespace quorvex {

// The level clock: wall-clock play time of the level. Pauses and freezes stop it explicitly and
// their length is cut out when it plays again.
class TimerSystem : public ITimerSystem,
                    public platform::IRequestHandler<GetCurrentLevelTimeRequest, GetCurrentLevelTimeResponse>,
                    public std::enable_shared_from_this<TimerSystem> {
public:
    enum class TimerState : int32_t {
        NotStarted = 0,
        Started = 1,
        Stopped = 2,
        Playing = 3,
        BossFight = 4,
    };

    void Inject(std::shared_ptr<IQuorvexHudScreen> hudScreen) override;
    int64_t GetCurrentTime() override { return _currentTime; }
    int32_t GetCurrentTimeInSeconds() override { return _currentTimerValueInSeconds; }
    std::string GetTimerText() override { return _timerText; }
    std::string FormatSecondsToTimerText(int32_t seconds) override;
    void AddTimerValueDifference(int64_t milliseconds, bool addToTimer) override;
    void SetTimerToSelectedValue(int32_t seconds) override;
    bool IsBossScreenActive() override;
    platform::Task<> PlayTimer(platform::CancellationToken cancellationToken) override;
    void StartTimer(int32_t savedSeconds, platform::CancellationToken cancellationToken) override;
    void StopTimer() override;
    int32_t RoundToMinuteFromCurrentTime() override { return _currentTimerValueInSeconds / 60; }
    void Dispose() override {}

    GetCurrentLevelTimeResponse Invoke(const GetCurrentLevelTimeRequest& request) override;

    TimerState GetTimerState() const { return _timerState; }

private:
    static int64_t UtcNowMilliseconds();
    platform::Task<> UpdateTimer(platform::CancellationToken cancellationToken);

    std::shared_ptr<IQuorvexHudScreen> _hudScreen;
    TimerState _timerState = TimerState::NotStarted;
    // The instant the clock would have started had it never stopped: elapsed = now - reference.
    int64_t _currentTime = 0;
    // Stopped, and the UTC milliseconds at which the current stop began (0 when none).
    std::pair<bool, int64_t> _pausedData{false, 0};
    int32_t _currentTimerValueInSeconds = 0;
    std::string _timerText;
};

}  // namespace quorvex
