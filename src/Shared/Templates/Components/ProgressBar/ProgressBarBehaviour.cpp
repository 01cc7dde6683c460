/*
 * Drives a progress bar's ratio, label and fill effect, either at once or over time.
 * SetValueAnimated just stores the run's parameters, and Step then advances a small state machine
 * on each update, drawing through SetValue and SetLabel. The one-argument SetValue is the common
 * path: it clamps the ratio, turns the effect, raises onFull and calls OnValueChanged. The derived
 * bars override OnValueChanged to turn the ratio into an image fill, a height or a width.
 */
#include "Shared/Templates/Components/ProgressBar/ProgressBarBehaviour.h"

#include <algorithm>
#include <cmath>

#include "platform/compat/FloatMath.h"
#include "platform/compat/Format.h"
#include "platform/compat/Math.h"
#include "platform/render/animation/AnimationCurveCodec.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include "Utils/LocXFormatter.h"

namespace quorvex {

namespace {

// value / maxValue, or 0 for a maximum that gives no meaningful ratio.
float RatioOf(float value, float maxValue) { return maxValue > 0.0f ? value / maxValue : 0.0f; }

// The tolerance is one millionth, growing with the larger operand once that exceeds 1, so
// 0.9999995 still counts as a full bar.
bool Approximately(float a, float b) { return std::fabs(b - a) < 0.000001f * std::max(std::max(std::fabs(a), std::fabs(b)), 1.0f); }

// Drops the fraction so that a moving label shows whole numbers: 7.9 becomes 7.
float Truncated(float value) { return static_cast<float>(platform::Math::TruncateTo<int64_t>(value)); }

}  // namespace

// The default curve goes from 0 at time 0 to 1 at time 1, so a run ends on its target unless
// another curve is set.
ProgressBarBehaviour::ProgressBarBehaviour() : _animationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}) {}

// Copies the settings and the current value. The state of a running animation, its callback and
// its cancellation token are left out, so a copy does not continue the other bar's run.
ProgressBarBehaviour::ProgressBarBehaviour(const ProgressBarBehaviour& other)
    : Component(other),
      _value(other._value),
      _label(other._label),
      _labelFormat(other._labelFormat),
      _numberFormatMode(other._numberFormatMode),
      _animationDuration(other._animationDuration),
      _durationMode(other._durationMode),
      _labelUpdateInterval(other._labelUpdateInterval),
      _waitForVFXSeconds(other._waitForVFXSeconds),
      _animationCurve(other._animationCurve),
      _fillVfxRect(other._fillVfxRect),
      _fillVfxAngleRange(other._fillVfxAngleRange),
      onFull(other.onFull),
      _checkPointsParent(other._checkPointsParent) {}

void ProgressBarBehaviour::ShowEffect(bool shown) {
    if (platform::RectTransform* effect = _fillVfxRect.Get()) effect->gameObject()->SetActive(shown);
}

void ProgressBarBehaviour::SetValue(float ratio) {
    const float v = platform::FloatMath::Clamp01(ratio);
    if (platform::RectTransform* effect = _fillVfxRect.Get()) {
        // The angles are read first so that x and y survive; z alone follows the ratio. With a
        // range of 0 to 200 and a curve value of 0.25, z becomes 50.
        platform::Vector3 angles = effect->localEulerAngles();
        angles.z = _fillVfxAngleRange.x + (_fillVfxAngleRange.y - _fillVfxAngleRange.x) * platform::FloatMath::Clamp01(_animationCurve.Evaluate(v));
        effect->SetLocalEulerAngles(angles);
    }
    const float previous = _value;
    // Stored before the notifications, so a listener that reads the value sees the new one.
    _value = v;
    // Raised on each call, not just when the bar fills; the argument tells whether it is full.
    onFull.Invoke(Approximately(1.0f, v));
    OnValueChanged(previous, v);
}

