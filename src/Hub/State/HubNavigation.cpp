/*
 * Moves the hub between its main pages and turns swipes into such moves. A swipe is stored in
 * _lastSwipeDirection by the detector's handler, WaitForSwipe completes on it, and ProcessSwipe
 * works out the target page and asks the page host to switch. SwitchTo runs the change in a fixed
 * order: leave the old page, hide its visuals, start the bar and van animations, record the new
 * page, enter it. _activeScreen is the state both halves share, since directions and swipe targets
 * are worked out from it.
 */
#include "Hub/State/HubNavigation.h"

#include "platform/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Waits.h"

#include "Constants/ForgetContexts.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Hub/Screens/BottomHudScreen.h"
#include "Hub/Screens/VanScreen.h"
#include "Hub/Tutorial/IMetagameTutorialSystem.h"
#include "Utils/MainScreenHelper.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

UIRootRequest::RootType VisualsRootOf(MainScreenFrom page) {
    switch (page) {
        case MainScreenFrom::FromStore: return UIRootRequest::RootType::StoreVisuals;
        case MainScreenFrom::FromCharacter: return UIRootRequest::RootType::CharacterVisuals;
        case MainScreenFrom::FromMeta: return UIRootRequest::RootType::MetaVisuals;
        case MainScreenFrom::FromEvolve: return UIRootRequest::RootType::EvolveVisuals;
        case MainScreenFrom::FromTrials: return UIRootRequest::RootType::TrialsVisuals;
    }
    // Reached just for a value outside the enum, as the switch returns for the named pages. Having
    // no default case lets a compiler warn when a new page is not mapped.
    throw platform::ArgumentOutOfRangeException("mainScreenFrom");
}

UIRootRequest::RootType VisualsRootOf(MainScreenTo page) {
    switch (page) {
        case MainScreenTo::ToStore: return UIRootRequest::RootType::StoreVisuals;
        case MainScreenTo::ToCharacter: return UIRootRequest::RootType::CharacterVisuals;
        case MainScreenTo::ToMeta: return UIRootRequest::RootType::MetaVisuals;
        case MainScreenTo::ToEvolve: return UIRootRequest::RootType::EvolveVisuals;
        case MainScreenTo::ToTrials: return UIRootRequest::RootType::TrialsVisuals;
    }
    throw platform::ArgumentOutOfRangeException("mainScreenTo");
}

// Clears the switching flag however the switch ends.
class SwitchingScope {
public:
    // Holds a reference, so the flag has to outlive the scope.
    explicit SwitchingScope(bool& flag) : _flag(flag) { _flag = true; }
    ~SwitchingScope() { _flag = false; }
    // A copy would clear the flag at its own end, while the switch was still running.
    SwitchingScope(const SwitchingScope&) = delete;
    SwitchingScope& operator=(const SwitchingScope&) = delete;

private:
    bool& _flag;
};

}  // namespace

HubNavigation::HubNavigation(Dependencies dependencies, IHubPageHost& pageHost, IHubNavigationHost& host)
    : _deps(std::move(dependencies)), _pageHost(pageHost), _host(host) {}

Task<bool> HubNavigation::SwitchTo(ActiveScreen nextScreen, CancellationToken token) {
    // A second request is refused, not queued; the caller learns it from the false result.
    if (_isSwitchingScreen) co_return false;
    auto hub = _pageHost.HubLifetime();
    // Declared after hub, so it is destroyed first: the flag is cleared while the hub is still
    // held.
    SwitchingScope switching(_isSwitchingScreen);

    // Cancels what still runs on the previous page's token before a new source replaces it. The
    // new source is linked to the caller's token, so cancelling either one stops the page's entry
    // work.
    _screenCancellationTokenSource.Cancel();
    _screenCancellationTokenSource.Dispose();
    _screenCancellationTokenSource = platform::CancellationTokenSource::CreateLinkedTokenSource({token});
    const CancellationToken pageToken = _screenCancellationTokenSource.Token();

    // Has to be read before _activeScreen changes below, because the from side is taken from it.
    const auto [from, to] = GetMainScreenDirections(nextScreen);
    co_await _host.LeavePage(from, nextScreen, token);
    // Hidden after LeavePage has finished, so an outro awaited there stays visible to its end. If
    // LeavePage throws, _activeScreen still names the old page.
    DeactivateVisuals(from);

    // The bar and van animations run alongside the entry on the caller's token, so the next
    // switch's cancel of the page token does not cut them short.
    if (BottomHudScreen* bar = _pageHost.bottomHudScreen())
        TaskExtensions::ForgetQuietly(bar->PlayButtonAnimation(from, to, token), ForgetContexts::GameStateMetagame24);
    if (VanScreen* van = _pageHost.vanScreen())
        TaskExtensions::ForgetQuietly(van->PlayScreenTransitionAnimation(MainScreenHelper::GetMainScreenTransitionType(from, to), token),
                                      ForgetContexts::GameStateMetagame25);

    const ActiveScreen previous = _activeScreen;
    // Set before the host is notified, so that what it refreshes sees the new page; the old one is
    // kept in previous for EnterPage.
    _activeScreen = nextScreen;
    _host.OnActivePageChanged();
    co_await _host.EnterPage(to, previous, pageToken);
    co_return true;
}

