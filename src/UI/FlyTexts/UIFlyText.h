#pragma once

#include <functional>
#include <string>

#include "platform/render/animation/Animation.h"
#include "platform/render/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

// A message placed in a screen's template that pops up and plays its animation once. A play ends
// when the animation has ended or was cancelled, never as cancelled.
class UIFlyTextBase : public platform::Component {
public:
    using PlaySoundMethod = std::function<void(const std::string&)>;

    UIFlyTextBase() = default;
    UIFlyTextBase(const UIFlyTextBase& other) : platform::Component(other) {}

    platform::RectTransform* rectTransform() const;
    virtual void Inject(PlaySoundMethod playSoundMethod) { _playSoundMethod = std::move(playSoundMethod); }
    virtual platform::Task<> Play(platform::CancellationToken cancellationToken) = 0;
    // Also while the game's time scale is 0.
    virtual platform::Task<> PlayUnscaled(platform::CancellationToken cancellationToken);
    virtual void Stop() = 0;

protected:
    void PlayTapSound() const;

    PlaySoundMethod _playSoundMethod;
};

// Plays the default clip of a simple animation component.
class UIFlyText : public UIFlyTextBase {
public:
    UIFlyText() = default;
    UIFlyText(const UIFlyText& other) : UIFlyTextBase(other), _animation(other._animation) {}

    platform::ObjectRef<platform::Animation> _animation;

    platform::Task<> Play(platform::CancellationToken cancellationToken) override;
    // A paused game runs at time scale 1 while the text plays, and gets its time scale back on
    // every way out of the play.
    platform::Task<> PlayUnscaled(platform::CancellationToken cancellationToken) override;
    void Stop() override;
    float GetAnimationLength() const;

    static void DescribeFields(platform::Fields<UIFlyText>& fields);

private:
    platform::Task<> Run(platform::CancellationToken cancellationToken, bool unscaled);
};

// Fires the "Play" trigger of an animator that runs on real time.
class UIFlyTextAnimator : public UIFlyTextBase {
public:
    UIFlyTextAnimator() = default;
    UIFlyTextAnimator(const UIFlyTextAnimator& other) : UIFlyTextBase(other), _animator(other._animator) {}

    platform::ObjectRef<platform::Animator> _animator;

    platform::Task<> Play(platform::CancellationToken cancellationToken) override;
    void Stop() override;

    static void DescribeFields(platform::Fields<UIFlyTextAnimator>& fields);

protected:
    void OnStart() override;
};

}  // namespace quorvex