void ProgressBarBehaviour::SetValue(float value, float maxValue) {
    if (_state != State::Idle) {
        if (_onCompleted) _onCompleted();
        // The next Step hides the effect and returns to idle.
        _state = State::Completed;
    }
    SetLabel(value, maxValue);
    // The ratio may exceed 1 here, as the other overload clamps it: 150 of 100 draws a full bar. A
    // maximum of zero or less draws an empty one.
    SetValue(RatioOf(value, maxValue));
}

// Prepares a run without drawing; the first Step shows the start values. The callback comes when
// the end value is reached or the run is cut short by cancellation, disabling or a direct
// SetValue. A callback left from an earlier run is replaced without being called.
void ProgressBarBehaviour::SetValueAnimated(float previousValue, float currentValue, float maxValue,
                                            std::function<void()> onCompleted, platform::CancellationToken cancellationToken) {
    _cancellationToken = std::move(cancellationToken);
    _onCompleted = std::move(onCompleted);
    _startValue = previousValue;
    _endValue = currentValue;
    _maxValue = maxValue;
    _ctr = 0;
    _labelUpdateCtr = 0;
    _startRatio = RatioOf(previousValue, maxValue);
    _endRatio = platform::FloatMath::Clamp01(RatioOf(currentValue, maxValue));
    _duration = _animationDuration;
    // In relative mode the configured duration is that of a whole bar: going from 0.25 to 0.75 at
    // 2 seconds takes 1 second.
    if (_durationMode == DurationMode::Relative) _duration = (_endRatio - _startRatio) * _animationDuration;
    _state = State::StartAnimation;
}

void ProgressBarBehaviour::SetLabel(float value, float maxValue) {
    platform::TextLabel* label = _label.Get();
    if (!label) return;
    // Capped at the maximum first and raised to zero last, so 120 of 100 shows 100 and a negative
    // maximum shows 0 as the value.
    const float v = std::max(0.0f, std::min(value, maxValue));
    if (_numberFormatMode == NumberFormatMode::Shortened) {
        // Shortened numbers reach the format as finished text; otherwise the raw numbers are
        // passed, so the label format can apply its own number formatting.
        label->SetText(LocXFormatter::Format("progress bar label", _labelFormat, FormatNumber(v), FormatNumber(maxValue)));
    } else {
        label->SetText(LocXFormatter::Format("progress bar label", _labelFormat, v, maxValue));
    }
}

std::string ProgressBarBehaviour::FormatNumber(float number) const {
    if (_numberFormatMode == NumberFormatMode::Shortened) {
        // Tested from the largest unit down, since a billion also passes the smaller limits.
        // 2,500,000 gives "2.5M", 1,500 gives "1.5K", and 950 has no suffix or decimals.
        if (number >= 1'000'000'000.0f) return platform::Format("{0:N1}B", number / 1'000'000'000.0f);
        if (number >= 1'000'000.0f) return platform::Format("{0:N1}M", number / 1'000'000.0f);
        if (number >= 1'000.0f) return platform::Format("{0:N1}K", number / 1'000.0f);
    }
    return platform::Format("{0:N0}", number);
}

void ProgressBarBehaviour::SetLabelInPercentImmediate(float percent) {
    const float v = platform::FloatMath::Clamp01(percent / 100.0f);
    // Stored before the call, so OnValueChanged receives the new ratio as the previous one too and
    // sees no step from the old value.
    _value = v;
    SetValue(v);
    platform::TextLabel* label = _label.Get();
    if (!label) return;
    int64_t shown = platform::Math::TruncateTo<int64_t>(std::ceil(percent));
    // Rounding up makes 0.3 show as 1, but 99.2 would show as 100 before the bar is full, so it is
    // held at 99.
    if (shown == 100 && percent < 100.0f) shown = 99;
    label->SetText(LocXFormatter::Format("progress bar label", _labelFormat, shown));
}

void ProgressBarBehaviour::OnCreate() {
    ShowEffect(false);
    // Sends the stored value through the normal path, so the visuals match it from the start and
    // onFull is raised once here.
    SetValue(_value);
}

// Updates may stop while disabled, so a run is ended here rather than left for Step. The callback
// is called if still held, and the bar stays at the ratio last drawn.
void ProgressBarBehaviour::OnDisable() {
    if (_state == State::Idle) return;
    if (_onCompleted) _onCompleted();
    ShowEffect(false);
    _state = State::Idle;
}