// Changes no state. With Meta active and Store asked for, the result is FromMeta and ToStore.
std::pair<MainScreenFrom, MainScreenTo> HubNavigation::GetMainScreenDirections(ActiveScreen nextScreen) const {
    auto from = [](ActiveScreen screen) {
        switch (screen) {
            case ActiveScreen::Store: return MainScreenFrom::FromStore;
            case ActiveScreen::Character: return MainScreenFrom::FromCharacter;
            case ActiveScreen::Meta: return MainScreenFrom::FromMeta;
            case ActiveScreen::Trials: return MainScreenFrom::FromTrials;
            case ActiveScreen::Evolve: return MainScreenFrom::FromEvolve;
        }
        throw platform::ArgumentOutOfRangeException("activeScreen");
    };
    auto to = [](ActiveScreen screen) {
        switch (screen) {
            case ActiveScreen::Store: return MainScreenTo::ToStore;
            case ActiveScreen::Character: return MainScreenTo::ToCharacter;
            case ActiveScreen::Meta: return MainScreenTo::ToMeta;
            case ActiveScreen::Trials: return MainScreenTo::ToTrials;
            case ActiveScreen::Evolve: return MainScreenTo::ToEvolve;
        }
        throw platform::ArgumentOutOfRangeException("nextScreen");
    };
    return {from(_activeScreen), to(nextScreen)};
}

void HubNavigation::DeactivateVisuals(MainScreenFrom mainScreenFrom) {
    // Worked out before the handler check, so an unknown page throws even where no handler is
    // present.
    const UIRootRequest::RootType root = VisualsRootOf(mainScreenFrom);
    if (!_deps.uiRootHandler) return;
    if (platform::Transform* visuals = _deps.uiRootHandler->Invoke(UIRootRequest{root}).rootTransform.Get())
        visuals->gameObject()->SetActive(false);
}

void HubNavigation::ActivateVisuals(MainScreenTo mainScreenTo) {
    const UIRootRequest::RootType root = VisualsRootOf(mainScreenTo);
    if (!_deps.uiRootHandler) return;
    platform::Transform* visuals = _deps.uiRootHandler->Invoke(UIRootRequest{root}).rootTransform.Get();
    if (!visuals) return;
    // The root is activated first, then the page's own screen, if the host has one, is hung under
    // it.
    visuals->gameObject()->SetActive(true);
    if (platform::Transform* screen = _host.PageScreenTransform(mainScreenTo)) screen->SetParent(visuals, false);
}

