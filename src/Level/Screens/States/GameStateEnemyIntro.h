#pragma once

#include <memory>

#include "Level/Enemies/IEnemyIntroSystem.h"
#include "Game/GameManager/GameStateBase.h"
#include "UI/Screens/IScreenSystem.h"
#include "platform/scene/ObjectRef.h"

namespace quorvex {

class QuorvexEnemyIntroScreen;

struct GameStateEnemyIntroContext {
    std::shared_ptr<IScreenSystem> gameplayScreenSystem;
    std::shared_ptr<IEnemyIntroSystem> introSystem;
};

// Shows the pending enemy introduction on its card until a tap anywhere or the back key, then
// lets the introduction system bring the next one.
class GameStateEnemyIntro final : public GameStateBase<GameStateEnemyIntroContext> {
public:
    using Context = GameStateEnemyIntroContext;

protected:
    // A cancellation during any wait ends the state cancelled, leaving the screen to the level's
    // screen system and the introduction pending.
    platform::Task<> OnRun(platform::CancellationToken cancellationToken) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    std::shared_ptr<IScreenSystem> _screenSystem;
    std::shared_ptr<IEnemyIntroSystem> _introSystem;
    platform::ObjectRef<QuorvexEnemyIntroScreen> _screen;
};

}  // namespace quorvex