void ProgressBarBehaviour::OnUpdate() { Step(platform::Runtime::Current().deltaTime()); }

// Handles one state per call, from StartAnimation through Animating, AnimationCompleted,
// WaitingVFX and Completed to Idle. Cancelling during the first two jumps to AnimationCompleted,
// which still draws the end value and calls the callback, and then skips the wait for the effect.
void ProgressBarBehaviour::Step(float deltaTime) {
    const bool cancelled = _cancellationToken.IsCancellationRequested();
    switch (_state) {
        case State::StartAnimation:
            if (cancelled) {
                _state = State::AnimationCompleted;
                break;
            }
            ShowEffect(true);
            SetValue(_startRatio);
            SetLabel(Truncated(_startValue), _maxValue);
            _state = State::Animating;
            break;
        case State::Animating: {
            if (cancelled) {
                _state = State::AnimationCompleted;
                break;
            }
            _ctr += deltaTime;
            _labelUpdateCtr += deltaTime;
            // A duration of zero or less takes the curve's end at once and avoids the division.
            const float t = _duration > 0.0f ? _ctr / _duration : 1.0f;
            const float b = platform::FloatMath::Clamp01(_animationCurve.Evaluate(t));
            SetValue(_startRatio + (_endRatio - _startRatio) * b);
            // The label changes at its own interval, slower than the bar, so the last number shown
            // here can lag behind; AnimationCompleted writes the final one.
            if (_labelUpdateCtr > _labelUpdateInterval) {
                SetLabel(Truncated(_startValue + b * (_endValue - _startValue)), _maxValue);
                _labelUpdateCtr = 0;
            }
            if (_ctr >= _duration) {
                // The same counter then times the wait for the effect, so it has to start again
                // from zero.
                _ctr = 0;
                _state = State::AnimationCompleted;
            }
            break;
        }
        case State::AnimationCompleted: {
            // Draws the exact end, as a custom curve need not finish at 1.
            SetValue(_endRatio);
            SetLabel(Truncated(_endValue), _maxValue);
            // Taken first: the callback may start the next animation.
            auto onCompleted = std::move(_onCompleted);
            _onCompleted = nullptr;
            // Set before the callback runs; set afterwards, it would overwrite the StartAnimation
            // of a run begun inside the callback.
            _state = cancelled ? State::Completed : State::WaitingVFX;
            if (onCompleted) onCompleted();
            break;
        }
        case State::WaitingVFX:
            // With no effect, or once cancelled, there is nothing to wait for and the state moves
            // on in this same call.
            if (_fillVfxRect.Get() && !cancelled) {
                _ctr += deltaTime;
                if (_ctr < _waitForVFXSeconds) break;
            }
            _state = State::Completed;
            break;
        case State::Completed:
            ShowEffect(false);
            _state = State::Idle;
            break;
        case State::Idle:
            break;
    }
}

// Adds a named marker under the checkpoint parent and returns it. A missing parent or template
// throws.
platform::GameObject* ProgressBarBehaviour::CreateCheckPoint(const platform::GameObject* checkpointTemplate,
                                                             const std::string& checkpointName, float positionRatio) {
    platform::RectTransform* parent = _checkPointsParent.Get();
    if (!parent || !checkpointTemplate) throw platform::NullReferenceException();
    platform::GameObject* marker = platform::Instantiate(checkpointTemplate, parent, false);
    marker->name = checkpointName;
    if (platform::RectTransform* rect = marker->rectTransform()) {
        // The offset is worked out once from the parent's present width: 400 wide at a ratio of
        // 0.25 gives 100. A later resize does not move the marker.
        rect->anchoredPosition = {parent->rect().width * positionRatio, 0.0f};
    }
    return marker;
}

