#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Messages/Audio/Sound.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/render/Sprite.h"
#include "platform/render/animation/AnimationCurve.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

namespace quorvex {

// A horizontal bar: a centre piece that grows between two end caps, an optional text, and an
// animated fill with a sound.
class ProgressBarWidget : public platform::Component {
public:
    using PlaySoundHandler = platform::IRequestHandler<PlaySoundRequest, PlaySoundResponse>;

    ProgressBarWidget() = default;
    // A clone gets its own destruction source.
    ProgressBarWidget(const ProgressBarWidget& other);

    platform::ObjectRef<platform::RectTransform> _barParent;
    platform::ObjectRef<platform::RectTransform> rightBarCap;
    platform::ObjectRef<platform::RectTransform> centerBar;
    platform::ObjectRef<platform::RectTransform> leftBarCap;
    platform::ObjectRef<platform::TextLabel> textComponent;
    bool showPercentage = true;
    float capRescalingLimit = 0.0f;
    // Its last key's time is the fill duration.
    platform::AnimationCurve fillAnimationCurve;

    void Inject(std::shared_ptr<PlaySoundHandler> soundHandler) { _soundHandler = std::move(soundHandler); }
    platform::TextLabel* TextComponent() const { return textComponent.Get(); }

    // The text, then the fill of currentValue / maxValue at once; remembers the value truncated.
    void SetProgress(float currentValue, int32_t maxValue);
    void UpdateProgressText(float currentValue, int32_t maxValue);
    void UpdateProgressBarSize(float progress);
    float GetCurrentValue() const { return static_cast<float>(_currentValue); }
    float GetCurrentProgress() const { return _currentProgress; }

    // The text shows the target at once; the fill lands on it unless the widget is destroyed,
    // also when the caller cancels.
    platform::Task<> SetProgressAnimated(float startValue, float targetValue, int32_t maxValue,
                                         platform::CancellationToken cancellationToken);
    platform::Task<> AnimateProgressBar(float startValue, float targetValue, int32_t maxValue,
                                        platform::CancellationToken cancellationToken);
    platform::Task<> LerpProgress(float duration, float animationStart, float animationEnd,
                                  platform::AnimationCurve animationCurve, platform::CancellationToken cancellationToken);
    platform::CancellationTokenSource& GetOnDestroyCts();

    static void DescribeFields(platform::Fields<ProgressBarWidget>& fields);

protected:
    void OnCreate() override { GetOnDestroyCts(); }
    void OnDestroy() override;
    void RequestFillSound(const platform::CancellationToken& token);
    float FillDuration() const;

    std::shared_ptr<PlaySoundHandler> _soundHandler;
    float _currentProgress = 0.0f;

private:
    int32_t _currentValue = 0;
    std::optional<platform::CancellationTokenSource> _destroyCts;
};

// The level's experience bar: its running animation can be bent towards a new end, it shows the
// tier, and it loops a level-up timeline when a tier fills. Its operations hide the base ones.
class GlomitesProgressBarWidget : public ProgressBarWidget {
public:
    GlomitesProgressBarWidget() = default;
    GlomitesProgressBarWidget(const GlomitesProgressBarWidget& other) = default;

    platform::ObjectRef<platform::TextLabel> tierTextComponent;
    platform::ObjectRef<platform::PlayableDirector> _director;
    platform::ObjectRef<platform::TimelineAsset> _levelUpAsset;
    platform::ObjectRef<platform::Image> _fillImage;
    platform::ObjectRef<platform::Sprite> _progressBarSprite;

    void SetProgress(float currentValue, float maxValue);
    void UpdateProgressText(float currentValue, float maxValue);
    platform::Task<> SetProgressAnimated(float startValue, float targetValue, float maxValue,
                                         platform::CancellationToken cancellationToken);
    // While an animation runs, only the sound is requested: the running one goes on.
    platform::Task<> AnimateProgressBar(float startValue, float targetValue, float maxValue,
                                        platform::CancellationToken cancellationToken);
    platform::Task<> LerpProgress(float duration, float animationStart, float animationEnd,
                                  platform::AnimationCurve animationCurve, platform::CancellationToken cancellationToken);
    void UpdateAnimationEnd(float targetValue, float maxValue);
    void SetAnimationToZero(float maxValue);
    bool IsProgressBarActive() const { return _isProgressBarActive; }
    void SetTierText(std::string text);
    // Ends when the looping timeline stops (SetDirectorWrapMode None, or the player stopped).
    platform::Task<> DoLevelUpAnimation(platform::CancellationToken cancellationToken);
    void SetDirectorWrapMode(platform::DirectorWrapMode mode);

    static void DescribeFields(platform::Fields<GlomitesProgressBarWidget>& fields);

private:
    float _animationEnd = 0.0f;
    bool _isProgressBarActive = false;
};

}  // namespace quorvex
