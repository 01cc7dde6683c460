/*
 * Moves the hub between its pages and shows or hides the interface around them. The navigation
 * object runs the switch and the swipes, while LeavePage and EnterPage map its from and to values
 * onto the page objects. HideUI and ShowUI share _isUIVisible, which records the last state asked
 * for and not whether an animation has finished. Animated work is mostly started and left to run,
 * so a completed task from these methods does not mean the screen has stopped moving.
 */
#include "Hub/State/GameStateMetagame.h"

#include <utility>

#include "Constants/ForgetContexts.h"
#include "Hub/Screens/CharacterScreen.h"
#include "Hub/Screens/MetagameHudScreen.h"
#include "Hub/Screens/MetagameResourceHudScreen.h"
#include "Hub/Screens/EvolveScreen.h"
#include "Hub/Screens/StoreScreen.h"
#include "Hub/Screens/TrialsScreen.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/TaskExtensions.h"
#include "platform/scene/Transform.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<bool> GameStateMetagame::SwitchToScreen(ActiveScreen nextScreen, CancellationToken token) {
    return _navigation->SwitchTo(nextScreen, std::move(token));
}

// Each page's outro as the switch away from it runs it: the store's awaited, the others started.
Task<> GameStateMetagame::LeavePage(MainScreenFrom page, ActiveScreen nextScreen, CancellationToken token) {
    switch (page) {
        // The store's own task is returned, so a caller that awaits it continues after the store's
        // outro and sees its failure. Just one case runs per call, which is why each may move the
        // token.
        case MainScreenFrom::FromStore: return Page(ActiveScreen::Store).Leave(nextScreen, std::move(token));
        case MainScreenFrom::FromCharacter:
            static_cast<void>(Page(ActiveScreen::Character).Leave(nextScreen, std::move(token)));
            break;
        case MainScreenFrom::FromMeta:
            static_cast<void>(Page(ActiveScreen::Meta).Leave(nextScreen, std::move(token)));
            break;
        case MainScreenFrom::FromEvolve:
            static_cast<void>(Page(ActiveScreen::Evolve).Leave(nextScreen, std::move(token)));
            break;
        case MainScreenFrom::FromTrials:
            static_cast<void>(Page(ActiveScreen::Trials).Leave(nextScreen, std::move(token)));
            break;
    }
    // Reached after every page but the store, possibly while that page's outro is still running.
    return Task<>::Completed();
}

// Each page's entry: the Meta page's awaited, the others left to run on the page's token.
Task<> GameStateMetagame::EnterPage(MainScreenTo page, ActiveScreen previousScreen, CancellationToken pageToken) {
    switch (page) {
        case MainScreenTo::ToStore:
            // The entry is not awaited, so a slow page does not hold up the switch. Its
            // ForgetContexts value differs from those of the other pages, which keeps the
            // forgotten tasks apart.
            TaskExtensions::ForgetQuietly(Page(ActiveScreen::Store).Enter(previousScreen, pageToken),
                                          ForgetContexts::GameStateMetagame27);
            break;
        case MainScreenTo::ToCharacter:
            TaskExtensions::ForgetQuietly(Page(ActiveScreen::Character).Enter(previousScreen, pageToken),
                                          ForgetContexts::GameStateMetagame28);
            break;
        // Returning the task, unlike the other cases, lets a failed or cancelled Meta entry reach
        // the caller.
        case MainScreenTo::ToMeta: return Page(ActiveScreen::Meta).Enter(previousScreen, std::move(pageToken));
        case MainScreenTo::ToEvolve:
            TaskExtensions::ForgetQuietly(Page(ActiveScreen::Evolve).Enter(previousScreen, pageToken),
                                          ForgetContexts::GameStateMetagame29);
            break;
        case MainScreenTo::ToTrials:
            TaskExtensions::ForgetQuietly(Page(ActiveScreen::Trials).Enter(previousScreen, pageToken),
                                          ForgetContexts::GameStateMetagame30);
            break;
    }
    return Task<>::Completed();
}

void GameStateMetagame::OnActivePageChanged() {
    _buttonPips->UpdateLeaderboardButtonVisibility();
    _buttonPips->UpdatePatrolButtonVisibility();
}

void GameStateMetagame::DeactivateVisuals(MainScreenFrom mainScreenFrom) { _navigation->DeactivateVisuals(mainScreenFrom); }

void GameStateMetagame::ActivateVisuals(MainScreenTo mainScreenTo) { _navigation->ActivateVisuals(mainScreenTo); }

// The pages whose screens are built so far; the others re-parent nothing.
platform::Transform* GameStateMetagame::PageScreenTransform(MainScreenTo mainScreenTo) const {
    // A page whose screen is not built falls through the remaining tests, none of which match, and
    // ends at nullptr. The Meta page has no test here, so it gives nullptr every time; callers
    // must accept that.
    if (mainScreenTo == MainScreenTo::ToStore)
        if (StoreScreen* store = _storePage->screen()) return store->transform();
    if (mainScreenTo == MainScreenTo::ToCharacter)
        if (CharacterScreen* character = _characterPage->screen()) return character->transform();
    if (mainScreenTo == MainScreenTo::ToEvolve)
        if (EvolveScreen* evolve = _evolvePage->screen()) return evolve->transform();
    if (mainScreenTo == MainScreenTo::ToTrials)
        if (TrialsScreen* trials = _trialsPage->screen()) return trials->transform();
    return nullptr;
}

