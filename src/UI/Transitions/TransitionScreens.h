/*
 * Declares the two covers a transition can use and the base they share. The base owns the timeline
 * player reference, the sound handler and the cancellation source tied to the object's lifetime.
 * The black screen adds a state and a cancellable idle loop; the fade screen only shows and hides.
 * Screens are copied from templates, so the copy constructors take over the content references and
 * leave out whatever belongs to a running instance.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "UI/Transitions/ITransitionable.h"
#include "platform/render/animation/PlayableDirector.h"
#include "platform/render/animation/TimelineAsset.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The normal order is ShowInitial, Idle, Hide, but a hide may come before Idle is reached.
enum class BlackScreenState : int32_t { ShowInitial = 0, Idle = 1, Hide = 2 };

// The parts both screens share: a timeline player and a token source that ends with the object.
class TransitionScreenBase : public platform::Component, public ITransitionable {
public:
    TransitionScreenBase() = default;
    // Leaves out the cancellation source and the sound handler. A copy makes its own source, so
    // destroying one screen does not cancel another, and it has to be given a handler.
    TransitionScreenBase(const TransitionScreenBase& other)
        : platform::Component(other), _timelinePlayer(other._timelinePlayer) {}

    platform::ObjectRef<platform::PlayableDirector> _timelinePlayer;

    void ResolvePlaySoundHandler(std::shared_ptr<SoundHandler> playSoundHandler) override {
        _playSoundHandler = std::move(playSoundHandler);
    }
    platform::GameObject* sceneObject() const override { return gameObject(); }
    // Ends as cancelled when the token is cancelled before the timeline has played.
    platform::Task<> PlayTimeline(platform::TimelineAsset* timeline, platform::DirectorWrapMode wrapMode,
                                  platform::CancellationToken cancellationToken);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    // Every animation goes through this, so that destroying the screen also ends its waits.
    platform::CancellationToken LinkWithDestroy(const platform::CancellationToken& token);

    // Made on first need, by OnCreate or LinkWithDestroy, and cancelled in OnDestroy.
    std::optional<platform::CancellationTokenSource> _onDestroyCts;
    std::shared_ptr<SoundHandler> _playSoundHandler;
};

// Black, with an idle loop between its show and hide animations.
class BlackTransitionScreen : public TransitionScreenBase {
public:
    BlackTransitionScreen() = default;
    // The state and the loop's source are not copied: a copy starts at ShowInitial with no loop to
    // cancel, whatever the other screen was doing.
    BlackTransitionScreen(const BlackTransitionScreen& other)
        : TransitionScreenBase(other),
          _showAnimation(other._showAnimation),
          _idleAnimation(other._idleAnimation),
          _hideAnimation(other._hideAnimation) {}

    platform::ObjectRef<platform::TimelineAsset> _showAnimation;
    platform::ObjectRef<platform::TimelineAsset> _idleAnimation;
    platform::ObjectRef<platform::TimelineAsset> _hideAnimation;

    platform::Task<> ShowAnimated(platform::CancellationToken cancellationToken) override;
    platform::Task<> HideAnimated(platform::CancellationToken cancellationToken) override;
    // The single place where the state changes. The show, the loop and the hide all enter through
    // it.
    platform::Task<> UpdateState(BlackScreenState state, platform::CancellationToken cancellationToken);
    platform::Task<> ShowInitial(platform::CancellationToken cancellationToken);
    platform::Task<> ShowIdle(platform::CancellationToken cancellationToken);

    // Tells what was last started, not what has finished: it is already Hide while the hide
    // timeline plays, and stays so afterwards.
    BlackScreenState state() const { return _blackScreenState; }

    static void DescribeFields(platform::Fields<BlackTransitionScreen>& fields);

private:
    // The static coroutines take the screen as a shared pointer, which holds it in memory while
    // they are suspended.
    static platform::Task<> ShowInitialAsync(std::shared_ptr<BlackTransitionScreen> self, platform::CancellationToken token);
    static platform::Task<> ShowIdleAsync(std::shared_ptr<BlackTransitionScreen> self, platform::CancellationToken token);
    static platform::Task<> HideAsync(std::shared_ptr<BlackTransitionScreen> self, platform::CancellationToken token);

    BlackScreenState _blackScreenState = BlackScreenState::ShowInitial;
    // Empty until the idle loop first starts. Cancelling it stops the loop alone and leaves the
    // caller's token untouched.
    std::optional<platform::CancellationTokenSource> _idleCts;
};

// The fade of the first-time flow.
class FadeTransitionScreen : public TransitionScreenBase {
public:
    FadeTransitionScreen() = default;
    // Copies the timelines and, through the base, the player reference, so a copy can play without
    // further setup except for the sound handler.
    FadeTransitionScreen(const FadeTransitionScreen& other)
        : TransitionScreenBase(other), _showAnimation(other._showAnimation), _hideAnimation(other._hideAnimation) {}

    platform::ObjectRef<platform::TimelineAsset> _showAnimation;
    platform::ObjectRef<platform::TimelineAsset> _hideAnimation;

    platform::Task<> ShowAnimated(platform::CancellationToken cancellationToken) override;
    platform::Task<> HideAnimated(platform::CancellationToken cancellationToken) override;

    static void DescribeFields(platform::Fields<FadeTransitionScreen>& fields);

private:
    static platform::Task<> ShowAsync(std::shared_ptr<FadeTransitionScreen> self, platform::CancellationToken token);
    static platform::Task<> HideAsync(std::shared_ptr<FadeTransitionScreen> self, platform::CancellationToken token);
};

}  // namespace quorvex
