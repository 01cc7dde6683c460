/*
 * Finds out whether a tutorial is waiting, leads the player to the page that has it, and hides or
 * restores the Meta interface around it. The questions go to the tutorial system each time, so no
 * answer is remembered here, and without that system nothing counts as pending. A calendar badge
 * can be handed to the tutorial as well, and a delayed weekly reward check runs on the hub's own
 * lifetime.
 */
#include "Hub/State/GameStateMetagame.h"

#include "platform/scene/GameObject.h"
#include "platform/tasks/Waits.h"

#include "DataSource/SellX/SellXUtility.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/VanScreen.h"
#include "Hub/Tutorial/IMetagameTutorialSystem.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "SellX/SellXSystem/SellXCalendarEvent.h"

// When the hub plays the tutorial's steps, and what it holds back for them.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

constexpr double kRewardCheckDelaySeconds = 3.0;

void SetActiveIfPresent(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// The resource bar, the Meta page's visuals, the van and the bottom bar, all shown or all hidden.
static void SetMetaUiActive(GameStateMetagame& hub, const GameStateMetagameServices& services, bool active) {
    // Each part is looked up on its own and skipped when absent, so a partly built hub can still
    // be switched. Hiding and showing go through the same list, which keeps the two from drifting
    // apart.
    if (services._getResourceHudRootHandler) {
        platform::Transform* root = services._getResourceHudRootHandler->Invoke(GetResourceHudRootRequest{}).resourceHudRoot.Get();
        SetActiveIfPresent(root ? root->gameObject() : nullptr, active);
    }
    if (services._uiRootHandler) {
        platform::Transform* visuals = services._uiRootHandler->Invoke(UIRootRequest{UIRootRequest::RootType::MetaVisuals}).rootTransform.Get();
        SetActiveIfPresent(visuals ? visuals->gameObject() : nullptr, active);
    }
    if (VanScreen* van = hub.vanScreen()) van->gameObject()->SetActive(active);
    if (BottomHudScreen* bar = hub.bottomHudScreen()) bar->gameObject()->SetActive(active);
}

void GameStateMetagame::DisableMetaUiForPreTutorial() { SetMetaUiActive(*this, *this, false); }

void GameStateMetagame::EnableMetaUiAfterTutorial() { SetMetaUiActive(*this, *this, true); }

bool GameStateMetagame::HasPendingTutorialsInOtherStates() {
    if (!_metagameTutorialSystem) return false;
    // A tutorial that is already playing counts as pending too, even if none of the three pages
    // has another one waiting.
    return _metagameTutorialSystem->FetchCurrentEvolveTutorial().hasTutorial || _metagameTutorialSystem->FetchCurrentStoreTutorial().hasTutorial ||
           _metagameTutorialSystem->FetchCurrentCharacterTutorial().hasTutorial || _metagameTutorialSystem->IsTutorialPlaying();
}

bool GameStateMetagame::HasPendingTutorials() {
    // Adds the Meta page's own tutorial, which the method above leaves out so that callers can ask
    // about the other pages alone.
    return HasPendingTutorialsInOtherStates() || (_metagameTutorialSystem && _metagameTutorialSystem->FetchCurrentMetaTutorial().hasTutorial);
}

Task<> GameStateMetagame::NavigateToStateWithPendingTutorial(CancellationToken token) {
    if (!_metagameTutorialSystem) co_return;
    auto self = shared_from_this();
    // All three answers are taken before the first switch, since a switch may change them. At most
    // one switch is made per call, in the order store, character, evolve: with store and evolve
    // both waiting, the store is opened and evolve is left for a later call.
    const bool store = _metagameTutorialSystem->FetchCurrentStoreTutorial().hasTutorial;
    const bool character = _metagameTutorialSystem->FetchCurrentCharacterTutorial().hasTutorial;
    const bool evolve = _metagameTutorialSystem->FetchCurrentEvolveTutorial().hasTutorial;
    if (store) co_await SwitchToScreen(ActiveScreen::Store, token);
    else if (character) co_await SwitchToScreen(ActiveScreen::Character, token);
    else if (evolve) co_await SwitchToScreen(ActiveScreen::Evolve, token);
}

void GameStateMetagame::TryInjectCalendarEventBadgeForTutorial() {
    if (!_sellXSystem || !_metagameTutorialSystem) return;
    // Just a calendar event that has started is looked for, by type and lifecycle filter. If there
    // is none, or its badge view is gone, the tutorial system is not called.
    auto calendar = _sellXSystem->GetEvent<SellXCalendarEvent>(&SellXUtility::EVENT_TYPE_FILTER_CALENDAR,
                                                               &SellXUtility::SELLX_EVENT_LIFECYCLE_FILTER_STARTED);
    if (!calendar) return;
    if (BadgeView* badge = calendar->GetBadgeView().Get()) _metagameTutorialSystem->InjectCalendarEventBadge(badge->transform());
}

Task<> GameStateMetagame::DelayedRewardCheck() {
    auto self = shared_from_this();
    // A hub that ends meanwhile has no screens left to present into; the week is paid at the next entry.
    const CancellationToken hubAlive = lifetimeToken();
    // The delay follows scaled game time, so it stretches or stops when the time scale does.
    co_await platform::Delay(kRewardCheckDelaySeconds, platform::DelayType::Scaled, hubAlive);
    // Cleanup is tested again because the shared pointer keeps the object in memory, not its
    // screens and services in use.
    if (isCleanedUp()) co_return;
    co_await _weeklyReward->CheckAndDistribute(hubAlive);
}

}  // namespace quorvex
