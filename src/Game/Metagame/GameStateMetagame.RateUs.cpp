#include "Game/Metagame/GameStateMetagame.h"

// The hub's rate-us prompts are not built yet: none is shown.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

void GameStateMetagame::ShowRateUsRecoveryFlow() {}

Task<> GameStateMetagame::ShowRateUsPopup(MetagameResourceHudScreen*, CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::DisplayRateUsPopup(MetagameResourceHudScreen*, std::string, CancellationToken) { return Task<>::Completed(); }

}  // namespace quorvex
