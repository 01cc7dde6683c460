/*
 * Runs one power-up choice as a coroutine, from making the screen to taking it down. OnRun makes
 * the screen and remembers its first buttons; RunScreen then resolves the level's systems,
 * advances the tier, shows the offer and loops on taps. The click handler and that loop share only
 * _playerInput: the handler writes it, the loop waits for it, acts on it and clears it. The level
 * state is shared with the power-up system and saved at several points, so the order of changes
 * and saves matters.
 */
#include "Level/Screens/States/GameStatePowerUpSelection.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/DateTime.h"
#include "platform/di/ScopeComponent.h"
#include "platform/tasks/Waits.h"
#include "platform/ui/Button.h"

#include "Constants/ScopeNames.h"
#include "Data/Level/LevelState.h"
#include "DataSource/Storage/IStateStorage.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Level/Interfaces/IPlayerCollectingSystem.h"
#include "Level/Interfaces/IPlayerPowerupSystem.h"
#include "Level/Powerups/Offer/PowerupViewComponents.h"
#include "Level/Powerups/Offer/QuorvexPowerupSelectionScreen.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

GameStatePowerUpSelection::GameStatePowerUpSelection(
    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber,
    std::shared_ptr<IScreenSystem> screenSystem, std::shared_ptr<ScopeFetcher> scopeFetcher)
    : _buttonClickedSubscriber(std::move(buttonClickedSubscriber)),
      _screenSystem(std::move(screenSystem)),
      _scopeFetcher(std::move(scopeFetcher)) {}

// Only records the tap; RunScreen acts on it when its wait resumes. A second tap before then
// replaces the first.
void GameStatePowerUpSelection::HandleMenuButtonClick(const ButtonClickedMessage& message) {
    if (message.buttonName == "FirstPowerupChoice") _playerInput = PowerupSelectInput::FirstSelection;
    else if (message.buttonName == "SecondPowerupChoice") _playerInput = PowerupSelectInput::SecondSelection;
    else if (message.buttonName == "ThirdPowerupChoice") _playerInput = PowerupSelectInput::ThirdSelection;
    else if (message.buttonName == "ReRollButton") _playerInput = PowerupSelectInput::ReRollButton;
}

void GameStatePowerUpSelection::StoreLevelState() {
    // With no level state nothing is saved, so callers may call this without a check of their own.
    if (!_levelState) return;
    // Stamped before the store, so the saved copy carries the time of this save.
    _levelState->MarkTimestamp(
        LevelState::TimePoint(std::chrono::milliseconds(platform::DateTime::UtcNow().ToUnixMilliseconds())));
    _levelStateStorage->Store(*_levelState);
}

void GameStatePowerUpSelection::RegisterButtonsAddedSinceCreation() {
    for (platform::Button* button : _screen->FindAllInChildren<platform::Button>(true)) {
        // Compares by identity with the buttons gathered in OnRun. Without this test the screen's
        // own buttons would be registered a second time.
        const bool registered = std::any_of(_buttonsAtCreation.begin(), _buttonsAtCreation.end(),
                                            [button](const auto& known) { return known.Get() == button; });
        if (!registered) _screen->RegisterButton(button, false);
    }
}

platform::Task<> GameStatePowerUpSelection::OnRun(platform::CancellationToken cancellationToken) {
    _screenSystem = context().gameplayScreenSystem;
    _screen = _screenSystem->CreateScreen<QuorvexPowerupSelectionScreen>();
    // With no screen the state ends normally before RunScreen, so the tier is not advanced and
    // nothing is saved.
    if (_screen.IsNull()) co_return;
    // The screen registered these itself when it was made.
    for (platform::Button* button : _screen->FindAllInChildren<platform::Button>(true)) _buttonsAtCreation.emplace_back(button);
    // Not a guard object: a frame destroyed at shutdown must not reach back into the state.
    try {
        co_await RunScreen(cancellationToken);
    } catch (...) {
        // Covers failure and cancellation; a normal end disposes of the subscription in RunScreen.
        _clickSubscription.Dispose();
        throw;
    }
}

