/*
 * Runs the level clock by keeping a reference instant and subtracting it from the current UTC
 * time. StartTimer sets that instant and launches UpdateTimer, which calls PlayTimer and then
 * refreshes the text and seconds frame by frame until its token is cancelled. StopTimer notes when
 * a pause began; PlayTimer moves the reference forward by its length and so releases the waiting
 * loop.
 */
#include "Level/Run/TimerSystem.h"

#include <algorithm>

#include "platform/compat/DateTime.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"
#include "Utils/TimerHelper.h"

namespace quorvex {

int64_t TimerSystem::UtcNowMilliseconds() { return platform::DateTime::UtcNow().ToUnixMilliseconds(); }

void TimerSystem::Inject(std::shared_ptr<IQuorvexHudScreen> hudScreen) {
    _hudScreen = std::move(hudScreen);
    _timerState = TimerState::NotStarted;
}

std::string TimerSystem::FormatSecondsToTimerText(int32_t seconds) {
    return TimerHelper::FormatIncreasingTimer(0, static_cast<int64_t>(seconds) * 1000, false);
}

// To add time the reference moves back: from 100000 to 95000 for 5000 ms, which makes the elapsed
// time 5 seconds longer. The seconds and text follow when the loop next runs.
void TimerSystem::AddTimerValueDifference(int64_t milliseconds, bool addToTimer) {
    _currentTime += addToTimer ? -milliseconds : milliseconds;
}

void TimerSystem::SetTimerToSelectedValue(int32_t seconds) {
    _currentTimerValueInSeconds = seconds;
    // Widened to 64 bits before multiplying, since large second counts would overflow 32 bits as
    // milliseconds.
    _currentTime = UtcNowMilliseconds() - static_cast<int64_t>(seconds) * 1000;
}

bool TimerSystem::IsBossScreenActive() {
    // A stopped clock counts as well, so an ordinary StopTimer also makes this true.
    return _timerState == TimerState::BossFight || _timerState == TimerState::Stopped;
}

platform::Task<> TimerSystem::PlayTimer(platform::CancellationToken cancellationToken) {
    static_cast<void>(cancellationToken);
    // Without a HUD nothing happens here: the state stays as it was and a pause is not lifted.
    if (_hudScreen) {
        _timerState = TimerState::Playing;
        if (_pausedData.first) {
            // With reference 10000, a stop at 40000 and play at 65000, the new reference is 35000.
            // Elapsed time is 30000, just as it was at the stop.
            _currentTime = UtcNowMilliseconds() + _currentTime - _pausedData.second;
            // Clearing the flag lets UpdateTimer go on, and the 0 lets the next stop record its
            // own start.
            _pausedData = {false, 0};
        }
    }
    co_return;
}

void TimerSystem::StartTimer(int32_t savedSeconds, platform::CancellationToken cancellationToken) {
    _timerState = TimerState::Started;
    _currentTimerValueInSeconds = savedSeconds;
    _currentTime = UtcNowMilliseconds() - static_cast<int64_t>(savedSeconds) * 1000;
    _timerText = FormatSecondsToTimerText(savedSeconds);
    // Shows the saved time at once, before the loop has run.
    if (_hudScreen) _hudScreen->SetTimerText(_timerText);
    // The loop lasts until this token is cancelled, and the cancellation is swallowed as a normal
    // end.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(UpdateTimer(std::move(cancellationToken))),
                           ForgetContexts::TimerSystem4);
}

void TimerSystem::StopTimer() {
    _pausedData.first = true;
    _timerState = TimerState::Stopped;
    // A second stop during a pause keeps the first start, so the whole pause is cut out.
    if (_pausedData.second == 0) _pausedData.second = UtcNowMilliseconds();
}

// Gives the reference instant, not the elapsed time.
GetCurrentLevelTimeResponse TimerSystem::Invoke(const GetCurrentLevelTimeRequest&) { return {_currentTime}; }

platform::Task<> TimerSystem::UpdateTimer(platform::CancellationToken cancellationToken) {
    // Keeps the clock alive while the loop is suspended; the object must therefore be owned by a
    // shared_ptr.
    const auto self = shared_from_this();
    TaskExtensions::Forget(platform::SuppressCancellationThrow(PlayTimer(cancellationToken)),
                           ForgetContexts::TimerSystem5);
    // The text turns once a second; formatting it every frame would allocate for nothing.
    int64_t shownSeconds = -1;
    while (!cancellationToken.IsCancellationRequested()) {
        if (_pausedData.first) {
            auto resumed = platform::WaitUntil([this] { return !_pausedData.first; }, cancellationToken);
            co_await resumed;
        }
        // Read after the wait, so the text, the seconds and the comparison share one instant that
        // lies past the pause.
        const int64_t now = UtcNowMilliseconds();
        // A reference ahead of now counts as 0. As shownSeconds starts at -1, the first pass
        // formats the text even at 0 seconds.
        const int64_t seconds = std::max<int64_t>(now - _currentTime, 0) / 1000;
        if (seconds != shownSeconds) {
            shownSeconds = seconds;
            _timerText = TimerHelper::FormatIncreasingTimer(_currentTime, now, false);
        }
        // In other states the HUD is left alone, while the stored text and seconds still advance.
        if (_timerState == TimerState::Playing && _hudScreen) _hudScreen->SetTimerText(_timerText);
        _currentTimerValueInSeconds = static_cast<int32_t>((now - _currentTime) / 1000);
        co_await platform::NextFrame(cancellationToken);
    }
}

}  // namespace quorvex