// Left leads to the page on the right; Trials sits between Meta and Evolve from live chapter 3 on.
std::optional<ActiveScreen> HubNavigation::GetTargetScreenFromSwipe(SwipeDirection swipeDirection) const {
    if (swipeDirection != SwipeDirection::Left && swipeDirection != SwipeDirection::Right) return std::nullopt;
    const bool left = swipeDirection == SwipeDirection::Left;
    // Without a player state the chapter counts as 0, so swipes pass over Trials.
    const int32_t live = _deps.playerStateSystem ? _deps.playerStateSystem->GetCurrentLiveChapter() : 0;
    const bool evolveLocked = _host.IsEvolveLocked();
    switch (_activeScreen) {
        case ActiveScreen::Store:
            if (left) return ActiveScreen::Character;
            return std::nullopt;
        case ActiveScreen::Character: return left ? ActiveScreen::Meta : ActiveScreen::Store;
        case ActiveScreen::Meta:
            if (!left) return ActiveScreen::Character;
            // Checked before the Evolve lock, so a locked Evolve does not block Trials. A left
            // swipe at chapter 3 gives Trials; at chapter 2 it gives Evolve, or no target while
            // Evolve is locked.
            if (live >= 3) return ActiveScreen::Trials;
            if (evolveLocked) return std::nullopt;
            return ActiveScreen::Evolve;
        case ActiveScreen::Trials:
            if (!left) return ActiveScreen::Meta;
            if (evolveLocked) return std::nullopt;
            return ActiveScreen::Evolve;
        case ActiveScreen::Evolve:
            if (left) return std::nullopt;
            // For whole numbers this is the same test as the one on Meta, so the way back passes
            // through the same pages as the way there.
            return live > 2 ? ActiveScreen::Trials : ActiveScreen::Meta;
    }
    return std::nullopt;
}

Task<> HubNavigation::ProcessSwipe(CancellationToken token) {
    if (!_lastSwipeDirection) co_return;
    auto hub = _pageHost.HubLifetime();
    const std::shared_ptr<IMetagameTutorialSystem> tutorial = _pageHost.metagameTutorialSystem();
    const bool tutorialBusy = tutorial && (tutorial->currentTutorialType() != TutorialType::None || tutorial->IsTutorialPlaying());
    // Gear loading holds back swipes on the Character page alone; without a gear system nothing is
    // held.
    const bool gearLoading = _activeScreen == ActiveScreen::Character && _deps.gearAssetsSystem &&
                             !_deps.gearAssetsSystem->AreAllOwnedRewardGearAssetsLoaded();
    if (tutorialBusy || gearLoading) {
        // The swipe is dropped, not postponed, so it does not take effect once the tutorial or the
        // loading is over.
        _lastSwipeDirection.reset();
        co_return;
    }
    const std::optional<ActiveScreen> target = GetTargetScreenFromSwipe(*_lastSwipeDirection);
    if (!target || *target == _activeScreen) {
        _lastSwipeDirection.reset();
        co_return;
    }
    co_await _pageHost.SwitchToScreen(*target, token);
    // Cleared after the switch, so a swipe recorded while it ran is dropped as well and does not
    // start another one.
    _lastSwipeDirection.reset();
}

Task<> HubNavigation::WaitForSwipe(CancellationToken token) {
    // Cleared first, or an earlier swipe would complete the wait at once.
    _lastSwipeDirection.reset();
    auto wait = platform::WaitUntil([this] { return _lastSwipeDirection.has_value(); }, token);
    co_await wait;
}

void HubNavigation::AttachSwipeHandler() {
    // Set even when there is no detector or the handler is already in place; _swipeAttached is
    // what tells whether a handler was combined in.
    _isSwipeSubscribed = true;
    if (!_deps.swipeDetectionController || _swipeAttached) return;
    // Held weakly, so the handler kept by the detector does not keep the hub alive.
    std::weak_ptr<void> weak = _pageHost.HubLifetime();
    // A new flag for each attachment. After attach, detach and attach again, the first handler
    // still reads its own false flag and the second reads true, so one swipe is recorded once.
    auto attached = std::make_shared<bool>(true);
    _swipeAttachedFlag = attached;
    HubNavigation* navigation = this;
    _deps.swipeDetectionController->SetOnSwipe(CombineSwipeHandlers(
        _deps.swipeDetectionController->GetOnSwipe(), [weak, attached, navigation](SwipeDirection direction) {
            // The handler shares ownership of the flag, so this read is valid even after the hub
            // is gone. The lock on the next line then keeps the hub alive during the call.
            if (!*attached) return;
            if (auto live = weak.lock()) navigation->OnSwipe(direction);
        }));
    _swipeAttached = true;
}

// The detector keeps a combined handler, so the hub's part is switched off rather than unlinked.
void HubNavigation::DetachSwipeHandler() {
    // Written before the pointer is reset, since the handler sees the change through the shared
    // bool and the navigation loses its access to it afterwards.
    if (_swipeAttachedFlag) *_swipeAttachedFlag = false;
    _swipeAttachedFlag.reset();
    _swipeAttached = false;
}

}  // namespace quorvex