platform::Task<> GameStatePowerUpSelection::RunScreen(platform::CancellationToken cancellationToken) {
    const Context ctx = context();
    if (ctx.shouldShowReRollButton) _screen->ShowReRollButton();
    else _screen->HideReRollButton();

    auto scope = _scopeFetcher->Invoke(FetchScopeRequest{ScopeNames::QUORVEX_SCOPE}).scope;
    // Thrown before the level state is touched, so a missing scope leaves the tier as it was.
    if (scope.IsNull() || !scope->container())
        throw platform::InvalidOperationException("The level scope \"QuorvexScope\" is not there.");
    const auto& container = scope->container();
    _playerPowerupSystem = container->Resolve<IPlayerPowerupSystem>();
    _playerCollectingSystem = container->Resolve<IPlayerCollectingSystem>();
    _levelStateStorage = container->Resolve<IStateStorage<LevelState>>();
    const auto playerStateSystem = container->Resolve<IPlayerStateSystem>();
    _isFirstMatchTutorialCompleted = playerStateSystem->GetFirstMatchTutorialCompleted();
    _isSecondMatchTutorialCompleted = playerStateSystem->GetSecondMatchTutorialCompleted();
    _levelState = _playerPowerupSystem->GetLevelState();

    // True only between the two tutorials: the first one completed and the second one not.
    const bool isSecondMatchTutorial = _isFirstMatchTutorialCompleted && !_isSecondMatchTutorialCompleted;
    if (isSecondMatchTutorial) {
        if (_levelState) {
            // Narrows the offer to one power-up and saves that before the cards are prepared
            // below.
            _levelState->powerupRelatedData->presentedPowerupIDList = {PowerupId::MiniDrone};
            StoreLevelState();
        }
        // Overrides the context's wish for a re-roll button, applied at the top of this method.
        _screen->HideReRollButton();
    }

    // Saved at once, so that a level killed during the choice resumes with the tier advanced.
    if (!ctx.isRecoveryFlow && _levelState) {
        // Tier 0 becomes tier 1 with progress 0. A resumed level already holds tier 1 from its
        // save, and a second step here would skip a tier.
        _levelState->playerRelatedData->playerCurrentTierProgress = 0;
        _levelState->playerRelatedData->playerCurrentTier += 1;
        StoreLevelState();
    }

    const float tierRequirement = _playerCollectingSystem->GetCurrentTierRequirement();
    _playerPowerupSystem->Inject(_screen, tierRequirement);
    // The cards are prepared before the screen animates in and revealed only once it is up, so
    // each step is awaited before the next begins.
    co_await _playerPowerupSystem->PreparePowerupsForShow(tierRequirement, cancellationToken);
    co_await _screen->DoShowAnimation(cancellationToken);
    _playerCollectingSystem->SetParentOverriderForProgressBar();
    co_await _playerPowerupSystem->RevealPreparedPowerupsSequentially(cancellationToken);

    // Tier 1 here means the level's first choice, as the step above has just raised the tier from
    // 0.
    if (isSecondMatchTutorial && !ctx.isRecoveryFlow && _levelState &&
        _levelState->playerRelatedData->playerCurrentTier == 1) {
        for (auto* card : _screen->GetAllPowerups()) {
            auto* regular = dynamic_cast<PowerupViewComponentRegular*>(card);
            // Cards of another type have no tutorial arrow to set and are passed over.
            if (!regular) continue;
            const auto* powerup = regular->GetPowerup();
            // Called for the other regular cards too, with false; a card without a power-up also
            // gets false.
            regular->ShowTutorialArrow(powerup && powerup->powerupId == PowerupId::MiniDrone);
        }
    }
    // Saves the state again as it stands after preparing and revealing, including what the
    // power-up system may have changed in it meanwhile.
    StoreLevelState();

    // Has to follow the preparation, since the cards' buttons do not exist before it. Subscribing
    // only now also means that taps made during the reveal are not taken as a choice.
    RegisterButtonsAddedSinceCreation();
    _clickSubscription = _buttonClickedSubscriber->Subscribe(
        [this](const ButtonClickedMessage& message) { HandleMenuButtonClick(message); });

    while (true) {
        // Cleared on every round. Otherwise a tap rejected below would satisfy the next wait at
        // once and the loop would spin on it.
        _playerInput = PowerupSelectInput::None;
        if (cancellationToken.IsCancellationRequested()) break;
        try {
            auto tapped = platform::WaitUntil([this] { return _playerInput != PowerupSelectInput::None; },
                                              cancellationToken);
            co_await tapped;
        } catch (const platform::OperationCanceledException&) {
            break;
        }
        // Fetched after the tap, not before the wait, so the pointers are current. If the screen
        // is gone the list is empty and a card tap ends in the warning below.
        const std::vector<PowerupViewComponentBase*> cards =
            _screen.IsNull() ? std::vector<PowerupViewComponentBase*>{} : _screen->GetAllPowerups();
        switch (_playerInput) {
            case PowerupSelectInput::FirstSelection:
            case PowerupSelectInput::SecondSelection:
            case PowerupSelectInput::ThirdSelection: {
                // Turns the enum value into a card position: ThirdSelection is 4 and
                // FirstSelection is 2, so the third button gives index 2. The three selection
                // values must therefore stay consecutive.
                const auto index = static_cast<size_t>(static_cast<int32_t>(_playerInput) -
                                                       static_cast<int32_t>(PowerupSelectInput::FirstSelection));
                if (index >= cards.size()) {
                    // A button of that name elsewhere; the choice stays open.
                    GameLogger::LogWarning("[GameStatePowerUpSelection] : No card at the tapped position.");
                    continue;
                }
                _playerPowerupSystem->SetPowerupSelected(cards[index]);
                _playerCollectingSystem->SetTierCompletion(false, false);
                // Saved after the selection and the tier completion have been applied, so the save
                // holds both.
                StoreLevelState();
                // The break below leaves only the switch; this value is what tells the check after
                // it to leave the loop.
                _playerInput = PowerupSelectInput::Close;
                break;
            }
            case PowerupSelectInput::ReRollButton:
                _playerPowerupSystem->DeactivateButtonReRoll();
                // A re-roll ends this state as well; no new cards are awaited here.
                _playerPowerupSystem->HandleReRollPowerupSelectionScreen(true);
                // The saved offer would otherwise come back as the re-rolled one.
                if (_levelState) {
                    _levelState->powerupRelatedData->presentedPowerupIDList.clear();
                    StoreLevelState();
                }
                _playerInput = PowerupSelectInput::Close;
                break;
            default: break;
        }
        if (_playerInput == PowerupSelectInput::Close) break;
    }

    // Also reached when the wait was cancelled, since that only breaks the loop.
    if (!_screen.IsNull()) co_await _screen->DoHideAnimation(cancellationToken);
    // A cancelled choice ends cancelled even when the hide had nothing to play; its screen goes
    // with the level's screen system.
    cancellationToken.ThrowIfCancellationRequested();
    // Ends the taps before the screen that sends them is disposed of.
    _clickSubscription.Dispose();
    if (!_screen.IsNull()) _screenSystem->DisposeScreen(_screen.Get());
    // Counterpart of SetParentOverriderForProgressBar, called once the screen was shown.
    _playerCollectingSystem->ReparentProgressBar();
}

}  // namespace quorvex