std::optional<ActiveScreen> GameStateMetagame::GetTargetScreenFromSwipe(SwipeDirection swipeDirection) const {
    return _navigation->GetTargetScreenFromSwipe(swipeDirection);
}

Task<> GameStateMetagame::ProcessSwipe(CancellationToken token) { return _navigation->ProcessSwipe(std::move(token)); }

namespace {

// Gives null both when there is no screen system and when the screen found is not of this type, so
// callers need a single null test.
MetagameHudScreen* FindHud(IScreenSystem* screens) {
    return screens ? dynamic_cast<MetagameHudScreen*>(screens->GetScreen<MetagameHudScreen>()) : nullptr;
}
MetagameResourceHudScreen* FindResourceBar(IScreenSystem* screens) {
    return screens ? dynamic_cast<MetagameResourceHudScreen*>(screens->GetScreen<MetagameResourceHudScreen>()) : nullptr;
}

}  // namespace

// The HUD goes whatever the flags say; includeBadges and includeResources add the other two parts.
// HideUI(true, true, false, token), for example, animates the HUD and the badges away and leaves
// the resource bar in place.
Task<> GameStateMetagame::HideUI(bool animated, bool includeBadges, bool includeResources, CancellationToken token) {
    MetagameHudScreen* hud = FindHud(_metagameScreenSystem.get());
    MetagameResourceHudScreen* resources = FindResourceBar(_metagameScreenSystem.get());
    // This stands before the visibility test on purpose of order: a HUD that shows while the
    // interface is already marked hidden is still put away by an animated call.
    if (hud && hud->IsShowing()) {
        if (animated) {
            TaskExtensions::ForgetQuietly(hud->HideAllAnimated(token), ForgetContexts::GameStateMetagame9);
        } else {
            hud->HideImmediate();
        }
    }
    // A hide not animated always hides what shows, even when the interface is marked hidden.
    if (!_isUIVisible && animated) return Task<>::Completed();
    _isUIVisible = false;
    bool badgesAnimated = false;
    // A resource bar that is absent or already hidden leads to the badge branch, so the badges are
    // still hidden when they were asked for.
    if (includeResources && resources && resources->IsShowing()) {
        if (!animated) {
            resources->HideAllImmediate();
            if (includeBadges && _badgeSystem) _badgeSystem->HideAllImmediate();
            return Task<>::Completed();
        }
        TaskExtensions::ForgetQuietly(resources->HideAllAnimated(token), ForgetContexts::GameStateMetagame10);
        // The badges are only noted here; both animated paths meet at the single call at the end,
        // while the immediate paths have returned by then.
        badgesAnimated = includeBadges;
    } else if (includeBadges) {
        if (!animated) {
            if (_badgeSystem) _badgeSystem->HideAllImmediate();
            return Task<>::Completed();
        }
        badgesAnimated = true;
    }
    if (badgesAnimated && _badgeSystem) TaskExtensions::ForgetQuietly(_badgeSystem->HideAllAnimated(token), ForgetContexts::GameStateMetagame11);
    return Task<>::Completed();
}

// Does nothing while the interface is marked visible, animated or not. After ShowUI(true, false,
// false, token) a second call with all flags set adds neither badges nor resources, so the first
// call must name all the parts wanted, or HideUI must come in between.
Task<> GameStateMetagame::ShowUI(bool animated, bool includeBadges, bool includeResources, CancellationToken token) {
    if (_isUIVisible) return Task<>::Completed();
    _isUIVisible = true;
    MetagameHudScreen* hud = FindHud(_metagameScreenSystem.get());
    MetagameResourceHudScreen* resources = FindResourceBar(_metagameScreenSystem.get());
    // A HUD that already shows is left alone, so its entry animation is not played a second time.
    if (hud && !hud->IsShowing()) {
        if (animated) {
            TaskExtensions::ForgetQuietly(hud->ShowAllAnimated(token), ForgetContexts::GameStateMetagame12);
        } else {
            hud->ShowImmediate();
        }
    }
    bool badgesAnimated = false;
    // A bar that already shows is not shown again, and the badges then take the branch below.
    // Without that branch they would stay hidden whenever the bar had been left up, as after a
    // hide with includeResources false.
    if (includeResources && resources && !resources->IsShowing()) {
        if (!animated) {
            resources->ShowAllImmediate();
            if (includeBadges && _badgeSystem) _badgeSystem->ShowAllImmediate();
            return Task<>::Completed();
        }
        TaskExtensions::ForgetQuietly(resources->ShowAllAnimated(token), ForgetContexts::GameStateMetagame13);
        badgesAnimated = includeBadges;
    } else if (includeBadges) {
        if (!animated) {
            if (_badgeSystem) _badgeSystem->ShowAllImmediate();
            return Task<>::Completed();
        }
        badgesAnimated = true;
    }
    if (badgesAnimated && _badgeSystem) TaskExtensions::ForgetQuietly(_badgeSystem->ShowAllAnimated(token), ForgetContexts::GameStateMetagame14);
    return Task<>::Completed();
}

}  // namespace quorvex
