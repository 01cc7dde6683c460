/*
 * Declares the cover component, whose widgets, textures and clips are references filled from
 * content through DescribeFields. A caller sets a background, calls Show, and may then fade.
 * Fading and visibility are separate: the fades neither activate nor deactivate the object, so
 * Show has to come before FadeIn and Hide after FadeOut.
 */
#pragma once

#include <memory>
#include <string>

#include "UI/ProgressBarWidget.h"
#include "platform/math/Color.h"
#include "platform/render/animation/Animation.h"
#include "platform/render/animation/AnimationClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"

namespace quorvex {

// The full-screen loading cover: a background picture or colour, an optional message and an
// optional progress bar, faded in and out by clips.
class LoadingScreen : public platform::Component {
public:
    LoadingScreen() = default;
    LoadingScreen(const LoadingScreen& other) = default;

    // Its alpha is 1 after Show and 0 after Hide.
    platform::ObjectRef<platform::CanvasGroup> _canvasGroup;
    platform::ObjectRef<ProgressBarWidget> _progressBar;
    platform::ObjectRef<platform::TextLabel> _labelMessage;
    platform::ObjectRef<platform::RawImage> _backgroundImage;
    platform::ObjectRef<platform::Animation> _animationComponent;
    // Lies under a solid colour and is what ResetBackgroundImage goes back to.
    platform::ObjectRef<platform::Object> _blankTexture;
    platform::ObjectRef<platform::Object> _splashTexture;
    platform::ObjectRef<platform::AnimationClip> _fadeInClip;
    platform::ObjectRef<platform::AnimationClip> _fadeOutClip;

    // Overwrites message, bar and alpha but not the background, so that can be set before or
    // after.
    void Show(const std::string& message, bool withProgress, float progress);
    // Clamped to 0..1.
    void Progress(float v);
    void SetBackgroundColor(platform::Color color);
    void SetBackgroundImage(platform::Object* image);
    void SetBackgroundSplash();
    void ResetBackgroundImage();
    // Takes effect at once, without a clip.
    void Hide();
    platform::Task<> FadeIn(platform::CancellationToken cancellationToken);
    platform::Task<> FadeOut(platform::CancellationToken cancellationToken);

    static void DescribeFields(platform::Fields<LoadingScreen>& fields);

private:
    // Shared by both fades, which differ only in the clip they pass.
    static platform::Task<> PlayFade(platform::ObjectRef<platform::Animation> player,
                                     platform::ObjectRef<platform::AnimationClip> clip,
                                     platform::CancellationToken cancellationToken);
    void SetBackground(platform::Object* texture, platform::Color color);
};

}  // namespace quorvex
