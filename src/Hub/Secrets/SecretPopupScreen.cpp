/*
 * Drives the animations that both secret popups share. The window opens and closes through its
 * animator and is awaited, while the idle timeline runs unawaited between StartIdleLoop and
 * EndIdleLoop. The questions panel has a separate player, so its timelines do not replace the idle
 * one. RunTimeline serves both players, and KeepAlive holds the screen while one of its coroutines
 * is suspended.
 */
#include "Hub/Secrets/SecretPopupScreen.h"

#include <utility>

#include "platform/render/animation/PlaybackWait.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

#include "Constants/AudioNames.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// Gives the player the timeline and plays it; ends once it no longer plays or the player is gone.
platform::Task<> RunTimeline(platform::ObjectRef<platform::PlayableDirector> director, platform::TimelineAsset* timeline,
                             platform::CancellationToken token) {
    // The reference is resolved just for the start; the wait below takes the reference itself, not
    // this pointer.
    if (auto* player = director.Get()) {
        player->SetPlayableAsset(timeline);
        player->Play();
    }
    auto playing = platform::WaitWhilePlaying(director, token);
    co_await std::move(playing);
}

}  // namespace

platform::Task<> SecretPopupScreen::ShowWindow(platform::CancellationToken token) {
    auto self = KeepAlive<SecretPopupScreen>();
    // The object is activated before its animation starts. Without an animator the window is
    // simply there and the method ends at once.
    gameObject()->SetActive(true);
    PlaySound(AudioNames::UI_POPUP_OPEN);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Show(std::move(token));
}

void SecretPopupScreen::StartIdleLoop(const char* forgetContext) {
    auto* player = _playableDirector.Get();
    if (!player) return;
    // The loop mode is set before RunTimeline starts the player, so the first run already repeats.
    player->extrapolationMode = platform::DirectorWrapMode::Loop;
    // Awaiting this would hold up Show, because a looping timeline does not end by itself. It
    // takes the view's token, not the caller's, since it runs on after Show has returned.
    TaskExtensions::ForgetQuietly(RunTimeline(_playableDirector, _idleTimeline.Get(), ViewToken()), forgetContext);
}

void SecretPopupScreen::EndIdleLoop() {
    // Changes just the wrap mode and leaves the player running, so the idle motion is not cut off
    // mid-run.
    if (auto* player = _playableDirector.Get()) player->extrapolationMode = platform::DirectorWrapMode::None;
}

platform::Task<> SecretPopupScreen::HideWindow(platform::CancellationToken token) {
    auto self = KeepAlive<SecretPopupScreen>();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    if (auto* animator = _windowAnimator.Get()) co_await animator->Hide(std::move(token));
}

platform::Task<> SecretPopupScreen::ShowQuestionsPopup(platform::CancellationToken token) {
    auto self = KeepAlive<SecretPopupScreen>();
    if (_questionsPlayableDirector.IsNull()) co_return;
    // The panel is activated before its opening timeline plays, so that the animation can be seen.
    if (auto* panel = _questionsPopup.Get()) panel->SetActive(true);
    platform::Task<> opened = RunTimeline(_questionsPlayableDirector, _openQuestionsTimeline.Get(), std::move(token));
    co_await std::move(opened);
}

platform::Task<> SecretPopupScreen::HideQuestionsPopup(platform::CancellationToken token) {
    auto self = KeepAlive<SecretPopupScreen>();
    if (_questionsPlayableDirector.IsNull()) co_return;
    platform::Task<> closed = RunTimeline(_questionsPlayableDirector, _closeQuestionsTimeline.Get(), std::move(token));
    co_await std::move(closed);
    // Deactivated after the closing timeline, or the animation would vanish at its start. If the
    // wait throws, this line is skipped and the panel stays active.
    if (auto* panel = _questionsPopup.Get()) panel->SetActive(false);
}

void SecretPopupScreen::DescribeFields(platform::Fields<SecretPopupScreen>& fields) {
    using S = SecretPopupScreen;
    fields.Add("_windowAnimator", &S::_windowAnimator)
        .Add("_playableDirector", &S::_playableDirector)
        .Add("_idleTimeline", &S::_idleTimeline)
        .Add("_questionsPopup", &S::_questionsPopup)
        .Add("_questionsPlayableDirector", &S::_questionsPlayableDirector)
        .Add("_openQuestionsTimeline", &S::_openQuestionsTimeline)
        .Add("_closeQuestionsTimeline", &S::_closeQuestionsTimeline);
}

}  // namespace quorvex
