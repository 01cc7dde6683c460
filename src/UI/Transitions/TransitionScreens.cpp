/*
 * Runs the animations of the two transition screens on their timeline players. Each public call
 * links the caller's token with the destruction of the screen, then starts a coroutine that plays
 * a timeline and waits for its end. The black screen goes through states: its show animation is
 * followed by an idle loop, which a hide cancels before playing its own timeline. The fade screen
 * has no loop and no states. Both deactivate their object once hidden.
 */
#include "UI/Transitions/TransitionScreens.h"

#include "Utils/TaskExtensions.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

void TransitionScreenBase::OnCreate() {
    // LinkWithDestroy may already have made the source, and replacing it would cut off the tokens
    // linked to it.
    if (!_onDestroyCts) _onDestroyCts.emplace();
}

void TransitionScreenBase::OnDestroy() {
    // Ends every wait linked to this screen, so no coroutine goes on waiting for a player that is
    // gone.
    if (_onDestroyCts) _onDestroyCts->Cancel();
}

// The resulting token is cancelled by whichever comes first, the caller's token or the destruction
// of the screen. The source is made here if OnCreate has not run yet.
platform::CancellationToken TransitionScreenBase::LinkWithDestroy(const platform::CancellationToken& token) {
    if (!_onDestroyCts) _onDestroyCts.emplace();
    return platform::CancellationTokenSource::CreateLinkedTokenSource({token, _onDestroyCts->Token()}).Token();
}

platform::Task<> TransitionScreenBase::PlayTimeline(platform::TimelineAsset* timeline,
                                                    platform::DirectorWrapMode wrapMode,
                                                    platform::CancellationToken cancellationToken) {
    platform::PlayableDirector* player = _timelinePlayer.Get();
    if (player) {
        player->SetPlayableAsset(timeline);
        // Set on every play because one player serves all timelines. A hide after the idle loop
        // would otherwise keep Loop, and the wait for its end would not finish.
        player->extrapolationMode = wrapMode;
        player->Play();
    }
    platform::ObjectRef<platform::PlayableDirector> playerRef = player;
    return platform::WaitWhilePlaying(playerRef, std::move(cancellationToken)).ToTask();
}

platform::Task<> BlackTransitionScreen::ShowAnimated(platform::CancellationToken cancellationToken) {
    return UpdateState(BlackScreenState::ShowInitial, LinkWithDestroy(cancellationToken));
}

platform::Task<> BlackTransitionScreen::HideAnimated(platform::CancellationToken cancellationToken) {
    return UpdateState(BlackScreenState::Hide, LinkWithDestroy(cancellationToken));
}

platform::Task<> BlackTransitionScreen::UpdateState(BlackScreenState state, platform::CancellationToken cancellationToken) {
    // Recorded before anything is played, so a show still waiting for its timeline can see that a
    // hide has come in.
    _blackScreenState = state;
    switch (state) {
        case BlackScreenState::ShowInitial: return ShowInitial(std::move(cancellationToken));
        case BlackScreenState::Idle: return ShowIdle(std::move(cancellationToken));
        case BlackScreenState::Hide:
            // Ends the loop's wait before the hide timeline takes over the shared player. There is
            // no source yet when the hide comes before the first loop.
            if (_idleCts) _idleCts->Cancel();
            return HideAsync(KeepAlive<BlackTransitionScreen>(), std::move(cancellationToken));
    }
    return platform::Task<>::Completed();
}

platform::Task<> BlackTransitionScreen::ShowInitial(platform::CancellationToken cancellationToken) {
    return ShowInitialAsync(KeepAlive<BlackTransitionScreen>(), std::move(cancellationToken));
}

// Static, with the screen passed as a shared pointer: the coroutine frame owns its parameters, so
// the object outlives each suspension. A member coroutine would hold only a bare this pointer.
platform::Task<> BlackTransitionScreen::ShowInitialAsync(std::shared_ptr<BlackTransitionScreen> self,
                                                         platform::CancellationToken token) {
    // Comes before the play, since the timeline of an inactive object does not run.
    self->gameObject()->SetActive(true);
    co_await self->PlayTimeline(self->_showAnimation.Get(), platform::DirectorWrapMode::None, token);
    // Things may have changed during the wait. If a hide was requested meanwhile, starting the
    // loop now would take the player away from the hide timeline. The shared pointer keeps the C++
    // object alive but does not stop the scene from destroying it, hence the second test.
    if (self->_blackScreenState == BlackScreenState::Hide || self->IsDestroyed()) co_return;
    // The loop is not awaited, so the show task ends with the show timeline instead of lasting
    // until the hide. Cancellation is suppressed because it is the normal end of the loop.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(self->UpdateState(BlackScreenState::Idle, token)),
                           "BlackTransitionScreen1");
}

