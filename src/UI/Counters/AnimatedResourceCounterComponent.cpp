/*
 * Drives a resource label from two numbers: the logic value, which is the target and changes at
 * once, and the animated value, which is what the label shows. SetValue makes both equal, while
 * AnimateValue moves the second towards the first in timed steps. Either one cancels the count in
 * progress, and destroying the component cancels it too. All text goes through the injected
 * formatting handler, so Inject must run before a value is shown.
 */
#include "UI/Counters/AnimatedResourceCounterComponent.h"

#include "Constants/MagicNumbers.h"
#include "Utils/MathExtension.h"
#include "platform/Exceptions.h"
#include "platform/compat/Math.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

void AnimatedResourceCounterComponent::InjectComponents(platform::Canvas* canvas, platform::TextLabel* label) {
    _canvas = canvas;
    _label = label;
}

void AnimatedResourceCounterComponent::SetActive(bool active) {
    if (!IsDestroyed()) gameObject()->SetActive(active);
}

void AnimatedResourceCounterComponent::SetSortingOrder(int32_t order) {
    if (auto* canvas = _canvas.Get()) canvas->sortingOrder = order;
}

std::string AnimatedResourceCounterComponent::Format(int64_t value) const {
    // Reached by every path that writes the label, so a counter without a handler throws here.
    if (!_resourceFormattingHandler) throw platform::NullReferenceException();
    return _resourceFormattingHandler->Invoke(ResourceFormatRequest{value, _resourceType, true, _formatType})
        .formattedAmount;
}

void AnimatedResourceCounterComponent::SetValueAndFormat(int64_t value, ResourceFormatType formatType) {
    // Stored first, because SetValue formats the amount with it.
    _formatType = formatType;
    SetValue(value);
}

void AnimatedResourceCounterComponent::SetValue(int64_t value) {
    // A cancelled count that resumes later copies the logic value to the label. By then that is
    // the new value, so its late landing cannot bring the old target back.
    if (_animateCts) {
        _animateCts->Cancel();
        _animateCts.reset();
    }
    _currentLogicValue = value;
    _currentAnimatedValue = value;
    auto* label = _label.Get();
    // Both values are already stored when this throws. DisplayAnimatedValue, in contrast, skips a
    // missing label, so a count can go on without one.
    if (!label) throw platform::NullReferenceException();
    label->SetText(Format(value));
}

void AnimatedResourceCounterComponent::DisplayAnimatedValue() {
    auto text = Format(_currentAnimatedValue);
    if (auto* label = _label.Get()) label->SetText(std::move(text));
}

platform::Task<> AnimatedResourceCounterComponent::AnimateValue(int64_t to, float durationSeconds,
                                                                platform::CancellationToken cancellationToken) {
    // The source exists from OnCreate on and is cancelled in OnDestroy. Outside that span the call
    // ends without changing either value.
    if (!_destroyCts || _destroyCts->IsCancellationRequested()) co_return;
    auto self = KeepAlive<AnimatedResourceCounterComponent>();
    if (_animateCts) _animateCts->Cancel();
    _animateCts.emplace();
    // Destruction, a newer value or count, and the caller can each end the wait through this one
    // token.
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource(
        {_destroyCts->Token(), _animateCts->Token(), cancellationToken});
    auto token = linked.Token();
    // Set before the first wait, so logicValue() gives the target while the label is still
    // counting.
    _currentLogicValue = to;
    if (to == _currentAnimatedValue) co_return;

    const int64_t difference = to - _currentAnimatedValue;
    const auto diff = static_cast<float>(difference);
    // The pace only selects the delay between steps and is clamped for that; the step size below
    // uses the unclamped distance.
    float pace = diff;
    if (difference < MagicNumbers::RESOURCE_COUNTER_MIN_VALUE) pace = MagicNumbers::RESOURCE_COUNTER_MIN_VALUE;
    else if (diff > MagicNumbers::RESOURCE_COUNTER_MAX_VALUE) pace = MagicNumbers::RESOURCE_COUNTER_MAX_VALUE;
    const float stepDelay = MathExtension::FloatRemap(
        pace, MagicNumbers::RESOURCE_COUNTER_MIN_VALUE, MagicNumbers::RESOURCE_COUNTER_MAX_VALUE,
        MagicNumbers::RESOURCE_COUNTER_MAX_TIMESTEP, MagicNumbers::RESOURCE_COUNTER_MIN_TIMESTEP);
    // Truncated, so a duration shorter than one delay gives 0 steps and the label jumps straight
    // to the target.
    const auto stepCount = platform::Math::TruncateTo<int32_t>(durationSeconds / stepDelay);
    // With a delay of 0.25 s, a duration of 2 s and a distance of 100, there are 8 steps of 12.5.
    // Each adds 12 after truncation, which makes 96, and the assignment after the loop supplies
    // the last 4.
    const float deltaStep = stepDelay / durationSeconds * diff;
    auto counter = static_cast<float>(_currentAnimatedValue);

    for (int32_t step = 0; step < stepCount; ++step) {
        // Slow counts and every decrease go through the float counter, so small steps add up.
        if (deltaStep < 1) {
            counter += deltaStep;
            _currentAnimatedValue = platform::Math::TruncateTo<int64_t>(counter);
        } else {
            _currentAnimatedValue += platform::Math::TruncateTo<int64_t>(deltaStep);
        }
        DisplayAnimatedValue();
        auto wait = platform::SuppressCancellationThrow(platform::Delay(stepDelay, token));
        // True means the wait was cancelled. The logic value is read now and not taken from `to`,
        // since a later call may have changed it.
        if (co_await wait) {
            _currentAnimatedValue = _currentLogicValue;
            DisplayAnimatedValue();
            co_return;
        }
    }
    _currentAnimatedValue = _currentLogicValue;
    DisplayAnimatedValue();
}

void AnimatedResourceCounterComponent::OnDestroy() {
    if (_destroyCts) _destroyCts->Cancel();
}

void AnimatedResourceCounterComponent::DescribeFields(platform::Fields<AnimatedResourceCounterComponent>& fields) {
    fields.Add("_canvas", &AnimatedResourceCounterComponent::_canvas)
        .Add("_label", &AnimatedResourceCounterComponent::_label)
        .Add("_resourceType", &AnimatedResourceCounterComponent::_resourceType)
        .Add("_formatType", &AnimatedResourceCounterComponent::_formatType);
}

PLATFORM_REGISTER_TYPE(AnimatedResourceCounterComponent)

}  // namespace quorvex
