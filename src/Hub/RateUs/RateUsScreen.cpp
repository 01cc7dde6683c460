/*
 * Plays the star popup's two timelines on one director. Show awaits the entry timeline, then
 * switches the director to looping and starts the idle timeline without waiting for it. A
 * cancellation source made in OnAwake and cancelled in OnDestroying lets the destruction of the
 * screen end the entry wait.
 */
#include "Hub/RateUs/RateUsScreen.h"

#include <utility>

#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Utils/TaskExtensions.h"
#include "Constants/AudioNames.h"

namespace quorvex {

void RateUsScreen::OnAwake() { _destroyCts = std::make_shared<platform::CancellationTokenSource>(); }

void RateUsScreen::OnDestroying() {
    if (_destroyCts) _destroyCts->Cancel();
}

platform::Task<> RateUsScreen::Show(platform::CancellationToken token) {
    if (IsDestroyed()) co_return;
    auto self = KeepAlive<RateUsScreen>();
    PlaySound(AudioNames::RATEUS_APPEAR);
    gameObject()->SetActive(true);

    const platform::CancellationToken destroyed = _destroyCts ? _destroyCts->Token() : platform::CancellationToken();
    // Either the caller or the screen's destruction can end the entry, so both tokens are joined.
    auto entry = platform::CancellationTokenSource::CreateLinkedTokenSource({token, destroyed});
    auto opening = PlayTimeline(_onStartTimeline.Get(), entry.Token());
    // Cancellation does not throw here. The check of the joined token below is what keeps the idle
    // loop from starting after a cancelled entry.
    co_await platform::SuppressCancellationThrow(std::move(opening));
    if (entry.Token().IsCancellationRequested()) co_return;
    auto* director = _rateUsDirector.Get();
    if (!director) co_return;
    // Set only after the entry has finished: a looping entry would keep the director playing, and
    // the wait in PlayTimeline would not end.
    director->extrapolationMode = platform::DirectorWrapMode::Loop;
    TaskExtensions::ForgetQuietly(PlayTimeline(_continuousTimeline.Get(), std::move(token)), ForgetContexts::GameStateRateUs1);
}

void RateUsScreen::Hide(platform::CancellationToken) { HideImmediate(); }

void RateUsScreen::HideImmediate() {
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

platform::Task<> RateUsScreen::PlayTimeline(platform::TimelineAsset* timeline, platform::CancellationToken token) {
    // Copied into the coroutine frame, so the playback and the wait work on the same director
    // reference.
    const platform::ObjectRef<platform::PlayableDirector> director = _rateUsDirector;
    if (auto* player = director.Get()) {
        player->SetPlayableAsset(timeline);
        player->Play();
    }
    auto playing = platform::WaitWhilePlaying(director, std::move(token));
    co_await std::move(playing);
}

void RateUsScreen::DescribeFields(platform::Fields<RateUsScreen>& fields) {
    using C = RateUsScreen;
    fields.Add("_rateUsDirector", &C::_rateUsDirector)
        .Add("_onStartTimeline", &C::_onStartTimeline)
        .Add("_continuousTimeline", &C::_continuousTimeline);
}

PLATFORM_REGISTER_TYPE(RateUsScreen)

}  // namespace quorvex
