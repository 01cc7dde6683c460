#include "Game/Metagame/GameStateMetagame.h"

// The Character page is not built yet.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<> GameStateMetagame::VirtualOnRunCharacter(CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::PrepareCharacterForOutroAnimation() { return Task<>::Completed(); }

void GameStateMetagame::UpdatePlayerStats() {}

void GameStateMetagame::UpdateLevelUpArrows() {}

}  // namespace quorvex
