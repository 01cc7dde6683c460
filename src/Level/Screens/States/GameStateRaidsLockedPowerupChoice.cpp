/*
 * Shows the notice screen, waits until its show animation has ended and disposes of it; if no
 * screen could be made, the state ends at once.
 */
#include "Level/Screens/States/GameStateRaidsLockedPowerupChoice.h"

#include "Level/Screens/RaidsLockedPowerupChoiceScreen.h"

namespace quorvex {

platform::Task<> GameStateRaidsLockedPowerupChoice::OnRun(platform::CancellationToken cancellationToken) {
    _screenSystem = context().gameplayScreenSystem;
    _screen = _screenSystem->CreateScreen<RaidsLockedPowerupChoiceScreen>();
    if (_screen.IsNull()) co_return;
    co_await _screen->DoShowAnimation(cancellationToken);
    _screenSystem->DisposeScreen(_screen.Get());
}

}  // namespace quorvex
