#include "Game/Metagame/GameStateMetagame.h"

// The post-level reward presentation and level-up are not built yet: nothing is presented.
namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<> GameStateMetagame::ShowLevelRewardsSequence(Task<>, CancellationToken) { return Task<>::Completed(); }

Task<> GameStateMetagame::WaitForPlayerXpGain(CancellationToken) { return Task<>::Completed(); }

}  // namespace quorvex
