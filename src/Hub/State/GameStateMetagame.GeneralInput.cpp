/*
 * Answers the hub buttons that are not tied to one page. ProcessGeneralInput compares the button's
 * name with the table of page buttons first and then with a chain of special cases: locked pages,
 * currencies and popups. A popup's push is awaited, so the call does not return until that task
 * has ended. CurrentHubReferences supplies the screens the energy and patrol popups work with, and
 * ScrollStore finishes a jump to the store.
 */
#include "Hub/State/GameStateMetagame.h"

#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Constants/GameStateNames.h"
#include "Game/GameManager/IGameManager.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Hub/Patrol/PatrolDependencies.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/MetagameHudScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/Screens/StoreScreen.h"
#include "Hub/State/HubPopupContexts.h"
#include "Hub/View/IMetaGameViewSystem.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

// Pairs a button with the page it opens unconditionally. EvolveButton is not in the table because
// its page can be locked.
struct PageButton {
    const char* name;
    ActiveScreen page;
};

// Names are matched exactly, and the button for Trials is called RaidsButton.
constexpr PageButton PageButtons[] = {
    {"MetaButton", ActiveScreen::Meta},
    {"CharacterButton", ActiveScreen::Character},
    {"RaidsButton", ActiveScreen::Trials},
    {"StoreButton", ActiveScreen::Store},
};

}  // namespace

// Collects owning references, so a popup that keeps them also keeps the screens alive. The
// locators use shared_ptr's aliasing constructor: the pointer leads to the controller but shares
// ownership of _metaGameViewSystem, since the controller itself is held as a bare pointer.
HubReferences GameStateMetagame::CurrentHubReferences() const {
    HubReferences references;
    references.resourceHudScreen = _resourceHudScreen.Lock();
    references.hudScreen = _hudScreen.Lock();
    references.bottomHudScreen = _bottomHudScreen.Lock();
    // The locators live as long as the hub's view system.
    if (_resourceLocatorsController)
        references.resourceLocatorsController = std::shared_ptr<IResourceLocatorsController>(_metaGameViewSystem, _resourceLocatorsController);
    return references;
}

