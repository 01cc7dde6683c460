#include "UI/ProgressBarWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/compat/Format.h"
#include "platform/compat/Math.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Layout.h"

namespace quorvex {

void ProgressBarWidget::SetProgress(float currentValue, int32_t maxValue) {
    UpdateProgressText(currentValue, maxValue);
    UpdateProgressBarSize(currentValue / static_cast<float>(maxValue));
    _currentValue = platform::Math::TruncateTo<int32_t>(currentValue);
}

void ProgressBarWidget::UpdateProgressText(float currentValue, int32_t maxValue) {
    auto label = textComponent.Lock();
    if (!label) return;
    if (showPercentage) {
        if (maxValue == 0) {
            label->SetText("0%");
            return;
        }
        float percentage = currentValue / static_cast<float>(maxValue) * 100.0f;
        label->SetText(platform::Format("{0}%", platform::Math::TruncateTo<int32_t>(std::nearbyint(percentage))));
    } else {
        label->SetText(platform::Format("{0}/{1}", platform::Math::TruncateTo<int32_t>(std::nearbyint(currentValue)), maxValue));
    }
}

void ProgressBarWidget::UpdateProgressBarSize(float progress) {
    auto parent = _barParent.Lock();
    auto center = centerBar.Lock();
    if (!parent || !center) return;
    auto left = leftBarCap.Lock();
    auto right = rightBarCap.Lock();
    float width = parent->rect().width;
    float height = parent->rect().height;
    float caps = (left ? left->rect().width : 0.0f) + (right ? right->rect().width : 0.0f);
    center->sizeDelta = {std::clamp(progress, 0.0f, 1.0f) * (width - caps), height};
    auto scale = center->localScale();
    center->SetLocalScale({scale.x, 1.0f, scale.z});
    float k = progress < capRescalingLimit ? progress / capRescalingLimit : 1.0f;
    for (auto* cap : {right.get(), left.get()}) {
        if (!cap) continue;
        auto capScale = cap->localScale();
        cap->SetLocalScale({k, 1.0f, capScale.z});
    }
    platform::Layout::RebuildNow(parent.get());
}

void ProgressBarWidget::DescribeFields(platform::Fields<ProgressBarWidget>& fields) {
    fields.Add("_barParent", &ProgressBarWidget::_barParent)
        .Add("rightBarCap", &ProgressBarWidget::rightBarCap)
        .Add("centerBar", &ProgressBarWidget::centerBar)
        .Add("leftBarCap", &ProgressBarWidget::leftBarCap)
        .Add("textComponent", &ProgressBarWidget::textComponent)
        .Add("showPercentage", &ProgressBarWidget::showPercentage)
        .Add("capRescalingLimit", &ProgressBarWidget::capRescalingLimit);
}

PLATFORM_REGISTER_TYPE(ProgressBarWidget)

}  // namespace quorvex
