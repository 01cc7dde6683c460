/*
 * Adapts the progress bar widget to the interface the level's systems use, so they need not know
 * the widget type. The adapter holds just a reference to the widget, and the bar's progress and
 * animation live there.
 */
#pragma once

#include <cstdint>

#include "platform/scene/ObjectRef.h"

#include "Level/Interfaces/IQuorvexHudScreen.h"
#include "UI/ProgressBarWidget.h"

namespace quorvex {

// The display's experience bar as the level's systems see it. Every call expects the widget to
// be alive, as the widget's own operations do.
class HudGlomitesProgressBar final : public IGlomitesProgressBar {
public:
    explicit HudGlomitesProgressBar(platform::ObjectRef<GlomitesProgressBarWidget> widget) : _widget(std::move(widget)) {}

    // The maximum is a whole number here but a float in the other calls; it is converted before it
    // reaches the widget.
    void SetProgress(float currentValue, int32_t maxValue) override;
    platform::Task<> SetProgressAnimated(float startValue, float targetValue, float maxValue,
                                         platform::CancellationToken cancellationToken) override;
    void UpdateAnimationEnd(float targetValue, float maxValue) override;
    void SetAnimationToZero(float maxValue) override;
    bool IsProgressBarActive() override;
    float GetCurrentFill() override;
    void SetTierText(const std::string& text) override { _widget->SetTierText(text); }
    platform::Task<> DoLevelUpAnimation(platform::CancellationToken cancellationToken) override {
        // The widget's own task is handed back, so waiting on it waits for the widget's animation
        // directly.
        return _widget->DoLevelUpAnimation(std::move(cancellationToken));
    }
    void SetDirectorWrapModeNone() override { _widget->SetDirectorWrapMode(platform::DirectorWrapMode::None); }
    platform::Transform* GetTransform() override { return _widget->transform(); }

    const platform::ObjectRef<GlomitesProgressBarWidget>& widget() const { return _widget; }

private:
    // QuorvexHudScreen::GetWaveProgressBar makes a new adapter on each call, so state kept here
    // would not be shared between callers.
    platform::ObjectRef<GlomitesProgressBarWidget> _widget;
};

}  // namespace quorvex
