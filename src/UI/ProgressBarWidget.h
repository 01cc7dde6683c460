#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/text/TextLabel.h"

namespace quorvex {

// A horizontal bar: a centre piece that grows between two end caps, and an optional text.
class ProgressBarWidget : public platform::Component {
public:
    ProgressBarWidget() = default;
    ProgressBarWidget(const ProgressBarWidget& other) = default;

    platform::ObjectRef<platform::RectTransform> _barParent;
    platform::ObjectRef<platform::RectTransform> rightBarCap;
    platform::ObjectRef<platform::RectTransform> centerBar;
    platform::ObjectRef<platform::RectTransform> leftBarCap;
    platform::ObjectRef<platform::TextLabel> textComponent;
    bool showPercentage = true;
    float capRescalingLimit = 0.0f;

    // The text, then the fill of currentValue / maxValue at once; remembers the value truncated.
    void SetProgress(float currentValue, int32_t maxValue);
    void UpdateProgressText(float currentValue, int32_t maxValue);
    void UpdateProgressBarSize(float progress);
    float GetCurrentValue() const { return static_cast<float>(_currentValue); }

    static void DescribeFields(platform::Fields<ProgressBarWidget>& fields);

private:
    int32_t _currentValue = 0;
};

}  // namespace quorvex
