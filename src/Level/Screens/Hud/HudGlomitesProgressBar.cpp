/*
 * Passes the level's progress bar calls on to the widget. Only GetCurrentFill does work of its
 * own, measuring the bar as drawn.
 */
#include "Level/Screens/Hud/HudGlomitesProgressBar.h"

namespace quorvex {

void HudGlomitesProgressBar::SetProgress(float currentValue, int32_t maxValue) {
    _widget->SetProgress(currentValue, static_cast<float>(maxValue));
}

platform::Task<> HudGlomitesProgressBar::SetProgressAnimated(float startValue, float targetValue, float maxValue,
                                                             platform::CancellationToken cancellationToken) {
    return _widget->SetProgressAnimated(startValue, targetValue, maxValue, std::move(cancellationToken));
}

void HudGlomitesProgressBar::UpdateAnimationEnd(float targetValue, float maxValue) {
    _widget->UpdateAnimationEnd(targetValue, maxValue);
}

void HudGlomitesProgressBar::SetAnimationToZero(float maxValue) { _widget->SetAnimationToZero(maxValue); }

bool HudGlomitesProgressBar::IsProgressBarActive() { return _widget->IsProgressBarActive(); }

float HudGlomitesProgressBar::GetCurrentFill() {
    // Read off the drawn bar: the widget's own progress is not updated by a fill set at once.
    auto* widget = _widget.operator->().get();
    auto parent = widget->_barParent.Lock();
    auto center = widget->centerBar.Lock();
    // Without the parent or the centre there is nothing to measure, so the widget's own progress
    // is the fallback.
    if (!parent || !center) return widget->GetCurrentProgress();
    auto left = widget->leftBarCap.Lock();
    auto right = widget->rightBarCap.Lock();
    // A missing cap counts as zero width.
    const float caps = (left ? left->rect().width : 0.0f) + (right ? right->rect().width : 0.0f);
    const float room = parent->rect().width - caps;
    // A parent 220 wide with two caps of 10 leaves 200 of room, so a centre 50 wide gives 0.25.
    // When the caps take up all the width the result is 0, which also avoids a division by zero.
    return room > 0.0f ? center->sizeDelta.x / room : 0.0f;
}

}  // namespace quorvex
