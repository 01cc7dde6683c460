#pragma once

#include <memory>

#include "Game/GameManager/GameStateBase.h"
#include "UI/Screens/IScreenSystem.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

class RaidsLockedPowerupChoiceScreen;

// The trial's notice in place of a power-up choice: plays once while the level goes on, takes no
// input and closes by itself.
struct GameStateRaidsLockedPowerupChoiceContext {
    std::shared_ptr<IScreenSystem> gameplayScreenSystem;
};

class GameStateRaidsLockedPowerupChoice final : public GameStateBase<GameStateRaidsLockedPowerupChoiceContext> {
public:
    using Context = GameStateRaidsLockedPowerupChoiceContext;

protected:
    // A cancellation during the wait ends the state cancelled and leaves the screen to the
    // level's screen system.
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    std::shared_ptr<IScreenSystem> _screenSystem;
    platform::ObjectRef<RaidsLockedPowerupChoiceScreen> _screen;
};

}  // namespace quorvex
