/*
 * Shows one of two messages with an opening and a closing timeline, both played on one director.
 * SetMessage picks the visible message object, while the flag given to Show and Hide picks only
 * the timeline, so callers pass the same flag to all three.
 */
#include "Level/Screens/FtueMessageScreen.h"

#include "Constants/AudioNames.h"
#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

// Keeps exactly one of the two message objects active; the screen's own object is left as it is.
void FtueMessageScreen::SetMessage(bool isFirstMessage) {
    _firstMessage->SetActive(isFirstMessage);
    _secondMessage->SetActive(!isFirstMessage);
}

platform::Task<> FtueMessageScreen::PlayUnscaled(platform::TimelineAsset* timeline,
                                                 platform::CancellationToken cancellationToken) {
    auto* director = _playableDirector.Get();
    // Set before each play, so the timeline advances on the same unscaled clock as the wait below.
    director->timeUpdateMode = platform::DirectorUpdateMode::UnscaledGameTime;
    director->SetPlayableAsset(timeline);
    director->Play();
    // The wait follows the asset's length, not the director's state; without a timeline it is zero
    // seconds.
    const double duration = timeline ? timeline->duration : 0.0;
    co_await platform::Delay(duration, platform::DelayType::Unscaled, cancellationToken);
}

platform::Task<> FtueMessageScreen::Show(bool isFirstMessage, platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<FtueMessageScreen>();
    // Shown before the intro plays, so that its player runs on an active object.
    gameObject()->SetActive(true);
    PlaySound(AudioNames::UI_POPUP_OPEN);
    co_await PlayUnscaled(isFirstMessage ? _firstMessageIntro.Get() : _secondMessageIntro.Get(), cancellationToken);
}

platform::Task<> FtueMessageScreen::Hide(bool isFirstMessage, platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<FtueMessageScreen>();
    PlaySound(AudioNames::UI_POPUP_CLOSE);
    co_await PlayUnscaled(isFirstMessage ? _firstMessageOutro.Get() : _secondMessageOutro.Get(), cancellationToken);
    // Reached only when the outro's wait ends normally; if it throws, the screen stays active.
    HideImmediate();
}

void FtueMessageScreen::HideImmediate() {
    // The object may have been destroyed while Hide was waiting.
    if (!IsDestroyed()) gameObject()->SetActive(false);
}

void FtueMessageScreen::DescribeFields(platform::Fields<FtueMessageScreen>& fields) {
    using F = FtueMessageScreen;
    fields.Add("_playableDirector", &F::_playableDirector)
        .Add("_firstMessage", &F::_firstMessage)
        .Add("_secondMessage", &F::_secondMessage)
        .Add("_firstMessageIntro", &F::_firstMessageIntro)
        .Add("_firstMessageOutro", &F::_firstMessageOutro)
        .Add("_secondMessageIntro", &F::_secondMessageIntro)
        .Add("_secondMessageOutro", &F::_secondMessageOutro);
}

PLATFORM_REGISTER_TYPE(FtueMessageScreen)

}  // namespace quorvex
