/*
 * Plays the power-up card's opening, text and closing timelines on one director and switches its
 * objects around them. PlayTimeline starts a timeline and returns its length, and the callers wait
 * that long before going on. SetPowerupStates should run before the card is shown, as showing it
 * does not pick a power-up.
 */
#include "Hub/Screens/FirstTime/PowerupsRewardFtueScreen.h"

#include <utility>

#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"
#include "UI/ScreenReferences.h"

namespace quorvex {

namespace {

}  // namespace

void PowerupsRewardFtueScreen::OnAwake() { gameObject()->SetActive(false); }

// Clears both power-ups but leaves the texts, the title and the backdrop as they are.
void PowerupsRewardFtueScreen::ResetAll() {
    SetActiveIfPresent(_firstPowerupObject, false);
    SetActiveIfPresent(_secondPowerupObject, false);
}

void PowerupsRewardFtueScreen::SetPowerupStates(bool showFirst, bool showSecond) {
    SetActiveIfPresent(_firstPowerupObject, showFirst);
    SetActiveIfPresent(_secondPowerupObject, showSecond);
}

// Without a director nothing plays, but the asset's own length is still returned, so the callers
// keep the same timing. With neither, the result is 0.
double PowerupsRewardFtueScreen::PlayTimeline(const platform::ObjectRef<platform::TimelineAsset>& timeline) {
    if (auto* director = _playableDirector.Get()) {
        director->SetPlayableAsset(timeline.Get());
        director->Play();
        // Read after the new asset is set, so the length is that of the timeline just started.
        return director->duration();
    }
    const platform::TimelineAsset* asset = timeline.Get();
    return asset ? asset->duration : 0.0;
}

platform::Task<> PowerupsRewardFtueScreen::ShowScreen(platform::CancellationToken cancellationToken) {
    return ShowImmediate(std::move(cancellationToken));
}

platform::Task<> PowerupsRewardFtueScreen::ShowImmediate(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupsRewardFtueScreen>();
    // The card has to be on before its timeline starts, or the opening would run unseen.
    gameObject()->SetActive(true);
    const double duration = PlayTimeline(_openScreenTimeline);
    co_await platform::Delay(duration, platform::DelayType::Scaled, cancellationToken);
    SetActiveIfPresent(_animatedTitle, true);
    SetActiveIfPresent(_darkBackground, true);
    SetActiveIfPresent(_tapToContinueText, true);
}

platform::Task<> PowerupsRewardFtueScreen::HideScreen(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupsRewardFtueScreen>();
    const double duration = PlayTimeline(_closeScreenTimeline);
    co_await platform::Delay(duration, platform::DelayType::Scaled, cancellationToken);
    // Switched off after the wait; doing it earlier would cut the closing animation short.
    gameObject()->SetActive(false);
}

// The objects swap at once and the timeline plays over the result. For the first text, true shows
// _firstText and hides the title and _firstPowerupObject. The closing call needs the same
// isFirstText, or it would bring back the other power-up.
platform::Task<> PowerupsRewardFtueScreen::EnableFirstText(bool shouldEnable, bool isFirstText) {
    auto self = KeepAlive<PowerupsRewardFtueScreen>();
    SetActiveIfPresent(isFirstText ? _firstText : _secondText, shouldEnable);
    SetActiveIfPresent(_animatedTitle, !shouldEnable);
    SetActiveIfPresent(isFirstText ? _firstPowerupObject : _secondPowerupObject, !shouldEnable);
    const double duration = PlayTimeline(shouldEnable ? _textIntroTimeline : _textOutroTimeline);
    co_await platform::Delay(duration, platform::DelayType::Scaled);
}

void PowerupsRewardFtueScreen::DescribeFields(platform::Fields<PowerupsRewardFtueScreen>& fields) {
    using S = PowerupsRewardFtueScreen;
    fields.Add("_animatedTitle", &S::_animatedTitle)
        .Add("_darkBackground", &S::_darkBackground)
        .Add("_tapToContinueText", &S::_tapToContinueText)
        .Add("_firstText", &S::_firstText)
        .Add("_secondText", &S::_secondText)
        .Add("_playableDirector", &S::_playableDirector)
        .Add("_openScreenTimeline", &S::_openScreenTimeline)
        .Add("_closeScreenTimeline", &S::_closeScreenTimeline)
        .Add("_textIntroTimeline", &S::_textIntroTimeline)
        .Add("_textOutroTimeline", &S::_textOutroTimeline)
        .Add("_firstPowerupObject", &S::_firstPowerupObject)
        .Add("_secondPowerupObject", &S::_secondPowerupObject);
}

PLATFORM_REGISTER_TYPE(PowerupsRewardFtueScreen)

}  // namespace quorvex
