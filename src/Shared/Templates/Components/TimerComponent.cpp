/*
 * Shows the time left until a resolved end time and refreshes it when the whole game second
 * changes. Game time only paces the refresh; the remaining time is worked out from the time
 * provider's UTC clock. OnResolve starts the countdown, OnUpdate keeps it going, and
 * UpdateTimeLabel records when it has finished.
 */
#include "Shared/Templates/Components/TimerComponent.h"

#include "platform/compat/Math.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"

#include "Shared/Templates/Contracts/TemplateConstants.h"
#include "Shared/Templates/Providers/ITemplateLocalizationProvider.h"
#include "Shared/Templates/Providers/ITemplateTimeProvider.h"
#include "Utils/TimerHelper.h"

namespace quorvex {

int32_t TimerComponent::GameSecond() {
    const platform::Runtime* runtime = platform::Runtime::TryCurrent();
    // Truncation makes 12.1 and 12.9 the same second, 12. Without a current runtime the second is
    // 0.
    return runtime ? platform::Math::TruncateTo<int32_t>(runtime->time()) : 0;
}

void TimerComponent::OnResolve() {
    _ending = _endTime.Get();
    // Clearing the flag lets a timer that ran out count again after a new resolve.
    _expired = false;
    _lastUpdate = GameSecond();
    UpdateTimeLabel();
}

void TimerComponent::OnUpdate() {
    if (!wasResolved() || _expired) return;
    const int32_t second = GameSecond();
    // Tests for a difference, not for a later second, so a clock that jumps back also refreshes
    // the label.
    if (second == _lastUpdate) return;
    UpdateTimeLabel();
    // Stored last: if the update throws, the second still counts as new on the next call.
    _lastUpdate = second;
}

void TimerComponent::UpdateTimeLabel() {
    platform::TextLabel& label = Require(_timeLabel);
    ITemplateLocalizationProvider& localization = Require(providers().localizationProvider);
    const platform::DateTime now = Require(providers().timeProvider).GetTimeNowUtc();
    // The unit formats are remote texts; the helper shows a bad one unfilled and logs it.
    auto [text, finished] = TimerHelper::UpdateTimerWrapper(
        _ending, now, _hideHoursWhenZero, _hideMinutesWhenZero,
        [&localization](const std::string& key) { return localization.GetLocalized(key); });
    _expired = finished;
    label.SetText(std::move(text));
}

void TimerComponent::DescribeTemplateFields(TemplateFields<TimerComponent>& fields) {
    fields.Add(TemplateConstants::COMPONENT_FIELD_TIMER_ENDTIME, &TimerComponent::_endTime).Inherit<DynamicComponent>();
}

void TimerComponent::DescribeFields(platform::Fields<TimerComponent>& fields) {
    fields.Inherit<DynamicComponent>()
        .Add("_endTime", &TimerComponent::_endTime)
        .Add("_hideHoursWhenZero", &TimerComponent::_hideHoursWhenZero)
        .Add("_hideMinutesWhenZero", &TimerComponent::_hideMinutesWhenZero)
        .Add("_timeLabel", &TimerComponent::_timeLabel);
}

PLATFORM_REGISTER_TYPE(TimerComponent)

}  // namespace quorvex
