#include "Game/Metagame/GameStateMetagame.h"

// The buttons' pips and visibility rules are not built yet: the buttons keep their template's look.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

void GameStateMetagame::UpdateStoreButtonExclaimerState() {}

void GameStateMetagame::UpdateEvolveButtonExclaimerState() {}

void GameStateMetagame::UpdatePatrolButtonRedPipState() {}

void GameStateMetagame::UpdateLeaderboardButtonVisibility() {}

void GameStateMetagame::UpdatePatrolButtonVisibility() {}

}  // namespace quorvex
