/*
 * Turns button names from the power-up choice into a stored input value, and on a run switches to
 * the screen system found in the state's context.
 */
#include "Game/LevelScreens/States/GameStatePowerUpSelection.h"

#include <utility>

#include "DataSource/Storage/IStateStorage.h"
#include "Game/Level/IPlayerCollectingSystem.h"
#include "Game/LevelScreens/Screens/QuorvexPowerupSelectionScreen.h"
#include "Game/Powerups/IPlayerPowerupSystem.h"

namespace quorvex {

GameStatePowerUpSelection::GameStatePowerUpSelection(
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber,
    std::shared_ptr<IScreenSystem> screenSystem, std::shared_ptr<ScopeFetcher> scopeFetcher)
    : _buttonClickedSubscriber(std::move(buttonClickedSubscriber)),
      _screenSystem(std::move(screenSystem)),
      _scopeFetcher(std::move(scopeFetcher)) {}

// A name outside these four leaves _playerInput untouched, so unrelated buttons cannot erase a
// choice; of several matching clicks the last one wins.
void GameStatePowerUpSelection::HandleMenuButtonClick(const ButtonClickedMessage& message) {
    if (message.buttonName == "FirstPowerupChoice") _playerInput = PowerupSelectInput::FirstSelection;
    else if (message.buttonName == "SecondPowerupChoice") _playerInput = PowerupSelectInput::SecondSelection;
    else if (message.buttonName == "ThirdPowerupChoice") _playerInput = PowerupSelectInput::ThirdSelection;
    else if (message.buttonName == "ReRollButton") _playerInput = PowerupSelectInput::ReRollButton;
}

void GameStatePowerUpSelection::StoreLevelState() {}

platform::Task<> GameStatePowerUpSelection::OnRun(platform::CancellationToken cancellationToken) {
    co_await RunScreen(std::move(cancellationToken));
}

platform::Task<> GameStatePowerUpSelection::RunScreen(platform::CancellationToken) {
    // Replaces the screen system passed to the constructor with the gameplay one. The context is
    // read here, during the run, and not in the constructor.
    _screenSystem = context().gameplayScreenSystem;
    co_return;
}

}  // namespace quorvex