// Pushes are built before they are awaited: g++ 12 mishandles temporaries that live across a co_await.
Task<bool> GameStateMetagame::ProcessGeneralInput(std::string inputButtonName, CancellationToken token) {
    auto self = shared_from_this();
    for (const PageButton& button : PageButtons) {
        if (inputButtonName != button.name) continue;
        // A press on the button of the page already shown changes nothing, but still ends the
        // search.
        if (_navigation->activeScreen() != button.page) co_await SwitchToScreen(button.page, token);
        co_return false;
    }

    if (inputButtonName == "EvolveButton") {
        if (_navigation->activeScreen() == ActiveScreen::Evolve) co_return false;
        // The lock is asked for at the press, so the button starts working as soon as the page is
        // unlocked. While locked, it only shakes; the animation is not awaited and does not hold
        // up the input.
        if (IsEvolveLocked()) {
            if (BottomHudScreen* bar = _bottomHudScreen.Get())
                TaskExtensions::ForgetQuietly(bar->PlayLockShakeAnimationSequence(SelectedBottomHudComponent::Evolve, token),
                                              ForgetContexts::GameStateMetagame26);
        } else {
            co_await SwitchToScreen(ActiveScreen::Evolve, token);
        }
    } else if (inputButtonName == "locked_button_evolve" || inputButtonName == "locked_button_trials") {
        // Only two names reach this point, so whatever is not the Evolve one is Trials.
        const SelectedBottomHudComponent locked =
            inputButtonName == "locked_button_evolve" ? SelectedBottomHudComponent::Evolve : SelectedBottomHudComponent::Trials;
        if (BottomHudScreen* bar = _bottomHudScreen.Get())
            TaskExtensions::ForgetQuietly(bar->PlayLockShakeAnimationSequence(locked, token), ForgetContexts::GameStateMetagame26);
    } else if (inputButtonName == "CoinsButton" || inputButtonName == "GemsButton") {
        const bool toCoins = inputButtonName == "CoinsButton";
        if (_navigation->activeScreen() != ActiveScreen::Store) {
            // Scrolls only if the switch reports success; after a refused one the store is not the
            // page in front.
            if (co_await SwitchToScreen(ActiveScreen::Store, token)) co_await ScrollStore(toCoins, token);
        } else {
            // The store lays its lists out in the frame it is shown in.
            co_await platform::NextFrame(platform::Phase::Update, token);
            co_await ScrollStore(toCoins, token);
        }
    } else if (inputButtonName == "EnergyButton") {
        // Without the energy table, or with extra energy disabled, the button does nothing and the
        // badges stay.
        const bool enabled = _extraEnergyPopUpData && _extraEnergyPopUpData->GetData(0).IsExtraEnergyEnabled;
        if (enabled) {
            // The badges start to hide before the push and return only after the popup's task has
            // ended. Neither animation is awaited, so the popup does not wait for them.
            TaskExtensions::ForgetQuietly(HideBadges(token), ForgetContexts::GameStateMetagame5);
            Task<> popup = _gameManager->EnqueuePushStateByName(GameStateNames::EXTRA_ENERGY,
                                                                CurrentHubReferences().Into<GameStateExtraEnergyContext>(), token);
            co_await popup;
            TaskExtensions::ForgetQuietly(ShowBadges(token), ForgetContexts::GameStateMetagame6);
        }
    } else if (inputButtonName == "SettingsButton") {
        TaskExtensions::ForgetQuietly(HideBadges(token), ForgetContexts::GameStateMetagame3);
        Task<> popup = _gameManager->EnqueuePushStateByName(GameStateNames::SETTINGS, token);
        co_await popup;
        TaskExtensions::ForgetQuietly(ShowBadges(token), ForgetContexts::GameStateMetagame4);
    } else if (inputButtonName == "PatrolButton") {
        // Pushed without touching the badges, as is the profile below; the energy, settings and
        // quit popups hide them.
        Task<> popup = _gameManager->EnqueuePushStateByName(GameStateNames::PATROL, CurrentHubReferences().Into<GameStatePatrolContext>(), token);
        co_await popup;
    } else if (inputButtonName == "ExperienceButton") {
        GameStateProfileContext profile;
        // No country yet: the detection has not answered.
        if (!_cachedCountryCode.empty()) profile.countryCode = _cachedCountryCode;
        if (!_cachedCountryName.empty()) profile.countryName = _cachedCountryName;
        // Live chapter 3 is the first to pass, the same bound SetUpEntryUi applies to the Trials
        // button.
        profile.isLeaderboardUnlocked = _playerStateSystem->GetCurrentLiveChapter() > 2;
        Task<> popup = _gameManager->EnqueuePushStateByName(GameStateNames::PROFILE, std::move(profile), token);
        co_await popup;
    } else if (inputButtonName == "BackButton") {
        TaskExtensions::ForgetQuietly(HideBadges(token), ForgetContexts::GameStateMetagame20);
        Task<> popup = _gameManager->EnqueuePushStateByName(GameStateNames::QUIT, token);
        co_await popup;
        TaskExtensions::ForgetQuietly(ShowBadges(token), ForgetContexts::GameStateMetagame21);
    }
    // The result is false on each path, for a handled button as much as for a name that matches
    // nothing, so it does not tell the caller whether the press was used.
    co_return false;
}

// Without a store screen (the page's entry has not made one) there is nothing to scroll.
Task<> GameStateMetagame::ScrollStore(bool toCoins, CancellationToken token) {
    StoreScreen* store = _storePage->screen();
    if (!store) return Task<>::Completed();
    // The scroll task is handed back directly, so the store screen is looked up anew on each call
    // and not kept here.
    return toCoins ? store->ScrollToCoins(std::move(token)) : store->ScrollToGems(std::move(token));
}

}  // namespace quorvex