platform::Task<> BlackTransitionScreen::ShowIdle(platform::CancellationToken cancellationToken) {
    return ShowIdleAsync(KeepAlive<BlackTransitionScreen>(), std::move(cancellationToken));
}

platform::Task<> BlackTransitionScreen::ShowIdleAsync(std::shared_ptr<BlackTransitionScreen> self,
                                                      platform::CancellationToken token) {
    // A fresh source for each loop, as one that a hide has cancelled cannot be used again.
    self->_idleCts.emplace();
    auto linked = platform::CancellationTokenSource::CreateLinkedTokenSource({self->_idleCts->Token(), token});
    // Loop has no end of its own. The wait finishes through a hide, through the service's token or
    // through destruction, all joined in the linked token.
    co_await self->PlayTimeline(self->_idleAnimation.Get(), platform::DirectorWrapMode::Loop, linked.Token());
}

platform::Task<> BlackTransitionScreen::HideAsync(std::shared_ptr<BlackTransitionScreen> self,
                                                  platform::CancellationToken token) {
    co_await self->PlayTimeline(self->_hideAnimation.Get(), platform::DirectorWrapMode::None, token);
    // Not reached when the wait is cancelled, so a cancelled hide leaves the object active.
    if (!self->IsDestroyed()) self->gameObject()->SetActive(false);
}

platform::Task<> FadeTransitionScreen::ShowAnimated(platform::CancellationToken cancellationToken) {
    // Runs before the coroutine is created, so the object is active by the time its timeline
    // starts.
    gameObject()->SetActive(true);
    return ShowAsync(KeepAlive<FadeTransitionScreen>(), LinkWithDestroy(cancellationToken));
}

platform::Task<> FadeTransitionScreen::ShowAsync(std::shared_ptr<FadeTransitionScreen> self,
                                                 platform::CancellationToken token) {
    co_await self->PlayTimeline(self->_showAnimation.Get(), platform::DirectorWrapMode::None, token);
}

platform::Task<> FadeTransitionScreen::HideAnimated(platform::CancellationToken cancellationToken) {
    return HideAsync(KeepAlive<FadeTransitionScreen>(), LinkWithDestroy(cancellationToken));
}

platform::Task<> FadeTransitionScreen::HideAsync(std::shared_ptr<FadeTransitionScreen> self,
                                                 platform::CancellationToken token) {
    co_await self->PlayTimeline(self->_hideAnimation.Get(), platform::DirectorWrapMode::None, token);
    // The object and its player may be gone after the wait, so neither is touched then.
    if (self->IsDestroyed()) co_return;
    self->gameObject()->SetActive(false);
    if (platform::PlayableDirector* player = self->_timelinePlayer.Get()) player->Stop();
}

void BlackTransitionScreen::DescribeFields(platform::Fields<BlackTransitionScreen>& fields) {
    // The player is declared in the base class, which describes no fields itself, so each screen
    // lists it along with its own.
    fields.Add("_timelinePlayer", &BlackTransitionScreen::_timelinePlayer)
        .Add("_showAnimation", &BlackTransitionScreen::_showAnimation)
        .Add("_idleAnimation", &BlackTransitionScreen::_idleAnimation)
        .Add("_hideAnimation", &BlackTransitionScreen::_hideAnimation);
}

void FadeTransitionScreen::DescribeFields(platform::Fields<FadeTransitionScreen>& fields) {
    fields.Add("_timelinePlayer", &FadeTransitionScreen::_timelinePlayer)
        .Add("_showAnimation", &FadeTransitionScreen::_showAnimation)
        .Add("_hideAnimation", &FadeTransitionScreen::_hideAnimation);
}

PLATFORM_REGISTER_TYPE(BlackTransitionScreen)
PLATFORM_REGISTER_TYPE(FadeTransitionScreen)

}  // namespace quorvex
