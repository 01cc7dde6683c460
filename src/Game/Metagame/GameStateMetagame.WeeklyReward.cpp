#include "Game/Metagame/GameStateMetagame.h"

// The weekly leaderboard reward is not built yet: no reward is distributed.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<> GameStateMetagame::CheckAndDistributeLeaderboardRewards(CancellationToken) { return Task<>::Completed(); }

}  // namespace quorvex
