/*
 * Answers whether a tutorial step is due and prepares the hub for it, by hiding interface parts,
 * switching page or handing over the calendar badge. It stores no progress of its own: the
 * tutorial system is fetched from the host on each call and asked afresh, and a hub without one
 * counts as having nothing due. The screens also come from the host and may be null.
 */
#include "Hub/State/HubTutorialFlow.h"

#include "platform/scene/GameObject.h"

#include "DataSource/SellX/SellXUtility.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/VanScreen.h"
#include "Hub/Tutorial/IMetagameTutorialSystem.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "SellX/SellXSystem/SellXCalendarEvent.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace tutorialflow {

// Takes null so that callers can pass on a root that was not found.
void SetActiveIfPresent(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace tutorialflow

HubTutorialFlow::HubTutorialFlow(Dependencies dependencies, IHubTutorialFlowHost& host)
    : _deps(std::move(dependencies)), _host(host) {}

void HubTutorialFlow::SetMetaUiActive(bool active) {
    if (_deps.resourceHudRoot) {
        platform::Transform* root = _deps.resourceHudRoot->Invoke(GetResourceHudRootRequest{}).resourceHudRoot.Get();
        tutorialflow::SetActiveIfPresent(root ? root->gameObject() : nullptr, active);
    }
    if (_deps.uiRoot) {
        platform::Transform* visuals =
            _deps.uiRoot->Invoke(UIRootRequest{UIRootRequest::RootType::MetaVisuals}).rootTransform.Get();
        tutorialflow::SetActiveIfPresent(visuals ? visuals->gameObject() : nullptr, active);
    }
    // The van and the bottom bar are reached through their screens, and one that is not there is
    // skipped.
    if (VanScreen* van = _host.vanScreen()) van->gameObject()->SetActive(active);
    if (BottomHudScreen* bar = _host.bottomHudScreen()) bar->gameObject()->SetActive(active);
}

bool HubTutorialFlow::HasPendingTutorialsInOtherStates() const {
    const std::shared_ptr<IMetagameTutorialSystem> tutorial = _host.metagameTutorialSystem();
    if (!tutorial) return false;
    return tutorial->FetchCurrentEvolveTutorial().hasTutorial || tutorial->FetchCurrentStoreTutorial().hasTutorial ||
           tutorial->FetchCurrentCharacterTutorial().hasTutorial || tutorial->IsTutorialPlaying();
}

// The check above is also false when there is no tutorial system, so the pointer is tested again
// before the Meta step is asked for.
bool HubTutorialFlow::HasPendingTutorials() const {
    if (HasPendingTutorialsInOtherStates()) return true;
    const std::shared_ptr<IMetagameTutorialSystem> tutorial = _host.metagameTutorialSystem();
    return tutorial && tutorial->FetchCurrentMetaTutorial().hasTutorial;
}

Task<> HubTutorialFlow::NavigateToStateWithPendingTutorial(CancellationToken token) {
    const std::shared_ptr<IMetagameTutorialSystem> tutorial = _host.metagameTutorialSystem();
    if (!tutorial) co_return;
    // Keeps the hub alive until the awaited page switch has ended.
    auto hub = _host.HubLifetime();
    const bool store = tutorial->FetchCurrentStoreTutorial().hasTutorial;
    const bool character = tutorial->FetchCurrentCharacterTutorial().hasTutorial;
    const bool evolve = tutorial->FetchCurrentEvolveTutorial().hasTutorial;
    // One call makes at most one switch. With a store and an evolve step both due it goes to the
    // store, and the evolve step needs another call. A step due on the Meta page, or one merely
    // playing, causes no switch.
    if (store)
        co_await _host.SwitchToScreen(ActiveScreen::Store, token);
    else if (character)
        co_await _host.SwitchToScreen(ActiveScreen::Character, token);
    else if (evolve)
        co_await _host.SwitchToScreen(ActiveScreen::Evolve, token);
}

void HubTutorialFlow::TryInjectCalendarEventBadgeForTutorial() {
    const std::shared_ptr<IMetagameTutorialSystem> tutorial = _host.metagameTutorialSystem();
    if (!_deps.sellXSystem || !tutorial) return;
    // Both filters must match, so a calendar event that has not started yields no badge.
    auto calendar = _deps.sellXSystem->GetEvent<SellXCalendarEvent>(
        &SellXUtility::EVENT_TYPE_FILTER_CALENDAR, &SellXUtility::SELLX_EVENT_LIFECYCLE_FILTER_STARTED);
    if (!calendar) return;
    // An event may have no badge view yet; the tutorial is then left without a target from this
    // call.
    if (BadgeView* badge = calendar->GetBadgeView().Get()) tutorial->InjectCalendarEventBadge(badge->transform());
}

}  // namespace quorvex
