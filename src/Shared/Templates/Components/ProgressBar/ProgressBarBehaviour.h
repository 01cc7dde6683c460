/*
 * Declares a bar component that holds a ratio, a label, a timed animation and its settings, and
 * three variants that differ in what they draw on. The base offers the virtual hook
 * OnValueChanged, which takes a previous and a current value; each variant overrides it and adds
 * its own target reference. Callers set a value at once or start an animation, which OnUpdate then
 * carries through the frames. The name tables at the end give the two mode enums a text form for
 * templates.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/EnumNames.h"
#include "platform/math/Vector2.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIEvent.h"

#include "Shared/Templates/Contracts/TemplateEnumText.h"

namespace quorvex {

// A bar that shows a ratio between 0 and 1, with an optional "value/maximum" label, a fill effect
// turned by the ratio while animating, and a timed animation between two values.
class ProgressBarBehaviour : public platform::Component {
public:
    // The numbers are written out, so adding a state between two others leaves the existing values
    // as they are.
    enum class State : int32_t { Idle = 0, StartAnimation = 1, Animating = 2, AnimationCompleted = 3, WaitingVFX = 4, Completed = 5 };
    // Absolute: the whole animation lasts the duration; Relative: the duration times the ratio covered.
    enum class DurationMode : int32_t { Absolute = 0, Relative = 1 };
    // A new mode also needs an entry in ProgressBarNumberFormatModeNames below, the table its text
    // form comes from.
    enum class NumberFormatMode : int32_t { None = 0, Shortened = 1 };
    using BoolEvent = platform::UIEvent<bool>;

    ProgressBarBehaviour();
    // Declaring a copy constructor suppresses the implicit move constructor, so building a bar
    // from a temporary copies it.
    ProgressBarBehaviour(const ProgressBarBehaviour& other);

    float Value() const { return _value; }
    State state() const { return _state; }
    // Shows a ratio at once.
    void SetValue(float ratio);
    // Ends a running animation and shows value of maxValue at once. A maximum of 0 or below
    // shows an empty bar.
    void SetValue(float value, float maxValue);
    // Runs from the next frame on; a cancelled token jumps to the end, callback included.
    void SetValueAnimated(float previousValue, float currentValue, float maxValue, std::function<void()> onCompleted,
                          platform::CancellationToken cancellationToken);
    void SetLabel(float value, float maxValue);
    std::string FormatNumber(float number) const;
    void SetLabelInPercentImmediate(float percent);
    // Just writes the field: no callback runs, and no counter, effect or label is touched.
    void SetState(State state) { _state = state; }

    platform::GameObject* CreateCheckPoint(const platform::GameObject* checkpointTemplate, const std::string& checkpointName,
                                           float positionRatio);
    void ClearCheckpoint(platform::GameObject* marker);
    void ClearCheckpoints();

    static void DescribeFields(platform::Fields<ProgressBarBehaviour>& fields);

    // A ratio, not a point count, so a new bar starts at one half.
    float _value = 0.5f;
    platform::ObjectRef<platform::TextLabel> _label;
    // Placeholder 0 is the value and placeholder 1 the maximum. In .NET format notation N0 means
    // grouped digits without decimals, as in 1,500/2,000.
    std::string _labelFormat = "{0:N0}/{1:N0}";
    NumberFormatMode _numberFormatMode = NumberFormatMode::None;
    // In Relative mode this is the time for a full sweep: at 1.0, going from ratio 0.2 to 0.7
    // takes 0.5.
    float _animationDuration = 1.0f;
    DurationMode _durationMode = DurationMode::Absolute;
    float _labelUpdateInterval = 0.25f;
    float _waitForVFXSeconds = 0.5f;
    platform::AnimationCurve _animationCurve;
    platform::ObjectRef<platform::RectTransform> _fillVfxRect;
    platform::Vector2 _fillVfxAngleRange{87.0f, 273.0f};
    BoolEvent onFull;
    platform::ObjectRef<platform::RectTransform> _checkPointsParent;

protected:
    // Empty rather than pure virtual, so overriding it stays optional.
    virtual void OnValueChanged(float /*previousValue*/, float /*currentValue*/) {}
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void ShowEffect(bool shown);
    void Step(float deltaTime);

    // Private from here on: the variants below cannot read the animation's numbers and have to
    // work from the arguments of OnValueChanged.
    State _state = State::Idle;
    float _duration = 0;
    float _startValue = 0;
    float _endValue = 0;
    float _maxValue = 0;
    float _startRatio = 0;
    float _endRatio = 0;
    // Keeps the callback's captures alive while it is stored, but not an object captured by raw
    // pointer; the caller has to guard that itself.
    std::function<void()> _onCompleted;
    float _ctr = 0;
    float _labelUpdateCtr = 0;
    platform::CancellationToken _cancellationToken;
};

class ProgressBarFillBehaviour : public ProgressBarBehaviour {
public:
    // Static, so it hides the base version instead of overriding it; which one runs depends on the
    // class named in the call.
    static void DescribeFields(platform::Fields<ProgressBarFillBehaviour>& fields);
    platform::ObjectRef<platform::Image> _image;

protected:
    void OnValueChanged(float previousValue, float currentValue) override;
};

class ProgressBarHeightBehaviour : public ProgressBarBehaviour {
public:
    static void DescribeFields(platform::Fields<ProgressBarHeightBehaviour>& fields);
    platform::ObjectRef<platform::RectTransform> _barRect;
    // Two ends of a range, in x and y, apart from the 0 to 1 ratio of the base.
    platform::Vector2 _heightRange{0.0f, 100.0f};

protected:
    void OnValueChanged(float previousValue, float currentValue) override;
};

class ProgressBarWidthBehaviour : public ProgressBarBehaviour {
public:
    static void DescribeFields(platform::Fields<ProgressBarWidthBehaviour>& fields);
    platform::ObjectRef<platform::RectTransform> _barRect;
    platform::Vector2 _widthRange{0.0f, 100.0f};

protected:
    void OnValueChanged(float previousValue, float currentValue) override;
};

// Being inline, the table is one shared object however many source files include the header.
inline constexpr auto ProgressBarDurationModeNames = platform::MakeEnumNames<ProgressBarBehaviour::DurationMode>({
    {ProgressBarBehaviour::DurationMode::Absolute, "Absolute"},
    {ProgressBarBehaviour::DurationMode::Relative, "Relative"},
});
inline constexpr auto ProgressBarNumberFormatModeNames = platform::MakeEnumNames<ProgressBarBehaviour::NumberFormatMode>({
    {ProgressBarBehaviour::NumberFormatMode::None, "None"},
    {ProgressBarBehaviour::NumberFormatMode::Shortened, "Shortened"},
});

}  // namespace quorvex

// Placed outside the namespace, hence the fully qualified names.
QUORVEX_TEMPLATE_ENUM_TEXT(quorvex::ProgressBarBehaviour::DurationMode, quorvex::ProgressBarDurationModeNames);
QUORVEX_TEMPLATE_ENUM_TEXT(quorvex::ProgressBarBehaviour::NumberFormatMode, quorvex::ProgressBarNumberFormatModeNames);
