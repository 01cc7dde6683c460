/*
 * Brings the rate-us popup up over the hub and puts the interface back afterwards. The recovery
 * check only raises the rate-us service's trigger flag; whoever then calls ShowPopup lowers it and
 * runs DisplayPopup. DisplayPopup can also be called directly with another source, and it asks the
 * service for permission in either case.
 */
#include "Hub/State/HubRateUs.h"

#include "platform/compat/TimeSpan.h"
#include "platform/scene/ObjectRef.h"

#include "Constants/GameStateNames.h"
#include "Game/GameManager/IGameManager.h"
#include "Hub/RateUs/GameStateRateUs.h"
#include "Hub/RateUs/IRateUsSystem.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/View/IMetaGameViewSystem.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

HubRateUs::HubRateUs(Dependencies dependencies, IHubRateUsHost& host) : _deps(std::move(dependencies)), _host(host) {}

void HubRateUs::ShowRecoveryFlow() {
    const std::shared_ptr<IRateUsSystem> rateUs = _host.rateUsSystem();
    if (!rateUs || !_deps.timeRequest || !_deps.openClosedTimes) return;
    const platform::DateTime now = _deps.timeRequest->Invoke(GetTimeRequest{platform::DateTimeKind::Unspecified}).time;
    const PlayerStateGetRateUsOpenClosedTimesResponse times = _deps.openClosedTimes->Invoke({});
    // No separate open flag is read: an opening later than the last closing means the popup was
    // never closed. Opened at 10:00 and closed at 09:00 counts as left open; equal times count as
    // closed.
    const bool leftOpen = times.rateUsLastOpenTime > times.rateUsLastClosedTime;
    // The bound is strict: 59 minutes after the opening is recent, exactly one hour is not.
    const bool recent = now - times.rateUsLastOpenTime < platform::TimeSpan::FromHours(1);
    // One to three stars went on to the feedback popup, which asks for nothing more.
    const bool ratedLow = times.starsFromPreviousRateFlow >= 1 && times.starsFromPreviousRateFlow <= 3;
    if (leftOpen && recent && !ratedLow) rateUs->SetExternalTriggerFlow(true);
}

Task<> HubRateUs::ShowPopup(MetagameResourceHudScreen* resourceHudScreen, CancellationToken token) {
    if (const std::shared_ptr<IRateUsSystem> rateUs = _host.rateUsSystem()) rateUs->SetExternalTriggerFlow(false);
    return DisplayPopup(resourceHudScreen, "rate us debug", std::move(token));
}

Task<> HubRateUs::DisplayPopup(MetagameResourceHudScreen* resourceHudScreen, std::string source,
                               CancellationToken token) {
    auto hub = _host.HubLifetime();
    co_await _host.HideUI(true, true, false, token);
    const std::shared_ptr<IRateUsSystem> rateUs = _host.rateUsSystem();
    GameStateRateUsContext context;
    context.source = std::move(source);
    context.rateUsSystem = rateUs;
    context.metaGameViewSystem = _host.metaGameViewSystem();
    context.resourceHudScreen = platform::ObjectRef<MetagameResourceHudScreen>(resourceHudScreen).Lock();
    // The interface is already hidden here, so a refusal must show it again before returning, this
    // time without animation.
    if (!rateUs || !rateUs->ShouldTriggerFlow()) {
        co_await _host.ShowUI(false, true, false, token);
        co_return;
    }
    Task<> popup = _deps.gameManager->EnqueuePushStateByName(GameStateNames::RATE_US, std::move(context), token);
    co_await popup;
    co_await _host.ShowUI(true, true, false, token);
}

}  // namespace quorvex
