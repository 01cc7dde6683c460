#include "Hub/State/GameStateMetagame.h"

#include "Constants/GameStateNames.h"
#include "Game/GameManager/IGameManager.h"
#include "Hub/RateUs/GameStateRateUs.h"
#include "Hub/View/IMetaGameViewSystem.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/RateUs/IRateUsSystem.h"
#include "platform/compat/TimeSpan.h"

// When the hub offers the rate-us popup: after a won level (the entry's step), when the rate-us
// service's trigger flag is raised, and again at entry for a popup that the app's stop left open.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

void GameStateMetagame::ShowRateUsRecoveryFlow() {
    if (!_rateUsSystem || !_timeRequest || !_playerStateOpenClosedTimesRequest) return;
    const platform::DateTime now = _timeRequest->Invoke(GetTimeRequest{platform::DateTimeKind::Unspecified}).time;
    const PlayerStateGetRateUsOpenClosedTimesResponse times = _playerStateOpenClosedTimesRequest->Invoke({});
    const bool leftOpen = times.rateUsLastOpenTime > times.rateUsLastClosedTime;
    const bool recent = now - times.rateUsLastOpenTime < platform::TimeSpan::FromHours(1);
    // One to three stars went on to the feedback popup, which asks for nothing more.
    const bool ratedLow = times.starsFromPreviousRateFlow >= 1 && times.starsFromPreviousRateFlow <= 3;
    if (leftOpen && recent && !ratedLow) _rateUsSystem->SetExternalTriggerFlow(true);
}

Task<> GameStateMetagame::ShowRateUsPopup(MetagameResourceHudScreen* resourceHudScreen, CancellationToken token) {
    if (_rateUsSystem) _rateUsSystem->SetExternalTriggerFlow(false);
    return DisplayRateUsPopup(resourceHudScreen, "rate us debug", std::move(token));
}

Task<> GameStateMetagame::DisplayRateUsPopup(MetagameResourceHudScreen* resourceHudScreen, std::string source, CancellationToken token) {
    auto self = shared_from_this();
    co_await HideUI(true, true, false, token);
    GameStateRateUsContext context;
    context.source = std::move(source);
    context.rateUsSystem = _rateUsSystem;
    context.metaGameViewSystem = _metaGameViewSystem;
    context.resourceHudScreen = platform::ObjectRef<MetagameResourceHudScreen>(resourceHudScreen).Lock();
    if (!_rateUsSystem || !_rateUsSystem->ShouldTriggerFlow()) {
        co_await ShowUI(false, true, false, token);
        co_return;
    }
    Task<> popup = _gameManager->EnqueuePushStateByName(GameStateNames::RATE_US, std::move(context), token);
    co_await popup;
    co_await ShowUI(true, true, false, token);
}

}  // namespace quorvex
