#include "Game/Metagame/GameStateMetagame.h"

// Level start and the energy refill are not built yet: no level is started from the hub.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<> GameStateMetagame::TryEnterQuorvex(CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::EnterQuorvexAutomatically(CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::EnterTrials(CancellationToken) { return Task<>::Completed(); }

void GameStateMetagame::ScheduleEnergyFullNotification() {}

Task<> GameStateMetagame::WaitForEnergyRefill(CancellationToken) { return Task<>::Completed(); }

}  // namespace quorvex
