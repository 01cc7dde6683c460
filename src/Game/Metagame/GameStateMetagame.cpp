/*
 * Hands the optional post-level data to the observer, if one was given, and completes without
 * waiting for anything.
 */
#include "Game/Metagame/GameStateMetagame.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

platform::Task<> GameStateMetagame::OnRun(platform::CancellationToken) {
    GameLogger::LogInformation("[GameStateMetagame] The hub is not built yet; the player would land in the hub");
    if (_onEntered) _onEntered(context().postGameData);
    return platform::Task<>::Completed();
}

}  // namespace quorvex
