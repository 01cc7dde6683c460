/*
 * Shows one calendar day by choosing a state and switching on the container that belongs to it.
 * Progress data, the start time and resolution may arrive in different orders, so two flags hold
 * back the automatic updates until the component is resolved and has data. From then on
 * DetermineState picks the state, UpdateDisplay shows it and RefreshCountdown writes the remaining
 * time. The claimed and missed sets are reached through pointers, so a change made by their owner
 * is seen at the next check.
 */
#include "Shared/Templates/Components/CalendarDayComponent.h"

#include "platform/compat/DateTimeFormat.h"
#include "platform/compat/Format.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Canvas.h"

namespace quorvex {

namespace {

// The unlock time is kept as text in this pattern and parsed back by RefreshCountdown, so the two
// have to stay compatible.
constexpr const char* unlockTimePattern = "yyyy-MM-dd HH:mm:ss";
constexpr int32_t lastDay = 7;

}  // namespace

// Without a current runtime the time reads as zero.
float CalendarDayComponent::GameTime() {
    const platform::Runtime* runtime = platform::Runtime::TryCurrent();
    return runtime ? runtime->time() : 0.0f;
}

void CalendarDayComponent::HideContainers() {
    for (const auto* container : {&_claimableContainer, &_lockedContainer, &_claimedContainer, &_missedContainer,
                                  &_unlockInXContainer}) {
        if (platform::GameObject* object = container->Get()) object->SetActive(false);
    }
}

void CalendarDayComponent::OnResolve() {
    HideContainers();
    Require(_dayNumberText).SetText(std::to_string(_dayNumber));
    // Opens the way for UpdateState and OnUpdate. Data that came before the first resolution is
    // drawn by the first OnUpdate after it.
    _wasStateResolved = true;
}

void CalendarDayComponent::Refresh() {
    DetermineState();
    UpdateDisplay();
    // Comes last so that the forced canvas update already includes the container just switched on.
    platform::Canvas::ForceUpdateCanvases();
}

void CalendarDayComponent::UpdateCalendarProgress(const platform::DateTime& lastClaimTime, DaySet* claimedDays,
                                                  DaySet* missedDays) {
    _lastClaimTime = lastClaimTime;
    // The pointers are kept, not the contents, so the caller's sets have to outlive their use
    // here.
    if (claimedDays) _claimedDays = claimedDays;
    if (missedDays) _missedDays = missedDays;
    _hasCalendarData = true;
    if (_wasStateResolved) Refresh();
}

void CalendarDayComponent::SetCalendarStartTime(const platform::DateTime& startTime) {
    _calendarStartTime = startTime;
    if (_wasStateResolved && _hasCalendarData) Refresh();
}

// Sets a state from outside, ignored before resolution. An empty time keeps the former one. Once
// calendar data is present, the periodic check in OnUpdate works the state out again and replaces
// this one.
void CalendarDayComponent::UpdateState(CalendarDayState newState, const std::string& newUnlockTime) {
    if (!_wasStateResolved) return;
    _currentState = newState;
    if (!newUnlockTime.empty()) _currentUnlockTime = newUnlockTime;
    UpdateDisplay();
}

platform::DateTime CalendarDayComponent::GetDayUnlockTime(int32_t dayNumber) {
    // With no start time given, the current moment becomes the start and is kept, so later calls
    // count from the same day.
    if (_calendarStartTime == platform::DateTime::MinValue) _calendarStartTime = platform::DateTime::Now();
    // Day 1 unlocks at midnight of the start date itself. A start on the 10th at 15:00 puts day 3
    // at 00:00 on the 12th.
    return _calendarStartTime.Date().AddDays(dayNumber - 1);
}

void CalendarDayComponent::DetermineState() {
    _currentUnlockTime.clear();
    // The recorded sets win over the clock, and claimed wins over missed if a day is in both.
    if (_claimedDays->contains(_dayNumber)) {
        _currentState = CalendarDayState::Claimed;
        return;
    }
    if (_missedDays->contains(_dayNumber)) {
        _currentState = CalendarDayState::Missed;
        return;
    }
    const platform::DateTime now = platform::DateTime::Now();
    int32_t current = 1;
    // Finds the latest unlocked day, stopping at the first one still ahead and at day 7. On the
    // third date of the calendar current is 3: day 2 is missed, day 3 claimable, day 4 counting
    // down and day 5 locked.
    for (int32_t day = 2; day <= lastDay && now >= GetDayUnlockTime(day); ++day) current = day;
    const int32_t d = _dayNumber;
    if (d < 1) {
        _currentState = CalendarDayState::Locked;
    } else if (d == current + 1) {
        const platform::DateTime unlock = GetDayUnlockTime(d);
        if (now >= unlock) {
            _currentState = CalendarDayState::Claimable;
        } else {
            _currentState = CalendarDayState::UnlockInX;
            _currentUnlockTime = platform::DateTimeFormat::Format(unlock, unlockTimePattern);
        }
    } else if (d > current + 1) {
        _currentState = CalendarDayState::Locked;
    } else if (d == current) {
        _currentState = CalendarDayState::Claimable;
    } else {
        _currentState = CalendarDayState::Missed;
        // Recorded in the set, so the next check returns Missed before it looks at the clock.
        _missedDays->insert(d);
    }
}

void CalendarDayComponent::UpdateDisplay() {
    // Hiding all containers first leaves just the one for the current state visible.
    HideContainers();
    platform::GameObject* shown = nullptr;
    switch (_currentState) {
        case CalendarDayState::Locked: shown = _lockedContainer.Get(); break;
        case CalendarDayState::UnlockInX: shown = _unlockInXContainer.Get(); break;
        case CalendarDayState::Claimable: shown = _claimableContainer.Get(); break;
        case CalendarDayState::Claimed: shown = _claimedContainer.Get(); break;
        case CalendarDayState::Missed: shown = _missedContainer.Get(); break;
    }
    if (shown) shown->SetActive(true);
    if (_currentState == CalendarDayState::UnlockInX) RefreshCountdown();
}

void CalendarDayComponent::RefreshCountdown() {
    platform::TextLabel* label = _unlockCountdownText.Get();
    if (!label || _currentUnlockTime.empty()) return;
    platform::DateTime unlock;
    if (!platform::DateTimeFormat::TryParse(_currentUnlockTime, unlock)) {
        // Text that does not parse, which UpdateState can supply, is shown as it is.
        label->SetText(_currentUnlockTime);
        return;
    }
    const platform::TimeSpan remaining = unlock - platform::DateTime::Now();
    if (remaining.TotalSeconds() <= 0) {
        label->SetText("0s");
    } else if (remaining.TotalDays() >= 1) {
        // Shows the two largest units: 26 hours 30 minutes gives "1d 2h", and 59 seconds gives "0m
        // 59s".
        label->SetText(platform::Format("{0}d {1}h", remaining.Days(), remaining.Hours()));
    } else if (remaining.TotalHours() >= 1) {
        label->SetText(platform::Format("{0}h {1}m", remaining.Hours(), remaining.Minutes()));
    } else {
        label->SetText(platform::Format("{0}m {1}s", remaining.Minutes(), remaining.Seconds()));
    }
}

void CalendarDayComponent::OnUpdate() {
    if (!_wasStateResolved || !_hasCalendarData) return;
    const float now = GameTime();
    // Zero marks that no periodic check has run yet; this first pass draws even if the state has
    // not changed.
    if (_lastStateUpdateTime == 0.0f) {
        _lastStateUpdateTime = now;
        DetermineState();
        UpdateDisplay();
    } else if (now - _lastStateUpdateTime >= 1.0f) {
        _lastStateUpdateTime = now;
        const CalendarDayState previous = _currentState;
        DetermineState();
        // Later checks touch the containers on a change of state alone, while the countdown below
        // is rewritten on each update.
        if (_currentState != previous) UpdateDisplay();
    }
    if (_currentState == CalendarDayState::UnlockInX) RefreshCountdown();
}

void CalendarDayComponent::DescribeTemplateFields(TemplateFields<CalendarDayComponent>& fields) {
    fields.Inherit<DynamicComponent>();
}

void CalendarDayComponent::DescribeFields(platform::Fields<CalendarDayComponent>& fields) {
    using C = CalendarDayComponent;
    fields.Inherit<DynamicComponent>()
        .Add("_dayNumber", &C::_dayNumber)
        .Add("_claimableContainer", &C::_claimableContainer)
        .Add("_lockedContainer", &C::_lockedContainer)
        .Add("_claimedContainer", &C::_claimedContainer)
        .Add("_missedContainer", &C::_missedContainer)
        .Add("_unlockInXContainer", &C::_unlockInXContainer)
        .Add("_claimButton", &C::_claimButton)
        .Add("_dayNumberText", &C::_dayNumberText)
        .Add("_unlockCountdownText", &C::_unlockCountdownText);
}

PLATFORM_REGISTER_TYPE(CalendarDayComponent)

}  // namespace quorvex
