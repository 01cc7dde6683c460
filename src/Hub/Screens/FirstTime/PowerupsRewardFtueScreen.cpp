#include "Hub/Screens/FirstTime/PowerupsRewardFtueScreen.h"

#include <utility>

#include "platform/scene/Fields.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

void SetActive(const platform::ObjectRef<platform::GameObject>& object, bool active) {
    if (auto* target = object.Get()) target->SetActive(active);
}

}  // namespace

void PowerupsRewardFtueScreen::OnAwake() { gameObject()->SetActive(false); }

void PowerupsRewardFtueScreen::ResetAll() {
    SetActive(_firstPowerupObject, false);
    SetActive(_secondPowerupObject, false);
}

void PowerupsRewardFtueScreen::SetPowerupStates(bool showFirst, bool showSecond) {
    SetActive(_firstPowerupObject, showFirst);
    SetActive(_secondPowerupObject, showSecond);
}

double PowerupsRewardFtueScreen::PlayTimeline(const platform::ObjectRef<platform::TimelineAsset>& timeline) {
    if (auto* director = _playableDirector.Get()) {
        director->SetPlayableAsset(timeline.Get());
        director->Play();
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
    gameObject()->SetActive(true);
    const double duration = PlayTimeline(_openScreenTimeline);
    co_await platform::Delay(duration, platform::DelayType::Scaled, cancellationToken);
    SetActive(_animatedTitle, true);
    SetActive(_darkBackground, true);
    SetActive(_tapToContinueText, true);
}

platform::Task<> PowerupsRewardFtueScreen::HideScreen(platform::CancellationToken cancellationToken) {
    auto self = KeepAlive<PowerupsRewardFtueScreen>();
    const double duration = PlayTimeline(_closeScreenTimeline);
    co_await platform::Delay(duration, platform::DelayType::Scaled, cancellationToken);
    gameObject()->SetActive(false);
}

platform::Task<> PowerupsRewardFtueScreen::EnableFirstText(bool shouldEnable, bool isFirstText) {
    auto self = KeepAlive<PowerupsRewardFtueScreen>();
    SetActive(isFirstText ? _firstText : _secondText, shouldEnable);
    SetActive(_animatedTitle, !shouldEnable);
    SetActive(isFirstText ? _firstPowerupObject : _secondPowerupObject, !shouldEnable);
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
