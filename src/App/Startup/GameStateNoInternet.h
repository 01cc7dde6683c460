/*
 * Declares the state that holds the player on the no-connection screen until a restart is
 * requested or the run is cancelled. OnRun drives WaitForRestart, which keeps the screen, the last
 * click and the subscription in members, because the click handler and the coroutine share state
 * across suspensions. Release clears the screen and the subscription at the end of the wait.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"

#include "Game/GameManager/GameStateBase.h"
#include "App/Startup/StartupContexts.h"
#include "App/Startup/NoInternetScreen.h"
#include "App/Startup/StartupScreens.h"
#include "Messages/App/Haptics.h"
#include "Messages/App/Reset.h"
#include "Messages/UI/Screens.h"

namespace quorvex {

// Shows the no-connection screen; its restart button runs the whole start-up again.
class GameStateNoInternet final : public GameStateBase<GameStateNoInternetContext> {
public:
    using Context = GameStateNoInternetContext;

    struct Dependencies {
        StartupScreens screens;
        std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> clicks;
        std::shared_ptr<platform::IRequestHandler<HapticServiceActivateRequest, HapticServiceActivateResponse>> haptics;
        std::shared_ptr<platform::IRequestHandler<AppResetRequest, AppResetResponse>> appReset;
    };

    explicit GameStateNoInternet(Dependencies dependencies) : _deps(std::move(dependencies)) {}

    // True once the restart button was clicked and the reset requested.
    platform::Task<bool> ProcessUserInput(ButtonClickedMessage click);
    // The screen's template cloned by hand under the overlay root; null without one.
    NoInternetScreen* CreateScreenInMainScene();

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> WaitForRestart(platform::CancellationToken token);
    void Release(platform::CancellationToken token);

    Dependencies _deps;
    platform::ObjectRef<NoInternetScreen> _noInternetScreen;
    // Taken from the context's spawnInMain; decides how the screen is created and, later,
    // released.
    bool _isManuallyCreated = false;
    // Holds one click only: a newer one replaces a click the loop has not handled yet. Empty means
    // keep waiting.
    std::optional<ButtonClickedMessage> _lastClick;
    platform::Subscription _clickSubscription;
};

}  // namespace quorvex
