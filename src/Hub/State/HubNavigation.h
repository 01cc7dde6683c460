#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/ISwipeDetectionController.h"
#include "Data/ActiveScreen.h"
#include "Data/MainScreenFrom.h"
#include "Data/MainScreenTo.h"
#include "Hub/State/HubPageHost.h"
#include "Messages/UI/Root.h"

namespace quorvex {

class IGearAssetsSystem;
class IPlayerStateSystem;

// The navigation between the hub's main pages: which page is active, the switch from one to the
// next (outro, visuals roots, bar and van animations, entry), and the swipes that ask for one.
class HubNavigation {
public:
    // What the navigation reads; a service left empty skips the step that needs it.
    struct Dependencies {
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        std::shared_ptr<IGearAssetsSystem> gearAssetsSystem;
        std::shared_ptr<ISwipeDetectionController> swipeDetectionController;
        HubPageHandler<UIRootRequest, UIRootResponse> uiRootHandler;
    };

    // All three are the hub state's own and outlive the navigation.
    HubNavigation(Dependencies dependencies, IHubPageHost& pageHost, IHubNavigationHost& host);

    // Leaves the active page for nextScreen; false while another switch runs.
    platform::Task<bool> SwitchTo(ActiveScreen nextScreen, platform::CancellationToken token);
    // Evolve and Trials carry each other's numbers in the directions.
    std::pair<MainScreenFrom, MainScreenTo> GetMainScreenDirections(ActiveScreen nextScreen) const;
    void DeactivateVisuals(MainScreenFrom mainScreenFrom);
    void ActivateVisuals(MainScreenTo mainScreenTo);

    void OnSwipe(SwipeDirection swipeDirection) { _lastSwipeDirection = swipeDirection; }
    std::optional<ActiveScreen> GetTargetScreenFromSwipe(SwipeDirection swipeDirection) const;
    // Switches to the page the last swipe points at, unless a tutorial or the gear holds the hub.
    platform::Task<> ProcessSwipe(platform::CancellationToken token);
    // Completes at the next swipe after the call.
    platform::Task<> WaitForSwipe(platform::CancellationToken token);
    void AttachSwipeHandler();
    void DetachSwipeHandler();

    ActiveScreen activeScreen() const { return _activeScreen; }
    void SetActiveScreen(ActiveScreen screen) { _activeScreen = screen; }
    bool isSwitchingScreen() const { return _isSwitchingScreen; }
    void SetSwitchingScreen(bool switching) { _isSwitchingScreen = switching; }
    const std::optional<SwipeDirection>& lastSwipe() const { return _lastSwipeDirection; }
    void SetSwipe(SwipeDirection direction) { _lastSwipeDirection = direction; }
    bool isSwipeSubscribed() const { return _isSwipeSubscribed; }
    // An exit leaves the swipe to be subscribed again by the next entry.
    void ResetSwipeSubscribed() { _isSwipeSubscribed = false; }

private:
    const Dependencies _deps;
    IHubPageHost& _pageHost;
    IHubNavigationHost& _host;

    ActiveScreen _activeScreen = ActiveScreen::Meta;
    bool _isSwitchingScreen = false;
    platform::CancellationTokenSource _screenCancellationTokenSource;
    std::optional<SwipeDirection> _lastSwipeDirection;
    bool _isSwipeSubscribed = false;
    // Whether the swipe handler this hub combined into the detector is still there.
    bool _swipeAttached = false;
    std::shared_ptr<bool> _swipeAttachedFlag;
};

}  // namespace quorvex
