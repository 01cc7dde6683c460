/*
 * Shows one message screen, waits for a tap and hides it; a single flag picks the text and both
 * animations. Clicks are recorded from before the screen is created until after it is disposed of.
 */
#include "Level/Screens/States/GameStateFtueMessage.h"

#include "Level/Screens/FtueMessageScreen.h"
#include "Level/Screens/States/TapAnywhere.h"

namespace quorvex {

platform::Task<> GameStateFtueMessage::OnRun(platform::CancellationToken cancellationToken) {
    _screenSystem = context().gameplayScreenSystem;
    const bool isFirstScreen = context().isFirstScreen;
    _clickSubscription =
        _buttonClickedSubscriber->Subscribe([this](const ButtonClickedMessage& message) { _lastClick = message; });
    _screen = _screenSystem->CreateScreen<FtueMessageScreen>();
    if (_screen.IsNull()) {
        // The subscription's callback captures this state, so the early exit ends it too.
        _clickSubscription.Dispose();
        co_return;
    }
    _screen->SetMessage(isFirstScreen);
    co_await _screen->Show(isFirstScreen, cancellationToken);
    co_await WaitForTapAnywhere(cancellationToken);
    co_await _screen->Hide(isFirstScreen, cancellationToken);
    _screenSystem->DisposeScreen(_screen.Get());
    _clickSubscription.Dispose();
}

}  // namespace quorvex
