#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Level/LevelState.h"
#include "Game/GameManager/GameStateBase.h"

// The two root states that start-up switches to but whose subsystems are not built yet. Each one
// says where the player landed and ends, so a headless run can tell the start-up's decision.
namespace quorvex {

enum class QuorvexRunMode : int32_t { NewGame = 0, FromSavedGameState = 1, FromChainedTutorialLevel = 2 };
const char* QuorvexRunModeName(QuorvexRunMode mode);

struct GameStateQuorvexContext {
    std::optional<LevelState> existingState;
    QuorvexRunMode runMode = QuorvexRunMode::NewGame;
    bool cameFromQuorvex = false;
    bool isTrial = false;
    int32_t currentChapter = 0;
    bool isTutorialFlow = false;
    std::string ToString() const;
};

class GameStateQuorvex final : public GameStateBase<GameStateQuorvexContext> {
public:
    using Context = GameStateQuorvexContext;

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}
};


struct GameStateMetagameContext {
    std::string ToString() const { return "hub"; }
};

class GameStateMetagame final : public GameStateBase<GameStateMetagameContext> {
public:
    using Context = GameStateMetagameContext;

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}
};

}  // namespace quorvex
