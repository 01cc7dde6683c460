/*
 * Replays a timeline for as long as the component lives. OnStart launches StartAfterDelay, which
 * waits once and launches PlayAnimation; each PlayAnimation restarts the director, waits for the
 * end or for the interval, then launches its successor. The tasks are not awaited by their
 * starters, and the same token runs through them all.
 */
#include "UI/AnimationPlayer.h"

#include <utility>

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"
#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

// The shared pointer keeps the object's memory valid while a task is suspended; the token is what
// ends the loop.
void AnimationPlayer::OnStart() {
    TaskExtensions::ForgetQuietly(StartAfterDelay(KeepAlive<AnimationPlayer>(), DestroyToken()), ForgetContexts::AnimationPlayer1);
}

platform::Task<> AnimationPlayer::StartAfterDelay(std::shared_ptr<AnimationPlayer> self, platform::CancellationToken token) {
    auto delay = platform::Delay(self->_startDelay, platform::DelayType::Scaled, token);
    co_await delay;
    TaskExtensions::ForgetQuietly(PlayAnimation(self, token), ForgetContexts::AnimationPlayer2);
}

platform::Task<> AnimationPlayer::PlayAnimation(std::shared_ptr<AnimationPlayer> self, platform::CancellationToken token) {
    // A destroyed player touches its director no more.
    if (token.IsCancellationRequested()) co_return;
    platform::ObjectRef<platform::PlayableDirector> director = self->_playableDirector;
    if (auto* player = director.Get()) {
        player->SetPlayableAsset(self->_idleAnimations.Get());
        // Rewinds before playing, so a run that follows one cut short by the interval also begins
        // at the first frame.
        player->SetTime(0.0);
        player->Play();
    }
    // The interval counts from the start of the run: with 5, the next begins 5 seconds of game
    // time later, however short the timeline.
    if (self->_playInterval == 0.0f) {
        auto ended = platform::WaitWhilePlaying(
            director, [director] { return director.Get()->state() == platform::PlayState::Playing; },
            platform::Phase::Update, token);
        co_await ended;
    } else {
        // A run longer than the interval is cut short and starts again.
        auto interval = platform::Delay(self->_playInterval, platform::DelayType::Scaled, token);
        co_await interval;
    }
    TaskExtensions::ForgetQuietly(PlayAnimation(self, token), ForgetContexts::AnimationPlayer2);
}

void AnimationPlayer::DescribeFields(platform::Fields<AnimationPlayer>& fields) {
    fields.Add("_playableDirector", &AnimationPlayer::_playableDirector)
        .Add("_idleAnimations", &AnimationPlayer::_idleAnimations)
        .Add("_startDelay", &AnimationPlayer::_startDelay)
        .Add("_playInterval", &AnimationPlayer::_playInterval);
}

PLATFORM_REGISTER_TYPE(AnimationPlayer)

}  // namespace quorvex
