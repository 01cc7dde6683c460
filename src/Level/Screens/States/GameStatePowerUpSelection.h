#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Game/GameManager/GameStateBase.h"
#include "Messages/App/ChildScopes.h"
#include "Messages/UI/Screens.h"
#include "UI/Screens/IScreenSystem.h"
#include "platform/core/Subscription.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/messaging/ISubscriber.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"

namespace quorvex {

class IPlayerCollectingSystem;
class IPlayerPowerupSystem;
class QuorvexPowerupSelectionScreen;
struct LevelState;
template <typename T>
class IStateStorage;

struct GameStatePowerUpSelectionContext {
    std::shared_ptr<IScreenSystem> gameplayScreenSystem;
    // The choice is shown again for a level resumed from its save: the tier was advanced before
    // the save.
    bool isRecoveryFlow = false;
    bool shouldShowReRollButton = false;
};

enum class PowerupSelectInput : int32_t {
    None = 0,
    Close = 1,
    FirstSelection = 2,
    SecondSelection = 3,
    ThirdSelection = 4,
    ReRollButton = 5,
};

// One power-up choice over the paused level: advances the experience tier, lets the offer build
// and reveal its cards, applies the tapped card or raises the re-roll flag, and stores the level
// state on the way.
class GameStatePowerUpSelection final : public GameStateBase<GameStatePowerUpSelectionContext> {
public:
    using Context = GameStatePowerUpSelectionContext;
    using ScopeFetcher = platform::IRequestHandler<FetchScopeRequest, FetchScopeResponse>;

    // The screen system is replaced at run time by the context's.
    GameStatePowerUpSelection(std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> buttonClickedSubscriber,
                              std::shared_ptr<IScreenSystem> screenSystem, std::shared_ptr<ScopeFetcher> scopeFetcher);

    // Maps the button name whatever screen it came from; other names leave the input as it is.
    void HandleMenuButtonClick(const ButtonClickedMessage& message);

protected:
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    platform::Task<> RunScreen(platform::CancellationToken cancellationToken);
    void StoreLevelState();
    // The cards the offer made; the screen's own buttons already publish their taps.
    void RegisterButtonsAddedSinceCreation();

    std::shared_ptr<platform::ISubscriber<ButtonClickedMessage>> _buttonClickedSubscriber;
    std::shared_ptr<IScreenSystem> _screenSystem;
    std::shared_ptr<ScopeFetcher> _scopeFetcher;
    std::shared_ptr<IPlayerPowerupSystem> _playerPowerupSystem;
    std::shared_ptr<IPlayerCollectingSystem> _playerCollectingSystem;
    std::shared_ptr<IStateStorage<LevelState>> _levelStateStorage;
    std::shared_ptr<LevelState> _levelState;
    bool _isFirstMatchTutorialCompleted = false;
    bool _isSecondMatchTutorialCompleted = false;
    platform::ObjectRef<QuorvexPowerupSelectionScreen> _screen;
    std::vector<platform::ObjectRef<platform::Button>> _buttonsAtCreation;
    platform::Subscription _clickSubscription;
    PowerupSelectInput _playerInput = PowerupSelectInput::None;
};

}  // namespace quorvex