void ProgressBarBehaviour::ClearCheckpoint(platform::GameObject* marker) {
    platform::RectTransform* parent = _checkPointsParent.Get();
    if (!parent || !marker) return;
    platform::Transform* child = parent->Find(marker->name);
    // The name finds a candidate and the comparison confirms it, so an object elsewhere that
    // shares a child's name is not destroyed.
    if (child && child->gameObject() == marker) platform::Object::Destroy(marker);
}

void ProgressBarBehaviour::ClearCheckpoints() {
    platform::RectTransform* parent = _checkPointsParent.Get();
    if (!parent) return;
    // Runs from the last child down, so the remaining indices stay valid even if a destroyed child
    // leaves the list at once.
    for (int i = parent->childCount() - 1; i >= 0; --i) platform::Object::Destroy(parent->GetChild(i)->gameObject());
}

// Lists the settings and the current value; the animation's counters, state and callback are not
// fields. The derived bars take this list in through Inherit.
void ProgressBarBehaviour::DescribeFields(platform::Fields<ProgressBarBehaviour>& fields) {
    using C = ProgressBarBehaviour;
    fields.Add("_value", &C::_value)
        .Add("_label", &C::_label)
        .Add("_labelFormat", &C::_labelFormat)
        .Add("_numberFormatMode", &C::_numberFormatMode)
        .Add("_animationDuration", &C::_animationDuration)
        .Add("_durationMode", &C::_durationMode)
        .Add("_labelUpdateInterval", &C::_labelUpdateInterval)
        .Add("_waitForVFXSeconds", &C::_waitForVFXSeconds)
        .Add("_animationCurve", &C::_animationCurve)
        .Add("_fillVfxRect", &C::_fillVfxRect)
        .Add("_fillVfxAngleRange", &C::_fillVfxAngleRange)
        .Add("onFull", &C::onFull)
        .Add("_checkPointsParent", &C::_checkPointsParent);
}

void ProgressBarFillBehaviour::OnValueChanged(float, float currentValue) {
    if (platform::Image* image = _image.Get()) image->SetFillAmount(currentValue);
}

// Maps the ratio linearly onto the height range: 20 to 120 at 0.25 gives 45.
void ProgressBarHeightBehaviour::OnValueChanged(float, float currentValue) {
    if (platform::RectTransform* bar = _barRect.Get()) {
        bar->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical,
                                       _heightRange.x + platform::FloatMath::Clamp01(currentValue) * (_heightRange.y - _heightRange.x));
    }
}

// Works like the height bar along the horizontal axis: a range of 0 to 300 at 0.5 gives 150.
void ProgressBarWidthBehaviour::OnValueChanged(float, float currentValue) {
    if (platform::RectTransform* bar = _barRect.Get()) {
        bar->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal,
                                       _widthRange.x + platform::FloatMath::Clamp01(currentValue) * (_widthRange.y - _widthRange.x));
    }
}

void ProgressBarFillBehaviour::DescribeFields(platform::Fields<ProgressBarFillBehaviour>& fields) {
    fields.Inherit<ProgressBarBehaviour>().Add("_image", &ProgressBarFillBehaviour::_image);
}

void ProgressBarHeightBehaviour::DescribeFields(platform::Fields<ProgressBarHeightBehaviour>& fields) {
    fields.Inherit<ProgressBarBehaviour>()
        .Add("_barRect", &ProgressBarHeightBehaviour::_barRect)
        .Add("_heightRange", &ProgressBarHeightBehaviour::_heightRange);
}

void ProgressBarWidthBehaviour::DescribeFields(platform::Fields<ProgressBarWidthBehaviour>& fields) {
    fields.Inherit<ProgressBarBehaviour>()
        .Add("_barRect", &ProgressBarWidthBehaviour::_barRect)
        .Add("_widthRange", &ProgressBarWidthBehaviour::_widthRange);
}

// The three concrete bars are registered here; the base reaches the platform through their
// inherited fields.
PLATFORM_REGISTER_TYPE(ProgressBarFillBehaviour)
PLATFORM_REGISTER_TYPE(ProgressBarHeightBehaviour)
PLATFORM_REGISTER_TYPE(ProgressBarWidthBehaviour)

}  // namespace quorvex
