/*
 * Runs the no-connection state as one coroutine: it subscribes to button clicks, creates and shows
 * the screen, then waits until the restart button or a cancellation ends the loop. The click
 * handler only stores the message in a member; the loop picks it up and acts on it. Release then
 * ends the subscription and gives the screen back.
 */
#include "App/Startup/GameStateNoInternet.h"

#include <functional>

#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<> GameStateNoInternet::OnRun(CancellationToken token) { return EndOnCancellation(WaitForRestart(token), token); }

NoInternetScreen* GameStateNoInternet::CreateScreenInMainScene() {
    return _deps.screens.CreateScreenInMainScene<NoInternetScreen>(&GameScreenConfiguration::noInternetScreen);
}

Task<> GameStateNoInternet::WaitForRestart(CancellationToken token) {
    // Subscribed before the screen is created, so that no early click on it is missed.
    _clickSubscription = _deps.clicks->Subscribe([this](const ButtonClickedMessage& click) { _lastClick = click; });
    _isManuallyCreated = context().spawnInMain;
    _noInternetScreen = _isManuallyCreated ? CreateScreenInMainScene()
                                           : _deps.screens.screenSystem->CreateScreen<NoInternetScreen>();
    if (_noInternetScreen.IsNull()) {
        _clickSubscription.Dispose();
        co_return;
    }
    _deps.haptics->Invoke(HapticServiceActivateRequest{HapticFeedbackData::ActionsUsingHaptic::ActionDenied, 0, {}});
    _noInternetScreen->Show(token);

    std::function<bool()> clicked = [this] { return _lastClick.has_value(); };
    while (!token.IsCancellationRequested()) {
        auto wait = platform::WaitUntil(clicked, token);
        const bool cancelled = co_await platform::SuppressCancellationThrow(std::move(wait));
        if (cancelled) break;
        const bool done = co_await ProcessUserInput(*_lastClick);
        // Without the reset the wait's condition would still hold and the same click would be
        // handled again.
        _lastClick.reset();
        if (done) break;
    }
    Release(token);
}

void GameStateNoInternet::Release(CancellationToken token) {
    _clickSubscription.Dispose();
    if (NoInternetScreen* screen = _noInternetScreen.Get()) {
        screen->Hide(token);
        // The flag must still have its value from creation, as it tells which of the two ways made
        // the screen.
        _deps.screens.Release(platform::ObjectRef<MenuScreen>(screen), _isManuallyCreated);
    }
    _noInternetScreen = {};
}

// False for any button but restart, which sends the loop back to waiting.
Task<bool> GameStateNoInternet::ProcessUserInput(ButtonClickedMessage click) {
    if (click.buttonName != NoInternetScreen::RestartButtonName) co_return false;
    _deps.appReset->Invoke({});
    co_return true;
}

}  // namespace quorvex
