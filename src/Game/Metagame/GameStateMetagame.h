#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/PostGameData.h"
#include "Game/GameManager/GameStateBase.h"

// The hub state, whose subsystem is not built yet: it says where the player landed and ends, so a
// headless run can tell where the level or start-up left the player.
namespace quorvex {

struct GameStateMetagameContext {
    // What the level hands over when it returns to the hub; empty from start-up.
    std::optional<PostGameData> postGameData;
    std::string ToString() const { return postGameData ? "hub after a level" : "hub"; }
};

class GameStateMetagame final : public GameStateBase<GameStateMetagameContext> {
public:
    using Context = GameStateMetagameContext;
    using Observer = std::function<void(const std::optional<PostGameData>&)>;
    GameStateMetagame() = default;
    explicit GameStateMetagame(Observer onEntered) : _onEntered(std::move(onEntered)) {}

protected:
    platform::Task<> OnRun(platform::CancellationToken token) override;
    void OnSuspend() override {}
    void OnResume() override {}

private:
    Observer _onEntered;
};

}  // namespace quorvex
