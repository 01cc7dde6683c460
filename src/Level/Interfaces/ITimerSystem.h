/*
 * Keeps the level clock, formats it for the display given by Inject, and reports whether the boss
 * screen is active, which the power-up controllers use to detect a boss fight.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Level/Interfaces/IQuorvexHudScreen.h"
#include "Level/Interfaces/LevelSceneTypes.h"

namespace quorvex {

class ITimerSystem {
public:
    virtual ~ITimerSystem() = default;
    virtual void Inject(std::shared_ptr<IQuorvexHudScreen> hudScreen) = 0;
    virtual int64_t GetCurrentTime() = 0;
    virtual int32_t GetCurrentTimeInSeconds() = 0;
    virtual std::string GetTimerText() = 0;
    virtual std::string FormatSecondsToTimerText(int32_t seconds) = 0;
    // Counts in milliseconds, whereas SetTimerToSelectedValue and StartTimer count in seconds: a
    // minute and a half is 90000 here but 90 there.
    virtual void AddTimerValueDifference(int64_t milliseconds, bool addToTimer) = 0;
    virtual void SetTimerToSelectedValue(int32_t seconds) = 0;
    virtual bool IsBossScreenActive() = 0;
    virtual platform::Task<> PlayTimer(platform::CancellationToken cancellationToken) = 0;
    virtual void StartTimer(int32_t savedSeconds, platform::CancellationToken cancellationToken) = 0;
    virtual void StopTimer() = 0;
    virtual int32_t RoundToMinuteFromCurrentTime() = 0;
    virtual void Dispose() = 0;
};

}  // namespace quorvex
